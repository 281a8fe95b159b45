#!/usr/bin/env python3
"""Draws the four animal pens, each as a back and a front sprite, and their shop pictures."""
import math
import random

from construction import (BRICK, HOLLOW, IRON, STONE, STRAW, TIMBER, WATER, arch, at, bale, barrel, between, boards, box, bricks,
                          cast, churn, cloud, crate, drum, flat, floor, gleam, house, left, planks, post, right, shaded,
                          shop_picture, sprite, stones, window)
from kit import (CREAM, GOLD, INK, RED, WHITE, WOOD, circle, dark, ellipse, group, iso, light, mix, path, polygon, polyline, rect,
                 rod)

NEAR, FAR = 0.14, 3.86
BACK_RUNS = (((FAR, FAR), (NEAR, FAR)), ((FAR, FAR), (FAR, NEAR)))
FLOORS = {"henhouse": "#e8cc7a", "cow_pasture": "#a6d957", "pig_pen": "#c9975c", "sheep_fold": "#7fc856"}
FRONT_RUNS = (((NEAR, FAR), (NEAR, NEAR)), ((FAR, NEAR), (NEAR, NEAR)))


def ground(colour, mark, count, *patches):
    chance = random.Random(count)
    blotches = [
        ellipse(chance.uniform(55, 245), chance.uniform(55, 245), chance.uniform(18, 38), chance.uniform(18, 38),
                light(colour, 0.14), None) for _ in range(9)
    ]
    return [
        flat(0, 0, 0, rect(3, 3, 294, 294, colour, 14, dark(colour, 0.2)), blotches, patches),
        [at(chance.uniform(0.4, 3.6), chance.uniform(0.4, 3.6), 0, mark(chance)) for _ in range(count)]
    ]


def straws(chance):
    return group(path("M-7 0H7M-3 4L8 6", ink=chance.choice(["#c79e42", "#fbe9a8"]), line=2), rotate=chance.uniform(-40, 20))


def tuft(chance):
    if chance.random() < 0.25:
        return [[circle(x, y, 2.6, WHITE, None) for x, y in ((-3, 0), (3, 0), (0, -3), (0, 3))], circle(0, 0, 2, GOLD, None)]
    return path("M-4 0L-7 -7M0 0V-10M4 0L7 -7", ink="#5c9e2e", line=2)


def hoofprints(chance):
    return [ellipse(x, chance.uniform(-1, 1), 2.2, 3, "#9a6538", None) for x in (-3, 3)]


def trough(x, y, w, d, colour, feed, h=20):
    crumbs = [
        at(x + w * share, y + d * share if d > w else y + d / 2, h, ellipse(0, 0, 4, 2, light(feed, 0.6), None))
        for share in (0.3, 0.45, 0.6, 0.72)
    ]
    return [
        cast(x, y + 0.08, w - 0.1, d - 0.08),
        box(x, y, w, d, h, colour, texture=boards),
        polygon(floor(x + 0.07, y + 0.07, w - 0.14, d - 0.14, h), feed, line=2), crumbs
    ]


def divisions(a, b, to_a_side):
    return round(to_a_side * math.dist(a, b) / (FAR - NEAR))


def picket_run(a, b):
    count = divisions(a, b, 15)
    side = left if a[0] == b[0] else right
    colour = CREAM if side is left else mix(CREAM, shaded(CREAM), 0.5)
    picket = path("M-5.5 0V-28L0 -36L5.5 -28V0Z", colour, line=2.2)
    return [
        rod([iso(*a, 15), iso(*b, 15)], shaded(CREAM), 5, line=2),
        [side(*between(a, b, i / count), 0, picket) for i in range(1, count)],
        [[post(*end, 38, CREAM, width=9), at(*end, 44, circle(0, 0, 7, RED, line=2.5))] for end in (a, b)]
    ]


def ranch_run(a, b):
    count = divisions(a, b, 4)
    rails = [rod([iso(*a, z), iso(*b, z)], "#dca55c", 6, line=2.5) for z in (14, 31)]
    return [
        rails, [box(x - 0.08, y - 0.08, 0.16, 0.16, 42, WOOD) for x, y in (between(a, b, i / count) for i in range(count + 1))]
    ]


def log_run(a, b):
    count = divisions(a, b, 6)
    chance, spots = random.Random(2), [between(a, b, i / count) for i in range(count + 1)]
    rails = [
        rod([iso(*p, z + chance.uniform(-4, 4)), iso(*q, z + chance.uniform(-4, 4))], chance.choice(["#b98050", "#a06c40"]), 8,
            line=2.2) for p, q in zip(spots, spots[1:]) for z in (10, 25)
    ]
    return [rails, [at(*spot, 0, drum(8, 36 + i % 2 * 5, "#96602f", lid="#f0cf94")) for i, spot in enumerate(spots)]]


