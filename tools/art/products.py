#!/usr/bin/env python3
"""Draws every product's icon (icons/products/) and its locked form (icons/locked/).

A function marked @icon returns the parts of the product whose slug is the function's name.
"""
import math
import re
import zlib

from kit import (CREAM, GOLD, GRASS, INK, LEAF, LEAF_INK, RED, SKY, WHITE, WOOD, circle, dark, ellipse, group, light,
                 mix,
                 path, rect, rod, save, tag)

BOX = (-48, -48, 96, 96)
CRUST, DOUGH, BUTTER, CHEESE = "#e39a42", "#f7d896", "#ffe680", "#ffc933"
ORANGE, PEACH, PINK, BERRY, PURPLE = "#ff9226", "#ffb07c", "#f9a3b5", "#c9244a", "#a56ad6"
STEEL, CHINA, GLASS, BLUE, CHOCOLATE, BURLAP = "#c3d0d9", "#fdfbf4", "#dff3fb", "#4a93d9", "#74401f", "#e2bd7f"
ICONS = {}


def icon(draw):
    ICONS[draw.__name__] = draw
    return draw


# Pen

def form(d, colour, *marks, ink=INK, line=3.5, depth=4):
    """An outlined shape, shaded along its lower right, with `marks` clipped to it."""
    name = f"c{zlib.crc32(d.encode()):x}"
    inside = group(path(d, mix(colour, "#8a3f22" if ink == INK else ink, 0.22), None),
                   group(path(d, colour, None), at=(-depth, -depth)), marks, clip_path=f"url(#{name})")
    return [tag("clipPath", tag("path", d=d), id=name), inside, path(d, None, ink, line)]


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def ring(count, rx, ry=None, turn=0):
    angles = [math.radians(turn + 360 * i / count) for i in range(count)]
    return [(round(rx * math.cos(a), 1), round((ry or rx) * math.sin(a), 1)) for a in angles]


def puff(x, y, rx, ry, lobes, turn=0, bulge=0.56):
    """A scalloped outline: wool, popcorn, a pie's crimped edge."""
    points = [(round(x + dx, 1), round(y + dy, 1)) for dx, dy in ring(lobes, rx, ry, turn)]
    d = f"M{points[-1][0]} {points[-1][1]}"
    for before, point in zip(points[-1:] + points, points):
        radius = round(math.dist(before, point) * bulge, 1)
        d += f"A{radius} {radius} 0 0 1 {point[0]} {point[1]}"
    return d + "Z"


def stroke(d, colour, width=2.5):
    return path(d, None, colour, width)


def patch(d, colour):
    return path(d, colour, None)


def shine(d, width=4.5):
    return path(d, None, WHITE, width, opacity=0.7)


def cord(d, colour, width, ink=INK):
    return [stroke(d, ink, width + 5.5), stroke(d, colour, width)]


def dots(colour, radius, *points):
    return [circle(x, y, radius, colour, None) for x, y in points]


def leaf(x, y, turn, size=1.0, colour=LEAF):
    """A leaf that grows upward from (x, y) before it is turned."""
    return group(path("M0 0C-13 -8 -9 -22 0 -30C9 -22 13 -8 0 0Z", colour, LEAF_INK, 3 / size),
                 stroke("M0 -4V-20", light(colour, 0.45), 2 / size), at=(x, y), rotate=turn, scale=size)


def badge(draw, x, y, size, turn=0):
    """Another icon in small, with its lines kept readable."""
    drawing = re.sub(r'stroke-width="([\d.]+)"', lambda m: f'stroke-width="{float(m[1]) / size ** 0.6:.2f}"',
                     group(draw()))
    return group(drawing, at=(x, y), rotate=turn, scale=size)


def plate(y=22, colour=CHINA):
    return [form(oval(0, y, 44, 19), colour), ellipse(0, y - 1, 34, 12, None, mix(colour, BLUE, 0.45), 2)]


def bowl(colour, inside, *food, trim=CREAM):
    return [ellipse(0, 0, 42, 15, inside, line=3.5), food, rect(-16, 34, 32, 9, dark(colour), 3),
            form("M-42 0A42 15 0 0 0 42 0C42 24 26 38 0 38S-42 24 -42 0Z", colour,
                 stroke("M-42 9Q0 40 42 9", trim, 3.5))]


def steam(*columns, y=-18):
    return [cord(f"M{x} {y}c-7 -8 7 -13 0 -22", WHITE, 3.5, "#b79f88") for x in columns]


# Crops

@icon
def wheat():
    grains = [ellipse(side * 6, y, 5.5, 9, "#ffd84d" if side < 0 else "#f5c233", line=2.5,
                      transform=f"rotate({side * 28} {side * 6} {y})") for y in (-24, -12, 0) for side in (-1, 1)]
    ear = [rod([(0, 41), (0, -8)], "#e3ab2c", 3.5, line=2.3), ellipse(0, -34, 5, 9, BUTTER, line=2.5), grains]
    return [[group(ear, transform=f"rotate({turn} 0 24)") for turn in (-31, 31, 0)], rect(-10, 20, 20, 9, RED, 3)]


@icon
def corn():
    rows = [stroke(f"M-20 {y}Q0 {y + 6} 20 {y}", "#dd9a16", 2) for y in range(-42, 30, 9)]
    return group(form("M0 -50C14 -50 18 -20 17 10Q15 36 0 36T-17 10C-18 -20 -14 -50 0 -50Z", GOLD, rows,
                      stroke("M-3 -50Q-9 -10 -6 30M4 -50Q9 -10 6 30", "#dd9a16", 2), shine("M-9 -34L-11 -18", 3)),
                 rod([(0, 38), (0, 47)], GRASS, 6, LEAF_INK),
                 form("M0 42C26 38 20 4 31 -14C10 -10 -4 14 0 42Z", LEAF, ink=LEAF_INK),
                 form("M4 42C-26 42 -21 6 -32 -12C-8 -8 10 16 4 42Z", GRASS, stroke("M-2 34Q-6 12 -20 -2", LEAF),
                      ink=LEAF_INK),
                 at=(2, -1), rotate=32)


@icon
def carrot():
    return group(leaf(0, -22, -38, 0.95), leaf(0, -22, 38, 0.95), leaf(0, -22, 0, 1.1, GRASS),
                 form("M0 -26C26 -26 20 2 4 50Q0 57 -4 50C-20 2 -26 -26 0 -26Z", ORANGE,
                      shine("M-10 -16Q-12 -10 -11 -4"),
                      stroke("M20 -6H6M-18 8H-5M14 20H3M-10 32H-2", "#c85f12")), at=(-2, 3), rotate=40)


@icon
def soybean():
    pod = form("M-44 -4C-34 -16 -24 -15 -16 -9Q0 -19 14 -9C26 -16 40 -12 46 -2C38 14 24 16 14 10Q0 20 -16 10C-26 16 -40 10 -44 -4Z",
               GRASS, [[circle(x, 0, 8, light(GRASS, 0.35), LEAF, 2), shine(f"M{x - 4} -1q0 -3 4 -4", 2.5)]
                       for x in (-27, -1, 27)],
               ink=LEAF_INK)
    beans = [[form(oval(x, y, 11, 9), "#f1dc94", depth=3, line=3), stroke(f"M{x - 3} {y - 1}h5", WOOD)]
             for x, y in ((32, 20), (13, 33))]
    return [leaf(26, -31, -80, 0.95), cord("M26 -28q6 -4 10 -13", LEAF, 3, LEAF_INK),
            group(pod, at=(-6, 2), rotate=-44), beans]


