#!/usr/bin/env python3
"""Draws the crop plot and the three growth stages of every crop. Each crop function draws one plant at (0, 0)."""
import random

from garden import berry, blade, bloom, gloss, leaf, puff, save_fitted, save_shop_picture, scallop, stroke
from kit import GOLD, INK, LEAF, LEAF_INK, SOIL, WHITE, circle, ellipse, group, iso, path, polygon, polyline, rect, rod

ROWS = (0.4, 0.8, 1.2, 1.6)
FRESH, DEEP = "#86d545", "#3f9430"


def plot():
    drawing = [polygon([(0, 2), (122, -69), (122, -75), (0, -4), (-122, -75), (-122, -69)], "#6b3f1d"),
               polygon([(0, -4), (122, -75), (0, -146), (-122, -75)], SOIL), polyline([(-114, -75), (0, -141)], "#b97d3f", 2.5)]
    for y in ROWS:
        drawing += [polyline([iso(0.26, y - 0.1), iso(1.74, y - 0.1)], "#7d4a20", 9),
                    polyline([iso(0.26, y + 0.01), iso(1.74, y + 0.01)], "#b97d3f", 10),
                    polyline([iso(0.32, y + 0.04), iso(0.5 + y * 0.4, y + 0.04)], "#cd9453", 2.5)]
    for x, y in ((0.6, 0.17), (1.4, 0.6), (0.5, 1.01), (1.1, 1.41), (1.55, 0.16), (0.7, 1.81), (1.65, 1.0)):
        drawing += [ellipse(*iso(x, y), 3.5, 2.2, "#7d4a20", None), ellipse(*iso(x, y, 1.5), 2.6, 1.6, "#cd9453", None)]
    return drawing


def wheat(stage):
    if stage == 1:
        return [leaf(0, 0, angle, length, 4, FRESH, "#3f7d22", 1.3) for angle, length in ((-36, 18), (36, 19), (0, 24))]
    stalk, grain, ink, height = ("#6dbb36", "#a9e060", "#3f7d22", 20) if stage == 2 else ("#e3ac2c", "#ffd84d", "#a8690f", 32)
    ear = [path("M0 -20V-31M-2 -18L-6 -27M2 -18L6 -27", None, stalk, 1.3), path("M0 1C-8 -3 -6 -18 0 -24C6 -18 8 -3 0 1Z", grain, ink, 1.8),
           path("M-4 -8L0 -4L4 -8M-4 -14L0 -10L4 -14", None, stalk, 1.5)]
    return [[stroke(f"M{side} 0Q{side} -14 {side * 9} {-rise}", stalk, 2, ink, 1),
             group(ear, at=(side * 9, -rise), rotate=side * 13, scale=0.7 if stage == 2 else 1)]
            for side, rise in ((0, height + 7), (-1, height - 2), (1, height))]


def corn(stage):
    if stage == 1:
        return [blade(0, 0, -16, 16, 5, LEAF, 3), blade(0, 0, 16, 19, 5, LEAF, 3), blade(0, 0, 2, 25, 5, FRESH)]
    height = 42 if stage == 2 else 76
    drawing = [rod([(0, 0), (0, -height)], FRESH, 4, LEAF_INK, 1.8)]
    for share, reach, colour in ((0.72, -21, LEAF), (0.62, 23, LEAF), (0.3, -28, DEEP), (0.15, 27, DEEP)):
        drawing.append(blade(0, -height * share, reach, 17, 7, colour, 6))
    if stage == 2:
        return drawing + [blade(0, -height + 4, 4, 20, 5, FRESH)]
    cob = [path("M-6 0C-10 -14 -6 -33 0 -33S10 -14 6 0Z", GOLD, INK, 2), gloss(-3, -22, 1.5, 6),
           path("M-2 -30V-4M2.5 -30V-4M-5 -25H5M-6 -19H6M-6 -13H6", None, "#e09a1b", 1.1),
           leaf(1, 3, 24, 21, 6, LEAF), leaf(-1, 3, -24, 21, 6, FRESH)]
    return drawing + [stroke("M0 -74V-91M0 -76L-7 -86M0 -76L7 -87", "#f3d878", 2, "#a8690f", 1), group(cob, at=(3, -37), rotate=20)]


