#!/usr/bin/env python3
"""Draws the loading backdrop, the logo's sign and the application icon under title/."""
import math
import random

from emblems import box, clipped, clover, cord, daisy, disc, gleam, outline, polar, solid, twinkle
from kit import (CREAM, GOLD, INK, LEAF, LEAF_INK, PATH, RED, WHITE, WOOD, circle, dark, ellipse, gradient, group, light, path,
                 rect, save, shadow, tag)
from wilds import AMBER_LEAVES, BARK, BLOSSOM, birch, blades, boulder, oak, pine, shrub

SLATE, PANE = "#6b8cab", "#aee4ff"
chance = random.Random(3)


def cloud(x, y, size):
    lit = [circle(a - 4, b - 9, r, WHITE, None) for a, b, r in ((-62, -4, 30), (-22, -26, 46), (32, -16, 38), (72, 0, 26))]
    puffs = [circle(a, b, r, "#dff1fb", None) for a, b, r in ((-62, -2, 28), (-22, -26, 42), (32, -16, 35), (72, 2, 24))]
    return group(puffs, rect(-66, -10, 140, 36, "#dff1fb", ink=None), lit, at=(x, y), scale=size)


def sky():
    rays = "".join(outline([(0, 0), polar(1700, a - 4.5), polar(1700, a + 4.5)]) for a in range(0, 360, 20))
    sun = [path(rays, WHITE, None, opacity=0.11), [circle(0, 0, r, "#fff6c0", None, opacity=0.3) for r in (150, 112)], circle(0, 0, 78, "#ffe873", "#fff6c0", 8)]
    birds = [group(path("M-16 0Q-8 -10 0 2Q8 -10 16 0", None, "#3d6f96", 3), at=(x, y), scale=k) for x, y, k in ((400, -215, 1), (446, -240, 0.8), (470, -196, 0.7))]
    return [gradient("sky", "#45b0f0", "#8fd8fa", "#e9f8e8"), rect(-840, -480, 1680, 580, "url(#sky)", ink=None), group(sun, at=(-520, -120)),
            [cloud(*spot) for spot in ((-690, -290, 1.3), (-330, -380, 0.9), (560, -320, 1.5), (770, -150, 0.9), (170, -400, 0.7), (-250, -70, 0.7), (230, -90, 0.6))], birds]


def hill(crest, colour, *details, ink=None):
    shape = crest + "V490H-850Z"
    return [path(shape, colour, None), details and clipped(shape, *details), ink and path(crest, None, ink, 4)]


def window(x, y, size=24):
    return [rect(x, y, size, size, PANE, 2, CREAM, 4), path(f"M{x + size / 2} {y}v{size}M{x} {y + size / 2}h{size}", None, CREAM, 2.5)]


def barn():
    boards = path("".join(f"M{x} 0V-200" for x in range(-72, 90, 18)), None, dark(RED, 0.14), 2)
    silo = [solid("M-44 0V-190H44V0Q0 14 -44 0Z", "#f1f5f6", path("".join(f"M-44 {y}q44 14 88 0" for y in (-150, -110, -70, -32)), None, "#aab4ba", 2.5), rect(18, -200, 30, 220, "#8a9aa6", ink=None, opacity=0.3), line=3.5, depth=0),
            solid("M-50 -188C-50 -262 50 -262 50 -188Q0 -172 -50 -188Z", RED, line=3.5, depth=8), gleam("M-34 -200Q-30 -222 -12 -230", 5, 0.5), circle(0, -247, 6, GOLD)]
    return [shadow(30, 2, 220, 22), group(silo, at=(-122, -10)), path("M88 0L205 -14V-100H88Z", dark(RED), line=3.5), window(112, -68), window(160, -73),
            path("M0 -196L122 -196L182 -164L218 -94L96 -86L60 -162Z", SLATE, line=3.5), path("M0 -196L122 -196L182 -164L60 -162Z", light(SLATE, 0.2), line=3.5),
            path("M74 -136L194 -140M86 -111L206 -117", None, dark(SLATE, 0.18), 2), solid("M-88 0V-94L-58 -158L0 -192L58 -158L88 -94V0Z", RED, boards, line=3.5, depth=0),
            cord("M-97 -84L-61 -161L0 -197L61 -161L97 -84", CREAM, 8, line=3), rect(-46, -84, 92, 81, dark(RED, 0.1), ink=CREAM, line=6),
            path("M0 -84V-3M-46 -84L0 -3L46 -84M-46 -3L0 -84L46 -3", None, CREAM, 4), window(-15, -146, 30)]