@icon
def sugarcane():
    def cane(colour, top):
        return [form(f"M-8 {top}H8V41Q0 45 -8 41Z", colour, shine(f"M-3 {top + 6}V36", 2.5), ink=LEAF_INK, line=3),
                [rect(-9.5, y, 19, 5, BUTTER, 2.5, LEAF_INK, 2.5) for y in range(top + 14, 36, 19)],
                ellipse(0, top, 8, 4, CREAM, LEAF_INK, 2.5)]
    return [cord("M8 -14Q18 -44 42 -36Q24 -34 12 -12", LEAF, 3, LEAF_INK),
            cord("M-10 -8Q-22 -38 -42 -26Q-26 -26 -14 -6", LEAF, 3, LEAF_INK),
            group(cane("#9cc23c", -22), at=(-15, 0), rotate=-9), group(cane("#9cc23c", -26), at=(15, 0), rotate=10),
            cane("#c5de5a", -39)]


@icon
def cabbage():
    def wrap(d, colour, veins):
        return form(d, colour, stroke(veins, light(colour, 0.55)), ink=LEAF_INK)
    side = wrap("M4 40C-28 44 -42 22 -39 4Q-48 -8 -40 -16C-20 -18 4 8 4 40Z", LEAF,
                "M-2 36Q-14 10 -34 -8M-14 16L-30 14M-18 10L-19 -2")
    return [form(puff(0, -4, 34, 31, 8, bulge=0.7), "#45992f", ink=LEAF_INK),
            wrap(oval(0, -2, 29, 30), "#c9ec8a", "M8 -26Q16 -16 18 -6"),
            wrap("M-10 -30C10 -24 20 0 14 28C-30 34 -40 -18 -10 -30Z", "#aadd68",
                 "M4 18Q0 -6 -12 -22M-2 -2L-16 -6M-3 -4L2 -12"),
            group(side, scale=(-1, 1)), side]


@icon
def potato():
    def tuber(colour):
        return form("M-34 4C-36 -16 -14 -22 0 -22C14 -28 36 -20 35 -1C34 20 12 20 0 22C-14 26 -32 22 -34 4Z", colour,
                    stroke("M-18 6q3 3 6 0M6 -10q3 3 6 0M12 9q2 2 5 0", "#8c5a2b"),
                    dots("#a97439", 1.5, (-4, 2), (24, -6), (-6, 13)),
                    shine("M-25 -4Q-21 -13 -10 -15", 3.5))
    return [group(tuber("#c9954f"), at=(12, -15), rotate=25, scale=0.9),
            group(tuber("#e2b36e"), at=(-6, 15), rotate=-14, scale=1.08)]


@icon
def tomato():
    return [form("M0 -26C22 -36 43 -20 43 5C43 30 20 40 0 40S-43 30 -43 5C-43 -20 -22 -36 0 -26Z", "#f24a30",
                 shine("M-33 4Q-33 -8 -25 -14"), depth=6),
            path("M0 -30L-18 -36L-12 -26L-28 -18L-10 -17L-10 -4L1 -15L15 -6L12 -19L29 -22L13 -28L17 -37Z", LEAF,
                 LEAF_INK),
            cord("M0 -25Q-1 -35 5 -41", GRASS, 3.5, LEAF_INK)]


@icon
def cotton():
    bolls = [form(puff(x, y, 15, 14, 6, 15, 0.66), WHITE, stroke(f"M{x - 6} {y + 2}q5 5 11 0", "#dccfc4", 2), line=3)
             for x, y in ((0, -25), (-24, -5), (24, -5), (0, 0))]
    return [cord("M0 20Q2 34 -6 42", "#96602f", 4), leaf(2, 36, 75, 0.8), bolls,
            form("M0 28Q-24 28 -35 9Q-20 12 -11 16Q-6 10 0 4Q6 10 11 16Q20 12 35 9Q24 28 0 28Z", "#a96d34", line=3,
                 depth=2)]


@icon
def chili():
    return [form("M10 -26C24 -34 42 -22 37 -2C30 30 -10 50 -42 30Q-46 25 -39 25C-10 24 2 0 10 -26Z", "#e8302a",
                 shine("M15 -12Q10 4 0 16")),
            cord("M26 -28Q32 -40 20 -42", LEAF, 4, LEAF_INK),
            path("M7 -22C12 -38 38 -34 40 -14L31 -18L24 -13L18 -21Z", LEAF, LEAF_INK)]


# Fruit and flowers

APPLE = "M0 -20C20 -34 40 -20 38 4C36 28 20 46 0 39C-20 46 -36 28 -38 4C-40 -20 -20 -34 0 -20Z"


@icon
def apple():
    return [form(APPLE, "#e5353b", shine("M-28 2Q-29 -12 -18 -16"), stroke("M-8 -15Q0 -10 8 -15", "#9c1f25"), depth=6),
            cord("M0 -16Q0 -32 -7 -40", "#96602f", 3), leaf(1, -28, 66)]


@icon
def cherry():
    fruit = [form(oval(x, y, 20, 19), BERRY, shine(f"M{x - 12} {y}q0 -8 6 -10")) for x, y in ((23, 17), (-22, 23))]
    return [fruit, cord("M-19 9Q-14 -20 6 -37Q20 -20 21 3", GRASS, 2.5, LEAF_INK), leaf(6, -37, -104, 1.15),
            leaf(6, -37, 100, 0.9)]


@icon
def orange():
    cut = [circle(0, 0, 22, ORANGE, line=3.5), circle(0, 0, 16.5, "#ffb53d", CREAM, 3),
           [stroke(f"M0 0L{x} {y}", CREAM, 2) for x, y in ring(8, 16)]]
    return [form(oval(-8, 2, 35), ORANGE, shine("M-34 -2Q-33 -16 -22 -22"),
                 dots("#e0701a", 1.5, (-18, 18), (-10, 24), (-22, 26), (12, -12), (6, -6)), depth=5),
            leaf(-6, -29, 72, 1.1), circle(-7, -28, 3.5, LEAF, LEAF_INK, 2.5), group(cut, at=(22, 22))]


@icon
def peach():
    return [leaf(0, -25, -70, 1.15), leaf(0, -25, 62, 1.1, GRASS),
            form("M0 -22C22 -36 42 -16 39 6C36 28 14 34 2 44C-10 36 -36 30 -39 6C-42 -16 -22 -36 0 -22Z", PEACH,
                 ellipse(24, 12, 26, 34, "#f9675c", None, opacity=0.55),
                 ellipse(32, 18, 20, 30, "#e8484f", None, opacity=0.4),
                 stroke("M0 -22Q17 6 4 38", "#c9503f", 3), shine("M-29 2Q-29 -11 -19 -16"))]


