#!/usr/bin/env python3
"""Draws the tower game's buildings under tower/: floors and roofs in three widths, the hero's house and the cage's tree."""
import random

from emblems import OAK, box, clipped, clover, cord, crown, daisy, gleam, solid
from garden import clip, part, save_fitted
from kit import CREAM, GOLD, INK, LEAF, LEAF_INK, RED, WHITE, WOOD, circle, dark, ellipse, gradient, group, light, path, rect, save, save_rig
from wilds import BARK, blades, leaf_marks

STONE, PLASTER, SLATE, PANE, PLUM, ROPE = "#b7bcc4", "#f6dfae", "#7765b3", "#aee4ff", "#8a4fb0", "#e6c27a"
FLOOR_HEIGHT, PIER, STOREY_HEIGHT, STOREYS = 172, 34, 128, 3
WIDTHS = {1: 330, 2: 440, 3: 550}  # By the most foes on one floor.
chance = random.Random(8)


def masonry(x, y, width, height, rows, block):
    """Courses of rounded stones, each of its own tone."""
    stones, rise = [], height / rows
    for row in range(rows):
        left = x - block / 2 * (row % 2)
        while left < x + width:
            tone = chance.choice((STONE, light(STONE, 0.25), dark(STONE, 0.07), "#c4bdb6"))
            stones += [rect(left + 1, y + row * rise + 1, block - 2, rise - 2, tone, 4, None), path(f"M{left + 6} {y + row * rise + 5:.1f}h{block - 16}", None, WHITE, 2.5, opacity=0.45)]
            left += block
    edge = box(x, y, width, height, 4)
    return [path(edge, "#7f7d86", None), clipped(edge, stones), path(edge, None)]


def beam(x, y, width, height, colour=WOOD):
    grain = "".join(f"M{at} {y + height * chance.uniform(0.5, 0.72):.1f}h{chance.randint(18, 40)}" for at in range(int(x) + 24, int(x + width) - 50, 74))
    return [rect(x, y, width, height, colour, 4), path(f"M{x + 7} {y + 5}h{width - 14}", None, light(colour, 0.4), 2.5), path(grain, None, dark(colour), 1.8),
            [circle(at, y + height / 2 + 1, 2.3, INK, None) for at in (x + 12, x + width - 12)]]


def shingles(edge, colour, top, half, step=24):
    rows = ["M{} {}".format(-half - step * (i % 2) * 0.7, y) + f"q{step * 0.7} {step * 0.8} {step * 1.4} 0" * int(half * 2 / step) for i, y in enumerate(range(top, 0, step - 4))]
    return solid(edge, colour, path("".join(rows), None, dark(colour, 0.3), 2.2), path(f"M0 {top - 30}L{-half * 0.55} 10H{-half}V{top}Z", WHITE, None, opacity=0.13), line=3.5, depth=7)


def arched_window(x):
    arch = "M-20 0V-34a20 20 0 0 1 40 0V0Z"
    return group(path(arch, PANE, "#c9a56c", 7), clipped(arch, ellipse(4, 4, 34, 16, "#addd7c", None), ellipse(-8, -34, 11, 5, WHITE, None)),
                 path("M0 0V-54M-20 -26H20", None, "#b08a52", 3), rect(-27, -1, 54, 7, "#d9b578", 3, "#b08a52", 2), at=(x, -76))


def banner(x):
    paw = [ellipse(0, 38, 8, 6.5, CREAM, None), [circle(a, b, 3.2, CREAM, None) for a, b in ((-9, 30), (-3.5, 25), (3.5, 25), (9, 30))]]
    return group(path("M-19 4V74L0 62L19 74V4Z", light(PLUM, 0.3), dark(PLUM, 0.1), 2.5), paw, cord("M-25 4H25", WOOD, 3, "#8a5a2a", 1.5), at=(x, -150))


def torch(x):
    return group([circle(0, -16, r, "#fff3b0", None, opacity=0.4) for r in (34, 22)], path("M0 -34Q14 -16 8 -6Q0 0 -8 -6Q-13 -16 -4 -23Q-1 -27 0 -34Z", "#ff9a2e", "#d9661a", 2),
                 ellipse(0, -10, 4, 6, GOLD, None), path("M-9 -3H9L3 26H-3Z", WOOD, "#8a5a2a", 2), at=(x, -104))


