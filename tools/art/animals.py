#!/usr/bin/env python3
"""Draws and rigs the pen animals, facing left. Clips: "doi" is hungry, "an" eating, "thuhoach" ready, "idle" at ease."""
from garden import blade, blink, clip, gloss, part, puff, save_fitted, save_shop_picture, scallop, still, stroke
from kit import GOLD, INK, WHITE, circle, dark, ellipse, group, light, path, rect, save_rig, shadow

FOLDER = "farm/animals/"
EYE, BLUSH, COMB, BEAK = "#2a1a0e", "#ff8f8f", "#e8402f", "#ffb22e"
PIECES = {}


def piece(name, *drawing):
    """Saves a drawing and gives its sprite name."""
    PIECES[FOLDER + name] = drawing
    save_fitted(FOLDER + name, *drawing)
    return FOLDER + name


def eyes(name, *offsets):
    """The sprites of open, sleeping and smiling eyes."""
    return (piece(f"{name}_open", [[ellipse(x, 0, 3.1, 3.9, EYE, None), gloss(x - 0.9, -1.4, 1.2, 1.3, 1)] for x in offsets]),
            piece(f"{name}_shut", [path(f"M{x - 4} 0q4 5 8 0", None, EYE, 2.2) for x in offsets]),
            piece(f"{name}_glad", [path(f"M{x - 4} 2q4 -7 8 0", None, EYE, 2.4) for x in offsets]))


def bowl(name, *food):
    return piece(name, shadow(1, 2, 18, 5), path("M-14 -10L-17 0Q0 8 17 0L14 -10Z", "#4fa8e0", line=2.5),
                 ellipse(0, -10, 14, 4.5, "#2f6fa6", line=2.5), path("M-11 -3Q-8 -1 -4 -1", None, "#b5e4ff", 1.8), food)


def heap(colour):
    return [path("M-12 -9Q-8 -19 0 -19T12 -9Q0 -3 -12 -9Z", colour, line=2), path("M-5 -11h1M0 -15h1M4 -10h1", None, dark(colour, 0.35), 2)]


def leg(name, colour, hoof, length, width):
    side = width / 2
    return piece(name, rect(-side, -4, width, length + 4, colour, 4),
                 path(f"M{-side} {length - 7}h{width}v4q0 3 -3 3h{6 - width}q-3 0 -3 -3Z", hoof, line=2.5))


GROUND = piece("shadow", shadow(0, 0, 46, 11))
SPARKLE = piece("sparkle", path("M0 -9Q1.5 -1.5 9 0Q1.5 1.5 0 9Q-1.5 1.5 -9 0Q-1.5 -1.5 0 -9Z", "#fff3a0", "#e09a1b", 1.6))
EMPTY = bowl("bowl_empty")
GRAIN, MASH = bowl("bowl_grain", heap(GOLD)), bowl("bowl_mash", heap("#ff9a3d"))
GREENS = bowl("bowl_greens", [blade(x, -10, x * 1.1, 15, 4, "#86d545") for x in (-8, 8, -3, 3)], heap("#86d545"))
PAIR = eyes("eyes", -8, 8)
TWINKLE = {"sparkle.alpha": 1, "sparkle.scale": (0.2, 1.2), "sparkle.rotation": (-20, 20)}


def finish(name, parts, clips):
    save_rig(name, parts, clips, "idle")
    save_shop_picture(name, still(parts, PIECES))