@icon
def rose():
    red = "#e83357"
    return [cord("M0 10Q3 28 -2 43", LEAF, 4, LEAF_INK), leaf(1, 36, 66, 1.1), leaf(0, 34, -72, 1.05),
            form(puff(0, -14, 27, 23, 5, -90, 0.62), dark(red, 0.12)),
            form(oval(0, -21, 19, 15), light(red, 0.15),
                 stroke("M1 -22c-7 2 -6 -7 1 -7c12 0 10 14 -2 14c-9 0 -13 -6 -12 -12", "#8f1733"), line=3, depth=2),
            form("M26 -20C30 6 14 16 -2 16C-14 4 4 -16 26 -20Z", red, line=3),
            form("M-26 -21C-30 4 -16 19 6 15C10 -2 -6 -16 -26 -21Z", red, shine("M-20 -12Q-20 -3 -15 3", 3), line=3)]


@icon
def tulip():
    return [cord("M0 0V42", GRASS, 4, LEAF_INK),
            form("M0 44C-26 42 -32 22 -36 2C-16 8 -2 24 0 44Z", LEAF, ink=LEAF_INK, line=3),
            form("M0 44C24 42 32 26 36 8C16 12 2 26 0 44Z", LEAF, ink=LEAF_INK, line=3),
            form("M0 -44Q20 -30 14 -8H-14Q-20 -30 0 -44Z", dark(PURPLE, 0.1)),
            form("M23 -40C32 -10 20 10 0 10C-14 -4 0 -30 23 -40Z", PURPLE),
            form("M-23 -40C-32 -10 -20 12 4 10C14 -6 0 -30 -23 -40Z", light(PURPLE, 0.2),
                 shine("M-18 -27Q-20 -14 -15 -5", 3.5))]


@icon
def sunflower():
    def petals(colour, turn):
        return [group(path("M0 -14C-12 -22 -7 -33 0 -38C7 -33 12 -22 0 -14Z", colour, line=2.5), rotate=turn + 36 * i)
                for i in range(10)]
    return [cord("M0 20V43", LEAF, 4, LEAF_INK), leaf(0, 41, 68, 1.2), leaf(0, 41, -68, 1.2),
            group(petals("#f5a81f", 18), petals(GOLD, 0),
                  form(oval(0, 0, 17), "#8a5226", dots("#d39a4e", 1.7, *ring(8, 10), *ring(3, 4))), at=(0, -7))]


# Animal goods and feeds

@icon
def egg():
    return form("M0 -42C23 -42 35 -2 33 13C30 51 -30 51 -33 13C-35 -2 -23 -42 0 -42Z", "#fff1d6",
                stroke("M-20 -6Q-17 -22 -7 -30", WHITE, 6), dots("#dfb985", 1.8, (14, 10), (8, 22), (19, 19)), depth=6)


@icon
def milk():
    return [form("M-13 -34H13C13 -18 26 -16 26 0V35Q26 43 17 43H-17Q-26 43 -26 35V0C-26 -16 -13 -18 -13 -34Z", WHITE,
                 rect(-28, 2, 56, 28, SKY, line=2.5), path("M0 6Q8 16 7 20A7 7 0 0 1 -7 20Q-8 16 0 6Z", WHITE, None),
                 shine("M-19 8V24", 3)),
            form("M-14 -44H14Q18 -44 18 -38T14 -32H-14Q-18 -32 -18 -38T-14 -44Z", BLUE, depth=2)]


@icon
def bacon():
    wave = "M-42 {}c14 -14 24 10 42 0s28 8 42 -2"
    rasher = form(wave.format(-10) + "v23c-14 10 -24 -8 -42 2s-28 -14 -42 0Z", "#d9503f",
                  stroke(wave.format(-2), "#ffdcc6", 5), stroke(wave.format(7), "#f59a86", 2.5), depth=2)
    return [group(rasher, at=(-7, -12), rotate=-36, scale=0.92), group(rasher, at=(7, 11), rotate=-36, scale=0.92)]


@icon
def fleece():
    """A heap of shorn wool, curly like the sheep's own, and the shears that cut it."""
    def tuft(x, y, rx, ry, lobes, *curls):
        return form(puff(x, y, rx, ry, lobes, 8, 0.6), "#fff4dc",
                    [stroke(f"M{cx} {cy}q1 7 7 6q6 -2 2 -7", "#bea57c", 3) for cx, cy in curls], line=3.5, depth=5)

    heap = [tuft(6, -12, 36, 25, 15, (-12, -24), (12, -20), (-2, -8), (22, -6)),
            tuft(-20, 10, 22, 16, 10, (-28, 6), (-14, 12)), tuft(20, 14, 24, 17, 11, (8, 12), (24, 8)),
            shine("M-16 -27Q-4 -35 10 -33", 4)]
    blade = form("M0 -4.5L40 -2Q43 1 39 3L0 5Z", STEEL, shine("M6 -1H32", 2.5), line=3, depth=2)
    grip = [form(oval(0, 0, 9.5, 7), RED, line=3, depth=2), ellipse(0, 0, 4.5, 2.8, "#8a2f22", None)]
    shears = [group(grip, at=(-11, -9)), group(grip, at=(-11, 9)), group(blade, rotate=-7), group(blade, rotate=7),
              circle(0, 0, 3.2, GOLD, line=2)]
    return [heap, group(shears, at=(-18, 22), rotate=-32, scale=1.1)]


def eyes(apart, y):
    return dots(INK, 2.3, (-apart, y), (apart, y))


def feed(outline, colour, top, face):
    return [top, form(outline, colour), group(face, at=(0, 18), scale=1.12)]


@icon
def chicken_feed():
    grain = form(puff(0, -20, 25, 17, 11), GOLD, dots("#d9951c", 1.8, (-12, -27), (0, -32), (11, -27), (-2, -24)),
                 line=3)
    face = [path(puff(0, -12, 7, 4, 5, -90), RED, line=2.5), circle(0, 3, 15, WHITE, line=2.5), eyes(7, 0),
            ellipse(0, 14, 3.5, 5, RED, line=2), path("M-5 5L0 2L5 5L0 11Z", ORANGE, line=2)]
    return [feed("M-27 -14H27C38 10 40 30 34 41Q0 47 -34 41C-40 30 -38 10 -27 -14Z", BURLAP, grain, face),
            form("M-29 -21Q0 -14 29 -21Q37 -15 30 -9Q0 -2 -30 -9Q-37 -15 -29 -21Z", light(BURLAP), depth=2)]


@icon
def cow_feed():
    tuft = [form("M-10 -20L-24 -40Q-14 -46 -7 -39Q0 -48 7 -39Q14 -46 24 -40L10 -20Z", "#6db8ea")]
    side = [path("M8 -12Q18 -13 16 -23Q12 -18 5 -17Z", BUTTER, line=2), ellipse(19, -7, 8, 4.5, CHOCOLATE, line=2.5)]
    face = [side, group(side, scale=(-1, 1)), form(oval(0, -1, 15, 16), WHITE, circle(11, -9, 9, "#b0835c", None),
                                                   line=2.5, depth=0),
            eyes(7, -4), ellipse(0, 10, 15, 9, PINK, line=2.5), dots("#b8506a", 2, (-5, 10), (5, 10))]
    return [feed("M-10 -22H10C34 -10 44 20 36 38Q0 50 -36 38C-44 20 -34 -10 -10 -22Z", "#6db8ea", tuft, face),
            cord("M-12 -22H12", BURLAP, 4)]


