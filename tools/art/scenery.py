#!/usr/bin/env python3
"""Draws the obstacles (pivot at the footprint's front corner) and the ground's scatter and scenery (pivot at the foot)."""
from emblems import box, coin, cord, daisy, gleam, padlock, solid, star_points
from kit import (CREAM, GOLD, INK, LEAF, LEAF_INK, RED, WHITE, WOOD, circle, ellipse, group, iso, path, polygon, rect, save,
                 shadow, tag)
from wilds import (AMBER_LEAVES, BARK, BLOSSOM, DEEP, HEARTWOOD, LIME, SANDSTONE, birch, blades, boulder, oak, pine, sapling, shrub)

TUFT, PINK, VIOLET = "#66ad30", "#f78fb3", "#a98bf0"


def obstacle(name, cells, view, *parts):
    """Parts are drawn around the middle of a square footprint; `view` is given around that point too."""
    rise = 31 * cells
    save(f"farm/obstacles/{name}", (view[0], view[1] - rise, *view[2:]), group(*parts, at=(0, -rise)))


def ground(name, view, *parts, **more):
    save(f"farm/ground/{name}", view, *parts, **more)


def toadstool(x, y, size, cap=RED):
    return group(path("M-5 0Q-3 -6 -4 -14H4Q3 -6 5 0Q0 3 -5 0Z", CREAM, line=2), path("M-14 -12C-14 -30 14 -30 14 -12Q0 -7 -14 -12Z", cap, line=2),
                 [circle(a, b, r, WHITE, None) for a, b, r in ((-6, -17, 2.6), (2, -21, 2), (7, -15, 2))], at=(x, y), scale=size)


def obstacles():
    obstacle("tree_oak", 2, (-100, -212, 200, 240), group(oak(), scale=1.07))
    obstacle("tree_maple", 2, (-94, -198, 188, 224), oak(AMBER_LEAVES, "#7a4510"))
    obstacle("tree_pine", 2, (-84, -244, 168, 270), group(pine(), scale=1.07))
    obstacle("tree_birch", 2, (-74, -238, 148, 260), group(birch(), scale=1.07))
    obstacle("tree_small", 1, (-52, -118, 104, 134), sapling())
    obstacle("stone_big", 2, (-98, -98, 204, 138), shadow(8, 6, 94, 31), boulder(-6, -2, 1.8, moss=True), boulder(58, 20, 0.75, flat=True),
             boulder(-66, 20, 0.48), blades(8, 28, 0.7, LEAF))
    obstacle("stone_small", 1, (-50, -50, 108, 72), shadow(6, 3, 49, 17), boulder(0, 2, 0.95))
    obstacle("bush", 1, (-52, -62, 110, 82), shrub(), [circle(x, y, 4, "#6a6ee0", "#33307a", 2) for x, y in ((-26, -14), (-6, -34), (4, -10), (20, -32), (29, -12))])
    obstacle("stump", 1, (-46, -50, 98, 70), shadow(5, 2, 44, 16),
             solid("M-25 -32Q-24 -10 -39 2Q-26 8 -16 4Q-4 20 10 6Q26 10 38 1Q24 -10 25 -32Z", BARK, path("M-12 -16V-2M6 -14V-2", None, "#7a4520", 2), line=3, depth=7),
             ellipse(0, -32, 25, 13, HEARTWOOD), ellipse(0, -32, 15, 7.5, None, WOOD, 2), ellipse(0, -32, 6, 3, None, WOOD, 2), toadstool(-29, 12, 0.7))
    obstacle("weeds", 1, (-52, -68, 106, 88), shadow(3, 2, 44, 15), blades(0, -8, 1.6, "#4a9c32"), path("M-16 -10L-22 -46M16 -8L25 -40", None, LEAF_INK, 2.5),
             blades(-24, 4, 1.1, LEAF), blades(24, 5, 1.1, LEAF), blades(0, 12, 1, "#86cf48"), daisy(-22, -48, 9, GOLD, "#e09a1a", INK, 1.5, 8), daisy(25, -42, 9, WHITE, "#d9d2c0", INK, 1.5, 8))
    obstacle("log", 1, (-54, -58, 114, 84), group(shadow(0, 0, 54, 17), at=(6, -4), rotate=-24),
             solid("M-38 -20L26 -52C44 -56 54 -28 42 -20L-20 14Z", BARK, path("M-14 -18L14 -33M4 -14L34 -30", None, "#7a4520", 2), path("M-2 -42Q4 -30 14 -37Q24 -36 24 -54Z", "#86bd4a", None), line=3),
             group([ellipse(0, 0, 15 * k, 19 * k, HEARTWOOD, INK if k == 1 else WOOD, 3 if k == 1 else 2) for k in (1, 0.6, 0.22)], at=(-29, -3), rotate=-26), blades(22, 2, 0.6, LEAF))