def carrot(stage):
    def frond(angle, length, colour):
        return group(rod([(0, 0), (0, -length * 0.5)], FRESH, 1.6, LEAF_INK, 1.2),
                     path(scallop(0, -length * 0.7, length * 0.14, length * 0.3, 7, 0.55), colour, LEAF_INK, 1.6),
                     polyline([(0, -length * 0.4), (0, -length * 0.85)], DEEP, 1.1), rotate=angle)

    if stage == 1:
        return [frond(-28, 18, FRESH), frond(26, 20, FRESH)]
    tops = [frond(-30, 24, LEAF), frond(30, 24, LEAF), frond(0, 29, FRESH)]
    if stage == 2:
        return [group(tops, at=(0, -3)), path("M-5 0Q-6 -6 0 -6T5 0Q0 3 -5 0Z", "#ffab4a", INK, 1.6)]
    return [group(tops, at=(0, -21), scale=0.95), path("M-7 1C-13 -18 -10 -24 0 -24S13 -18 7 1Q0 5 -7 1Z", "#ff8a1f", INK, 2),
            path("M9 -14H3M-8 -7H-2M7 -3H3", None, "#c85a12", 1.6), gloss(-5, -16, 1.8, 4, 0.55)]


def soybean(stage):
    def trefoil(x, y, angle, colour):
        return [leaf(x, y, angle + turn, 15, 8, colour, line=1.6) for turn in (-65, 65, 0)]

    if stage == 1:
        return [stroke("M0 0Q-3 -7 0 -13", "#c9e88a", 2, LEAF_INK, 1.4), ellipse(-7, -15, 7, 4.5, "#b5e05a", LEAF_INK, 1.6),
                ellipse(7, -17, 7, 4.5, "#b5e05a", LEAF_INK, 1.6)]
    height, colour = (24, LEAF) if stage == 2 else (44, DEEP)
    drawing = [stroke(f"M0 0V{-height}M0 -6L-12 {10 - height}M0 -6L12 {11 - height}", FRESH, 2, LEAF_INK, 1.4),
               trefoil(-12, 10 - height, -45, colour), trefoil(12, 11 - height, 45, colour), trefoil(0, -height, 0, colour)]
    if stage == 2:
        return drawing + [bloom(0, -17, 5, "#cfa6f2")]
    pod = [path("M0 0Q7 3 5 9Q8 14 5 18Q7 25 -1 30Q-7 24 -4 18Q-7 14 -4 9Q-6 3 0 0Z", "#ecdc86", INK, 1.8),
           [circle(0.4, y, 2.7, "#fff8cf", "#b9a43e", 1) for y in (6.5, 14, 22)]]
    return drawing + [group(pod, at=(-5, -40), rotate=22), group(pod, at=(6, -37), rotate=-20)]


def sugarcane(stage):
    def cane(x, lean, joints, colour):
        top = -joints * 14
        return group([blade(0, top + 2, reach, rise, 4, green, droop) for reach, rise, green, droop
                      in ((-20, 14, LEAF, 5), (20, 16, LEAF, 5), (3, 25, FRESH, 0))],
                     rect(-4, top, 8, -top, colour, 3, line=1.8), polyline([(-1.5, -3), (-1.5, top + 3)], WHITE, 1.5, opacity=0.4),
                     [rect(-5, -14 * i - 1, 10, 3.4, "#f6e9b0", 1.7, line=1.2) for i in range(1, joints)], at=(x, 0), rotate=lean)

    if stage == 1:
        return group(cane(0, 4, 1, "#b4d857"), scale=0.75)
    if stage == 2:
        return group(cane(-5, -8, 2, "#b4d857"), cane(5, 6, 3, "#b4d857"), scale=0.9)
    return [cane(-6, -6, 5, "#a3456f"), cane(5, 6, 4, "#bd5b7e")]