@icon
def pig_feed():
    slop = [cord("M-34 -10C-38 -52 38 -52 34 -10", STEEL, 2.5),
            form(puff(0, -13, 27, 14, 10), "#c98a45", dots(ORANGE, 3.5, (-14, -19), (12, -21)),
                 dots(BUTTER, 3, (-1, -23), (21, -15), (2, -14)), line=3)]
    ear = path("M5 -12L19 -17L17 -2Z", "#f07f9a", line=2.5)
    face = [ear, group(ear, scale=(-1, 1)), ellipse(0, 3, 18, 16, "#ffc0cb", line=2.5), eyes(8, -2),
            ellipse(0, 8, 8.5, 6, "#f07f9a", line=2), dots(INK, 1.5, (-3, 8), (3, 8))]
    return [feed("M-35 -10H35L27 39Q0 48 -27 39Z", RED, slop, group(face, at=(0, 3))),
            cord("M-36 -12Q0 -2 36 -12", STEEL, 4)]


@icon
def sheep_feed():
    hay = [[leaf(x, -12, x * 1.7, 1.05, GRASS) for x in (-20, 20, -10, 10)], leaf(0, -12, 0, 1.08, "#c5de5a")]
    face = [[ellipse(x, 0, 8, 4, "#8d7468", line=2.5) for x in (-19, 19)], path(puff(0, 1, 15, 15, 9), WHITE, line=2.5),
            ellipse(0, 6, 10.5, 12, "#f0d3b5", line=2.5), path(puff(0, -7, 9, 4, 6), WHITE, line=2), eyes(5, 5),
            stroke("M-2 11L0 13L2 11", INK, 2)]
    return [feed("M-38 -12H38Q38 30 26 42Q0 47 -26 42Q-38 30 -38 -12Z", PURPLE, hay, face),
            cord("M-40 -13Q0 -6 40 -13", light(PURPLE, 0.45), 6)]


# Bakery

@icon
def bread():
    return group(form("M-44 8C-48 -34 42 -40 45 2C47 32 -40 38 -44 8Z", "#eba64c",
                      stroke("M-26 -13q7 6 7 19M-6 -17q7 6 7 19M14 -17q7 6 7 19", "#fff0cc", 6.5), depth=6), rotate=-16)


@icon
def corn_bread():
    return [form("M-42 -8L-4 8V36L-42 20Z", "#ffdb5e", dots("#e0a526", 1.8, (-32, 8), (-22, 18), (-14, 12), (-12, 25)),
                 depth=0),
            form("M-4 8L42 -10V18L-4 36Z", "#f2bd38", dots("#c98a1c", 1.8, (8, 14), (20, 16), (32, 6)), depth=0),
            form("M-42 -8Q-30 -32 2 -30Q32 -30 42 -10L-4 9Z", CRUST, stroke("M-20 -14l10 4M-6 -22l10 4M4 -9l10 -4",
                                                                            BUTTER, 3.5)),
            badge(corn, 23, 20, 0.54, 20)]


@icon
def cookie():
    chips = [path("M-4 -3L2 -5L5 1L-1 5Z", CHOCOLATE, CHOCOLATE, 2.5, transform=f"translate({x} {y}) rotate({x * 9})")
             for x, y in ((-20, -16), (-2, -25), (-3, -3), (-24, 10), (20, 11), (-2, 22))]
    return form("M14 -39C-20 -48 -44 -24 -41 4C-38 30 -18 43 4 41C28 39 44 20 41 -6Q30 -4 28 -15Q16 -16 18 -27Q10 -31 14 -39Z", "#edb866", chips, depth=5)


@icon
def apple_cakes():
    return [form("M-33 4H33L24 40Q0 47 -24 40Z", GRASS, stroke("M-18 10L-13 42M0 10V44M18 10L13 42", "#4f9628")),
            form("M-36 10C-52 0 -32 -26 0 -26S52 0 36 10Q0 20 -36 10Z", CRUST,
                 path("M-40 -8Q-30 0 -24 -6Q-18 10 -9 -1Q0 -6 6 2Q14 8 19 -4Q30 2 40 -10V-30H-40Z", CREAM, line=2)),
            badge(apple, 0, -26, 0.44)]


@icon
def cabbage_pie():
    lattice = "M-30 -18L10 18M-12 -24L28 12M10 -24L38 0M30 -18L-10 18M12 -24L-28 12M-10 -24L-38 0"
    return [form("M-40 4H40L32 28Q0 42 -32 28Z", STEEL), form(puff(0, -2, 41, 23, 16), CRUST, depth=3),
            form(oval(0, -4, 32, 17), "#7cc443", stroke(lattice, "#a9662a", 7.5), stroke(lattice, DOUGH, 4.5),
                 line=2.5), badge(cabbage, 26, -26, 0.42)]


@icon
def pizza():
    salami = [circle(x, y, 7, RED, "#a32c22", 2) for x, y in ((-13, -12), (14, -8), (-1, 14))]
    return group(form("M-33 -26H33L16 12V24Q12 30 9 25L0 46Z", "#ffd75a", stroke("M-34 -22Q0 -34 34 -22", RED, 7),
                      salami,
                      leaf(0, 2, -10, 0.35), leaf(-8, 2, -90, 0.3)),
                 cord("M-32 -29Q0 -43 32 -29", CRUST, 10), shine("M-26 -33Q-14 -37 -4 -38", 3), at=(-5, 0), rotate=18)


# Popcorn pot

@icon
def popcorn():
    kernels = [form(puff(x, y, 9, 8, 5, x * 7), colour, line=2.5, depth=2) for x, y, colour in
               ((0, -33, CREAM), (-17, -26, BUTTER), (17, -27, CREAM), (-26, -13, CREAM), (26, -13, BUTTER),
                (-8, -16, CREAM), (9, -15, CREAM))]
    return [kernels, form("M-32 -8Q0 0 32 -8L23 42Q0 47 -23 42Z", WHITE,
                          [patch(f"M{x - 7} -10h14L{x * 0.72 + 5} 46h-10Z", RED) for x in (-26, 0, 26)])]


@icon
def cornflakes():
    flakes = [group(path("M-9 -2Q-6 -9 1 -7Q10 -8 9 1Q8 8 0 6Q-9 8 -9 -2Z", colour, line=2.2), at=(x, y),
                    rotate=x * 11) for x, y, colour in
              ((-4, -22, GOLD), (-18, -14, "#f5a81f"), (9, -15, "#f5a81f"), (-28, -3, GOLD), (-7, -8, GOLD),
               (22, -5, GOLD), (-14, 4, "#f5a81f"), (8, 2, GOLD))]
    return bowl(BLUE, WHITE, cord("M20 -4L37 -38", STEEL, 6), flakes)


@icon
def candy_apple():
    toffee = path("M-44 2Q-32 14 -24 5Q-14 -3 -6 7Q4 15 12 5Q26 -3 44 9V50H-44Z", "#e8a040", line=3)
    nuts = dots(CREAM, 2.5, (-18, 26), (-4, 32), (6, 23), (18, 30), (25, 18))
    return [ellipse(0, 39, 30, 6, "#c9762a"),
            group(form(APPLE, "#e5353b", toffee, nuts, shine("M-28 -3Q-27 -13 -18 -16"), line=4), at=(0, 7),
                  scale=0.88),
            rod([(0, -8), (5, -41)], DOUGH, 5), path("M3 -28C-22 -48 -22 -14 3 -28C24 -12 30 -42 3 -28Z", SKY,
                                                     line=2.5)]