def chicken():
    feather, fold = "#fffdf4", "#eadfc4"
    look = eyes("hen_eye", 0)
    egg = [path("M0 -12C7 -12 10 0 8 4C6 11 -6 11 -8 4C-10 0 -7 -12 0 -12Z", "#ffe2b8", line=2.2), gloss(-3, -4, 2, 3.5, 0.9)]
    parts = [
        part("shadow", None, GROUND, (2, 0), scale=(0.55, 0.65)),
        part("legs", None, piece("hen_legs", stroke("M-5 -16V-1H-11M8 -16V-1H2", "#f5a02a", 2.4, line=1.4))),
        part("nest_back", None, piece("nest_back", ellipse(0, -14, 30, 9, "#b9822e", line=2.5)), alpha=0),
        part("tail", "body", piece("hen_tail", path("M-8 0Q-6 -24 4 -22Q8 -20 7 -15Q17 -18 14 -7Q21 -3 6 10Z", feather),
                                   path("M7 -15L1 -6M14 -7L5 -1", None, INK, 1.6)), (17, -8)),
        part("body", None, piece("hen_body", ellipse(0, 0, 25, 19, fold), ellipse(-2, -3, 21.5, 14.5, feather, None)), (2, -29)),
        part("wing", "body", piece("hen_wing", path("M0 -3Q10 -8 22 -3Q21 2 16 2Q17 7 10 7Q1 11 -1 3", fold, line=2)), (-3, 0)),
        part("comb", "head", piece("hen_comb", path("M-8 4Q-14 -9 -5 -6Q-2 -16 4 -6Q14 -8 8 5Z", COMB, line=2.5)), (-3, -25)),
        part("head", "body", piece("hen_head", path("M-17 -13L-27 -8L-16 -4Z", BEAK, line=2), ellipse(-15, 1, 3.2, 5, COMB, line=1.6),
                                   path("M-12 3C-27 -16 -11 -28 -1 -26S14 -14 12 0Q6 10 -12 3Z", feather, None),
                                   path("M-12 3C-27 -16 -11 -28 -1 -26S14 -14 12 -4"), ellipse(-3, -6, 4, 2.6, BLUSH, None, opacity=0.6)), (-13, -8)),
        part("eye", "head", look[0], (-8, -13)),
        part("bowl", None, EMPTY, (-31, 5), scale=(0.72, 0.72), alpha=0),
        part("nest", None, piece("nest", group(egg, at=(-17, -17), rotate=-16), group(egg, at=(17, -17), rotate=16), group(egg, at=(0, -14)),
                                 path("M-31 -14Q0 1 31 -14Q32 6 0 7Q-32 6 -31 -14Z", "#f0bf45", line=2.5),
                                 path("M-25 -6l10 5M-12 -3l11 5M3 -3l10 1M12 2l13 -8M-31 -9l-5 -3M31 -9l5 -4", None, "#a8690f", 1.7)), alpha=0),
        part("sparkle", None, SPARKLE, (-33, -30), alpha=0)]
    pecks = [[0, 0], [0.5, 0], [0.7, 1], [0.82, 0.72], [0.94, 1], [1.06, 0.72], [1.18, 1], [1.45, 0], [2.2, 0]]
    eating = clip(2.2, {"bowl.alpha": 1, "bowl.sprite": GRAIN, "eye.scaleY": blink(1.7), "tail.rotation": (0, 9, -6, 9), "body.scaleY": (1, 1.04)},
                  {track: [[time, share * most] for time, share in pecks] for track, most in (("body.rotation", -24), ("head.rotation", -44))})
    finish("chicken", parts, {
        "idle": eating, "an": eating,
        "doi": clip(3, {"bowl.alpha": 1, "legs.alpha": 0, "body.y": (13, 12), "body.scaleY": (0.86, 0.92), "head.rotation": (-26, -18), "head.y": 5,
                        "comb.rotation": -25, "tail.rotation": 40, "wing.rotation": 22, "eye.sprite": look[1]}),
        "thuhoach": clip(1.2, TWINKLE, {"nest.alpha": 1, "nest_back.alpha": 1, "legs.alpha": 0, "body.y": (-6, -11), "head.rotation": (4, 14),
                                        "wing.rotation": (0, -45, 0, -45, 0, 0), "tail.rotation": (-8, 8), "comb.rotation": (8, -8), "eye.sprite": look[2]})})