def scatter():
    def tuft(x, y):
        return group(path("M-6 0L-11 -11M0 0V-16M6 0L11 -11", None, TUFT, 3), at=(x, y))

    def bloom(x, y, colour, eye=GOLD):
        return [path(f"M{x} {y}v12m0 -1l-6 -4m6 4l6 -4", None, "#4f9c2c", 2.5), daisy(x, y, 9, colour, eye)]

    ground("tuft_1", (-14, -19, 28, 22), tuft(0, 0))
    ground("tuft_2", (-36, -26, 74, 38), tuft(-22, -6), tuft(4, 8), tuft(23, -7))
    ground("tuft_3", (-30, -30, 62, 38), blades(-8, 0, 0.8, "#72ba38", None), blades(17, 4, 0.55, TUFT, None))
    ground("clovers", (-34, -20, 68, 38), [daisy(x, y, r, "#62b038", "#9bd85a", petals=3) for x, y, r in ((-20, -2, 11), (2, -8, 9), (20, 0, 11), (-1, 8, 8))])
    for name, colour, eye, spots in (("white", WHITE, GOLD, ((-20, -10), (6, -22), (20, -4))), ("yellow", "#ffe45c", "#f0962a", ((-16, -18), (14, -8))),
                                     ("pink", PINK, "#fff3b0", ((-22, -6), (-4, -22), (21, -12))), ("violet", VIOLET, "#fff3b0", ((-18, -16), (2, -4), (20, -21)))):
        ground(f"flowers_{name}", (-34, -34, 68, 46), [bloom(x, y, colour, eye) for x, y in spots])
    ground("mushrooms", (-28, -32, 58, 42), shadow(2, 2, 25, 7), toadstool(-8, 0, 1.1), toadstool(14, 5, 0.75, "#f0962a"))
    ground("pebbles", (-28, -14, 56, 26), [[ellipse(x, y, r, r * 0.65, "#b9b4a2", "#8a8270", 1.5), ellipse(x - r / 5, y - r / 5, r * 0.55, r * 0.3, "#e4e0d2", None)]
                                          for x, y, r in ((-15, 0, 10), (6, -7, 6), (17, 5, 7))])
    ground("reeds", (-34, -82, 70, 90), [[path(f"M{x / 3} 0L{x} {y - 16}", None, LEAF_INK, 2.5), cord(f"M{x * 0.9} {y + 6}L{x} {y - 9}", BARK, 6, line=2)] for x, y in ((-16, -50), (2, -62), (19, -44))], blades(0, 2, 1.35, LEAF))
    ground("lily", (-42, -26, 86, 46), [group(path("M0 0L20 -7A24 13 0 1 0 24 2Z", LEAF, LEAF_INK, 2), at=at, scale=k) for at, k in (((-14, -4), 1), ((24, 8), 0.65))], daisy(-18, -12, 11, "#ffd0e0", ink="#b0527a", line=1.2, petals=6))
    ground("starfish", (-20, -16, 40, 30), group(polygon(star_points(17, 7), "#f58a5c", "#b5502c", 2), circle(0, 0, 2, CREAM, None), scale=(1, 0.75)))
    ground("shell", (-16, -16, 32, 26), path("M-4 7L-13 -3C-12 -17 12 -17 13 -3L4 7Z", "#ffe9e0", "#c08a6a", 2), path("M-2 4L-7 -7M0 4V-10M2 4L7 -7", None, "#e6b09a", 1.5))
    for name, colour, opacity in (("light", "#b4e35e", 0.34), ("dark", "#5ea832", 0.2)):
        blob = "M-190 0C-200 -50 -120 -64 -70 -60C-30 -100 90 -96 120 -50C200 -44 214 20 150 40C120 90 10 90 -30 62C-100 80 -184 50 -190 0Z"
        ground(f"patch_{name}", (-210, -104, 420, 200), tag("filter", tag("feGaussianBlur", stdDeviation=5), id="soft"),
               path(blob, colour, None, opacity=opacity, filter="url(#soft)"), density=0.4)
    ground("wave_1", (-46, -12, 92, 22), gleam("M-42 4Q-28 6 -20 -6Q-10 8 2 4Q14 4 20 -6Q28 6 42 4", 4, 0.6))
    ground("wave_2", (-40, -14, 84, 32), gleam("M-36 0Q-22 2 -14 -9Q-6 2 8 0M8 13Q18 14 24 7Q30 14 40 13", 3.5, 0.5))
    ground("foam", (-76, -48, 152, 96), gleam("M-70 -42Q-62 -18 -36 -20Q-26 4 2 0Q10 24 38 22Q46 42 70 42", 5, 0.75),
           [circle(x, y, r, WHITE, None, opacity=0.7) for x, y, r in ((-52, -8, 3), (-16, 14, 4), (-26, 18, 2), (24, 36, 3))])
    ground("sea_rock", (-78, -62, 160, 94), ellipse(2, 5, 74, 23, "#c9f1ff", None, opacity=0.55), ellipse(2, 4, 62, 17, WHITE, None, opacity=0.8), boulder(-8, 0, 1.1), boulder(40, 10, 0.45))