def floor(foes, variant):
    half = WIDTHS[foes] / 2
    inner = half - PIER
    bricks = [rect(chance.uniform(-inner, inner - 40), chance.uniform(-140, -62), 26, 12, "#ebcd92", 3, None) for _ in range(4 + foes * 3)]
    wainscot = [rect(-inner, -52, inner * 2, 40, "#dfb678", ink=None), path("".join(f"M{x} -52v40" for x in range(int(-inner) + 22, int(inner), 26)) + f"M{-inner} -52H{inner}", None, "#c89b58", 2.5)]
    fittings = (arched_window, torch) if variant == "a" else (banner, arched_window)
    braces = [group(path(f"M{inner} -112L{inner - 46} -168h17L{inner} -132Z", BARK, line=2.5), scale=(side, 1)) for side in (1, -1)]
    ivy = [[ellipse(x, y, 8, 6, tone, LEAF_INK, 2) for x, y, tone in ((0, 0, LEAF), (9, -12, "#7fd043"), (-2, -22, LEAF), (7, -36, "#7fd043"), (14, 2, "#7fd043"))]]
    save(f"tower/floor_{foes}{variant}", (-half - 14, -FLOOR_HEIGHT - 4, half * 2 + 28, FLOOR_HEIGHT + 8), gradient("wall", "#dcb87c", PLASTER, "#fbebc4", PLASTER),
         rect(-inner, -FLOOR_HEIGHT, inner * 2, FLOOR_HEIGHT, "url(#wall)", ink=None), bricks, wainscot,
         [fittings[i % 2](-inner + 72 + i * 110) for i in range(foes + 1)], braces,
         [masonry(x, -FLOOR_HEIGHT, PIER, FLOOR_HEIGHT - 14, 7, PIER) for x in (-half, inner)],
         group(ivy, at=(-half + 2, -34) if variant == "a" else (half - 14, -96)), beam(-half - 10, -18, half * 2 + 20, 19), density=1.2)


def roof(foes):
    half = WIDTHS[foes] / 2 + 26
    edge = f"M{-half} -14Q{-half * 0.6} -40 {-half * 0.42} -104H{half * 0.42}Q{half * 0.6} -40 {half} -14Z"
    dormer = [solid("M-30 -16V-52L0 -80L30 -52V-16Z", PLASTER, line=3), circle(0, -44, 14, "#3b2a55"), [[ellipse(x, -45, 4, 4.6, GOLD, None), circle(x - 1, -45, 1.8, INK, None)] for x in (-5.5, 5.5)],
              cord("M-38 -46L0 -82L38 -46", BARK, 7, line=3)]
    flag = [cord("M0 -104V-166", BARK, 4, line=2.5), solid("M3 -164Q22 -172 36 -162T66 -160L54 -148L64 -134Q46 -130 34 -138T3 -138Z", PLUM, line=2.5, depth=3), circle(0, -169, 5, GOLD, line=2.5)]
    save(f"tower/roof_{foes}", (-half - 6, -178, half * 2 + 12, 182), flag, shingles(edge, SLATE, -108, half), beam(-half * 0.42 - 10, -112, half * 0.84 + 20, 14, BARK), dormer,
         beam(-half + 6, -19, half * 2 - 12, 20, BARK), density=1.2)
    save(f"tower/plinth_{foes}", (-half - 8, -20, half * 2 + 16, 50), masonry(-half + 4, 0, half * 2 - 8, 26, 1, 56), [blades(x, 26, 0.6, "#7fc83f") for x in (-half + 10, -40, half - 12)], density=1.2)


def cottage_window(x, y):
    shutters = [rect(a, -24, 13, 48, "#4fa6d8", 2, line=2.5) for a in (-35, 22)]
    flowers = [[circle(a, 23, 7, LEAF, LEAF_INK, 2) for a in range(-20, 21, 10)], [daisy(a, 19, 6, colour) for a, colour in ((-16, "#f78fb3"), (0, WHITE), (16, "#f78fb3"))]]
    return group(shutters, rect(-22, -24, 44, 48, PANE, 3), path("M0 -22V22M-20 0H20", None, CREAM, 3.5), gleam("M-15 -8L-8 -17", 3, 0.8), flowers, rect(-27, 25, 54, 11, BARK, 3, line=2.5), at=(x, y))