def cabbage(stage):
    """Low and wide: broad, round, blue-green leaves that fold into a pale head."""
    def outer(angle, size, colour="#4aa878"):
        return group(path(scallop(0, -13, 10, 11, 7, 0.8), colour, LEAF_INK, 2),
                     path("M0 -1V-21M0 -9L-6 -15M0 -9L6 -15M0 -15L-4 -20M0 -15L4 -20", None, "#c8efc6", 1.4),
                     rotate=angle, scale=size)

    if stage == 1:
        return group([outer(angle, 0.62, "#5cb888") for angle in (-62, 62)], outer(0, 0.5, "#7ccb98"), at=(0, 1), scale=(1, 0.85))
    rosette = [group([outer(angle, 1) for angle in (-40, 40, -80, 80, -118, 118)], at=(0, -4), scale=(1.1, 0.72)),
               group([outer(angle, 0.9, "#5cb888") for angle in (-150, 150, -176)], at=(0, -3), scale=(1.1, 0.6))]
    if stage == 2:
        heart = [path(scallop(-3, -10, 6, 7, 5, 0.8), "#8fd6a4", LEAF_INK, 1.8), path(scallop(4, -9, 6, 7, 5, 0.8), "#a8e2b4", LEAF_INK, 1.8),
                 path("M4 -4V-14M-3 -5V-15", None, "#e2f8dc", 1.3)]
        return group(rosette, heart, scale=0.95)
    return rosette + [circle(0, -17, 16, "#dcf5ae", LEAF_INK, 2), path("M15 -24Q-2 -22 -4 -2Q18 0 15 -24Z", "#9bd56c", LEAF_INK, 1.6),
                      path("M-15 -24Q2 -19 6 -2Q-19 1 -15 -24Z", "#b9e888", LEAF_INK, 1.6),
                      path("M-1 -4L-11 -18M-5 -9L-12 -10", None, "#f0fbd6", 1.4), gloss(-4, -27, 4, 2)]


def potato(stage):
    """Upright and ragged: sprigs of small dark leaflets on a hill of earth, then flowers, then the tubers."""
    def sprig(angle, length, colour):
        pair = [leaf(0, -length * 0.55, turn, length * 0.34, length * 0.2, colour, line=1.4) for turn in (-58, 58)]
        return group(path(f"M0 0V{-length * 0.7}", None, "#4f8f2a", 1.8), pair,
                     leaf(0, -length * 0.68, 0, length * 0.4, length * 0.22, colour, line=1.4), rotate=angle)

    def hill(rx, ry):
        return [path(f"M{-rx} 1C{-rx * 0.8} {-ry * 1.3} {rx * 0.8} {-ry * 1.3} {rx} 1Q0 {ry * 0.6} {-rx} 1Z", "#b97d3f", INK, 1.8),
                path(f"M{-rx * 0.55} {-ry * 0.35}Q{-rx * 0.2} {-ry * 0.8} {rx * 0.2} {-ry * 0.75}", None, "#d9a05c", 1.6)]

    if stage == 1:
        return [hill(11, 6), [sprig(angle, length, colour) for angle, length, colour
                              in ((-38, 15, "#55a83a"), (36, 16, "#55a83a"), (0, 19, DEEP))]]
    sprigs = ((-72, 22, "#4f9e36"), (70, 23, "#4f9e36"), (-44, 27, DEEP), (44, 28, DEEP), (-16, 31, "#55a83a"), (16, 30, "#4aa338"))
    bush = [group(sprig(angle, length, colour), at=(0, -3)) for angle, length, colour in sprigs]
    if stage == 2:
        return [hill(15, 7), bush]
    tuber = [path("M-12 0C-13 -9 -2 -9 3 -8C14 -9 15 5 5 7C-2 9 -11 8 -12 0Z", "#e6bd78", INK, 2), gloss(-5, -3, 4, 1.7, 0.45),
             path("M3 -3h1M-4 3h1M7 2h1", None, "#96622c", 1.8)]
    flowers = [bloom(x, y, 6, "#f4ecff", GOLD) for x, y in ((-17, -29), (2, -36), (18, -27))]
    return [hill(17, 8), group(bush, flowers, at=(0, -4), scale=1.05), group(tuber, at=(10, -1), rotate=-25, scale=0.8),
            group(tuber, at=(-8, 2), rotate=12, scale=0.9)]


def tomato(stage):
    height = (26, 48, 66)[stage - 1]
    drawing = [rod([(2, 0), (2, -height)], "#ecc88a", 3, line=1.6)]
    if stage == 1:
        return drawing + [leaf(0, 0, angle, 16, 7, LEAF, line=1.6) for angle in (-60, 60, -12)]
    for y in range(16 - height + 4, 0, 13):
        drawing += [leaf(1, y, -62, 23, 10, DEEP, line=1.7), leaf(1, y + 3, 62, 23, 10, "#4aa338", line=1.7)]
    if stage == 2:
        return drawing + [berry(-7, -14, 4.5, "#b5e05a", 1.5), bloom(8, -29, 5, GOLD, "#e08a1e")]
    return drawing + [[berry(x, y, r, "#f4432c"), path(f"M{x} {y - r + 1}l-4 2m4 -2l4 2m-4 -2v-3", None, LEAF_INK, 2)]
                      for x, y, r in ((-7, -44, 8), (10, -31, 9), (-7, -17, 10))]


