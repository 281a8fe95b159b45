#!/usr/bin/env python3
"""Draws the fruit trees (in leaf, in blossom, in fruit, wilted) and the flower plants, each around the centre of its footprint."""
import math

from garden import berry, blade, bloom, gloss, leaf, polar, puff, rose, save_fitted, save_shop_picture, tuft, tulip
from kit import CREAM, GOLD, INK, LEAF, LEAF_INK, SOIL, WHITE, WOOD, circle, dark, ellipse, group, iso, light, path, polygon, rod, shadow

CENTRE = iso(1, 1)


def apple(x, y):
    return group(path("M0 -7C12 -15 17 5 5 11Q0 9 -5 11C-17 5 -12 -15 0 -7Z", "#ee3b2b", INK, 2.5), gloss(-5, -3, 2.4, 3.4),
                 path("M0 -6L1 -14", None, INK, 2.5), leaf(1, -11, 65, 11, 5, "#a9e060", line=1.5), at=(x, y))


def cherries(x, y):
    return group(path("M-7 2Q-5 -10 2 -15Q7 -7 8 4", None, INK, 2), berry(-7, 4, 7.5, "#d81843"), berry(8, 7, 7.5, "#d81843"), at=(x, y))


def orange(x, y):
    return [berry(x, y, 11, "#ffa01e", 2.5), path(f"M{x + 4} {y + 3}h.5m-4 3h.5m4 -7h.5", None, "#d9700f", 1.4), circle(x + 1, y - 9, 2, LEAF, LEAF_INK, 1)]


def peach(x, y):
    return group(path("M0 -9C15 -16 18 7 0 13C-18 7 -15 -16 0 -9Z", "#ffc58c", INK, 2.5), path("M1 -8C14 -13 15 6 1 11Q7 1 1 -8Z", "#ff7f73", None),
                 path("M0 -9Q6 1 1 11", None, "#c9504a", 1.5), gloss(-6, -3, 2.2, 3, 0.6), at=(x, y))


# Limbs are (path, width), and `lengths` are theirs; masses of leaves (x, y, rx, ry) go from back to front.
TREES = {
    "apple": dict(fruit=apple, bark="#a8642c", tones=("#4c9f2c", "#72c43c", "#a9e060"), blossom=WHITE, edge=(9, 0.64),
                  limbs=[("M0 -8Q3 -50 -2 -90L4 -160", 17), ("M0 -50Q-36 -66 -50 -116", 11), ("M0 -62Q38 -76 48 -126", 10)],
                  lengths=(153, 88, 86), twigs="M-44 -98L-72 -108M42 -104L68 -112M0 -118L-24 -148M2 -130L26 -156",
                  masses=[(0, -158, 54, 40), (48, -112, 42, 38), (-48, -112, 42, 38), (0, -100, 50, 38)],
                  spots=[(-26, -166), (22, -170), (-66, -116), (62, -122), (2, -136), (-30, -98), (26, -104), (60, -88), (0, -76)]),
    "cherry": dict(fruit=cherries, bark="#7d4034", tones=("#55a648", "#86cf66", "#bdeb96"), blossom="#ff8fb8", edge=(12, 0.58),
                   flowering=("#ec8db2", "#ffbdd5", "#ffe6ef"),
                   limbs=[("M0 -8Q-14 -46 2 -80L-2 -150", 14), ("M-5 -48Q-52 -58 -66 -106", 9), ("M0 -70Q50 -68 68 -112", 9)],
                   lengths=(145, 92, 88), twigs="M-54 -78L-92 -92M54 -88L94 -96M0 -112L-36 -142M0 -124L32 -152",
                   masses=[(0, -160, 56, 30), (60, -120, 48, 28), (-60, -114, 48, 28), (0, -122, 44, 24)],
                   spots=[(-26, -164), (26, -160), (-84, -104), (-50, -114), (-12, -116), (24, -112), (58, -126), (86, -106), (-48, -84)]),
    "orange": dict(fruit=orange, bark="#96703f", tones=("#24753a", "#389a48", "#74c96a"), blossom=CREAM, edge=(14, 0.7),
                   limbs=[("M0 -8V-160", 14), ("M0 -70Q-32 -86 -34 -140", 8), ("M0 -82Q32 -96 34 -146", 8)],
                   lengths=(152, 84, 78), twigs="M-28 -104L-54 -120M28 -112L54 -126M0 -140L-16 -172M0 -148L16 -178",
                   masses=[(0, -152, 58, 50), (30, -112, 46, 46), (-30, -112, 46, 46), (0, -90, 44, 32)],
                   spots=[(-16, -178), (26, -170), (-50, -142), (0, -140), (50, -132), (-28, -110), (20, -104), (-52, -94), (-4, -74), (46, -86)]),
    "peach": dict(fruit=peach, bark="#b9774a", tones=("#6f9f26", "#9cc63a", "#d0e66e"), blossom="#ff7fa0", edge=(8, 0.8), fringe=True,
                  limbs=[("M0 -8V-36Q-34 -62 -40 -128", 13), ("M0 -8V-36Q32 -66 38 -134", 13), ("M-20 -60Q0 -100 0 -170", 8)],
                  lengths=(132, 138, 114), twigs="M-34 -90L-66 -110M32 -96L64 -116M-2 -136L-22 -168M0 -146L20 -176",
                  masses=[(0, -180, 32, 28), (28, -146, 36, 30), (-28, -144, 36, 30), (46, -104, 36, 26), (-44, -102, 36, 26)],
                  spots=[(4, -184), (-34, -150), (30, -152), (-2, -128), (-60, -104), (-26, -96), (32, -100), (64, -108)]),
}