def house():
    def walls(height):
        return [rect(-116, -height, 232, height, CREAM), rect(-114, -height + 2, 228, 14, "#e6cb94", ink=None), rect(88, -height + 2, 20, height - 4, "#f3e2ba", ink=None),
                [rect(x, -height, 14, height, WOOD, 3) for x in (-120, 106)]]

    save("tower/foundation", (-156, -6, 312, 62), masonry(-140, 14, 280, 36, 2, 46), beam(-150, 0, 300, 17), [blades(x, 52, 0.6, "#7fc83f") for x in (-134, 30, 132)])
    door = [solid("M-94 0V-84a32 32 0 0 1 64 0V0Z", RED, path("M-78 0V-120M-62 0V-120M-46 0V-120", None, dark(RED, 0.18), 2), line=3), circle(-62, -84, 11, PANE, line=2.5), circle(-40, -48, 4, GOLD, line=2)]
    save("tower/house_base", (-124, -168, 248, 172), walls(164), door, cottage_window(42, -88), path("M-70 -128a9 10 0 1 1 16 0", None, "#8d9aa6", 4.5))
    save("tower/house_storey", (-132, -STOREY_HEIGHT - 4, 264, STOREY_HEIGHT + 8), walls(STOREY_HEIGHT), [cottage_window(x, -76) for x in (-52, 52)], rect(-6, -STOREY_HEIGHT, 12, STOREY_HEIGHT, WOOD, 2, line=2.5),
         beam(-128, -15, 256, 16))
    gable = [solid("M-66 -10L0 -84L66 -10Z", CREAM, shade="#e6cb94", line=3), circle(0, -38, 19, WHITE, line=2.5), group(clover(), at=(0, -39), scale=0.19), cord("M-76 -6L0 -90L76 -6", dark(RED, 0.1), 9, line=3)]
    save("tower/house_roof", (-152, -146, 304, 152), masonry(52, -132, 34, 60, 3, 22), rect(47, -141, 44, 12, STONE, 3), shingles("M-146 -8L-96 -104H96L146 -8Z", "#ea6a3a", -106, 150),
         beam(-142, -14, 284, 16), gable)

    def grown(count):
        """The newest storey springs up and lifts the roof."""
        def spring(rest, rise):
            return [[0, rest - rise], [0.3, rest + rise * 0.14], [0.45, rest - rise * 0.05], [0.6, rest]]
        tracks = {f"storey{n}.scaleY": spring(1, 1) if n == count else int(n < count) for n in range(1, STOREYS + 1)}
        return {**clip(0.6, tracks, {"roof.y": spring(-count * STOREY_HEIGHT, -STOREY_HEIGHT) if count else 0}), "loop": False}

    save_rig("animators/tower_house", [part(name) for name in ("storey1", "storey2", "storey3", "roof")], {f"floor{n}": grown(n) for n in range(STOREYS + 1)}, "floor0",
             [{"to": f"floor{n}", "when": "floor", "is": n} for n in range(1, STOREYS + 1)])


def cage_tree():
    """The rope hangs from (-115, -556)."""
    trunk = ("M-46 8Q-18 -24 -20 -110C-24 -250 -4 -380 -20 -490Q-34 -536 -96 -544Q-150 -546 -184 -578L-178 -586Q-140 -564 -92 -568Q-44 -568 -16 -544L-14 -660H30"
             "C20 -520 40 -420 32 -330L70 -384L80 -376L30 -286Q22 -190 28 -110Q28 -24 54 8Q30 14 18 5Q2 18 -12 6Q-28 14 -46 8Z")
    bark = [path("M-4 -30q4 -40 -2 -80M10 -150q-4 -30 2 -70M-2 -300q6 -40 2 -80M10 -420q4 -40 -2 -80", None, "#7a4520", 2.5), ellipse(4, -250, 9, 14, "#5e3418", "#7a4520", 3),
            ellipse(8, -610, 50, 44, INK, None, opacity=0.25)]
    top = crown([(16, -752, 52), (-52, -718, 50), (80, -712, 52), (14, -700, 46), (-96, -660, 42), (120, -648, 46), (-28, -654, 50), (52, -644, 52)], OAK)
    sprigs = [crown([(84, -408, 27), (108, -384, 22), (70, -380, 19)], OAK), crown([(-186, -604, 22), (-204, -584, 17), (-172, -586, 15)], OAK)]
    save("tower/cage_tree", (-228, -810, 402, 830), solid(trunk, BARK, bark, line=3, depth=9), top, sprigs, leaf_marks([(30, -760), (92, -716), (-40, -650), (60, -630), (126, -644)], OAK[0]),
         [cord(f"M{x} -568v24", ROPE, 4, line=2) for x in (-122, -115, -108)], [blades(x, 12, 0.7, "#7fc83f") for x in (-40, 30)], density=1.1)
    save("tower/rope", (-8, -4, 16, 110), cord("M0 0V100", ROPE, 5, line=2.2), path("".join(f"M-2.5 {y}l5 4" for y in range(4, 98, 9)), None, "#a9803a", 1.6))
    save_rig("animators/tower_cage", [part(".")], {"swing": clip(3.2, {"..rotation": (-4, 4)})}, "swing")


def markers():
    for name, colour in (("hero", "#3f9be8"), ("foe", RED)):
        plate = "M-24 -22H24a21 21 0 0 1 0 42H8L0 28L-8 20H-24a21 21 0 0 1 0 -42Z"
        save_fitted(f"tower/badge_{name}", path(plate, None, WHITE, 9), solid(plate, colour, line=3, depth=4), gleam("M-33 -11Q-29 -16 -20 -16H8", 3, 0.5))
    save("tower/select", (-50, -50, 100, 100), [rect(-38, -38, 76, 76, None, 14, colour, width, opacity=opacity) for colour, width, opacity in ((GOLD, 22, 0.3), (GOLD, 13, 0.9), (WHITE, 5, 1))], slices=(32, 32, 32, 32))


for most_foes in WIDTHS:
    floor(most_foes, "a")
    floor(most_foes, "b")
    roof(most_foes)
house()
cage_tree()
markers()
