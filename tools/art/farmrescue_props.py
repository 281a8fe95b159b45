#!/usr/bin/env python3
"""Draws the puzzle pieces and the set pieces of the farm-rescue game. What stands on the lane has its pivot on the lane's middle."""
import math

from emblems import clipped, crown, disc, solid
from garden import bloom, clip, gloss, leaf, part, polar, save_fitted, scallop, stroke, tuft, xy
from kit import (CREAM, GOLD, GRASS, INK, LEAF, LEAF_INK, PATH, RED, SKY, WHITE, WOOD, circle, dark, ellipse, gradient, group, light, path,
                 polygon, rect, rod, save, save_rig, shadow, tag)
from wilds import BARK, GRANITE, HEARTWOOD, SANDSTONE, blades, boulder, shrub

IRON, STEEL, ROPE, STRAW, GREEN = "#6d7a88", "#c3ccd4", "#e8c98a", "#f0bf45", "#5fbf3a"
WATER, WATER_INK, EARTH = "#4cb8ee", "#2479b5", "#4a2c18"
HALF_RIVER = 220


def prop(name, *drawing):
    save_fitted(f"farmrescue/{name}", *drawing)
    return f"farmrescue/{name}"


def lit(d, colour, *details, depth=5, ink=INK):
    return solid(d, colour, *details, line=3, depth=depth, ink=ink)


def beam(a, b, width=18, colour=WOOD):
    """A squared timber from a to b, with its grain."""
    length, half = math.dist(a, b), width / 2
    grain = "".join(f"M{x} {half * (0.3 if x % 120 < 60 else -0.1)}h24" for x in range(18, int(length) - 34, 58))
    return group(rect(0, -half, length, width, colour, 4), path(f"M5 {4 - half}H{length - 5}", None, light(colour, 0.4), 3),
                 grain and path(grain, None, dark(colour, 0.3), 1.8), at=a, rotate=math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])))


def post(x, top, foot=-32, width=20):
    return [shadow(x + 4, foot + 2, 24, 7), beam((x, foot), (x, top), width), tuft(x - 9, foot + 3, 1.1), tuft(x + 11, foot + 4, 0.9)]


def nail(x, y):
    return circle(x, y, 2.6, STEEL, line=1.4)


