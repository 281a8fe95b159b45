#!/usr/bin/env python3
"""Rigs the cast of the farm-rescue game, all facing left, with the clips "idle" and "go"."""
import json

from emblems import clipped
from garden import blink, clip, gloss, part, save_fitted, stroke
from kit import ASSETS, CREAM, GOLD, INK, RED, WHITE, circle, dark, ellipse, group, path, rect, save_rig, shadow

EYE, MAW, TONGUE = "#2a1a0e", "#8e2a2a", "#ff8f9a"


def piece(name, *drawing):
    save_fitted(f"farmrescue/cast/{name}", *drawing)
    return f"farmrescue/cast/{name}"


def trot(swing, bounce):
    """The tracks of a four-legged walk: diagonal legs swing together."""
    ahead, behind = (swing, -swing), (-swing, swing)
    return {"near_fore.rotation": ahead, "far_hind.rotation": ahead, "far_fore.rotation": behind, "near_hind.rotation": behind,
            "legs.y": (0, -bounce) * 2, "body.y": (0, -bounce) * 2, "body.rotation": (-2, 2), "head.rotation": (4, -3) * 2,
            "tail.rotation": (-14, 14) * 2}


def hero(name):
    """A pen animal of the farm, taught to walk, to cheer and to faint."""
    farm = json.loads((ASSETS / "rigs" / f"{name}.json").read_text())
    parts = [each for each in farm["parts"] if each["name"] not in ("bowl", "pail", "sparkle")]
    parts = [part("figure")] + [each if each["name"] == "shadow" else {**each, "parent": each.get("parent", "figure")} for each in parts]
    head = next(each["at"] for each in parts if each["name"] == "head")
    parts += [part("orbit", "body", None, (head[0], head[1] - 34), alpha=0)]
    parts += [part(f"star_{i}", "orbit", "fx/star", scale=(0.3, 0.3)) for i in range(3)]
    circling = [(-22, 0), (-11, 6), (11, 6), (22, 0), (11, -6), (-11, -6)]
    stars = {f"star_{i}.{axis}": tuple(circling[(step + 2 * i) % 6][k] for step in range(6)) for i in range(3) for k, axis in enumerate("xy")}
    ears = {"near_ear.rotation": (-14, 12) * 2, "far_ear.rotation": (14, -12) * 2}
    save_rig(f"farmrescue/{name}", parts, {
        "idle": farm["clips"]["idle"],
        "go": clip(0.42, trot(32, 4), ears),
        "cheer": clip(0.6, ears, {"figure.y": (0, -26), "figure.rotation": (0, 9), "figure.scaleY": (0.92, 1.05), "near_fore.rotation": (0, 50),
                                  "far_fore.rotation": (0, 35), "tail.rotation": (-20, 20) * 2, "eyes.sprite": "farm/animals/eyes_glad"}),
        "faint": clip(1.1, stars, {"orbit.alpha": 1, "legs.scaleY": 0.3, "body.y": 15, "head.rotation": (-14, 2), "head.y": 5, "near_ear.rotation": 38,
                                   "far_ear.rotation": -38, "eyes.sprite": "farm/animals/eyes_shut"})}, "idle")


def furred(d, coat, *marks):
    """A shape lit from the upper left, with its markings kept inside the outline."""
    return [path(d, dark(coat, 0.17), None), clipped(d, group(path(d, coat, None), at=(-3, -6)), *marks), path(d)]


def both(*drawing):
    return [group(*drawing, scale=(side, 1)) for side in (-1, 1)]


