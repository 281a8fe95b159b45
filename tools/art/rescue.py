#!/usr/bin/env python3
"""Draws the places of the rescue game under rescue/: houses and their furniture, pins, stones, traps, rivers and bridges."""
import random

from emblems import box, clipped, daisy, disc, gleam
from garden import clip, gloss, leaf, part, stroke
from kit import CREAM, GOLD, INK, LEAF, LEAF_INK, RED, SKY, WHITE, WOOD, circle, dark, ellipse, gradient, group, light, mix, path, rect, save, save_rig
from rescue_figures import IRON, mass, once, piece

STONE, BRICK, ROPE, STRAW = "#b4babd", "#d9704a", "#e8c98a", "#f3cd62"
chance = random.Random(8)


def courses(width, height, course, length, colour, joint, radius=5, gap=3):
    """Staggered blocks that repeat every `width` by `height`."""
    blocks = [rect(-5, -5, width + 10, height + 10, joint, ink=None)]
    for row in range(height // course):
        tones = [mix(colour, chance.choice((WHITE, INK)), chance.uniform(0, 0.09)) for _ in range(width // length)]
        for column in range(-1, width // length):
            x, y, tone = column * length + row % 2 * length / 2, row * course, tones[column]
            blocks += [rect(x + gap / 2, y + gap / 2, length - gap, course - gap, tone, radius, ink=None), path(f"M{x + 8} {y + 7}h{length * 0.4}", None, light(tone, 0.25), 3)]
    return blocks


def tile(name, width, height, *parts):
    save(f"rescue/{name}", (-width / 2, -height / 2, width, height), group(*parts, at=(-width / 2, -height / 2)))


def boards(colour):
    drawing = []
    for x in range(0, 200, 40):
        tone, butt, knot = mix(colour, chance.choice((WHITE, INK)), chance.uniform(0, 0.07)), chance.randrange(20, 180), chance.randrange(20, 150)
        drawing += [rect(x, -5, 41, 210, tone, ink=None), path(f"M{x + 2} -5V205M{x + 2} {butt}h38", None, dark(colour, 0.22), 2.5),
                    path(f"M{x + 15} {knot}v26m11 -14v30", None, dark(colour, 0.1), 2), [circle(x + dx, butt + 8, 1.8, dark(colour, 0.3), None) for dx in (12, 30)]]
    return drawing


def roof(name, colour):
    """A strip of shingles that repeats sideways, and its right hip. The pivot is on the eaves."""
    rows = [[rect(-125, y - 26, 250, 26, dark(colour, shade), ink=None),
             [path(f"M{x + offset} {y - 24}v14q0 14 20 14t20 -14v-14", mix(dark(colour, shade), WHITE, 0.1 * (x // 40 % 3 == row)), dark(colour, 0.45), 2.5) for x in range(-160, 160, 40)]]
            for row, (y, offset, shade) in enumerate(((-8, 0, 0.14), (-30, 20, 0.07), (-52, 0, 0)))]
    save(f"rescue/roof_{name}", (-60, -92, 120, 108), rect(-70, 0, 140, 16, INK, ink=None, opacity=0.25), rows, rect(-70, -88, 140, 14, light(colour, 0.25)), rect(-70, -10, 140, 13, CREAM))
    hip = "M-20 -80H-6Q14 -30 52 -6H-20Z"
    save(f"rescue/roof_{name}_hip", (-20, -112, 84, 128), clipped(hip, group(rows, at=(-20, 0))), stroke("M-6 -81Q14 -30 52 -6", light(colour, 0.25), 10, line=3), path("M-24 -10H52a6.5 6.5 0 0 1 0 13H-24", CREAM),
         circle(-7, -93, 9, GOLD), gloss(-10, -96, 2.5, 2.5))


def houses():
    tile("wall_barn", 200, 200, boards("#b9503f"))
    tile("wall_timber", 200, 200, boards("#5f9488"))
    tile("wall_stone", 240, 200, courses(240, 200, 40, 80, "#7f8ca3", "#66718a", 8, 4))
    tile("masonry", 240, 200, courses(240, 200, 50, 80, "#cfc6b4", "#8e7f6c", 9, 5))
    for name, colour in (("barn", "#6f8fae"), ("timber", "#e8793a"), ("stone", RED)):
        roof(name, colour)
    for name, colour in (("beam", "#e3a95f"), ("post_barn", "#f4e6c8"), ("post_timber", "#96602f")):
        save(f"rescue/{name}", (-80, -17, 160, 34), mass(box(-78, -14, 156, 28, 7), colour, path("M-50 3H-14M2 -2H46", None, dark(colour, 0.2), 2), gleam("M-68 -8H68", 3, 0.4)),
             [circle(x, 0, 3.6, "#c9d0d8", line=1.8) for x in (-64, 64)], slices=(26, 0, 26, 0))
    save("rescue/post_stone", (-48, -21, 96, 42), [mass(box(x, -half, 48, 2 * half, 6), tone, depth=4) for x, half, tone in ((-48, 19, "#c3c8cc"), (0, 15, STONE))])
    save("rescue/rope", (-12, -7, 24, 14), rect(-16, -4.5, 32, 9, ROPE, line=2.4), path("M-9 4l5 -8M3 4l5 -8", None, dark(ROPE, 0.4), 2))
    piece("pulley", mass(disc(0, 0, 13), WOOD, depth=3), circle(0, 0, 4, IRON, line=2))


def furniture():
    pane = "M-28 34V-12a28 28 0 0 1 56 0V34Z"
    piece("window", gradient("glass", SKY, "#d8f3ff"), path(pane, None, INK, 15), path(pane, "url(#glass)", CREAM, 9), path("M0 -38V34M-28 0H28", None, CREAM, 5), gleam("M-19 -10l10 -14", 4),
          [leaf(x, 38, turn, 24, 9) for x, turn in ((-30, -50), (-10, -12), (12, 14), (30, 50))], [daisy(x, 26, 9, petal, ink=INK, line=1.5) for x, petal in ((-22, "#ff9fb0"), (0, WHITE), (22, "#ff9fb0"))],
          mass(box(-38, 34, 76, 18, 4), WOOD, depth=3))
    piece("lantern", [circle(0, 6, r, "#ffe98a", None, opacity=0.13) for r in (58, 44, 32)], stroke("M0 -40V-20", IRON, 2), path("M-13 -10H13L10 22H-10Z", "#ffe98a"), path("M0 16Q-8 8 0 -3Q8 8 0 16Z", "#ff9d3c", None),
          path("M-17 -9L0 -24L17 -9Z", IRON), rect(-13, 21, 26, 6, IRON, 2))
    piece("barrel", mass("M-28 0Q-42 -40 -28 -80H28Q42 -40 28 0Z", WOOD, path("M-12 0Q-18 -40 -12 -80M12 0Q18 -40 12 -80", None, dark(WOOD, 0.3), 2), [rect(-44, y, 88, 9, "#8d9aa6", line=2) for y in (-66, -24)]))
    sack = [mass("M-12 -56L-19 -72Q0 -66 19 -72L12 -56Q38 -32 30 -4Q0 4 -30 -4Q-38 -32 -12 -56Z", "#ecd9ac"), stroke("M-13 -56H13", RED, 3), [leaf(0, -16, turn, 22, 7, LEAF, line=1.5) for turn in (-40, 0, 40)]]
    piece("sacks", group(sack, at=(28, 0), rotate=8, scale=0.8), group(sack, at=(-14, 0)))
    bale = mass(box(-44, -48, 88, 48, 10), STRAW, path("M-36 -34h12M-6 -38h14M-10 -20h16M26 -28h12M-38 -14h10", None, "#c9962e", 2.5), path("M-19 -50V2M19 -50V2", None, RED, 4))
    piece("hay", [group(bale, at=at, scale=0.85) for at in ((-38, 0), (38, 0), (-4, -41))])
    flags = [(x, 22 - (x / 100) ** 2 * 22) for x in range(-80, 81, 32)]
    piece("bunting", [path(f"M{x - 13} {y}h26l-13 28Z", colour, line=2.4) for (x, y), colour in zip(flags, (GOLD, SKY, WHITE, "#8ccb44", "#ff9fb0", GOLD))], stroke("M-100 0Q0 44 100 0", CREAM, 2, line=1.6))
    piece("banner", mass("M-26 0H26V84L0 66L-26 84Z", "#5cb53a", path("M-26 12H26", None, GOLD, 4)), [circle(x, y, 7.5, CREAM, None) for x, y in ((0, 30), (-8, 41), (8, 41))], path("M0 40q0 10 4 15", None, CREAM, 3),
          stroke("M-33 0H33", GOLD, 5, line=2.5))
    piece("ivy", path("M0 0Q14 -40 -2 -80T4 -170", None, LEAF_INK, 3.5), [leaf(4, -y, (62 if step % 2 else -62) + chance.uniform(-18, 18), 34 - step, 15, chance.choice((LEAF, "#7fd043"))) for step, y in enumerate(range(6, 180, 14))])
    piece("vane", stroke("M0 0V-46M-24 -22H22", IRON, 3), path("M32 -22l-12 -7v14Z", GOLD, line=2.4), path("M14 -76q2 -10 9 -2Z", RED, line=2),
          mass("M-22 -72Q-10 -72 -6 -60H6Q6 -78 17 -77Q23 -76 23 -70L29 -67L22 -64Q20 -42 0 -42Q-18 -44 -22 -72Z", GOLD, depth=3))


def ring(radius):
    return [stroke(disc(0, 0, radius), "#f2b01e", radius * 0.46, line=3.2), path(disc(-0.8, -1.2, radius), None, GOLD, radius * 0.26), gleam(f"M{-radius * 0.92} {-radius * 0.4}A{radius} {radius} 0 0 1 0 {-radius}", 3.5, 0.9)]


def pins():
    """A pin points to the right, from the centre of its ring."""
    save("rescue/pin", (-38, -38, 176, 76), ring(26), path("M30 -9H118L134 0L118 9H30Z", GOLD, None), path("M30 4H127L118 9H30Z", "#f2a81e", None), gleam("M40 -3.5H116", 3, 0.8),
         path("M30 -9H118L134 0L118 9H30Z", line=3.2), mass(box(28, -15, 14, 30, 6), GOLD, depth=3), slices=(90, 0, 30, 0))
    piece("ring", ring(13))
    piece("padlock", stroke("M-11 0V-12a11 11 0 0 1 22 0V0", "#dfe5ea", 5, line=2.6), mass(box(-19, -4, 38, 32, 8), "#39b8c9", depth=4), circle(0, 9, 4.5, INK, None), path("M0 10v9", None, INK, 4))
    save("rescue/bubble", (-50, -36, 100, 72), mass(box(-47, -33, 94, 66, 30), WHITE, depth=3), slices=(36, 0, 36, 0))
    piece("bubble_tail", circle(0, 0, 9, WHITE), circle(-6, 19, 5.5, WHITE))
    bars = [stroke(f"M{x} -214V-12", IRON, 5, line=2.5) for x in (-20, 0, 20)]
    piece("door", [path(f"M{x - 7} -16L{x} 0L{x + 7} -16Z", "#dfe5ea", line=2.5) for x in (-20, 0, 20)], bars,
          mass(box(-31, -220, 62, 190, 8), "#b9783a", path("M-10 -220V-30M11 -220V-30", None, "#7a4520", 2.4)),
          [[mass(box(-35, y, 70, 15, 4), IRON, depth=2), [circle(x, y + 7.5, 2.4, "#dfe5ea", None) for x in (-24, 0, 24)]] for y in (-204, -58)])


def target(radius):
    return [circle(0, 0, radius, RED), circle(0, 0, radius * 0.66, WHITE, None), circle(0, 0, radius * 0.34, RED, None)]


def weights():
    cracks = path("M14 -50L8 -30L20 -18M-48 14L-28 12L-20 26M22 22l12 -8", None, dark(STONE, 0.4), 3)
    piece("stone", mass("M-50 -8Q-48 -36 -22 -47Q4 -56 30 -42Q52 -26 51 2Q50 30 26 45Q0 56 -26 44Q-52 26 -50 -8Z", STONE, path("M-42 -10L-30 -36L-4 -44L-8 -22L-26 -6Z", light(STONE, 0.5), None), cracks,
                        [circle(x, y, r, dark(STONE, 0.14), None) for x, y, r in ((2, 8, 6), (32, -4, 4), (-2, 32, 4))], depth=11))
    piece("stone_square", mass("M-50 -30L-32 -48H36L50 -34V38L38 48H-40L-50 36Z", STONE, path("M-50 -30L-32 -48H20L-4 -28L-30 -24L-42 0Z", light(STONE, 0.5), None), cracks, depth=10))
    turf = "M-66 -86H66V-62q-10 16 -22 0q-12 22 -24 0q-10 14 -20 0q-12 22 -24 0q-10 14 -20 0q-11 18 -22 0Z"
    plug = box(-64, -80, 128, 160, 10)
    piece("plug", mass(plug, STONE, group(courses(160, 160, 40, 80, "#cfc6b4", "#8e7f6c", 8, 5), at=(-64, -80))), path(turf, "#76bf38", LEAF_INK), rect(-64, -84, 128, 11, "#a4dd56", 4, ink=None), daisy(-30, -68, 7), daisy(34, -70, 6))
    brick = piece("brick", mass(box(-29, -15, 58, 30, 5), BRICK, gleam("M-21 -8H2", 3, 0.35), depth=4))
    half = piece("brick_half", mass(box(-14.5, -15, 29, 30, 5), dark(BRICK, 0.08), depth=4))
    laid = [(sprite, x, -15 - 30 * row) for row in range(4) for sprite, x in (((brick, -29), (brick, 29)), ((half, -43.5), (brick, 0), (half, 43.5)))[row % 2]]
    heap = {}
    for index, (_, x, y) in enumerate(laid):
        spread = x * 0.5 + chance.uniform(-34, 34)
        heap |= {f"brick{index}.x": [[0, 0], [0.4, spread]], f"brick{index}.y": [[0, 0], [0.12, y * 0.2], [0.4, -y - chance.uniform(6, 22)]], f"brick{index}.rotation": [[0, 0], [0.4, chance.uniform(-35, 35)]]}
    save_rig("rescue_wall", [part(f"brick{index}", None, sprite, (x, y)) for index, (sprite, x, y) in enumerate(laid)], {"whole": clip(1), "crumble": once(0.4, heap)}, "whole")
    coals = piece("trap", [circle(x, -44, 12, colour, line=2.5) for x, colour in zip(range(-48, 49, 16), (RED, "#ff9d3c") * 4)], stroke("M-40 -10l-8 8M40 -10l8 8", IRON, 6),
                  mass("M-66 -42H66Q60 -4 36 -4H-36Q-60 -4 -66 -42Z", IRON), mass(box(-70, -48, 140, 11, 5), light(IRON), depth=2), group(target(17), at=(0, -22)))
    flames = [part(f"flame{index}", None, "fx/flame", (x, -62), scale=(size, size)) for index, (x, size) in enumerate(((-36, 0.7), (0, 0.95), (36, 0.7)))]
    save_rig("rescue_trap", flames + [part("bowl", None, coals)],
             {"idle": clip(0.7, {f"flame{index}.scaleY": beat for index, beat in enumerate(((1, 1.3, 0.85), (0.85, 1, 1.25), (1.3, 0.85, 1)))})}, "idle")


def rivers():
    crest = "M-120 0" + "q20 12 40 0" * 6
    save("rescue/water", (-80, -8, 160, 260), gradient("deep", "#5cc4f7", "#2479c4"), path(f"{crest}V260H-120Z", "url(#deep)", None), path(crest, None, "#1f5f9e", 8), group(path(crest, None, WHITE, 5), at=(0, 3)),
         path("M-60 40q10 6 20 0M20 62q12 7 24 0M-30 96q10 6 20 0", None, "#bfe9ff", 3, opacity=0.7))
    fin = piece("pike", path("M-14 -30Q0 -58 20 -50L14 -26Z", "#ff9d3c"), path("M30 -6L58 -30Q52 -4 60 16Z", "#ff9d3c"), mass("M-46 -14Q-20 -46 20 -28Q36 -18 38 -4Q24 26 -14 22Q-36 20 -46 8L-22 0Z", "#4fae6a", ellipse(-6, 22, 36, 14, CREAM, None)),
                path("M-43 -12l3 8l4 -4l3 7l4 -4M-42 7l2 -7l5 4l3 -5", WHITE, line=1.6), circle(-20, -18, 7, WHITE, line=2), circle(-22, -17, 3, INK, None), path("M-30 -24L-12 -28", None, INK, 3.5))
    save_rig("rescue_pike", [part("fish", None, fin, scale=(0.8, 0.8), rotation=28)], {"idle": clip(1.8, {"fish.y": (12, -14), "fish.rotation": (-14, 16)})}, "idle")
    save("rescue/bank", (-22, -50, 44, 100), [mass(box(-half, y, 2 * half, 50, 10), tone, depth=5) for y, half, tone in ((-50, 20, "#cfc6b4"), (0, 16, "#bdb3a0"))])
    deck = piece("bridge_leaf", stroke("M8 24L56 22", dark(WOOD), 8, line=3), [mass(box(x, -4, 24, 22, 4), "#e3a95f", depth=3) for x in range(0, 120, 24)], circle(4, 10, 10, IRON), circle(4, 10, 3.5, GOLD, None))
    mark = piece("bridge_target", stroke("M0 0V120", WOOD, 8, line=3), target(32))
    swing = [[0, 0], [0.15, 0], [0.35, -66], [0.45, -58]]
    save_rig("rescue_drawbridge", [part("target", None, mark, (0, 26)), part("left", None, deck, (-120, 0), rotation=58), part("mirror", None, None, (120, 0), scale=(-1, 1)), part("right", "mirror", deck, rotation=58)],
             {"open": clip(1.6, {"target.y": (0, 6)}), "close": once(0.45, {"target.y": [[0, 0], [0.15, 130]], "left.rotation": swing, "right.rotation": swing})}, "open")
    save_rig("rescue_footbridge", [part("left", None, deck, (-120, 0)), part("mirror", None, None, (120, 0), scale=(-1, 1)), part("right", "mirror", deck)], {"idle": clip(1)}, "idle")


for draw in (houses, furniture, pins, weights, rivers):
    draw()