def trunk(kind, bark, bare=False):
    """A bare tree's limbs taper: each is drawn again and again, shorter and thicker."""
    def limbs(colour, margin):
        if not bare:
            return [path(d, None, colour, width + margin) for d, width in kind["limbs"]]
        return [path(kind["twigs"], None, colour, 3 + margin),
                [path(d, None, colour, 3 + (width - 3) * step / 12 + margin, stroke_dasharray=f"{length * (1 - step / 15):.0f} 999")
                 for (d, width), length in zip(kind["limbs"], kind["lengths"]) for step in range(13)]]

    return [shadow(8, 0, 66, 26), limbs(INK, 6),
            path("M-21 2Q-9 -8 -8 -28H7Q9 -8 22 2Q12 7 5 4Q-6 10 -21 2Z", bark), limbs(bark, 0),
            path("M-11 0Q-4 -10 -4 -32", None, light(bark, 0.28), 3), path("M9 0Q3 -10 3 -24", None, dark(bark), 3), tuft(-26, 6), tuft(27, 5, 0.8)]


def tree(kind, stage):
    tones = kind.get("flowering", kind["tones"]) if stage == 2 else kind["tones"]
    ink = LEAF_INK if tones is kind["tones"] else "#96405e"
    drawing = [trunk(kind, kind["bark"])]
    for x, y, rx, ry in kind["masses"]:
        if kind.get("fringe"):
            drawing += [leaf(*polar(angle, rx - 8, ry - 8, (x, y)), 180 + (angle - 180) * 0.7, 26, 8, tones[0]) for angle in range(60, 301, 30)]
        drawing.append(puff(x, y, rx, ry, tones, kind["edge"][0], ink, bulge=kind["edge"][1]))
    for i, (x, y) in enumerate(kind["spots"]):
        if stage == 3:
            drawing.append(kind["fruit"](x, y))
        elif stage == 2:
            drawing += [bloom(x, y, 9, kind["blossom"]), bloom(x + (12 if i % 2 else -12), y - 9, 5.5, WHITE)]
        elif i % 3 != 2:
            drawing += [leaf(x, y, angle, 13, 6, tones[1], tones[0], 1.6) for angle in (-45, 35)]
    return group(drawing, scale=(0.84, 0.93, 1)[stage - 1])


def wilted(kind):
    bark = light(dark(kind["bark"], 0.3), 0.28)
    dry = [leaf(x, y, angle, 17, 8, colour, INK) for x, y, angle, colour in (
        (-52, 12, 70, "#d9962f"), (36, 18, 100, "#c46a2a"), (62, 2, -70, "#d9b24a"), (-8, 22, -80, "#c46a2a"))]
    for i, twig in enumerate(kind["twigs"].split("M")[1:]):
        x, y = map(int, twig.split("L")[1].split())
        dry.append(leaf(x, y, 180 - math.copysign(18, x), 19, 8, ("#d9962f", "#c46a2a")[i % 2], INK))
    return [trunk(kind, bark, bare=True), ellipse(-1, -36, 3, 5.5, INK, None), dry]


def rose_bush(stage):
    stones = [[ellipse(*polar(angle, 80, 44), 13, 9, "#c3c6cc", INK, 2.5), gloss(*polar(angle, 80, 44, (-3, -3)), 6, 3, 0.5)]
              for step in range(0, 181, 18) for angle in {step, -step % 360}]
    tones = ("#2b7a36", "#429c40", "#7ac85c")
    bush = [[leaf(*polar(angle, 52, 48, (0, -40)), angle, 24, 11, tones[1]) for angle in range(-105, 106, 30)],
            puff(0, -68, 40, 30, tones), puff(32, -28, 34, 30, tones), puff(-32, -28, 34, 30, tones), puff(0, -14, 34, 26, tones)]
    for i, (x, y) in enumerate([(-16, -86), (20, -78), (-46, -46), (-8, -52), (48, -42), (18, -32), (-48, -14), (-16, -12), (40, -8)]):
        if stage == 3:
            bush.append(rose(x, y, 14, "#ff6f91" if i % 3 == 1 else "#e8283f"))
        elif stage == 2:
            bush += [tulip(x, y + 6, 0.55, "#e8283f"), leaf(x, y + 8, -60, 9, 4, line=1.2), leaf(x, y + 8, 60, 9, 4, line=1.2)]
    return [shadow(6, 6, 96, 52), ellipse(0, 0, 80, 44, SOIL), stones, group(bush, scale=(0.6, 0.82, 1)[stage - 1])]