def grazer(legs, hips, height, body, tail, head, ear, ear_at, mouth, mouth_at, eyes_at, behind=(), before=()):
    """The parts of a four-legged animal; `body`, `tail` and `head` are (sprite, position)."""
    return [part("shadow", None, GROUND, (8, -1)), part("legs"),
            part("far_fore", "legs", legs[1], (hips[0] - 9, -height - 4)), part("far_hind", "legs", legs[1], (hips[1] - 12, -height - 4)), *behind,
            part("near_fore", "legs", legs[0], (hips[0] + 3, 1 - height)), part("near_hind", "legs", legs[0], (hips[1], 1 - height)),
            part("tail", "body", *tail), part("body", None, *body),
            part("far_ear", "head", ear, (-ear_at[0], ear_at[1]), scale=(-1, 1)), part("near_ear", "head", ear, ear_at),
            part("head", "body", *head), part("eyes", "head", PAIR[0], eyes_at), part("mouth", "head", mouth, mouth_at),
            part("bowl", None, EMPTY, (body[1][0] + head[1][0] - 8, 9), alpha=0), *before, part("sparkle", None, SPARKLE, (44, -84), alpha=0)]


def grazer_clips(food, sink, stoop, hungry, ready):
    """Hungry, the body lies `sink` lower; eating, the head bends `stoop` down. The last two add an animal's own tracks."""
    return {
        "idle": clip(3, {"body.scaleY": (1, 1.035), "head.rotation": (-3, 3), "tail.rotation": (-8, 12, -8, 12), "eyes.scaleY": blink(2)}),
        "an": clip(3, {"bowl.alpha": 1, "bowl.sprite": food, "body.rotation": -4, "body.scaleY": (1, 1.03), "eyes.scaleY": blink(2.4),
                       "head.y": (stoop, stoop - 4, stoop, stoop - 4, stoop, stoop * 0.35, stoop * 0.3, stoop * 0.35),
                       "head.rotation": (-9, -4, -9, -4, -9, 5, 7, 5), "mouth.y": (0, 1.8) * 6, "mouth.x": (-0.8, 0.8) * 6,
                       "tail.rotation": (-14, 14) * 3, "near_ear.rotation": (0, 0, 0, 0, -22, 0, 0, 0)}),
        "doi": clip(3.4, {"bowl.alpha": 1, "bowl.x": 36, "bowl.y": 5, "legs.scaleY": 0.3, "legs.y": 1, "body.y": (sink, sink - 1), "body.scaleY": (0.92, 0.97),
                          "head.y": (stoop * 0.62, stoop * 0.62 - 2), "head.rotation": (-12, -8), "near_ear.rotation": 38, "far_ear.rotation": -38,
                          "eyes.sprite": PAIR[1]}, hungry),
        "thuhoach": clip(1.3, TWINKLE, {"body.y": (0, -3), "head.rotation": (-6, 8), "head.y": (-3, -6), "eyes.sprite": PAIR[2], "tail.rotation": (-18, 18) * 2,
                                        "near_ear.rotation": (-16, 4), "far_ear.rotation": (16, -4)}, ready)}