# Dairy

@icon
def butter():
    return [plate(18, "#bfe3f7"), form("M-32 -6L-8 5V27L-32 16Z", BUTTER, depth=0),
            form("M-8 5L33 -12V10L-8 27Z", "#f7cd4d", depth=0),
            form("M-32 -6L9 -23L33 -12L-8 5Z", "#fff2ad", depth=0),
            form("M-12 -12C-22 -28 0 -40 9 -29C16 -20 6 -10 -12 -12Z", BUTTER,
                 stroke("M-6 -14C6 -18 2 -30 -5 -24", "#d9a72c"), line=3, depth=2)]


@icon
def cheese():
    holes = [circle(x, y, r, "#e0921a", None) for x, y, r in ((-24, 16, 6), (0, 23, 5), (20, 9, 7.5), (-5, 5, 3),
                                                              (38, 25, 6))]
    return [form("M-43 2L42 -8V28L-43 37Z", CHEESE, holes, depth=2),
            form("M-43 2L10 -35Q36 -28 42 -8Z", BUTTER, ellipse(10, -20, 7, 3.5, "#f0b22b", None),
                 ellipse(-10, -9, 5, 2.5, "#f0b22b", None), depth=0)]


@icon
def ice_cream():
    return [form("M-21 2H21L2 44Q0 46 -2 44Z", "#edb866", stroke("M-18 8L8 32M-4 4L14 20M18 8L-8 32M4 4L-14 20",
                                                                 "#b9762c", 2)),
            form("M-24 -6C-32 -42 32 -42 24 -6Q33 4 20 7Q14 15 7 8Q0 14 -7 8Q-14 14 -20 7Q-33 4 -24 -6Z", PINK,
                 path("M-30 -16Q-20 -8 -14 -16Q-8 -2 -1 -14Q8 -20 12 -12Q20 -8 30 -20V-40H-30Z", CREAM, line=2)),
            circle(2, -36, 8, BERRY), dots(WHITE, 2, (-1, -38))]


@icon
def peach_yogurt():
    return [form("M-28 -12Q-34 -26 -18 -27Q-20 -38 -6 -37Q0 -39 0 -44Q14 -40 13 -29Q30 -28 26 -12Z", CREAM,
                 stroke("M-18 -27Q-4 -22 13 -29", "#e8b98c")),
            form("M-32 -8H32L25 40Q0 47 -25 40Z", WHITE, patch("M-34 30Q0 38 34 30V50H-34Z", PEACH)),
            rect(-37, -15, 74, 9, PEACH, 4.5), badge(peach, 0, 16, 0.42)]


# Sugar mill

@icon
def sugar():
    def cube(x, y):
        return group(path("M-20 -11L0 -2V22L-20 13Z", "#f4f1ee", None), path("M20 -11L0 -2V22L20 13Z", "#cfd8e6", None),
                     path("M-20 -11L0 -20L20 -11L0 -2Z", WHITE, None),
                     stroke("M-20 -11L0 -2L20 -11M0 -2V22", "#a9aebd", 2),
                     dots("#b9c2d4", 1.2, (-13, 1), (-7, 10), (8, 6), (14, 9), (2, -12)),
                     path("M-20 -11L0 -20L20 -11V13L0 22L-20 13Z", line=3.5), at=(x, y))
    return [cube(-22, 18), cube(22, 18), cube(0, -16),
            path("M33 -42Q34 -32 43 -31Q34 -30 33 -20Q32 -30 23 -31Q32 -32 33 -42Z", SKY, BLUE, 2)]


@icon
def syrup():
    return [cord("M8 -24C40 -32 42 0 22 4", "#f2c27c", 4), rect(-12, -44, 16, 12, WOOD, 3),
            form("M-13 -32H5V-18C36 -8 34 30 20 43H-28C-42 30 -44 -8 -13 -18Z", "#c96a1c",
                 shine("M-29 12Q-29 0 -21 -7")), rect(-16, -35, 24, 7, RED, 3),
            circle(-3, 17, 16, CREAM, line=2.5), path("M-3 6Q7 18 5 22A8.5 8.5 0 0 1 -11 22Q-13 18 -3 6Z", "#e08a24",
                                                      None)]


@icon
def cherry_jam():
    checks = [stroke(f"M{x} -46L{x * 1.5} -8", RED, 6) for x in (-21, -7, 7, 21)]
    return [form("M-24 -22H24Q34 -14 34 0V32Q34 43 22 43H-22Q-34 43 -34 32V0Q-34 -14 -24 -22Z", "#a81c40",
                 shine("M-27 0V26", 3.5)),
            form("M-24 -41H24Q29 -41 28 -29L40 -14Q30 -8 22 -15Q12 -6 0 -14Q-12 -6 -22 -15Q-30 -8 -40 -14L-28 -29Q-29 -41 -24 -41Z", WHITE, checks, depth=2),
            cord("M-28 -28H28", BURLAP, 2), ellipse(0, 16, 21, 19, CREAM, line=2.5), badge(cherry, 0, 15, 0.32)]


@icon
def rose_candy():
    twist = form("M18 0L42 -18Q49 -10 44 -5Q50 0 44 5Q49 10 42 18Z", "#ffd0dc",
                 stroke("M24 0L40 -7M24 0L40 7", "#e87f9c", 2), line=3, depth=2)
    return group(twist, group(twist, rotate=180), form(oval(0, 0, 26, 23), "#f2608a",
                 stroke("M1 1c-8 2 -8 -8 0 -8c13 0 13 17 -1 17c-20 0 -20 -26 1 -26c8 0 14 4 17 10", "#ffe6ec", 4)),
                 rotate=-35)


# Country kitchen

@icon
def toast():
    outline = "M-30 -10C-50 -20 -36 -40 -2 -40S46 -20 26 -10V33Q26 38 21 38H-25Q-30 38 -30 33Z"
    return group(group(path(outline, "#a9662a", line=3.5), at=(7, 3)),
                 form(outline, "#f5cd82", stroke(outline, "#cf8536", 12), depth=0),
                 path(puff(-2, 3, 14, 12, 5, bulge=0.8), BUTTER, None), rect(-11, -9, 18, 16, "#fff2ad", 3, line=2.5,
                                                                             transform="rotate(14)"), at=(-1, -1),
                 rotate=-7)


@icon
def pancake():
    cakes = [[form(f"M-34 {y}v6a34 13 0 0 0 68 0v-6Z", DOUGH, line=3, depth=2), ellipse(0, y, 34, 13, CRUST)]
             for y in (13, 0, -13)]
    return [plate(24), cakes,
            path("M-24 -15C-20 -27 22 -27 25 -14Q25 -7 18 -5V8Q13 15 9 8V-2Q0 0 -6 -2Q-10 8 -15 1V-5Q-25 -8 -24 -15Z",
                 "#a9521a", line=2),
            form("M-11 -28L1 -33L12 -28V-19L0 -14L-11 -19Z", BUTTER, stroke("M-11 -28L0 -23L12 -28", "#d9a72c", 2),
                 line=2.5, depth=2)]