def tulip_bed(stage):
    def ring(r, up):
        return [iso(x * r, y * r, up) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]

    low, top = ring(0.78, 0), ring(0.78, 14)
    drawing = [polygon([low[0], low[3], top[3], top[0]], light(WOOD, 0.15)), polygon([low[0], low[1], top[1], top[0]], dark(WOOD)),
               polygon(top, light(WOOD, 0.4)), polygon(ring(0.66, 14), "#8a5526", line=2)]
    rows = {0.44: "#b56be8", 0: GOLD, -0.44: "#f4432c"}
    for x, y in sorted(((x, y) for x in (-0.48, -0.16, 0.16, 0.48) for y in rows), key=lambda spot: -sum(spot)):
        rise = (15, 25, 29)[stage - 1]
        plant = [blade(0, 0, -rise * 0.45, rise, 5, "#4aa868"), blade(0, 0, rise * 0.45, rise, 5, "#6cc274")]
        if stage > 1:
            head = tulip(0, -32, 1.15, rows[y]) if stage == 3 else leaf(0, -24, 0, 16, 7, light(rows[y], 0.5))
            plant = [rod([(0, 0), (0, -32)], "#86d545", 2.4, LEAF_INK, 1.4), plant, head]
        drawing.append(group(plant, at=iso(x, y, 14), rotate=x * 12))
    return drawing


def sunflower_patch(stage):
    drawing = [shadow(6, 5, 92, 50), ellipse(0, 0, 86, 46, SOIL), ellipse(-6, -4, 70, 35, "#b97d3f", None),
               rod([(-66, -40), (0, -66), (66, -40)], CREAM, 4, line=2.2),
               [rod([(x, y), (x, y - 34)], CREAM, 6, line=2.2) for x, y in ((0, -42), (-32, -31), (32, -31), (-64, -17), (64, -17))]]
    for x, y, full, lean in ((-18, -20, 108, -4), (28, -16, 98, 6), (-54, 4, 76, -8), (56, 8, 68, 9), (0, 10, 74, 0), (-28, 30, 40, -8), (28, 32, 38, 8)):
        height = full * (0.25, 0.68, 1)[stage - 1]
        plant = [rod([(0, 0), (0, -height)], "#86d545", 3.5, LEAF_INK, 1.8)]
        for share in (0.9,) if stage == 1 else (0.25, 0.55):
            plant += [leaf(0, -height * share, -72, 14 + 3 * stage, 11), leaf(0, -height * share + 3, 70, 14 + 3 * stage, 11, "#3f9430")]
        if stage == 2:
            plant += [[leaf(0, -height, angle, 14, 6, line=1.5) for angle in range(0, 360, 45)], circle(0, -height, 6, "#dfe060", LEAF_INK, 1.6)]
        if stage == 3:
            petals = [leaf(0, 0, angle + turn, 25, 8, colour, "#a8690f", 1.5) for turn, colour in ((18, "#ffa91e"), (0, GOLD)) for angle in range(0, 360, 36)]
            plant.append(group(petals, circle(0, 0, 10.5, "#7d4a20", INK, 2), circle(-1.5, -1.5, 6, "#a0672f", None),
                               path("M-3 -3h.1M2 -2h.1M-1 2h.1M4 4h.1", None, INK, 2), at=(0, -height)))
        drawing.append(group(plant, at=(x, y), rotate=lean))
    return drawing + [tuft(-68, 30), tuft(74, 24, 0.8)]


def main():
    for name, kind in TREES.items():
        for stage in (1, 2, 3):
            save_fitted(f"farm/plants/{name}_{stage}", group(tree(kind, stage), at=CENTRE))
        save_fitted(f"farm/plants/{name}_wilted", group(wilted(kind), at=CENTRE))
        save_shop_picture(f"{name}_tree", tree(kind, 3))
    for name, plant in (("rose", rose_bush), ("tulip", tulip_bed), ("sunflower", sunflower_patch)):
        for stage in (1, 2, 3):
            save_fitted(f"farm/plants/{name}_{stage}", group(plant(stage), at=CENTRE))
        save_shop_picture(plant.__name__, plant(3))


main()