def cow():
    hide, fold, patch, pink = "#fffdf4", "#e6dcc8", "#6b4a3a", "#ffb3b0"
    barrel = "M-40 -6Q-40 -26 -16 -25Q4 -22 20 -25Q41 -26 41 -2Q41 24 14 24H-14Q-40 24 -40 -6Z"
    body = piece("cow_body", path(barrel, fold, None), group(path(barrel, hide, None), at=(-2, -4), scale=(0.93, 0.8)),
                 path("M-6 -24Q6 -23 20 -25Q24 -10 12 -6T-6 -24ZM40 -10Q42 6 36 15Q24 12 26 2T40 -10ZM-14 6Q-6 -2 1 6T-4 18T-14 6Z", patch, None), path(barrel))
    head = piece("cow_head", [group(path("M7 -19Q16 -21 15 -32Q24 -24 16 -12Z", "#ffe9a8", line=2.5), scale=(side, 1)) for side in (-1, 1)],
                 path("M-3 25Q-9 38 -2 38H8Q14 37 8 25Z", GOLD, line=2), ellipse(0, -2, 21, 21, hide, None),
                 path("M4 -22Q21 -19 21 0Q15 2 14 -8Q2 -9 4 -22Z", "#96705a", None), ellipse(0, -2, 21, 21, None),
                 path(scallop(-1, -22, 7, 3, 5, 0.55), patch, line=2))
    muzzle = piece("cow_muzzle", ellipse(0, 0, 19, 12.5, pink), gloss(-7, -7, 5, 1.8, 0.6), [ellipse(x, -2, 2, 2.6, "#b0564f", None) for x in (-8, 5)],
                   path("M-6 5Q-1 9 5 5", None, INK, 1.8))
    udder = piece("cow_udder", [rect(x, 9, 4.6, 9, pink, 2.3, line=1.8) for x in (-9, -2.3, 4.4)], ellipse(0, 2, 13, 11, pink, line=2.2), gloss(-5, 7, 3, 2, 0.6))
    pail = piece("pail", shadow(1, 1, 16, 5), path("M-14 -22L-11 -1Q0 5 11 -1L14 -22Z", "#a9bccb", line=2.5), path("M-8 -14L-7 -4", None, "#eef6fb", 2.5),
                 ellipse(0, -22, 14, 5.5, "#dbe6ee", line=2.5), path("M-11 -23Q0 -32 11 -23Q11 -19 7 -18Q7 -9 3 -11Q1 -12 1 -17Q-11 -17 -11 -23Z", WHITE, "#7fa3bd", 1.4))
    parts = grazer((leg("cow_leg", hide, patch, 28, 13), leg("cow_leg_far", fold, patch, 28, 12)), (-16, 40), 28, (body, (10, -49)),
                   (piece("cow_tail", stroke("M0 0Q11 2 10 22", hide, 3, line=2.2), path("M10 19Q20 30 10 37Q1 30 10 19Z", patch, line=2.2)), (38, -14)),
                   (head, (-40, -17)), piece("cow_ear", path("M-2 0Q8 -11 18 -2Q10 9 -2 0Z", patch, line=2.5), ellipse(9, -1, 4.5, 2.4, pink, None)), (17, -11),
                   muzzle, (-4, 14), (-3, -6), [part("udder", "body", udder, (10, 20), scale=(0.7, 0.7))], [part("pail", None, pail, (8, 17), alpha=0)])
    parts = [part("cow", scale=(0.9, 0.9))] + [{**each, "parent": each.get("parent", "cow")} for each in parts]
    finish("cow", parts, grazer_clips(GREENS, 23, 28, {"udder.alpha": 0, "tail.rotation": (0, -6), "tail.scaleY": 0.85},
                                      {"udder.scale": (1.9, 2.05), "udder.x": -2, "udder.y": -2, "pail.alpha": 1, "sparkle.x": -14, "sparkle.y": 88}))


def pig():
    skin, fold, nose = "#ffb9bb", "#f2929f", "#ff8fa0"

    def belly(name, rx, ry, *marks):
        return piece(name, ellipse(0, 0, rx, ry, fold), ellipse(-2, -ry * 0.16, rx - 4, ry * 0.77, skin, None), gloss(rx * 0.15, -ry * 0.62, rx * 0.3, 3, 0.5),
                     ellipse(rx * 0.55, -2, 6, 4.5, fold, None), ellipse(rx * 0.3, 6, 3, 2.4, fold, None), marks)

    rosette = group(path("M-5 4L-9 20L-3 17L0 21L1 8L4 20L7 16L12 17L5 3Z", "#3f8fe0", line=1.8), path(scallop(0, 0, 9, 9, 9), "#4fa8f0", line=2),
                    circle(0, 0, 5.5, GOLD, line=1.6), at=(12, -4))
    lean, plump, fat = belly("pig_lean", 28, 17, path("M-2 -6q3 6 0 12M5 -6q3 6 0 12", None, dark(fold), 1.6)), belly("pig_body", 32, 23), belly("pig_fat", 45, 36, rosette)
    head = piece("pig_head", ellipse(0, 0, 22, 20, fold), ellipse(-1, -2, 19.5, 16.5, skin, None), gloss(-8, -13, 5, 2, 0.5),
                 ellipse(13, 5, 4.5, 3, "#ff7a8c", None, opacity=0.7), path("M-6 15Q1 18 6 12", None, INK, 1.8))
    parts = grazer((leg("pig_leg", skin, "#a8586a", 18, 12), leg("pig_leg_far", fold, "#a8586a", 18, 11)), (-9, 26), 18, (plump, (8, -33)),
                   (piece("pig_tail", stroke("M0 0C14 2 15 -12 8 -11S8 0 18 -6", skin, 2.6, line=1.8)), (29, -8)), (head, (-28, -8)),
                   piece("pig_ear", path("M-8 0Q-3 -16 12 -15Q15 -2 6 7Z", skin, line=2.5), path("M0 -3Q2 -10 8 -10Q9 -4 6 1Z", nose, None)), (12, -14),
                   piece("pig_snout", ellipse(0, 0, 10.5, 7.5, nose, line=2.4), [ellipse(x, 0, 1.7, 2.8, "#96404f", None) for x in (-4, 3)]), (-7, 6), (-4, -6))
    finish("pig", parts, grazer_clips(MASH, 16, 16, {"body.sprite": lean, "tail.x": -4, "tail.y": 4, "tail.rotation": 40, "head.y": (3, 1), "bowl.x": 32},
                                      {"body.sprite": fat, "body.y": (-9, -11), "body.scaleX": (1.03, 0.98), "tail.x": 13, "head.x": -5, "head.y": (5, 2),
                                       "head.scale": 1.12, "legs.scaleX": 1.15}))