def cotton(stage):
    def palm(x, y, angle, colour):
        return group(path("M0 0Q-11 0 -12 -10L-5 -9Q-5 -15 0 -19Q5 -15 5 -9L12 -10Q11 0 0 0Z", colour, LEAF_INK, 1.6), at=(x, y), rotate=angle)

    if stage == 1:
        return [rod([(0, 0), (0, -8)], "#b0643a", 2, line=1.2), palm(0, -7, 0, FRESH)]
    twigs = stroke("M0 0V-42M0 -10L-13 -26M0 -12L13 -28", "#8d5a2e", 2, INK, 1.3)
    if stage == 2:
        return group(twigs, palm(-8, -20, -50, LEAF), palm(8, -22, 50, LEAF), palm(0, -29, 0, FRESH), bloom(0, -24, 7, "#ffe0e6"), scale=0.9)
    return [twigs, palm(-2, -8, -75, DEEP), palm(2, -9, 75, DEEP),
            [[path(f"M{x - 9} {y + 6}l5 7l4 -1l4 1l5 -7Z", "#8d5a2e", INK, 1.4), puff(x, y, 8, 7, ("#e3e3ee", WHITE, WHITE), 5, "#7a6555", 1.7, 0.56)]
             for x, y in ((0, -48), (-13, -31), (13, -33))]]


def chili(stage):
    if stage == 1:
        return [rod([(0, 0), (0, -11)], FRESH, 1.8, LEAF_INK, 1.2), [leaf(0, -9, angle, 16, 4.5, DEEP, line=1.5) for angle in (-70, 70, 5)]]
    bush = [rod([(0, 0), (0, -28)], FRESH, 2.4, LEAF_INK, 1.4),
            puff(0, -30, 17, 14, ("#24753a", "#389a48", "#74c96a"), 8, line=2),
            leaf(-7, -38, -55, 16, 8, line=1.6), leaf(5, -40, 35, 16, 8, line=1.6), leaf(0, -8, 70, 15, 7, line=1.6)]

    def pod(x, y, angle, colour):
        return group(path("M-5 0C-7 12 -4 22 6 28C2 18 6 10 5 0Z", colour, INK, 1.8), path("M-2.5 5Q-3 11 -1.5 16", None, WHITE, 1.5, opacity=0.65),
                     path("M-5.5 2Q0 -7 5.5 2Z", FRESH, LEAF_INK, 1.5), at=(x, y), rotate=angle)

    if stage == 2:
        return group(bush, group(pod(3, -34, 0, "#b5e05a"), scale=0.7), bloom(-8, -33, 6), scale=0.8)
    return [bush, pod(-7, -34, 22, "#ee2a22"), pod(8, -31, -10, "#ff4a22")]


def field(plant, stage, to_a_row):
    """Rows of a plant along the plot's ridges, each a little different."""
    dice = random.Random(plant.__name__)
    spots = [iso(0.36 + 1.3 * i / (to_a_row - 1), y) for y in ROWS for i in range(to_a_row)]
    return [[ellipse(x + 2, y + 1, 4 + 3 * stage, 2 + stage, INK, None, opacity=0.25),
             group(plant(stage), at=(x, y), rotate=dice.uniform(-5, 5), scale=dice.uniform(0.94, 1.08))]
            for x, y in sorted(spots, key=lambda spot: spot[1])]


def main():
    save_fitted("farm/crops/plot", plot())
    save_shop_picture("land", plot(), [group(soybean(1), at=iso(x, y), scale=2.3) for x, y in ((1.45, 1.55), (1.5, 0.45), (0.5, 1.55), (0.55, 0.45))])
    for plant in (wheat, corn, carrot, soybean, sugarcane, cabbage, potato, tomato, cotton, chili):
        for stage in (1, 2, 3):
            save_fitted(f"farm/crops/{plant.__name__}_{stage}", field(plant, stage, 5 if plant is wheat else 3))


if __name__ == "__main__":
    main()