def stone_run(a, b):
    count = divisions(a, b, 12)
    chance, parts = random.Random(5), []
    for z, shares in ((0, [i / count for i in range(1, count)]), (13, [(i + 0.5) / count for i in range(count)])):
        for share in shares:
            tone = chance.choice([STONE, light(STONE), dark(STONE, 0.1), "#b5b8b8"])
            parts.append(
                at(*between(a, b, share), z, rect(-14, -14, 28, 20 - chance.randrange(3), tone, 9, line=2.2),
                   gleam("M-8 -8q4 -3 9 -2", 2.5)))
    return [
        parts,
        [[
            box(x - 0.12, y - 0.12, 0.24, 0.24, 34, STONE, texture=stones),
            box(x - 0.14, y - 0.14, 0.28, 0.28, 7, light(STONE), 34)
        ] for x, y in (a, b)]
    ]


def henhouse():
    details = [
        left(2.6, 3.12, 26, path(arch(40, 48), CREAM, line=2.5), path(arch(30, 42), HOLLOW, None)),
        left(2.6, 3.12, 88, ellipse(0, 0, 8, 10, WHITE, line=2)),
        right(3.2, 2.6, 42, window(34, 26))
    ]
    ramp = [
        polygon([iso(2.6, 3.35, 27), iso(2.6, 2.9, 27), iso(1.95, 2.9),
                 iso(1.95, 3.35)], "#dca55c"),
        [polyline([iso(x, 3.3, (x - 1.95) * 41), iso(x, 2.95, (x - 1.95) * 41)], TIMBER) for x in (2.1, 2.27, 2.44)]
    ]
    nest = [
        ellipse(0, -4, 24, 13, STRAW, line=2.5),
        ellipse(0, -7, 16, 7, dark(STRAW), None), [ellipse(x, -11, 6, 8, CREAM, line=1.8) for x in (5, -6)]
    ]
    rooster = [
        rod([(0, 0), (0, -18)], IRON, 1.5, line=1.5),
        circle(-11, -45, 4, RED, line=1.5),
        path("M-19 -37L-13 -42Q-5 -44 -4 -32Q3 -29 6 -38Q18 -46 19 -32L13 -31Q12 -17 -1 -17Q-14 -18 -14 -34Z", GOLD, line=2)
    ]
    return ground(FLOORS["henhouse"], straws, 44), picket_run, [
        cast(2.6, 2.6, 1.1, 1.05), [post(x, y, 26, TIMBER, width=9) for x, y in ((2.68, 3.58), (3.62, 2.68), (2.68, 2.68))],
        house(2.6, 2.6, 1.1, 1.05, 58, 44, "#f0b95a", RED, z=26, texture=planks, details=details),
        at(2.85, 3.12, 134, rooster), ramp
    ], [trough(3.3, 0.9, 0.36, 1.15, WOOD, GOLD, 14), at(0.85, 3.4, 0, nest)]


def cow_pasture():
    details = [
        left(2.65, 3.05, 0, path("M-32 0V-52L-20 -64H20L32 -52V0Z", HOLLOW, CREAM, 6),
             cloud([(-16, -7, 9), (0, -11, 12), (17, -7, 9)], STRAW, line=1.5)),
        left(2.65, 3.05, 94, path("M-11 8Q-8 -12 0 -12Q8 -12 11 8Z", GOLD, line=2), circle(0, 10, 3, GOLD, line=1.5)),
        right(3.2, 2.35, 28, window(30, 28))
    ]
    return ground(FLOORS["cow_pasture"], tuft, 40, ellipse(175, 215, 46, 44, "#d9c07e", None)), ranch_run, [
        cast(2.65, 2.35, 1.05, 1.4),
        house(2.65, 2.35, 1.05, 1.4, 72, 54, "#c9503c", "#5f9a8a", texture=planks, gambrel=True, style="sheets", details=details)
    ], [trough(0.7, 3.3, 1.25, 0.42, WOOD, STRAW),
        at(3.4, 2.0, 0, churn()),
        trough(3.28, 0.6, 0.44, 1.0, "#a9bcc6", WATER)]


def pig_pen():
    mud = [
        path("M40 110C25 50 90 30 130 48C170 30 225 60 200 110C215 160 160 185 125 168C80 195 30 165 40 110Z", "#8a5730",
             "#74451f"),
        path("M62 120Q55 76 96 66M140 146q24 0 34 -18", ink="#b07c4c", line=5),
        circle(130, 95, 9, None, "#b07c4c", 2),
        circle(95, 140, 5, None, "#b07c4c", 2)
    ]
    snout = [ellipse(0, 0, 14, 11, "#f7a8b8", line=2), [ellipse(u, 0, 2.2, 4, "#b5566e", None) for u in (-5, 5)]]
    details = [
        right(3.08, 2.6, 0, path(arch(54, 50), STONE, line=2.5), path(arch(42, 43), HOLLOW, None)),
        right(3.12, 2.6, 64, snout)
    ]
    return ground(FLOORS["pig_pen"], hoofprints, 26, mud), log_run, [
        cast(2.45, 2.6, 1.25, 1.1),
        house(2.45, 2.6, 1.25, 1.1, 56, 50, BRICK, STRAW, right, texture=bricks, style="thatch", trim=dark(STRAW, 0.1),
              details=details)
    ], [
        trough(0.7, 3.28, 1.2, 0.42, "#96602f", "#f0a05a"),
        at(3.45, 1.0, 0, barrel("#f0a05a"), scale=0.9),
        crate(3.2, 1.4, 0, 0.42, 16, fruit="#ff9a2e")
    ]