def forests():
    def deep_oak():
        return oak(DEEP)

    def lime_oak():
        return oak(LIME)

    def maple():
        return oak(AMBER_LEAVES, "#7a4510")

    stands = ((-85, -95, 1.05), (75, -100, 1), (-165, -20, 0.95), (0, -30, 1.15), (165, -25, 1), (-80, 40, 0.98), (90, 45, 0.92))
    for index, trees in enumerate(((deep_oak, pine, oak, oak, deep_oak, oak, oak), (pine, deep_oak, pine, pine, pine, deep_oak, pine),
                                   (oak, deep_oak, deep_oak, birch, oak, oak, lime_oak), (pine, oak, deep_oak, maple, pine, deep_oak, oak)), 1):
        ground(f"forest_{index}", (-260, -392, 520, 404), [group(tree(), at=(x, y - 58), scale=k) for tree, (x, y, k) in zip(trees, stands)])
    ground("blossom", (-94, -198, 188, 224), oak(BLOSSOM, "#8a3a5c"), [daisy(x, y, 7, WHITE, PINK) for x, y in ((-52, -92), (22, -146), (40, -100), (-6, -84), (-26, -134))])
    ground("hedge", (-52, -62, 110, 82), shrub(DEEP), [daisy(x, y, 7) for x, y in ((-26, -16), (-8, -38), (4, -12), (22, -30))])
    ground("crag", (-190, -200, 390, 250), shadow(10, 4, 184, 44),
           [boulder(*spot, tint=SANDSTONE) for spot in ((-20, -40, 3, True), (95, 0, 1.8), (-105, 6, 1.6, True, True), (0, 26, 0.9))], blades(-44, 36, 0.9, LEAF))


def boundaries():
    def stake(x, y):
        return group(shadow(3, 0, 11, 4), solid("M-5 0V-34L0 -40L5 -34V0Q0 3 -5 0Z", "#e6b06a", line=2.5, depth=3), path("M-5 -27H5", None, CREAM, 4), at=(x, y))

    x, y = iso(2, 0)
    flags = [path(f"M{a} {b}l16 -9l-6 22Z", colour, line=2) for a, b, colour in ((34, -37, RED), (78, -62, GOLD))]
    ground("boundary", (-10, -120, 156, 126), cord(f"M0 -27Q{x / 2} {y / 2 - 6} {x} {y - 27}", CREAM, 2.5, "#8a6a3c", 1.2), flags, stake(x, y), stake(0, 0))
    ground("sale_sign", (-84, -180, 172, 198), shadow(6, 0, 66, 16), [solid(box(x, -150, 14, 152, 4), BARK, line=3, depth=3) for x in (-50, 36)],
           solid(box(-78, -140, 156, 92, 14), WOOD, line=3.5), rect(-67, -129, 134, 68, CREAM, 8, BARK, 2.5),
           group(padlock(), at=(-30, -95), scale=0.7), group(coin(), at=(39, -102), scale=0.5), group(coin(), at=(26, -87), scale=0.55),
           path("M-81 -138L0 -174L81 -138Z", RED, line=3.5), gleam("M-46 -147L-4 -164", 3, 0.45),
           blades(-48, 6, 0.8, LEAF), blades(48, 7, 0.65, LEAF))
    for name, fill, edge, opacity in (("white", WHITE, WHITE, 0.25), ("green", "#3fe05a", "#e2ffd0", 0.6), ("red", "#ff2440", "#ffd6cc", 0.78)):
        corners = [iso(a, b) for a, b in ((0.04, 0.04), (0.96, 0.04), (0.96, 0.96), (0.04, 0.96))]
        ground(f"tile_{name}", (-65, -75, 130, 75), polygon(corners, fill, edge, 2.5, fill_opacity=opacity, stroke_opacity=0.8))
    # One world unit square, which the game stretches over a whole area.
    ground("area_sheet", (0, -100, 100, 100), rect(0, -100, 100, 100, WHITE, ink=None, fill_opacity=0.4))


for draw in (obstacles, scatter, forests, boundaries):
    draw()
