#!/usr/bin/env python3
"""Draws what the mini-games share under minigame/: the backdrop's layers, the ground, the cage and the panels' pictures.

Layers repeat sideways, and their pivot is on the horizon; the ground's is on its walking surface.
"""
import json
import math
import random

from animals import PIECES
from emblems import box, clipped, clover, cord, daisy, gleam, outline, polar, solid
from garden import still
from kit import ASSETS, CREAM, GOLD, GRASS, INK, LEAF_INK, RED, SOIL, WHITE, WOOD, circle, dark, ellipse, gradient, group, light, path, rect, save, tag
from title import barn, cloud, windmill
from wilds import AMBER_LEAVES, BLOSSOM, SANDSTONE, birch, blades, boulder, oak, pine, shrub

DEEP_SOIL, IRON = "#7d4c24", "#8d9aa6"
SKIES = {"noon": ("#3facef", "#74cbf8", "#b9e8fa", "#f0fae6"), "dawn": ("#7fb2f0", "#c3cdf7", "#ffd9dc", "#fff3c9"), "evening": ("#7d7fd6", "#f09ab0", "#ffc777", "#ffe9a0")}
chance = random.Random(5)


def strip(name, width, top, bottom, *parts, density):
    """Whatever leaves one side comes back at the other."""
    repeats = [tag("use", href="#lap", x=side * width) for side in (-1, 0, 1)]
    save(f"minigame/{name}", (-width / 2, top, width, bottom - top), tag("defs", group(*parts, id="lap")), repeats, density=density)


def swell(width, height, *waves):
    """A crest that repeats: `waves` are (laps, amplitude, phase). Answers its height as a function of x."""
    return lambda x: -height - sum(size * math.sin(laps * 2 * math.pi * x / width + phase) for laps, size, phase in waves)