def beast(name, coat, bib, ear, tail, body_marks=None, head_marks=None, snout=False, is_friend=False):
    barrel = "M-44 -8Q-44 -32 -16 -30Q6 -25 24 -28Q50 -28 49 0Q48 24 22 23Q0 20 -16 26Q-44 26 -44 -8Z"
    skull = "M-33 -4Q-33 -31 0 -31T33 -4L41 6L33 8L37 17L27 17Q16 30 0 30T-27 17L-37 17L-33 8L-41 6Z"
    if is_friend:
        skull = "M-31 -2Q-31 -31 0 -31T31 -2Q31 29 0 29T-31 -2Z"
    paw = "M-9 -6Q0 -12 10 -6L8 30Q9 38 1 38H-10Q-17 37 -14 30Q-12 26 -8 26Z"

    def leg(suffix, colour):
        return piece(f"{name}_{suffix}", path(paw, colour, None), clipped(paw, ellipse(-3, 37, 16, 11, bib, None)), path(paw),
                     path("M-8 33v4M-2 33v4", None, INK, 1.6))

    brow = path("M5 -13L19 -19", None, INK, 2.5) if is_friend else path("M3 -6L22 -15", None, INK, 4)
    eyes = piece(f"{name}_eyes", both(ellipse(12, -3, 7, 7, WHITE if is_friend else "#fff08a", line=2), None if is_friend else brow),
                 [[ellipse(x - 2, -2, 3.2, 4.2, EYE, None), gloss(x - 3, -3.5, 1.2, 1.2, 1)] for x in (-12, 12)])
    fangs = None if is_friend else path("M-13 6l3 10l4 -9M3 7l4 9l3 -10", WHITE, line=1.8)
    if snout:
        muzzle = [group(fangs, at=(-9, 1)), path("M12 -4Q4 -11 -8 -9L-28 -6Q-34 6 -20 9Q2 12 12 4", bib, line=2.5),
                  ellipse(-28, -5, 7, 5.5, EYE, None), gloss(-30, -7, 2.4, 1.3)]
    else:
        muzzle = [fangs, both(ellipse(8, 2, 10.5, 8, bib, line=2.2), path("M20 0l13 -3M20 5l12 2", None, INK, 1.4)),
                  path("M-7 -7H7L0 1Z", "#d9566a", line=2)]
    jaw = piece(f"{name}_jaw", path("M-16 0Q-14 17 0 17T15 0Z", MAW, line=2.5), ellipse(-1, 11 + 4 * is_friend, 7, 4 + 4 * is_friend, TONGUE, line=1.5))
    ear_sprite, near, far = piece(f"{name}_ear", ear), leg("leg", coat), leg("leg_far", dark(coat, 0.2))
    parts = [part("shadow", None, piece("shadow", shadow(0, 0, 62, 12)), (6, -1)), part("legs"),
             part("far_fore", "legs", far, (-30, -42)), part("far_hind", "legs", far, (26, -42)),
             part("near_fore", "legs", near, (-12, -37)), part("near_hind", "legs", near, (44, -37)),
             part("tail", "body", piece(f"{name}_tail", tail), (44, -12)),
             part("body", None, piece(f"{name}_body", furred(barrel, coat, ellipse(-28, 16, 26, 20, bib, None), body_marks)), (10, -56)),
             part("far_ear", "head", ear_sprite, (-20, -21), scale=(-1, 1)), part("near_ear", "head", ear_sprite, (20, -21)),
             part("head", "body", piece(f"{name}_head", furred(skull, coat, ellipse(-2, 24, 36, 17, bib, None), head_marks)), (-42, -26)),
             part("eyes", "head", eyes, (-4, -5)), part("jaw", "head", jaw, (-13 if snout else -5, 14)),
             part("muzzle", "head", piece(f"{name}_muzzle", muzzle), (-5, 11))]
    save_rig(f"farmrescue/{name}", parts, {
        "idle": clip(2.4, {"body.scaleY": (1, 1.05) * 2, "head.rotation": (-3, 4), "head.y": (0, 3) * 2, "tail.rotation": (-10, 12) * (5 if is_friend else 1),
                           "jaw.scaleY": (0.6, 0.6, 1.25, 0.7, 1.25, 0.6), "near_ear.rotation": (0, 0, 0, 16, 0, 0), "eyes.scaleY": blink(1.9)}),
        "go": clip(0.36, trot(38, 6))}, "idle")