@icon
def french_fries():
    fries = [group(form(f"M-5 {top}H5V10H-5Z", colour, line=2.5, depth=2), at=(x, 0), rotate=x * 0.7) for x, top,
             colour in
             ((-12, -41, CHEESE), (2, -44, GOLD), (14, -39, CHEESE), (-22, -28, GOLD), (22, -27, GOLD),
              (-6, -29, BUTTER), (8, -25, BUTTER))]
    return [fries, form("M-33 -8Q0 16 33 -8L24 43H-24Z", RED, shine("M-24 5L-20 30", 3)),
            circle(0, 24, 12, CREAM, line=2.5), badge(potato, 0, 24, 0.2)]


def noodle_heap():
    return form("M-35 2C-34 -28 34 -28 35 2Q0 22 -35 2Z", BUTTER,
                stroke("M-26 8C-24 -18 8 -18 10 10M-16 10C-14 -7 0 -7 1 12M6 -15Q22 -8 20 10M18 -15Q30 -6 28 6",
                       "#d9a02c"), line=3, depth=2)


@icon
def noodles():
    strands = [cord(f"M{x} -8C{x - 5} -18 {x + 4} -26 {x} {-36 - x * 0.12}", BUTTER, 3) for x in (-10, -3, 4)]
    return bowl(RED, DOUGH, cord("M-26 -29L42 -41M-26 -34L42 -31", WOOD, 2), noodle_heap(), strands,
                [circle(x, y, 5, ORANGE, line=2) for x, y in ((-22, -2), (20, -3))])


@icon
def park_noodles():
    pork = [group(form(oval(0, 0, 13, 16), "#f7b9a3", stroke("M0 1c-6 -2 -3 -9 2 -8c9 4 5 17 -4 15", "#d9604f", 3),
                       line=3, depth=2), at=at, rotate=turn)
            for at, turn in (((-24, -13), -25), ((-6, -9), -5))]
    return bowl("#2f9c94", "#c9762a", cord("M12 -6L26 -43M20 -4L38 -39", RED, 2.5), leaf(-6, -12, -12, 1.0),
                noodle_heap(), pork,
                ellipse(21, -1, 12, 9, WHITE, line=2.5), circle(21, -1, 5, "#ffb22b", None), trim=GOLD)


@icon
def tomato_soup():
    return [[cord(f"M{side * 32} 10c{side * 13} -4 {side * 13} 14 {side * -2} 14", CHINA, 3) for side in (-1, 1)],
            form("M-35 -2V16Q-33 42 0 42T35 16V-2Z", CHINA), ellipse(0, -2, 35, 14, CHINA, line=3.5),
            ellipse(0, -1, 29, 9.5, "#e8452a", line=2),
            stroke("M-14 -1c4 -6 22 -5 18 1c-3 3 -10 2 -9 -1", CREAM), leaf(10, -1, 60, 0.5), steam(-15, 0, 15, y=-21),
            badge(tomato, 0, 26, 0.27)]


# Juice press

def straw(d, colour):
    return [cord(d, WHITE, 4), path(d, None, colour, 4, stroke_dasharray="5 5", stroke_linecap="butt")]


def drink(outline, colour, level, *marks):
    return form(outline, GLASS, rect(-48, level, 96, 96, colour, ink=light(colour, 0.5)),
                rect(14, level, 40, 96, dark(colour), ink=None, opacity=0.25), marks)


@icon
def carrot_juice():
    return [straw("M-8 -20L-12 -38L-28 -42", LEAF), drink("M-31 -24H19L13 40Q-6 46 -25 40Z", "#ff7f24", -13,
                                                          shine("M-22 -6L-19 32")), badge(carrot, 23, 11, 0.6, -20)]


@icon
def apple_juice():
    return [straw("M-2 -26V-40L14 -43", RED), form("M16 -16L31 -28V32L16 43Z", "#58a032", depth=0),
            form("M-30 -16L-13 -28H31L16 -16Z", light(GRASS), depth=0),
            form("M-30 -16H16V43H-30Z", GRASS, circle(-7, 14, 20, CREAM, None), depth=0), badge(apple, -7, 13, 0.37)]


@icon
def orange_juice():
    return [cord("M18 -22C48 -26 46 20 22 20", GLASS, 5),
            drink("M-40 -38H20Q14 -18 24 4C34 30 22 42 -2 42S-38 30 -28 4Q-18 -20 -40 -38Z", "#ffab1f", -20,
                  shine("M-20 6Q-25 16 -22 26")),
            circle(0, 15, 15, ORANGE, line=2.5), circle(0, 15, 10.5, GOLD, CREAM, 2.5),
            [stroke(f"M0 15l{x} {y}", CREAM, 2) for x, y in ring(6, 10)]]


@icon
def peach_tea():
    ice = [rect(x, y, 13, 13, "#ffe2c2", 3, WHITE, 2, transform=f"rotate({x} {x} {y})")
           for x, y in ((-18, -14), (1, -17))]
    return [straw("M-8 -24L-18 -43", PINK), ellipse(-4, 39, 20, 5, GLASS), rod([(-4, 16), (-4, 35)], GLASS, 5),
            drink("M-34 -28H26C34 4 16 20 -4 20S-42 4 -34 -28Z", "#f0784a", -18, ice,
                  shine("M-28 -10Q-27 2 -20 8", 3.5)), badge(peach, 26, -24, 0.46, 15)]


# Taco stand

def chip(x, y, turn, size=1.0):
    return group(form("M0 -19Q10 -4 17 12Q0 16 -17 12Q-9 -2 0 -19Z", CHEESE,
                      dots("#d9821c", 1.3, (-4, 5), (2, -4), (6, 7)), line=3, depth=2), at=(x, y), rotate=turn,
                 scale=size)


@icon
def nachos():
    return [chip(-2, -18, 8, 1.35), chip(-24, 6, -22, 1.15), chip(22, -1, 30, 1.15), chip(-12, 24, 12, 1.1),
            form("M2 21Q4 43 23 43T44 21Z", BLUE, depth=3), ellipse(23, 21, 21, 8, "#e8452a"),
            dots(GRASS, 2, (16, 21), (29, 20))]


@icon
def cheese_nachos():
    return [chip(-25, -7, -32), chip(-7, -22, -14, 1.1), badge(cheese, 23, -22, 0.5, 12), chip(-10, 0, 40),
            chip(22, 0, -30),
            form("M-43 6H43L33 39H-33Z", RED, stroke("M-24 8L-19 40M0 8V40M24 8L19 40", CREAM, 8)),
            form("M-27 4C-22 -20 22 -20 27 4Q28 18 21 18T13 12Q12 30 4 29T-4 14Q-10 10 -13 18Q-22 26 -27 4Z",
                 "#ffb62b", line=3, depth=2),
            shine("M-18 0Q-14 -7 -7 -8", 3)]


@icon
def tacos():
    return group(path("M-43 22C-48 -36 30 -42 34 16Z", "#e0a038", line=3.5),
                 path(puff(-1, 0, 35, 27, 13), GRASS, LEAF_INK, clip_path="url(#above)"),
                 tag("clipPath", rect(-48, -48, 96, 70, None), id="above"),
                 [circle(x, y, 8, "#96502a", line=2.5) for x, y in ((-29, 14), (-25, 0), (-4, -15), (22, -10))],
                 [circle(x, y, 6, RED, line=2.5) for x, y in ((-17, -12), (10, -18))],
                 form("M-34 28C-28 -24 44 -26 44 26Q4 32 -34 28Z", GOLD,
                      dots("#d9951c", 1.7, (-10, 14), (4, 2), (14, 16), (26, 8), (0, 22))), at=(-5, -3), rotate=-14)