def sheep_fold():
    fleece = cloud([(9 * math.cos(i), 6 * math.sin(i), 6) for i in range(7)], WHITE, line=2)
    stalls = [
        left(2.75, y, 0, path(arch(52, 54), CREAM, line=2.5), path(arch(42, 48), HOLLOW, None),
             cloud([(-11, -5, 6), (0, -7, 8), (11, -5, 6)], STRAW, line=1.5)) for y in (3.3, 2.5)
    ]
    details = [stalls, right(3.22, 2.05, 26, window(28, 30)), right(3.22, 2.05, 78, fleece)]
    return ground(FLOORS["sheep_fold"], tuft, 52), stone_run, [
        cast(2.75, 2.05, 0.95, 1.68),
        house(2.75, 2.05, 0.95, 1.68, 80, 42, "#dcd5c4", "#5b8fd0", right, texture=stones, trim=TIMBER, details=details)
    ], [
        trough(3.22, 0.55, 0.42, 1.05, WOOD, STRAW),
        trough(0.65, 3.22, 1.0, 0.4, STONE, WATER, 16),
        bale(1.95, 3.15, w=0.55, d=0.45)
    ]


def resident(name):
    """The head of a pen's animal, which tells the pens apart in the shop."""
    eyes = [circle(u, -8, 5, INK, None) for u in (-17, 17)]

    def ears(colour, v):
        return [group(ellipse(52 * side, 0, 20, 11, colour), rotate=v * side) for side in (-1, 1)]

    def nostrils(v, apart):
        return [ellipse(u, v, 3.5, 5, "#b5566e", None) for u in (-apart, apart)]

    return {
        "henhouse": [
            cloud([(-16, -44, 11), (0, -52, 13), (16, -44, 11)], RED),
            circle(0, 0, 44, WHITE),
            ellipse(0, 30, 8, 12, RED),
            path("M-14 8Q0 -4 14 8L0 25Z", "#ffb13d"), eyes
        ],
        "cow_pasture": [[path(f"M{s * 16} -38Q{s * 30} -44 {s * 32} -60Q{s * 44} -40 {s * 30} -26Z", STRAW) for s in (-1, 1)],
                        ears("#6b5a55", -18),
                        ellipse(0, -4, 42, 42, WHITE),
                        path("M6 -45Q30 -42 38 -22Q10 -12 6 -45Z", "#6b5a55", None),
                        ellipse(0, 24, 38, 23, "#f7b8c0"),
                        nostrils(22, 14), eyes],
        "pig_pen": [[path(f"M{s * 14} -38L{s * 46} -52L{s * 42} -14Z", "#f08fa5") for s in (-1, 1)],
                    ellipse(0, 0, 48, 43, "#f9bcc8"),
                    ellipse(0, 14, 21, 15, "#f08fa5"),
                    nostrils(14, 8), eyes],
        "sheep_fold": [
            cloud([(36 * math.cos(i * 0.7), 32 * math.sin(i * 0.7) - 4, 18) for i in range(9)], WHITE),
            ears("#e8c4a0", 8),
            ellipse(0, 6, 31, 35, "#f2d5b5"),
            cloud([(-16, -30, 11), (0, -32, 13), (16, -30, 11)], WHITE, line=2),
            path("M-6 14L0 20L6 14M0 20V28"), eyes
        ]
    }[name]


def main():
    for draw in (henhouse, cow_pasture, pig_pen, sheep_fold):
        name, (soil, run, shelter, things) = draw.__name__, draw()
        back, front = [soil, [run(*ends) for ends in BACK_RUNS], shelter, things], [run(*ends) for ends in FRONT_RUNS]
        sprite(f"farm/pens/{name}", back)
        sprite(f"farm/pens/{name}_front", front)
        corner = flat(1.6, 1.6, 0, rect(0, 0, 170, 170, FLOORS[name], 14))
        shop_picture(name, corner, shelter, [run(end, (1.7, 1.7)) for end in ((1.7, 3.8), (3.8, 1.7))],
                     group(resident(name), at=(72, -160), scale=1.05))


if __name__ == "__main__":
    main()