def bunting(left, right, y, sag, count):
    def at(share):
        return left + (right - left) * share, y + sag * 4 * share * (1 - share)

    flags = [polygon([at((i + 0.1) / count), at((i + 0.9) / count), (at((i + 0.5) / count)[0], at((i + 0.5) / count)[1] + 26)],
                     (RED, GOLD, SKY, CREAM)[i % 4], line=2) for i in range(count)]
    return [flags, path(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", None, INK, 2.5)]


def roof(half, y, colour=RED):
    d = f"M{-half - 26} {y}L{-half + 4} {y - 40}H{half - 4}L{half + 26} {y}Z"
    tiles = "".join(f"M{x} {row}q11 12 22 0" for row, shift in ((y - 28, 0), (y - 13, 11)) for x in range(-half - 33 + shift, half + 22, 22))
    return lit(d, colour, path(tiles, None, dark(colour, 0.3), 2))


def rack(name, half, pins, top, colour):
    """Two posts under a roof, with an iron socket for each pin."""
    sockets = [[rect(x - 16, -y - 19, 32, 38, IRON, 6), nail(x - 9, -y - 13), nail(x + 9, -y + 13)] for y in pins for x in (-half, half)]
    braces = [beam((side * half, 48 - top), (side * (half - 44), 2 - top), 11, dark(WOOD, 0.12)) for side in (-1, 1)]
    prop(name, braces, post(-half, -top), post(half, -top), sockets, roof(half, 6 - top, colour),
         [leaf(-half + 3 * side, -y, 55 * side, 22, 11) for y, side in ((52, -1), (70, 1), (92, -1), (116, 1))], bloom(-half, -82, 9))


def frames():
    rack("rack", 76, [250], 385, RED)
    rack("rack_wide", 122, [235], 440, "#6f93b8")
    rack("gantry", 100, [], 420, "#f08a3a")
    rack("gantry_wide", 125, [], 400, "#6f93b8")
    save("farmrescue/beam", (-2, -12, 204, 24), beam((0, 0), (200, 0)), slices=(14, 0, 14, 0))
    prop("pulley", circle(0, 0, 15, IRON), circle(0, 0, 9, STEEL, line=2), circle(0, 0, 3, INK, None))
    prop("gate_frame", post(30, -300, -30, 18), beam((-42, -262), (42, -312), 18), nail(30, -304))
    prop("gate_post", post(-30, -282, 24, 18), nail(-30, -268))
    stakes = [lit(f"M{x - 8} {y}V{y - 118}L{x} {y - 134}L{x + 8} {y - 118}V{y}Z", CREAM, depth=3) for x, y in ((20, -22), (4, -8), (-12, 6))]
    prop("gate", stakes, [beam((-24, y), (30, y - 44), 12, RED) for y in (-14, -78)])
    wheat = [group(stroke("M0 0V-30", GOLD, 2), [leaf(0, y, side * 35, 15, 7, GOLD, INK, 1.5) for y in (-14, -25) for side in (-1, 1)], at=(0, -248), rotate=turn)
             for turn in (-62, 62)]
    clover = [group(path("M0 0C-22 -10 -12 -28 0 -19C12 -28 22 -10 0 0Z", LEAF, LEAF_INK, 2), at=(0, -274), rotate=turn) for turn in (0, 120, 240)]
    prop("arch", post(-105, -250), post(105, -250), stroke("M-122 -236Q0 -300 122 -236", WOOD, 20, line=3), bunting(-96, 96, -226, 18, 6), wheat,
         circle(0, -274, 33, CREAM), clover, [[group(shrub(), at=(x, -24), scale=0.7), bloom(x - 10, -48, 10), bloom(x + 14, -38, 9, "#ff9ec0")] for x in (-112, 112)])


def pin():
    """The head is on the pivot, and the shaft lies to its left."""
    save("farmrescue/pin_shaft", (-122, -11, 122, 22), path("M-2 -8H-104L-119 0L-104 8H-2Z", GOLD), path("M-6 4H-103", None, "#e09a1b", 4),
         path("M-6 -3H-101", None, "#fff6c0", 3), slices=(26, 0, 10, 0))
    prop("halo", circle(0, 0, 52, "#fffbe0", None, opacity=0.3), circle(0, 0, 44, "#fffbe0", None, opacity=0.45), circle(0, 0, 52, None, WHITE, 2.5, opacity=0.9))
    prop("pin_head", rect(-43, -14, 15, 28, "#f5b52a", 5), circle(0, 0, 24, None, INK, 21), circle(0, 0, 24, None, "#e09a1b", 15),
         circle(-1, -1.5, 24, None, GOLD, 10), path("M-22 -10A24 24 0 0 1 -4 -25", None, "#fffbe0", 4))


def stones():
    def ball(r, tint, *details):
        top, body, shade = tint
        edge = "M" + "L".join(xy(polar(i * 36 + 8 * math.sin(i * 2.1), r * (1.03 + 0.03 * math.sin(i * 4.4)))) for i in range(10)) + "Z"
        facets = group(polygon([(-60, -8), (-22, -4), (8, -18), (22, -60), (-50, -60)], top, None), polygon([(60, -16), (24, 8), (10, 30), (-34, 36), (-20, 70), (70, 60)], shade, None),
                       path("M-22 -4L-14 12L-20 22M24 8L14 2M30 -22l-6 8", None, shade, 2.4), ellipse(-20, -28, 9, 4, WHITE, None, opacity=0.7), scale=r / 50)
        return [path(edge, body, None), clipped(edge, facets, *details), path(edge)]

    prop("stone", ball(50, GRANITE, path(scallop(30, -44, 20, 12, 6), "#86bd4a", None)))
    prop("boulder", ball(72, SANDSTONE, path("M0 -74L-8 -48L6 -36L-4 -14M6 -36L22 -30", None, INK, 2.5),
                         [polygon([(x, y - 8), (x + 7, y), (x, y + 8), (x - 7, y)], GOLD, line=1.6) for x, y in ((-38, 16), (34, 24), (-14, 44))]))


ANVIL = [lit("M-42 -22H36V-8Q16 -6 14 6Q16 14 28 16V26H-22V16Q-8 12 -10 2Q-32 -2 -42 -22Z", IRON, path("M-30 -17H30", None, STEEL, 3))]
MEAT = [group(rod([(8, 0), (34, 0)], CREAM, 8, line=2.5), [circle(38, y, 7, CREAM, line=2.5) for y in (-5, 5)], path("M20 0H38", None, CREAM, 8),
              lit("M18 0Q6 -24 -18 -23Q-40 -20 -40 0T-18 23Q6 24 18 0Z", "#d9733a", gloss(-20, -11, 10, 4, 0.5), path("M-8 2l4 8M-18 4l4 8", None, "#8e3f1e", 2)), rotate=-22)]
FISH = [path("M20 0L42 -18Q36 0 42 18ZM-6 -16L8 -28L14 -10Z", "#ff9a3d", line=2.5),
        lit("M-40 0Q-22 -24 4 -18Q20 -12 28 0Q18 16 0 19Q-24 22 -40 0Z", "#ffb85c", path("M-16 -14Q-8 0 -16 14M0 -6q6 5 0 10M10 -6q6 5 0 10", None, "#d9733a", 2)), circle(-25, -3, 3.2, INK, None)]
SAW = [path("M-52 -4L24 -16V16" + "l-6 6l-6 -7" * 6 + "L-52 9Z", STEEL, line=2.5), path("M-42 -1L12 -9", None, WHITE, 2.5),
       path("M20 -20H44Q54 0 44 20H20ZM30 -9V9H39Q43 0 39 -9Z", RED, line=2.5, fill_rule="evenodd")]
FLAME = [path("M0 8C-26 4 -24 -20 -12 -32Q-10 -22 -5 -22Q-8 -40 4 -50Q4 -34 16 -26C26 -12 20 6 0 8Z", "#ff7a2e", line=2.5), path("M0 4C-14 0 -10 -14 0 -26Q2 -16 8 -12C12 -4 8 3 0 4Z", GOLD, None)]


def raft(half):
    logs = [[rect(-half + shift, y - 11, 2 * half, 22, colour, 11), path(f"M{-half + shift + 14} {y - 4}H{half + shift - 26}", None, light(colour, 0.35), 3),
             ellipse(half + shift - 8, y, 8, 11, HEARTWOOD, line=2.5)] for y, shift, colour in ((-12, 10, dark(WOOD, 0.12)), (2, 2, WOOD), (16, -6, WOOD))]
    return [rod([(-half + 24, -14), (-half + 24, -half * 1.35)], BARK, 4, line=2.2), path(f"M{-half + 26} {-half * 1.35}q18 2 36 14q-18 8 -36 12Z", RED, line=2.5),
            logs, [stroke(f"M{x + 10} -22Q{x - 2} 0 {x - 6} 26", ROPE, 4) for x in (-half * 0.55, half * 0.5)]]


def arrow(colour):
    return lit("M0 -22L20 2H9V22H-9V2H-20Z", colour, depth=3)


def controls():
    prop("bubble", path("M-13 52L0 76L13 52Z", WOOD), circle(0, 0, 60, WOOD), path("M-48 -28A56 56 0 0 1 -10 -54", None, light(WOOD, 0.5), 4), circle(0, 0, 50, CREAM, line=2.5))
    prop("badge", circle(0, 0, 40, CREAM), circle(0, 0, 35, None, PATH, 3))
    feather = [group(path("M0 34Q-24 0 0 -42Q26 -6 0 34Z", "#8fd8ff", line=2.5), path("M0 44V-26M0 10L-10 -2M0 0L11 -12M0 -10L-8 -20", None, INK, 2), rotate=35)]
    pads = [ellipse(0, 10, 15, 12, GREEN, LEAF_INK, 2.5), [ellipse(x, y, 6, 8, GREEN, LEAF_INK, 2.5) for x, y in ((-20, -5), (-8, -17), (8, -17), (20, -5))]]
    spotted = [[circle(x, -15, 7, "#f7c948", line=2.2) for x in (-14, 14)], ellipse(0, 0, 20, 17, "#f7c948", line=2.5), ellipse(0, 8, 9, 6, CREAM, None),
               [circle(x, y, r, INK, None) for x, y, r in ((-8, -2, 2.6), (8, -2, 2.6), (0, 5, 2.6), (0, -11, 1.6), (-14, 6, 1.6), (14, 6, 1.6))]]
    icons = {"meat": MEAT, "fish": FISH, "saw": group(SAW, rotate=-25, scale=0.85), "anvil": ANVIL, "feather": feather, "rock": boulder(0, 16, 0.8),
             "torch": group(rod([(0, 2), (0, 42)], BARK, 9, line=2.5), FLAME, rect(-11, 2, 22, 10, IRON, 3, line=2.5), rotate=18, scale=0.9),
             "raft": group(raft(62), at=(0, 16), scale=0.6), "walk": group(pads, rotate=90),
             "lower": [group(spotted, at=(0, -11), scale=0.9), group(arrow(RED), at=(0, 20), rotate=180, scale=0.68)],
             "drill": [path("M-16 -6H16L0 34Z", "#c3ccd4", line=2.5), path("M-12 4L12 -2M-7 16L7 12", None, "#6d7a88", 3),
                       path("M-18 -12V-28Q-18 -36 -10 -36H10Q18 -36 18 -28V-12Z", GOLD, line=2.5), rect(-21, -14, 42, 9, "#6d7a88", 3, line=2.5),
                       circle(0, -26, 4.5, RED, line=1.8), group(arrow(RED), at=(27, 10), rotate=180, scale=0.45)],
             "raise": [group(raft(62), at=(0, 16), scale=0.44), group(arrow(SKY), at=(8, -14), scale=0.68)],
             "gate": [[path(f"M{x - 5} 24V-2l5 -7l5 7V24Z", WHITE, line=2) for x in (-14, 0, 14)], rect(-23, 7, 46, 7, RED, 2, line=2), group(arrow(GOLD), at=(0, -21), scale=0.55)]}
    for name, drawing in icons.items():
        prop(f"icons/{name}", drawing)

    def sector(low, high, colour):
        return path(f"M0 0L{xy(polar(low, 82))}A82 82 0 0 1 {xy(polar(high, 82))}Z", colour, line=2)

    # The sectors are the angles at which a release counts, measured clockwise.
    prop("dial", circle(0, 0, 96, WOOD), path("M-78 -44A90 90 0 0 1 -24 -86", None, light(WOOD, 0.5), 4), circle(0, 0, 83, CREAM, line=2.5),
         sector(-10, 15, SKY), sector(75, 105, GREEN), sector(170, 190, "#ff8f7a"), sector(263, 290, GOLD),
         [[path(f"M{xy(polar(turn - 20, 64))}A64 64 0 0 1 {xy(polar(turn + 16, 64))}", None, PATH, 5), group(path("M0 -7L10 0L0 7Z", PATH, PATH, 2), at=polar(turn + 14, 64), rotate=turn + 16)]
          for turn in (45, 135, 225, 315)])
    prop("dial_arrow", lit("M0 -88L26 -46H10V34L18 52L0 44L-18 52L-10 34V-46H-26Z", RED, path("M-3 -72L-14 -52", None, light(RED, 0.5), 3), depth=4), circle(0, 0, 14, GOLD), gloss(-4, -4, 4, 3))
    prop("dial_post", post(0, -250, -40, 22))


def hazards():
    half_log = lit("M0 -92H-62Q-84 -46 -62 4H0Z", BARK, path("M-56 -70H-10M-66 -44H-24M-52 -18H-6", None, "#7a4520", 2.5), path(scallop(-36, -92, 24, 10, 7), "#86bd4a", None), depth=9)
    prop("log_left", rod([(-34, -88), (-48, -122)], BARK, 10), leaf(-48, -120, -30, 30, 15), leaf(-44, -110, 50, 26, 13), half_log)
    prop("log_right", lit("M0 -92H58V4H0Z", BARK, path("M6 -62H34M10 -30H30", None, "#7a4520", 2.5), depth=9), ellipse(58, -44, 28, 48, HEARTWOOD),
         [ellipse(58, -44, r, r * 1.75, None, "#c9974f", 2) for r in (7, 17)])
    vines = ["M-60 0C-90 -90 10 -130 10 -70S-50 -40 -30 -100S60 -130 50 -60", "M60 0C96 -60 40 -110 0 -40S-70 -30 -64 -64", "M-20 2C-10 -60 60 -70 36 -20S-20 -120 14 -142"]
    spikes = [(-72, -48, -80), (-52, -92, -40), (-18, -118, -20), (26, -122, 20), (54, -90, 60), (72, -36, 90), (14, -142, 50), (-64, -62, -10), (-8, -128, -70), (10, -70, 80), (-34, -24, 0)]
    prop("thorns", shadow(4, 0, 80, 14), crown([(-34, -36, 34), (30, -38, 36), (0, -72, 38)], ("#3d4a34", "#56633c", "#6f7d48"), "#2a2a1c"),
         [stroke(d, "#8a4f8f", 7, "#3d1f45", 2.5) for d in vines], [group(path("M-6 0L0 -20L6 0Z", CREAM, "#3d1f45", 2), at=(x, y), rotate=turn) for x, y, turn in spikes])
    prop("trap_base", shadow(2, 2, 74, 13), rect(-30, -12, 60, 14, IRON, 6), ellipse(0, -14, 18, 5, RED, line=2.5))
    prop("trap_jaw", path("M8 -6" + "l8 -24l8 22" * 4 + "V-2H8Z", WHITE, line=2.5), rect(0, -8, 76, 12, STEEL, 6), circle(4, -2, 5, IRON, line=2))
    bars = [rod([(x, -8), (x, -138)], STEEL, 5, line=2.2) for x in (-57, -19, 19, 57)]
    prop("cage", bars, beam((-88, -4), (-88, -140), 14), beam((88, -4), (88, -140), 14), beam((-96, -8), (96, -8), 14), beam((-102, -144), (102, -144), 22), [nail(x, -144) for x in (-88, 88)])
    prop("lift", rect(-92, -150, 184, 160, "#8a5a30", ink=None), path("M-55 0V-150M-18 0V-150M18 0V-150M55 0V-150", None, "#6f4522", 2.5),
         [rod([(x, 0), (x, -150)], IRON, 7, line=2.5) for x in (-92, 92)], beam((-102, 10), (102, 10), 20), beam((-102, -150), (102, -150), 22),
         circle(0, -170, 9, None, INK, 5), [nail(x, y) for x in (-92, 92) for y in (10, -150)])
    straws = "".join(f"M{x} {-8 + x * 7 % 13}l{22 + x % 9} {x * 3 % 11 - 5}" for x in range(-104, 84, 11))
    prop("straw", ellipse(0, -2, 104, 13, STRAW, line=2.5), path(straws, None, "#b9822e", 2), leaf(-70, -4, -70, 24, 11), leaf(60, 0, 80, 24, 11))
    prop("raft", raft(84))
    deck = [beam((side * 142, 0), (0, -92), 20) for side in (-1, 1)]
    rails = [[[rod([(side * x, y), (side * x, y - 44)], CREAM, 6, line=2.2) for x, y in ((126, -14), (84, -42), (42, -68))], stroke(f"M{side * 126} -54L0 -136", RED, 5)] for side in (-1, 1)]
    prop("bridge", rails, rod([(0, -94), (0, -140)], CREAM, 7, line=2.2), deck, circle(0, -92, 10, IRON))


def homes():
    prop("pen_back", shadow(4, 0, 96, 16), lit("M-78 0V-128H78V0Z", "#7a4a26", path("M-40 0V-128M0 0V-128M40 0V-128", None, "#5f371b", 2.5)),
         path(scallop(0, -8, 68, 10, 14), STRAW, "#b9822e", 2))
    prop("pen_front", beam((-80, 4), (-80, -130)), beam((80, 4), (80, -130)), roof(80, -120, "#6f93b8"), tuft(-88, 8, 1.2), tuft(90, 8))
    prop("pen_bars", [rod([(x, -2), (x, -116)], STEEL, 4, line=2) for x in (-48, -16, 16, 48)], rect(-70, -8, 140, 10, IRON, 4), rect(-70, -122, 140, 10, IRON, 4))
    prop("plea", circle(-26, 42, 5, WHITE, line=2), circle(-16, 29, 8, WHITE, line=2), path(scallop(10, -4, 30, 24, 8), WHITE, line=2.5),
         group(path("M0 14C-28 -4 -12 -24 0 -10C12 -24 28 -4 0 14Z", "#f2566b", line=2), at=(10, -3)))
    prop("kennel", shadow(6, 0, 92, 15), lit("M-72 0V-108L0 -164L72 -108V0Z", RED, path("M-72 -28H72M-72 -56H72M-72 -84H72M-72 -112H72", None, dark(RED, 0.3), 2)),
         path("M-50 0V-70A50 50 0 0 1 50 -70V0Z", EARTH), beam((-90, -98), (4, -172), 18, CREAM), beam((90, -98), (-4, -172), 18, CREAM))
    crag = "M-190 0L-176 -96L-128 -170L-56 -222L40 -232L122 -180L172 -104L196 0Z"
    prop("den", shadow(8, 0, 210, 22), lit(crag, SANDSTONE[1], polygon([(-176, -96), (-128, -170), (-56, -222), (40, -232), (10, -180), (-84, -150), (-124, -84)], SANDSTONE[0], None),
                                         polygon([(122, -180), (172, -104), (196, 0), (126, 0), (112, -104)], SANDSTONE[2], None), path("M-150 -40l22 -10M60 -196l16 24l26 4", None, SANDSTONE[2], 3),
                                         path(scallop(-10, -232, 90, 22, 12), "#86bd4a", LEAF_INK, 2)),
         path("M-92 0Q-100 -136 0 -144T96 0Z", EARTH), boulder(-170, 6, 0.7, True), boulder(168, 8, 0.55), blades(-118, 6, 1, LEAF), blades(118, 8, 0.9, LEAF))
    prop("plate", shadow(3, 4, 66, 11), rect(-60, -8, 120, 14, IRON, 6), ellipse(0, -10, 50, 11, RED), gloss(-18, -13, 14, 3, 0.5))


def terrain():
    def edge(y, phase):
        return [(x, y + 3.5 * math.sin(x * math.pi / 100 + phase) + 2 * math.sin(x * math.pi / 40)) for x in range(-420, 421, 10)]

    def band(top, bottom, colour):
        return polygon(edge(top, 0) + edge(bottom, 2)[::-1], colour, None)

    grit = [ellipse(x, x * 13 % 37 - 18, 5 + x % 4, 2.5, ("#dcbb7c", "#f7e6bb")[x % 2], None) for x in range(-370, 380, 53)]
    save("farmrescue/lane", (-400, -50, 800, 110), band(-41, 70, "#74b238"), band(-35, 36, "#dcbb7c"), band(-27, 28, PATH), grit)
    mist = "".join(tag("stop", offset=at, stop_color="#f2fbe8", stop_opacity=share) for at, share in ((0, 0), (0.4, 0.2), (0.74, 0.36), (0.86, 0.26), (1, 0)))
    save("farmrescue/haze", (-20, -440, 40, 520), tag("linearGradient", mist, id="mist", x2=0, y2=1), rect(-20, -440, 40, 520, "url(#mist)", ink=None), density=0.5)
    hole = "M-112 -14H112L116 60L110 130L114 178Q0 192 -114 178L-110 110L-116 50Z"
    prop("pit", path(hole, EARTH, None), clipped(hole, rect(-120, -20, 240, 46, "#38200f", ink=None), [ellipse(x, y, 13, 7, "#5d3a20", None) for x, y in ((-60, 70), (48, 104), (-20, 144), (76, 52))]),
         path(hole), [beam((x, 180), (x, -14), 13, dark(WOOD, 0.2)) for x in (-112, 112)])
    swell = "M-300 0" + "q25 -12 50 0t50 0" * 6
    save("farmrescue/water", (-200, -12, 400, 262), gradient("deep", WATER, "#2a7fc9"), path(swell + "V250H-300Z", "url(#deep)", None, opacity=0.62), path(swell, None, "#e9faff", 5),
         path("M-150 50h44M-20 92h56M90 44h36M-120 150h30M80 170h48", None, "#bfeaff", 4, opacity=0.6), [circle(x, y, r, None, "#d8f4ff", 2, opacity=0.7) for x, y, r in ((-60, 130, 5), (-52, 110, 3), (160, 100, 4))])
    h = HALF_RIVER
    course = f"M{-h - 30} 280V40Q{-h - 10} -40 -130 -70Q-40 -96 -70 -112Q-80 -126 10 -134H60Q10 -122 70 -110Q170 -92 170 -66Q{h + 10} -40 {h + 30} 40V280Z"
    weeds = [stroke(f"M{x} 250q-16 -26 0 -48t0 {-tall}", "#3f9a6a", 6, "#2a6f58") for x, tall in ((-150, 36), (-130, 20), (120, 44), (146, 24))]
    save("farmrescue/river", (-h - 42, -146, 2 * h + 84, 436), gradient("far", "#a5e4ff", "#5cc4f7", "#4aaee6", "#3a8fd0"), path(course, PATH, PATH, 18), path(course, "url(#far)", WATER_INK, 2.5),
         path("M-110 -44h50M20 -70h44M70 -30h60M-20 -98h30M-170 -8h36", None, "#e9faff", 3.5), weeds)
    bank = "M-30 20H2Q16 26 14 48Q6 70 18 120Q34 190 62 280H-30Z"
    turf = "M-40 -40Q-8 -44 4 -20Q26 10 20 44Q16 60 2 56Q-8 68 -20 58Q-30 66 -40 58"
    prop("bank", gradient("soil", "#a0672f", "#8f5a29", "#7d4c24"), path(bank, "url(#soil)", None), path("M14 48Q6 70 18 120Q34 190 62 280"), boulder(6, 150, 0.34), boulder(22, 222, 0.45), path(turf, GRASS, None),
         path("M4 -20Q26 10 20 44Q16 60 2 56Q-8 68 -20 58Q-30 66 -40 58", None, LEAF_INK), path("M-44 -33Q0 -30 4 2Q0 32 -44 33", PATH, None), blades(2, -26, 0.8, LEAF))
    prop("fossil", stroke("M-34 0H30M-18 -13Q-24 0 -18 13M-4 -15Q-10 0 -4 15M10 -12Q4 0 10 12", "#ead9b4", 4, "#5f371b", 1.5), path("M-34 -14L-58 0L-34 14ZM28 0L44 -12V12Z", "#ead9b4", "#5f371b", 2))
    prop("burrow", path("M-70 10Q-74 -40 -10 -42Q64 -44 68 6Q66 34 0 34T-70 10Z", EARTH, "#5f371b"), path(scallop(0, 24, 48, 7, 12), STRAW, "#b9822e", 2),
         [group(ellipse(0, -14, 6, 17, "#e9ddd0", line=2.2), ellipse(0, -13, 2.4, 10, "#ffb3b0", None), at=(x, -2), rotate=turn) for x, turn in ((-20, 50), (-14, 72))],
         circle(38, 10, 8, WHITE, line=2.2), lit("M-20 22Q-22 -10 12 -8T34 22Z", "#e9ddd0", depth=3), lit(disc(-22, 9, 15), "#e9ddd0", depth=2), path("M-30 7q4 4 8 0", None, INK, 2), circle(-36, 12, 2.4, "#ff8f9a", None))


def rigs():
    def once(length, tracks):
        return {**clip(length, tracks), "loop": False}

    def animator(name, parts, clips, start, *transitions):
        save_rig(f"animators/farmrescue_{name}", [{"name": each} for each in parts], clips, start, transitions)

    save_rig("farmrescue/saw", [part("saw", None, prop("saw", group(SAW, scale=1.3)), rotation=-20)],
             {"idle": once(2, {"saw.x": (-22, 22) * 6, "saw.y": [[0, 0], [1.5, 70]], "saw.alpha": [[1.5, 1], [1.7, 0]]})}, "idle")
    flame, places = prop("flame", group(FLAME, scale=1.7)), ((-44, -14), (42, -16), (0, -62), (0, -4))
    flicker = {f"flame_{i}.scale": [[0, 0]] + [[0.2 + 0.15 * k, 1.15 - 0.3 * ((k + i) % 2)] for k in range(10)] + [[2, 0]] for i in range(len(places))}
    save_rig("farmrescue/fire", [part(f"flame_{i}", None, flame, at) for i, at in enumerate(places)], {"idle": once(2, flicker)}, "idle")

    gone = {"to": "gone", "when": "off", "is": 1}
    animator("bubble", ["."], {"appear": once(0.35, {"..scale": [[0, 0], [0.22, 1.15], [0.35, 1]]}), "wait": clip(1.3, {"..scale": (1, 1.07)}),
                               "gone": once(0.25, {"..scale": [[0, 1], [0.08, 1.2], [0.25, 0]]})}, "appear", gone, {"from": "appear", "to": "wait"})
    animator("plea", ["."], {"call": clip(1, {"..scale": (0.9, 1.08), "..rotation": (-5, 5)}), "idle": once(0.2, {"..scale": [[0, 1], [0.2, 0]]})}, "call", {"to": "idle", "when": "idle"})
    animator("gate", ["."], {"shut": once(0.2, {"..y": 0}), "open": once(0.2, {"..y": -150})}, "shut", {"to": "open", "when": "off", "is": 1}, {"to": "shut", "when": "off", "is": 0})
    animator("drop", ["."], {"drop": once(0.45, {"..y": [[0, -170], [0.25, 8], [0.35, -8], [0.45, 0]], "..scale": [[0, 0.4], [0.2, 1]]})}, "drop")
    animator("spring", ["."], {"spring": once(0.8, {"..y": [[0, -170], [0.27, 0], [0.55, -110], [0.8, -70]], "..x": [[0.3, 0], [0.8, -70]], "..scale": [[0.55, 1], [0.8, 0]]})}, "spring")
    animator("sink", ["."], {"sink": once(2.2, {"..y": [[0, -170], [0.3, 0], [0.9, 10], [2.2, 200]], "..rotation": [[0.3, 0], [2.2, 35]]})}, "sink")
    animator("flutter", ["."], {"flutter": once(2.2, {"..y": [[0, -170], [2.2, 0]], "..x": (0, 34, -30, 22), "..rotation": (0, -40, 30, -20)})}, "flutter")
    animator("burn", ["."], {"burn": once(2, {"..scale": [[0.3, 1], [1.8, 0]], "..rotation": (-3, 3) * 8})}, "burn")
    animator("split", ["left", "right"], {"split": once(2, {
        f"{half}.{track}": keys for half, side in (("left", -1), ("right", 1))
        for track, keys in (("x", [[1.4, 0], [1.9, side * 60]]), ("rotation", [[1.4, 0], [1.9, side * 50]]), ("scale", [[1.6, 1], [2, 0]]))})}, "split")
    animator("snap", [".", "left", "right"], {"snap": once(2, {"left.rotation": [[0.25, 0], [0.33, 80]], "right.rotation": [[0.25, 0], [0.33, -80]],
                                                              "..y": [[0.25, 0], [0.4, -30], [0.55, 0]], "..scale": [[1.6, 1], [2, 0]]})}, "snap")


for draw in (frames, pin, stones, controls, hazards, homes, terrain, rigs):
    draw()