@icon
def quesadilla():
    wedge = [form("M-40 0L8 22L40 -6V6L8 34L-40 12Z", DOUGH, depth=0, line=3), cord("M-37 5L8 25L37 0", CHEESE, 3),
             path("M-16 16v10q4 6 8 0v-7", CHEESE, line=2), dots(RED, 2.5, (-26, 10), (20, 15)),
             dots(LEAF, 2.5, (0, 22), (30, 6)),
             form("M-40 -2Q-4 -34 40 -8L8 19Z", "#f7dfa8", stroke("M-20 -6L6 8M-8 -12L15 1M7 -14L24 -6", "#b9762c",
                                                                  3.5), line=3, depth=2)]
    return [group(wedge, at=(3, 9)), group(wedge, at=(-3, -19), rotate=-8, scale=0.95)]


@icon
def burrito():
    filling = [[circle(x, y, 6.5, colour, line=2) for x, y, colour in
                ((-11, -35, GRASS), (0, -39, RED), (11, -35, "#96502a"), (-7, -29, "#96502a"), (5, -30, CHEESE),
                 (14, -28, GRASS))]]
    return group(ellipse(0, -31, 21, 10, DOUGH), filling,
                 form("M-21 -31Q0 -16 21 -31V30Q21 44 0 44T-21 30Z", "#f7dfa8", stroke("M21 -24Q4 -6 -21 0", WOOD),
                      dots(CRUST, 2, (-12, -14), (12, -4)),
                      path("M-24 6L-12 12L-3 5L8 12L24 4V48H-24Z", STEEL, line=2.5), shine("M-13 20V32", 3.5)),
                 rotate=40, scale=1.05)


@icon
def enchiladas():
    roll = [form("M-10 12L4 -24Q16 -31 24 -21L10 14Z", "#f7dfa8", patch("M-12 -2Q4 8 24 -2V-20Q10 -12 -4 -22Z",
                                                                        "#d93a24"),
                 stroke("M0 -8L8 -12L7 -4L16 -8", CREAM), line=3, depth=2), ellipse(0, 13, 10.5, 9, DOUGH),
            circle(0, 13, 4.5, "#96502a", None)]
    return [rect(-45, 6, 90, 11, "#24756f", 5), form("M-36 -12H36L40 20H-40Z", "#a32c22"),
            [group(roll, at=(x, -5)) for x in (-26, -5, 16)],
            form("M-41 16H41L37 32Q36 37 30 37H-30Q-36 37 -37 32Z", "#2f9c94",
                 dots(CREAM, 2.2, *[(x, 26) for x in range(-26, 27, 13)])), leaf(4, -22, -30, 0.55)]


# Tailor

@icon
def tshirt():
    return [form("M-13 -37Q0 -28 13 -37L28 -32L44 -10L31 0L24 -8V38Q0 42 -24 38V-8L-31 0L-44 -10L-28 -32Z", GOLD,
                 stroke("M-13 -37Q0 -18 13 -37M-43 -14L-28 -2M43 -14L28 -2", ORANGE, 6)),
            stroke("M0 8Q1 18 5 22", LEAF_INK, 3),
            [circle(x, y + 3, 6.5, LEAF, LEAF_INK, 2) for x, y in ring(3, 7, turn=-90)]]


def long_sleeved(colour, *marks):
    return form("M-12 -36H12L28 -30Q40 -10 44 26L31 29L24 -4V40H-24V-4L-31 29L-44 26Q-40 -10 -28 -30Z", colour, marks,
                depth=3)


@icon
def sweater():
    return [long_sleeved(RED, stroke("M-44 -9H44", CREAM, 14), stroke("M-42 -6" + "l6 -6l6 6" * 7, LEAF, 3),
                         dots(CREAM, 2.2, (-13, 10), (0, 10), (13, 10), (-7, 20), (7, 20)),
                         stroke("M-24 36H24M-45 23L-30 26M45 23L30 26", CREAM, 8)),
            form("M-14 -43H14L16 -29Q0 -23 -16 -29Z", CREAM, stroke("M-7 -41V-28M0 -41V-27M7 -41V-28", "#d9bf94", 2),
                 line=3, depth=2)]


@icon
def shirt():
    collar = path("M0 -27L12 -41L20 -33L11 -18Z", WHITE, line=2.5)
    return [long_sleeved("#b9a0ee", stroke("M0 -26V40", WHITE, 8), stroke("M-45 23L-30 26M45 23L30 26", WHITE, 8)),
            path("M-12 -41H12L0 -27Z", "#7d62b8", line=2.5),
            collar, group(collar, scale=(-1, 1)), dots(INK, 1.8, *[(0, y) for y in (-14, 0, 14, 28)]),
            path("M9 -8H19V2L14 5L9 2Z", WHITE, line=2)]


@icon
def pants():
    return [form("M-24 -41H24L33 38H8L0 -6L-8 38H-33Z", BLUE,
                 stroke("M-25 -18Q-13 -18 -12 -30M25 -18Q13 -18 12 -30M0 -30V-14", BUTTER, 2),
                 shine("M-20 -6L-23 20", 3)),
            rect(-26, -43, 52, 10, "#96602f", 3), rect(-6, -44, 12, 12, GOLD, 3, line=2.5),
            [rect(x, 33, 29, 10, "#bfe3f7", 3) for x in (-35, 6)]]


@icon
def sun_hat():
    return group(form(oval(0, 12, 45, 22), "#f5d276",
                      ellipse(0, 11, 36, 15, None, "#cf9f3f", 2, stroke_dasharray="5 5")),
                 form("M-24 8C-28 -42 28 -42 24 8Q0 22 -24 8Z", "#fbe196", stroke("M-27 1Q0 16 27 1", RED, 10),
                      stroke("M-14 -16Q0 -11 14 -16", "#cf9f3f", 2)),
                 [circle(17 + x, 6 + y, 4.5, GOLD, line=2) for x, y in ring(7, 8)],
                 circle(17, 6, 5, CHOCOLATE, line=2), at=(-3, -3), rotate=-14)


# Materials

# Tools are of a blued steel, so that they too lose a colour when they are locked.
TOOL, TOOL_DARK, TOOL_LIGHT = "#a6c6e2", "#7397ba", "#dcedf9"


def handle(top, bottom):
    return [rod([(0, top), (0, bottom)], WOOD, 9), stroke(f"M-2 {top}V{bottom}", light(WOOD), 2.5)]


@icon
def saw():
    return group(form("M22 -17L-50 -6V6" + "l4 8l5 -6.5" * 8 + "Z", TOOL, shine("M-40 -1L10 -8", 3), line=3, depth=2),
                 form("M16 -19H40Q50 -18 48 -6V12Q50 22 40 22H20Q10 2 16 -19Z", RED), rect(28, -9, 11, 21, CREAM, 5),
                 dots(GOLD, 2, (21, -8), (21, 10)), at=(0, -1), rotate=-38, scale=0.95)