def sheep():
    wool, face, bare = ("#e6dcc8", "#fffdf4", WHITE), "#d9a877", "#f7d3c0"
    shorn = piece("sheep_shorn", ellipse(0, 0, 27, 16, dark(bare, 0.12)), ellipse(-1, -3, 23.5, 11, bare, None),
                  path("M2 -7l2 -2M10 -3l2 -2M16 -7l2 -1M4 3l2 -2M17 4l2 -2", None, dark(bare, 0.35), 1.5))

    def fleece(name, rx, ry, count):
        curls = [path(f"M{x * rx:.0f} {y * ry:.0f}q1 6 6 5q5 -2 2 -6", None, "#cdbf9f", 1.8) for x, y in ((0, -0.5), (0.45, -0.2), (0.05, 0.2), (-0.45, 0.4))]
        return piece(name, puff(0, 0, rx, ry, wool, count, INK, bulge=0.58), curls)

    full = fleece("sheep_fleece", 45, 35, 14)
    head = piece("sheep_head", path("M-17 -8Q-17 -20 0 -20T17 -8Q17 18 -3 19Q-19 17 -17 -8Z", face), ellipse(-4, 9, 10, 7.5, light(face, 0.55), None),
                 ellipse(10, 4, 3.5, 2.4, BLUSH, None, opacity=0.7), puff(0, -19, 15, 6, wool, 7, INK, 2.5, 0.58))
    hoof = "#5f4334"
    parts = grazer((leg("sheep_leg", face, hoof, 24, 9), leg("sheep_leg_far", dark(face, 0.15), hoof, 24, 9)), (-8, 25), 24, (fleece("sheep_body", 29, 19, 10), (8, -37)),
                   (piece("sheep_tail", puff(6, -2, 6, 5, wool, 5, INK, 2.5)), (28, -7)), (head, (-28, -12)),
                   piece("sheep_ear", path("M-2 0Q8 -8 19 3Q7 10 -2 0Z", face, line=2.5), ellipse(9, 1.5, 4.5, 2, "#f2929f", None)), (13, -9),
                   piece("sheep_mouth", path("M-3 -3H3L0 0Z", "#b0564f", "#b0564f", 2), path("M0 0V2M-5 3Q-2 6 0 2Q2 6 5 3", None, INK, 1.6)), (-4, 9), (-2, -3))
    finish("sheep", parts, grazer_clips(GREENS, 21, 22, {"body.sprite": shorn, "tail.x": -4, "tail.scale": 0.7, "head.y": (7, 5), "bowl.x": 32},
                                        {"body.sprite": full, "body.y": (-11, -14), "body.scaleX": (1.02, 0.98), "tail.x": 16, "head.x": -5, "head.y": (6, 3),
                                         "sparkle.y": -6, "sparkle.x": 6}))


for animal in (chicken, cow, pig, sheep):
    animal()