def windmill():
    sail = [cord("M0 0V-128", BARK, 4, line=2.5), rect(3, -126, 30, 96, CREAM, 2), path("M18 -126v96M3 -102h30M3 -78h30M3 -54h30", None, WOOD, 2)]
    return [shadow(8, 0, 76, 13), solid("M-52 0L-32 -150H32L52 0Q0 12 -52 0Z", CREAM, shade="#e6cb94", depth=14, line=3.5), path("M-14 5V-26A14 14 0 0 1 14 -26V5Z", BARK),
            circle(0, -76, 9, PANE), solid("M-42 -148Q-30 -190 0 -204Q30 -190 42 -148Z", RED, line=3.5), group([group(sail, rotate=a) for a in (28, 118, 208, 298)], circle(0, 0, 9, GOLD), at=(0, -152))]


def cow():
    legs = [[rect(x, -34, 15, 34, WHITE, 4), rect(x, -9, 15, 10, "#6e4a34", 3)] for x in (-40, -20, 16, 35)]
    spots = [ellipse(x, y, rx, ry, "#7a5238", None) for x, y, rx, ry in ((-4, -80, 20, 18), (38, -50, 17, 15), (-12, -32, 12, 9))]
    head = [[group(path("M-12 -22Q-24 -26 -20 -38Q-14 -30 -6 -29Z", GOLD, line=2.5), path("M-20 -17Q-34 -24 -40 -12Q-32 -2 -20 -7Z", WHITE), scale=(s, 1)) for s in (1, -1)],
            solid("M-23 10C-28 -44 28 -44 23 10Z", WHITE, circle(19, -22, 14, "#7a5238", None), shade="#e3d6c0", line=3), rect(-26, 2, 52, 30, "#f9b4b0", 15),
            [[circle(x, -8, 3.5, "#3a2414", None), circle(x, 13, 2.5, "#b0605c", None)] for x in (-10, 10)], path("M-7 22Q0 27 7 22", None, "#b0605c", 2)]
    return [shadow(4, 0, 66, 11), cord("M52 -68Q70 -62 66 -34", WHITE, 3, line=2.5), ellipse(66, -30, 5, 8, "#7a5238"), legs,
            solid(box(-48, -86, 106, 64, 28), WHITE, spots, shade="#e3d6c0", line=3), circle(-46, -42, 7, GOLD), group(head, at=(-50, -78), rotate=-8)]


def hen():
    return [shadow(2, 0, 26, 6), path("M-5 -12V0h-6M7 -12V0h-6", None, "#e8921a", 3), path("M-24 -58Q-26 -72 -18 -65Q-13 -75 -9 -64Q-1 -68 -5 -55Z", RED, line=2.5), path("M-27 -51L-38 -45L-27 -41Z", GOLD, line=2.5),
            solid("M-28 -46C-28 -66 -2 -64 -2 -44Q12 -36 28 -52C40 -24 22 -9 0 -9C-24 -9 -30 -28 -28 -46Z", WHITE, shade="#e3d6c0", line=3), path("M-6 -30Q4 -16 18 -31", None, "#c9b896", 2.5), circle(-19, -49, 2.5, INK, None)]