@icon
def shovel():
    return group(handle(-34, 12), cord("M0 -33L-11 -43V-49H11V-43Z", RED, 3.5),
                 form("M-19 10H19V30Q16 46 0 54Q-16 46 -19 30Z", TOOL, shine("M-12 17V31", 3.5)),
                 path("M-6 4H6V20L0 30L-6 20Z", TOOL_DARK, line=2.5), at=(-2, 2), rotate=42)


@icon
def hammer():
    return group(handle(-20, 42), rod([(0, 24), (0, 43)], RED, 11),
                 form("M-20 -34H8Q30 -34 37 -10Q24 -20 11 -17V-11H-11V-16H-20Z", TOOL, shine("M-12 -28H8", 3)),
                 form("M-33 -38H-20V-12H-33Z", TOOL_LIGHT, depth=2), at=(-2, 4), rotate=36, scale=0.97)


@icon
def rope():
    def strand(d):
        return [cord(d, BURLAP, 8), path(d, None, "#b5843f", 8, stroke_dasharray="2 6", stroke_linecap="butt")]
    return [strand("M-20 22Q0 44 38 34"), [strand(oval(0, y, rx, 15)) for y, rx in ((12, 36), (-2, 34), (-17, 31))],
            rod([(35, 30), (37, 39)], RED, 3, line=2)]


@icon
def axe():
    return group(handle(-40, 46), form("M11 -35V-14H-6Q-18 -12 -26 0Q-44 -22 -30 -46Q-20 -35 -6 -35Z", RED,
                                       path("M-22 -44Q-32 -22 -18 -4L-40 10V-50Z", TOOL_LIGHT, line=2)), at=(4, 6),
                 rotate=40, scale=0.94)


@icon
def gunpowder():
    return [cord("M-6 -20Q-6 -38 20 -32", BURLAP, 2.5),
            path("M26 -45L29 -37L38 -39L33 -32L39 -25L30 -26L26 -18L23 -27L15 -29L22 -34Z", GOLD, "#e0601a", 2.5),
            form("M-30 -16Q-44 12 -30 37Q-4 48 22 37Q36 12 22 -16Z", "#b5763a",
                 stroke("M-18 -10Q-24 14 -18 42M10 -10Q16 14 10 42", "#7d4a20", 2),
                 cord("M-40 -4Q-4 10 32 -4M-40 26Q-4 42 32 26", "#7f8c99", 3)),
            ellipse(-4, -16, 26, 9, "#4f4a55"), stroke("M-6 -17V-25", BURLAP, 3), circle(-4, 17, 13, RED, line=2.5),
            patch("M-4 8Q6 17 2 23Q-4 29 -10 23Q-12 18 -8 14L-6 17Z", GOLD)]


@icon
def plank():
    board = [path("M-43 8L-22 19V29L-43 18Z", "#d9a05c"), path("M-22 19L43 -15V-5L-22 29Z", "#a96d34"),
             form("M-43 8L22 -26L43 -15L-22 19Z", "#edbd7a", stroke("M-28 7L-2 -7M-14 9L26 -12M10 -13L22 -19", WOOD,
                                                                    2), depth=0, line=3)]
    return [group(board, at=(0, 11)), group(board, at=(0, -11), rotate=7, scale=0.97)]


@icon
def stone():
    """A cool grey rock, lit on its upper left, with moss on its crown and grass at its foot."""
    moss = [patch(puff(-12, -30, 26, 10, 9, 10, 0.6), GRASS), dots(light(GRASS, 0.5), 2.5, (-22, -24), (-8, -28), (4, -26))]
    return [form("M-42 14L-32 -18L-6 -34L24 -27L39 0L33 26L-4 35L-30 30Z", "#a3b1bd",
                 patch("M-32 -18L-6 -34L24 -27L12 -6L-16 -2Z", "#dce5eb"),
                 patch("M12 -6L24 -27L42 0L34 30L6 36Z", "#7b8998"), stroke("M-16 -2L-20 12L-14 18", "#66737f"),
                 moss, depth=0),
            leaf(-34, 30, -40, 0.55), leaf(-30, 32, 8, 0.62, GRASS),
            form("M14 32L21 19L35 17L44 29L38 40H21Z", "#a3b1bd", patch("M21 19L35 17L34 27L22 29Z", "#dce5eb"),
                 line=3, depth=2)]


@icon
def nails():
    """Three nails driven into the end of a board."""
    nail = [form("M-5 -36H5V20H-5Z", TOOL, stroke("M-4 -24H4M-4 -18H4", TOOL_DARK, 2), line=3, depth=2),
            form(oval(0, -38, 14, 6), TOOL_LIGHT, line=3, depth=2)]
    board = [path("M-44 22L-4 44V50L-44 28Z", "#d9a05c"), path("M-4 44L44 18V24L-4 50Z", "#a96d34"),
             form("M-44 22L4 -4L44 18L-4 44Z", "#edbd7a", stroke("M-30 22L-2 7M-14 30L22 11", WOOD, 2), depth=0, line=3)]
    return group(board, [group(ellipse(0, 20, 7, 3.5, "#7d4a20", None), nail, at=(x, y), rotate=turn, scale=0.9)
                    for x, y, turn in ((-22, 3, -10), (0, 6, 4), (20, 0, 16))], at=(0, -4))


@icon
def roof_tiles():
    def tile(x, y, colour):
        return group(form("M-12 -18H12V6A12 12 0 0 1 -12 6Z", colour, shine("M-6 -4V6", 3), line=3, depth=3), at=(x, y))
    rows = ((21, (-24, 0, 24), "#e2603a"), (1, (-12, 12), "#f58a4a"), (-17, (-24, 0, 24), "#ee7238"))
    courses = [[tile(x, y, colour) for x in columns] for y, columns, colour in rows]
    return group(rect(-36, -30, 72, 40, "#a8431f"), courses, rect(-39, -40, 78, 12, "#c9502c", 6),
                 transform="skewX(-9)")


def locked(drawing):
    """The drawing in warm grey, behind a padlock that keeps clear of the count at the lower right."""
    def grey(match):
        red, green, blue = bytes.fromhex(match[2])
        return match[1] + mix("#5f5a56", "#f2efe9", (0.3 * red + 0.59 * green + 0.11 * blue) / 255)
    padlock = [cord("M-8 -4V-11A8 8 0 0 1 8 -11V-4", STEEL, 3.5), rect(-15, -6, 30, 23, GOLD, 6),
               circle(0, 3, 3.5, INK, None), stroke("M0 4V10", INK, 3)]
    return [re.sub(r'((?:fill|stroke)=")#([0-9a-f]{6})', grey, drawing), group(padlock, at=(-29, -21))]


def without_repeated_clips(drawing):
    """A shape that is drawn twice needs its clip path once; ids must be unique."""
    for clip in set(re.findall(r"<clipPath.*?</clipPath>\n?", drawing)):
        head, _, tail = drawing.partition(clip)
        drawing = head + clip + tail.replace(clip, "")
    return drawing


def main():
    for name, draw in ICONS.items():
        drawing = without_repeated_clips(group(draw()))
        save(f"icons/products/{name}", BOX, drawing)
        save(f"icons/locked/{name}", BOX, locked(drawing))


if __name__ == "__main__":
    main()