def beasts():
    def round_ear(coat):
        return [circle(4, -5, 12, coat), circle(4, -5, 6, "#ffc9b0", None)]

    def cat_tail(coat, dashes):
        d = "M0 0Q26 6 27 -18T42 -44"
        return [stroke(d, coat, 10, line=3), path(d, None, "#5a3418", 10, stroke_dasharray=dashes, stroke_linecap="butt", stroke_dashoffset=-12)]

    grey, pale = "#8d97ab", "#eef0f2"
    beast("wolf", grey, pale, [path("M-11 2Q-6 -20 9 -29Q17 -10 11 8Z", dark(grey, 0.15)), path("M-2 -3Q1 -13 7 -18Q10 -9 7 0Z", "#f0b0b0", None)],
          furred("M-4 6Q30 16 42 -10Q48 -26 42 -44Q36 -34 28 -32L28 -38Q14 -28 12 -14Q8 -6 -4 -6Z", grey, circle(44, -42, 20, pale, None)),
          path("M-30 -36H56V-14L44 -8L38 -16L26 -6L20 -16L6 -7L0 -17L-14 -10Z", dark(grey, 0.3), None), path("M-14 -34H8L-3 -10Z", dark(grey, 0.3), None), snout=True)
    orange = "#ff9a2e"
    beast("tiger", orange, CREAM, round_ear(orange), cat_tail(orange, "6 9"),
          [path(f"M{x - 6} -34Q{x - 4} -12 {x - 2} {reach}Q{x + 6} -12 {x + 6} -34Z", INK, None) for x, reach in ((-6, 2), (11, 8), (28, 2), (43, 6))],
          group(both(path("M0 -29H10L0 -24ZM0 -22H8L0 -17ZM38 -12L22 -4L40 -3ZM42 3L24 7L38 12Z", INK, None)), at=(-2, 0)))
    gold = "#f7c948"

    def spots(*places):
        return [[circle(x, y, r, "#b9722a", None), path(f"M{x - r} {y}a{r} {r} 0 1 1 {r} {r}", None, INK, 2.2)] for x, y, r in places]

    beast("leopard", gold, CREAM, round_ear(gold), cat_tail(gold, "3 8"),
          spots((-6, -18, 4), (10, -14, 5), (27, -18, 4), (39, -5, 4), (22, 1, 5), (3, 2, 4), (34, 13, 3), (12, 14, 3)),
          [circle(x, y, 2.2, INK, None) for x, y in ((-12, -24), (-2, -26), (8, -24), (-3, -18), (24, -2), (29, 5), (21, 7), (-29, 2))])
    tan = "#d99a55"
    beast("dog", tan, CREAM, path("M-6 -6Q14 -14 22 8Q24 30 12 28Q2 20 -6 -6Z", "#8a5429"), stroke("M0 0Q18 -2 18 -28", tan, 9, line=3),
          [ellipse(20, -22, 20, 17, "#8a5429", None), path("M-44 18Q-14 20 -6 -30", None, RED, 9), circle(-24, 17, 6, GOLD, line=2)],
          path("M-8 -34H2L6 10H-14Z", CREAM, None), snout=True, is_friend=True)