def wheat_field():
    grains = [ellipse(0, 0, 5.5, 10, GOLD, "#a06a14", 2, transform=f"translate({s * 6} {y}) rotate({s * 26})") for y in (-92, -78, -64) for s in (-1, 1)]
    ear = tag("defs", group(path("M0 0V-90", None, "#c98f1e", 4), ellipse(0, -104, 5.5, 10, "#ffe680", "#a06a14", 2), grains, id="ear"))
    stalks = [group(tag("use", href="#ear"), at=(x + chance.uniform(-7, 7), 340 + row * 42 + ((x + 850) / 600) ** 2 * 90 + chance.uniform(-8, 8)), rotate=chance.uniform(-5, 11), scale=0.75 + row * 0.11)
              for row in range(6) for x in range(-850, -270 - row * 6, 22 + row * 2)]
    return [ear, path("M-850 306Q-520 300 -272 400L-290 490H-850Z", "#e6ad2e", None), stalks]


def fence():
    posts = [(300 + i * 78, 392 - 46 * math.sin(i * 0.24)) for i in range(8)]
    rails = ["M" + "L".join(f"{x} {y - up:.0f}" for x, y in posts) for up in (24, 58)]
    return [[cord(rail, "#efd9a8", 10, line=3) for rail in rails],
            [group(shadow(5, 0, 20, 6), solid("M-11 0V-76L0 -90L11 -76V0Z", CREAM, shade="#e6cb94", line=3), at=post) for post in posts]]


def sunflower(x, y, size):
    petals = [group(ellipse(0, -27, 8, 15, GOLD, "#a06a14", 2.5), rotate=a) for a in range(0, 360, 30)]
    leaves = [group(solid(f"M0 {at}q14 -34 50 -22q-12 34 -50 22Z", LEAF, ink=LEAF_INK, line=3), scale=(s, 1)) for s, at in ((1, 80), (-1, 104))]
    return group(cord("M0 0V220", LEAF, 7, LEAF_INK, 3), leaves, petals, solid(disc(0, 0, 18), "#8a5528", line=3), at=(x, y), scale=size)


def backdrop():
    def stand(*things):
        return [group(thing, at=(x, y), scale=size) for thing, x, y, size in things]

    def furrows(colour, x, lean):
        return path("".join(f"M{x + i * 34} -20l{lean + i * 26} 220" for i in range(9)), None, colour, 12)

    copses = [[circle(x + dx, y + dy, r, "#5fb060", None) for dx, dy, r in ((-16, 4, 14), (0, -5, 18), (18, 5, 13))]
              for x, y in ((-770, 10), (-715, 4), (-330, 34), (-110, 50), (-60, 46), (190, 12), (740, 22), (800, 34))]
    road = "M-120 490C-190 380 60 330 110 270C140 230 200 200 330 176L400 178C280 210 230 240 226 280C220 350 130 400 240 490Z"
    meadow = [(chance.uniform(-840, 840), chance.uniform(240, 475)) for _ in range(130)]
    flowers = [daisy(x, y, 3 + y / 60, chance.choice((WHITE, WHITE, "#f78fb3", "#ffe45c"))) if i % 2 else blades(x, y, y / 700, "#6cb634", None) for i, (x, y) in enumerate(meadow)]
    save("title/backdrop", (-840, -480, 1680, 960), sky(),
         hill("M-850 -20Q-740 -110 -610 -40Q-470 10 -350 -30Q-220 -70 -80 10Q60 -70 220 -20Q420 -150 600 -60Q720 -100 850 -30", "#9fd6c4"), copses,
         hill("M-850 30Q-620 -20 -380 36Q-140 84 80 36Q360 -30 850 50", "#a9dc74", path("M-330 20L-440 200H150L40 20Z", "#f0d868", None), furrows("#e2c04a", -310, -100), furrows("#92cc5c", 560, 0)),
         hill("M-850 110Q-540 40 -240 130Q0 190 240 130Q520 70 850 130", "#98d44e", ink="#78b83a"),
         stand((pine(), -730, 112, 0.62), (oak(), -660, 112, 0.55), (windmill(), -450, 130, 0.92), (oak(BLOSSOM, "#8a3a5c"), -300, 156, 0.55), (shrub(), -530, 138, 0.6),
               (pine(), 590, 130, 0.8), (birch(), 170, 166, 0.55), (oak(AMBER_LEAVES, "#7a4510"), 660, 160, 0.7), (barn(), 366, 178, 0.95), (shrub(), 570, 180, 0.7)),
         hill("M-850 220Q-500 170 -200 232Q100 270 400 226Q640 196 850 222", "#8ccb44", ellipse(-160, 330, 210, 44, "#98d44e", None), ellipse(520, 290, 230, 36, "#98d44e", None), flowers, ink="#72b236"),
         path(road, PATH, "#d9b878", 7), stand((cow(), -130, 300, 0.95), (hen(), 300, 286, 0.85), (hen(), 385, 268, 0.72), (oak(), 770, 290, 1.7), (oak(), -760, 280, 1.45), (shrub(), -630, 272, 1)),
         boulder(520, 272, 0.6), wheat_field(), fence(), [sunflower(*spot) for spot in ((560, 350, 0.9), (770, 330, 1.05), (665, 380, 1.1), (470, 420, 0.85))], density=1)