def ridge(width, crest, colour, *details, ink=None, bottom=120):
    """Drawn three laps wide, so that its outline does not end at a seam."""
    line = "M" + "L".join(f"{x} {crest(x):.1f}" for x in range(-width // 2 - 40, width // 2 + 41, 10))
    shape = f"{line}V{bottom}H{-width // 2 - 40}Z"
    return [path(shape, colour, None), details and clipped(shape, *details), ink and path(line, None, ink, 4)]


def stand(*things):
    return [group(thing, at=(x, y), scale=size) for thing, x, y, size in things]


def sky():
    for light_name, colours in SKIES.items():
        save(f"minigame/sky_{light_name}", (-20, -550, 40, 1100), gradient("sky", *colours), rect(-30, -560, 60, 1120, "url(#sky)", ink=None), density=0.5)
    stops = [tag("stop", offset=at, stop_color="#fffbe0", stop_opacity=opacity) for at, opacity in ((0.1, 0.45), (1, 0))]
    fade = tag("defs", tag("radialGradient", "".join(stops), id="fade", gradientUnits="userSpaceOnUse", cx=0, cy=0, r=420))
    rays = "".join(outline([(0, 0), polar(430, a - 6), polar(430, a + 6)]) for a in range(0, 360, 24))
    save("minigame/sun", (-420, -420, 840, 840), fade, path(rays, "url(#fade)", None), [circle(0, 0, r, "#fff6c0", None, opacity=0.3) for r in (128, 98)],
         circle(0, 0, 68, "#ffe873", "#fff6c0", 8), density=0.6)
    birds = [group(path("M-16 0Q-8 -10 0 2Q8 -10 16 0", None, "#3d6f96", 3), at=(x, y), scale=k) for x, y, k in ((-60, -20, 1), (-14, -45, 0.8), (10, -2, 0.7))]
    strip("clouds", 2200, -190, 170, [cloud(*spot) for spot in ((-900, 60, 1.2), (-330, -70, 1), (-130, 120, 0.6), (290, -110, 0.7), (640, 10, 1.45), (960, -100, 0.7))], birds, density=0.75)


def mountains():
    far, near = swell(1600, 330, (2, 50, 0.6), (5, 26, 2), (3, 20, 0)), swell(1600, 265, (3, 34, 2.4), (4, 22, 0.3))
    save("minigame/mountains", (-800, -440, 1600, 540), ridge(1600, far, "#b4e2e4"), ridge(1600, near, "#9bd6c0"), density=0.6)


def farmland():
    width = 2400
    far, near = swell(width, 195, (2, 28, 2.2), (5, 12, 0)), swell(width, 118, (3, 20, 0.4), (2, 14, 4))

    def field(x, colour, furrow, lean):
        rows = path("".join(f"M{x + i * 34} -250l{lean + i * 16} 190" for i in range(9)), None, furrow, 11)
        return [path(f"M{x - 20} -250l{lean - 10} 190h470L{x + 292} -250Z", colour, None), rows]

    copses = [[circle(x + dx, far(x) + dy, r, "#63b468", None) for dx, dy, r in ((-17, 0, 15), (0, -10, 19), (19, 1, 14))]
              for x in (-1080, -1030, -700, -280, -228, 60, 420, 470, 900)]
    homestead = [(windmill(), -590, 0.62), (oak(BLOSSOM, "#8a3a5c"), -460, 0.4), (pine(), -810, 0.42), (barn(), -60, 0.55), (pine(), 110, 0.42), (birch(), -190, 0.4),
                 (oak(AMBER_LEAVES, "#7a4510"), 700, 0.42), (oak(), 770, 0.36), (pine(), 1060, 0.4), (pine(), 1110, 0.32)]
    # The haze keeps the far farm from competing with the puzzle.
    haze = tag("defs", tag("filter", tag("feColorMatrix", type="matrix", values="0.7 0 0 0 0.22 0 0.7 0 0 0.28 0 0 0.7 0 0.23 0 0 0 1 0"), id="haze", color_interpolation_filters="sRGB"))
    save("minigame/farmland", (-width / 2, -330, width, 430), haze, gradient("near", "#a0d858", GRASS, GRASS), copses,
         ridge(width, far, "#addd7c", field(-560, "#f0dc78", "#e4c654", -90), field(240, "#b9e388", "#98d064", -40), field(790, "#f0dc78", "#e4c654", -70)),
         ridge(width, near, "url(#near)", ink="#86c248"), group(stand(*[(thing, x, near(x) + 22, size) for thing, x, size in homestead]), filter="url(#haze)"), density=0.8)


def fence(left, count):
    rails = [cord(f"M{left - 14} {y}h{count * 52 - 24}", "#efd9a8", 6, line=2.2) for y in (-28, -48)]
    return [rails, [group(solid("M-7 0V-50L0 -60L7 -50V0Z", CREAM, shade="#e6cb94", line=2.4, depth=3), at=(left + i * 52, -10)) for i in range(count)]]


def trees():
    meadow = [(chance.uniform(-1200, 1200), chance.uniform(-30, 80)) for _ in range(90)]
    flowers = [daisy(x, y, 6, chance.choice((WHITE, WHITE, "#f78fb3", "#ffe45c"))) if i % 2 else blades(x, y, 0.5, "#6cb634", None) for i, (x, y) in enumerate(meadow)]
    strip("trees", 2400, -300, 100, flowers,
          stand((pine(), -1130, -30, 1), (oak(), -1010, -22, 1.15), (birch(), -880, -30, 0.95), (oak(), -770, -16, 1.05), (shrub(), -680, -14, 0.8), (shrub(), -170, -24, 0.7),
                (shrub(BLOSSOM), -104, -18, 0.5), (shrub(), 330, -22, 0.75), (oak(), 800, -18, 1.2), (shrub(), 700, -12, 0.7), (pine(), 940, -28, 1.05), (oak(BLOSSOM, "#8a3a5c"), 1080, -20, 0.95)),
          fence(-590, 7), fence(410, 5), fence(-20, 5), density=0.85)


def ground():
    width = 800
    hem = "".join(f"q-{step / 2} {drop} -{step} 0" for step, drop in ((50, 30), (36, 20), (60, 36), (54, 24)) * 4)
    turf = f"M-400 -8H400V26{hem}Z"
    strata = [ridge(width, swell(width, -depth, (2, 8, depth), (5, 5, 1)), colour, bottom=240) for depth, colour in ((96, "#8f5a2a"), (170, DEEP_SOIL))]
    pebbles = [boulder(x, y, size, tint=SANDSTONE) for x, y, size in ((-310, 104, 0.36), (-70, 150, 0.28), (110, 92, 0.24), (290, 138, 0.42), (-190, 196, 0.25))]
    specks = [ellipse(chance.uniform(-385, 385), chance.uniform(60, 200), chance.uniform(4, 9), 3.5, chance.choice(("#b97d40", "#6b3f1e")), None, opacity=0.7) for _ in range(34)]
    roots = path("M-220 44q4 24 -12 36m8 -18l14 14M30 44q-4 22 10 34M210 44q6 18 -4 30", None, "#6b3f1e", 3)
    tufts = [blades(x, -3, size, "#7fc83f") for x, size in ((-330, 0.6), (-120, 0.45), (70, 0.65), (260, 0.5))]
    save("minigame/ground", (-400, -32, width, 252), rect(-410, 0, 820, 240, SOIL, ink=None), strata, specks, roots, pebbles,
         group(path(turf, INK, None, opacity=0.25), at=(0, 9)), tufts, path(turf, "#76bf38", None), path(f"M400 26{hem}", None, LEAF_INK),
         rect(-410, -8, 820, 17, "#a4dd56", ink=None), path("M-410 -8H410", None, LEAF_INK), [daisy(x, 18, 6) for x in (-250, 10, 170, 350)], density=1.1)


def downcast(animal):
    """A pen animal lying as it does when hungry, with shut eyes and drooping ears, but with no bowl beside it."""
    rig = json.loads((ASSETS / "rigs" / f"{animal}.json").read_text())
    posed = {each["name"]: dict(each) for each in rig["parts"]}
    for track, keys in rig["clips"]["doi"]["tracks"].items():
        name, field = track.split(".")
        if name in ("bowl", "nest", "nest_back", "sparkle") or track == "body.sprite":
            continue
        each, value = posed[name], keys[0][1]
        x, y = each.get("at", (0, 0))
        width, height = each.get("scale", (1, 1))
        if field in ("x", "y"):
            each["at"] = (x + value, y) if field == "x" else (x, y + value)
        elif field == "rotation":
            each["rotation"] = each.get("rotation", 0) + value
        elif field.startswith("scale"):
            each["scale"] = (width * (value if field != "scaleY" else 1), height * (value if field != "scaleX" else 1))
        else:
            each[field] = value
    return still([each for each in posed.values() if each["name"] != "shadow"], PIECES)


def trophy():
    handles = [group(cord("M46 -62Q88 -70 80 -34Q72 -8 36 -2", GOLD, 9, line=3.5), scale=(side, 1)) for side in (1, -1)]
    save("minigame/trophy", (-94, -94, 188, 188), handles, solid("M-11 20H11Q10 46 32 58H-32Q-10 46 -11 20Z", GOLD, shade="#e09a1a", line=3.5),
         solid("M-56 -76H56Q58 20 0 28Q-58 20 -56 -76Z", GOLD, shade="#e09a1a", line=3.5, depth=10), rect(-63, -88, 126, 17, light(GOLD), 8, line=3.5), gleam("M-43 -60Q-43 -24 -30 -6", 6, 0.7),
         circle(0, -30, 29, CREAM), group(clover(), at=(0, -31), scale=0.29), solid(box(-50, 56, 100, 33, 7), WOOD, line=3.5), rect(-24, 65, 48, 14, light(GOLD), 3, line=2.2))


def cage():
    dome = "M-76 -128Q-70 -168 0 -172Q70 -168 76 -128Z"
    back = [rect(-70, -132, 140, 122, "#fff1c4", ink=None, opacity=0.35),
         [cord(f"M{x} -128V-16", dark(IRON, 0.15), 3, line=1.5) for x in (-46, 0, 46)],
         path("M-70 -14l6 -16l8 8l10 -12l8 10l14 -9l10 9l14 -11l9 11l14 -9l8 9l13 -10l7 10l13 -7l6 17Z", "#f3cd62", "#a06a14", 2)]
    lock = [path("M-7 -6V-13a7 7 0 0 1 14 0V-6", None, INK, 7), path("M-7 -6V-13a7 7 0 0 1 14 0V-6", None, "#dfe5ea", 3), rect(-12, -8, 24, 20, GOLD, 5, line=2.5),
            circle(0, 0, 3, INK, None), path("M0 0v6", None, INK, 2.5)]
    front = [[cord(f"M{x} -128V-16", light(IRON), 4, line=2) for x in (-69, -24, 24, 69)],
         circle(0, -182, 11, None, INK, 9), circle(0, -182, 11, None, GOLD, 4),
         solid(dome, RED, path("M-38 -128Q-32 -160 0 -172Q32 -160 38 -128M0 -172V-128", None, dark(RED, 0.25), 2.5), line=3), gleam("M-58 -144Q-48 -160 -24 -163", 4, 0.5),
         [[rect(-82, y, 164, height, WOOD, 6), path(f"M-74 {y + 4.5}H74", None, light(WOOD), 2.5), [circle(x, y + height / 2 + 1, 2.4, INK, None) for x in (-69, -24, 24, 69)]]
          for y, height in ((-136, 14), (-18, 18))], group(lock, at=(69, -62))]
    save("minigame/cage_back", (-80, -136, 160, 130), back)
    save("minigame/cage_front", (-86, -200, 172, 204), front)

    card = box(-165, -206, 330, 226, 26)
    dusk = [gradient("dusk", "#7f9fd0", "#d6e4ef"), rect(-170, -210, 340, 240, "url(#dusk)", ink=None), cloud(-116, -150, 0.45), cloud(126, -112, 0.4),
            path("M-170 -40Q-90 -84 0 -50T170 -60V30H-170Z", "#9bd0a8", None), path("M-170 -12Q0 -34 170 -12V30H-170Z", GRASS, None), stand((shrub(), -126, -6, 0.7), (shrub(), 130, -4, 0.55))]
    # The loss panel shows whichever animal the level was about, as the level's own cage holds it.
    for animal, size in (("chicken", 1.15), ("pig", 1.15), ("sheep", 1.15), ("cow", 0.9)):
        captive = group(downcast(animal), at=(0, -20), scale=size)
        save(f"minigame/still_caged_{animal}", (-169, -210, 338, 234), clipped(card, dusk), path(card, None, WOOD, 5), group(back, captive, front, at=(0, 4)))
    save("minigame/trail_dot", (-12, -12, 24, 24), circle(0, 0, 8.5, WHITE))


for draw in (sky, mountains, farmland, trees, ground, cage, trophy):
    draw()