def crocodile():
    green, belly = "#4fa85a", "#e3eda0"

    def scutes(*places):
        return [path(f"M{x - 9} {y + 6}L{x} {y - 11}L{x + 9} {y + 6}Z", dark(green, 0.3), line=2.5) for x, y in places]

    def teeth(xs, y, tip):
        return path("".join(f"M{x - 5} {y}l5 {tip}l5 {-tip}" for x in xs), WHITE, line=1.8)

    parts = [part("tail", "body", piece("crocodile_tail", scutes((14, -15), (33, -16)), furred("M-8 -18Q36 -6 62 -34Q60 16 -8 18Z", green)), (40, 2)),
             part("body", None, piece("crocodile_body", scutes((-10, -25), (10, -26), (30, -22)),
                                      furred("M-46 0Q-44 -26 0 -25T52 2Q48 25 0 25T-46 0Z", green, ellipse(0, 28, 46, 14, belly, None),
                                             path("M0 -10q4 4 8 0M16 -6q4 4 8 0M28 -12q4 4 8 0", None, dark(green, 0.35), 2))), (24, -14)),
             part("foot", "body", piece("crocodile_foot", path("M-8 -4Q-10 10 -4 14L-16 20Q-14 26 6 24Q12 10 8 -4", green)), (0, 12)),
             part("jaw", "body", piece("crocodile_jaw", path("M4 -16L-50 0H4Z", MAW, None), teeth((-58, -44, -30), 1, -10),
                                       furred("M8 -2H-66Q-70 14 -52 15L4 18", belly)), (-36, 2)),
             part("head", "body", piece("crocodile_head", teeth((-62, -48, -34, -20), -1, 11), circle(-18, -34, 11, dark(green, 0.12)),
                                        furred("M14 2H-70Q-78 -10 -70 -21Q-60 -28 -54 -18L-26 -21Q-18 -36 2 -34Q20 -28 14 2Z", green), ellipse(-65, -16, 3, 2, EYE, None),
                                        circle(-3, -33, 13, green), ellipse(-5, -32, 7.5, 7.5, "#fff08a", line=2), ellipse(-7, -31, 2.4, 5, EYE, None),
                                        path("M-15 -36L5 -43", None, INK, 4)), (-36, 0))]
    save_rig("farmrescue/crocodile", parts, {
        "idle": clip(2, {"body.y": (0, 4), "tail.rotation": (-7, 7), "foot.rotation": (-15, 15), "head.rotation": [[0, 2], [1.1, 26], [1.4, 26], [1.5, 0], [2, 2]]}),
        "go": clip(0.4, {"tail.rotation": (-16, 16), "foot.rotation": (-35, 35), "head.rotation": (4, 16)})}, "idle")


def piranha():
    blue = "#4f7fc4"
    fish = piece("piranha", path("M18 0L38 -15Q32 0 38 15ZM-4 -18L12 -29L15 -11Z", RED, line=2.5),
                 furred("M-26 -2Q-18 -22 2 -20Q20 -16 24 0Q18 20 -2 20Q-22 20 -28 8L-10 5Z", blue, ellipse(-4, 22, 26, 14, "#ff7a5c", None)),
                 path("M-24 -1l3 6l3 -4l3 5l3 -3", WHITE, line=1.4), circle(-10, -8, 5.5, "#fff08a", line=1.8), circle(-11, -7, 2.3, EYE, None),
                 path("M-18 -11L-3 -16", None, INK, 3))
    save_rig("farmrescue/piranha", [part("fish", None, fish, (0, 46))], {
        "idle": clip(1.9, {"fish.y": [[0, 0], [0.5, 4], [0.95, -105], [1.4, 4], [1.9, 0]], "fish.x": [[0, 8], [0.5, 18], [1.4, -18], [1.9, 8]],
                           "fish.rotation": [[0, 0], [0.5, 65], [0.95, 0], [1.35, -65], [1.6, 0]]})}, "idle")


def drill():
    """Points down, with its tip on the pivot."""
    cone, steel = "M-34 -78H34L0 0Z", "#c3ccd4"
    bits = [piece(f"drill_bit_{turn}", furred(cone, steel, [path(f"M-40 {y + 7 * turn}l80 -20", None, "#6d7a88", 5) for y in range(-84, 20, 21)],
                                              path("M-20 -76L-3 -18", None, WHITE, 4, opacity=0.6))) for turn in range(3)]
    motor = piece("drill_motor", rect(-40, -14, 80, 16, "#6d7a88", 5), furred("M-36 -14V-46Q-36 -62 -20 -62H20Q36 -62 36 -46V-14Z", GOLD,
                  [path(f"M{x} -12l14 -16", None, INK, 7, stroke_linecap="butt") for x in range(-44, 40, 20)]), circle(0, -44, 8, RED, line=2.5), gloss(-22, -50, 6, 3))
    spin = {"bit.sprite": [[0.06 * i, bit] for i, bit in enumerate(bits)], "motor.x": (-1, 1)}
    save_rig("farmrescue/drill", [part("bit", None, bits[0]), part("motor", None, motor, (0, -78))], {"idle": clip(0.18, spin), "go": clip(0.18, spin)}, "idle")


for animal in ("pig", "sheep", "cow"):
    hero(animal)
beasts()
crocodile()
piranha()
drill()