def logo():
    """The name goes in the 560 by 120 space centred 55 below the pivot."""
    sign = "M-300 -30Q0 -62 300 -30Q326 -26 322 4L312 14L324 26V112Q324 138 298 140Q0 164 -298 140Q-324 138 -324 112V92L-312 82L-324 70V0Q-324 -28 -300 -30Z"
    grain = [path("M-330 26Q0 10 330 26M-330 84Q0 90 330 84", None, "#a8642c", 3), path("M-270 -4q60 -10 130 -9M130 -12q70 0 130 10M-250 114q70 8 150 6M110 122q70 0 140 -8M-290 54h60M220 56h70", None, "#b87838", 3),
             gleam("M-296 -19Q0 -50 296 -19", 5, 0.3)]
    sprig = [cord("M30 -44Q120 -84 214 -62", "#e9b23a", 4, line=3), [ellipse(0, 0, 17, 9, GOLD, transform=f"translate({x} {y + s * 11}) rotate({s * 32})") for x, y in ((196, -66), (168, -69), (140, -69), (112, -66)) for s in (-1, 1)], ellipse(222, -61, 17, 9, GOLD)]
    corner = [[group(solid("M0 0q14 -36 56 -26q-12 38 -56 26Z", LEAF, ink=LEAF_INK, line=3), at=(290, 136), rotate=a) for a in (200, -50)], daisy(292, 134, 25, ink=INK, petals=6)]
    save("title/logo", (-350, -185, 700, 370), group(path(sign, "#8a5528", line=6), at=(0, 12)), solid(sign, "#d2944e", grain, line=6, depth=8),
         [circle(x, 2, 6, "#ffe2a0") for x in (-292, 292)], [group(sprig, corner, scale=(s, 1)) for s in (1, -1)],
         solid(disc(0, -96, 84), GOLD, shade="#e09a1a", line=5), circle(0, -96, 71, CREAM), group(clover(), at=(0, -99), scale=0.72), twinkle(104, -146, 17), twinkle(-108, -126, 12))


def app_icon():
    tile = box(-122, -122, 244, 244, 54)
    rays = "".join(outline([(0, 0), polar(200, a - 8), polar(200, a + 8)]) for a in range(0, 360, 30))
    field = path("M-130 64Q0 30 130 64V130H-130Z", GOLD, "#a06a14", 4) + path("M-50 60L-110 130M0 56V130M50 60L110 130M-24 58L-50 130M24 58L50 130M-84 64L-130 92M84 64L130 92", None, "#f0ae26", 8)
    save("title/app_icon", (-128, -128, 256, 256), gradient("sky", "#45b0f0", "#d4f3ff"), path(tile, "url(#sky)", None),
         clipped(tile, path(rays, WHITE, None, opacity=0.25), field), path(tile, None, INK, 7), group(clover(), at=(0, -8), rotate=-8, scale=1.12), twinkle(88, -84, 16), density=1)


if __name__ == "__main__":
    for draw in (backdrop, logo, app_icon):
        draw()
