#!/usr/bin/env python3
"""Draws and rigs the rescue game's figures. The farm girl and the cannon face right, the foes and the dragon left.

A foe's "idle1" is eating a bait and its "idle2" being felled. The dragon waits in "phunlua" and breathes in "idle".
"""
from emblems import box, disc, gleam, solid
from garden import blink, clip, gloss, part, save_fitted, stroke
from kit import CREAM, GOLD, INK, RED, WHITE, WOOD, circle, dark, ellipse, group, light, path, rect, save_rig

SKIN, BLUSH, DENIM, HAIR, PUPIL, BOOT = "#ffd5ae", "#ff8f8f", "#4a86c9", "#e57b2c", "#2a1a0e", "#8a5526"
IRON, MOUTH = "#66738a", "#b8403c"


def piece(name, *drawing):
    save_fitted(f"rescue/{name}", *drawing)
    return f"rescue/{name}"


def mass(d, colour, *details, depth=5):
    return solid(d, colour, *details, line=3.4, depth=depth, shade=dark(colour, 0.17))


def once(length, tracks):
    return {**clip(length, tracks), "loop": False}


def drumstick():
    meat = "M14 -2C14 -30 -14 -38 -30 -24C-46 -8 -34 18 -10 14Q4 13 14 -2Z"
    return group([circle(x, y, 8, CREAM) for x, y in ((36, 6), (31, 17))], stroke("M8 0L30 10", CREAM, 9, line=3), circle(32, 11, 6.5, CREAM, None),
                 mass(meat, "#d9772e", path("M-18 -2l8 -10M-8 4l8 -10", None, "#9c4a1c", 3)), gleam("M-31 -10Q-28 -23 -15 -24"), at=(2, 6))


GROUND = piece("shadow", ellipse(0, 0, 46, 6, INK, None, opacity=0.22))
DAZED = piece("eyes_dazed", [path(f"M{x - 5} -5l10 10m0 -10l-10 10", None, PUPIL, 3.4) for x in (-11, 11)])
HAPPY = piece("eyes_happy", [path(f"M{x - 6} 2q6 -9 12 0", None, PUPIL, 3.4) for x in (-11, 11)])
GLARE = piece("eyes_glaring", [[ellipse(x, 0, 8, 8.5, "#fff3b0", line=2.2), circle(x - 2.6, 1, 4, PUPIL, None), gloss(x - 3.8, -0.6, 1.3, 1.3, 1)] for x in (-11, 11)],
              path("M-21 -13L-4 -6M4 -6L22 -13", None, PUPIL, 4.6))
BAIT = piece("bait", drumstick())
HEART = "fx/heart"


def girl():
    leg = piece("girl_leg", stroke("M0 0V18", SKIN, 9, line=3), mass("M-8 15H8V22Q19 23 18 32H-8Z", BOOT, depth=2), rect(-9.5, 12, 19, 7, CREAM, 3, line=2.5))
    skirt = "M-12 -32H13L15 -20Q26 -6 28 6Q0 16 -27 6Q-24 -8 -14 -20Z"
    body = piece("girl_body", mass("M-15 -40Q0 -46 15 -40L17 -16H-16Z", RED), mass(skirt, DENIM, path("M-30 1Q0 11 30 1V16H-30Z", CREAM, line=2)),
                 stroke("M-8 -32L-10 -41M9 -32L10 -41", DENIM, 4, line=1.8), [circle(x, -28, 2.6, GOLD, line=1.5) for x in (-7, 8)], path("M-3 -16H11V-8Q4 -1 -3 -8Z", light(DENIM), line=2))
    braid = piece("girl_braid", path("M-6 30Q-10 44 0 48Q10 44 6 30Z", HAIR, line=2.8), [ellipse(0, y, r, 8, HAIR, line=2.8) for y, r in ((24, 7), (14, 8), (3, 9))],
                  path("M0 32L-11 27V38ZM0 32L11 27V38Z", "#5cb53a", line=2.2))
    kerchief = "M-35 -36Q-34 -70 2 -69Q26 -68 34 -50Q-4 -62 -35 -36Z"
    head = piece("girl_head", path("M-32 -42L-52 -54Q-54 -40 -42 -39Q-54 -32 -48 -22Z", RED, line=2.8), mass(disc(-1, -33, 34), HAIR), ellipse(4, -27, 30, 27, SKIN), ellipse(-23, -22, 5.5, 7, SKIN, line=2.6),
                 path("M-27 -28Q-30 -60 4 -60Q34 -60 36 -33Q22 -36 16 -47Q4 -34 -10 -38Q-14 -30 -27 -28Z", HAIR, line=2.8),
                 mass(kerchief, RED, [circle(x, y, 2.8, WHITE, None) for x, y in ((-24, -52), (-12, -61), (2, -62), (16, -61))], depth=2),
                 ellipse(-8, -14, 6.5, 4, BLUSH, None, opacity=0.65), ellipse(27, -15, 4, 3.6, BLUSH, None, opacity=0.65), path("M4 -13Q12 -10 20 -14Q18 -4 12 -4.5T4 -13Z", "#c9504a", line=2),
                 path("M13 -21q4 2 0 4", None, "#d99a6c", 2))
    eyes = piece("girl_eyes", [[ellipse(x, 0, 4.4, 6, PUPIL, None), gloss(x - 1.2, -2.2, 1.7, 2, 1), path(f"M{x + x / 3:.1f} -3l{x / 3:.1f} -2.5", None, PUPIL, 1.8)] for x in (-10.5, 10.5)])
    arm = piece("girl_arm", stroke("M0 8V22", SKIN, 7, line=2.8), circle(0, 25, 6.5, SKIN, line=2.8), ellipse(0, 3, 8.5, 9.5, RED, line=2.8))
    save_rig("rescue_girl", [
        part("shadow", None, GROUND, scale=(0.75, 1)), part("figure"), part("far_braid", "head", braid, (24, -16), rotation=-14), part("far_arm", "body", arm, (15, -36), rotation=-22),
        part("far_leg", "figure", leg, (9, -33)), part("near_leg", "figure", leg, (-10, -32)), part("body", "figure", body, (0, -36)), part("near_arm", "body", arm, (-15, -36), rotation=20),
        part("near_braid", "head", braid, (-29, -18), rotation=22), part("head", "body", head, (0, -40)), part("eyes", "head", eyes, (11, -27)),
        part("stars", "head", STARS, (0, -80), alpha=0)], {
        "idle": clip(2.4, {"body.scaleY": (1, 1.035) * 2, "head.rotation": (-3, 3), "near_braid.rotation": (6, -5), "far_braid.rotation": (5, -4), "near_arm.rotation": (0, 8), "far_arm.rotation": (0, -8),
                           "eyes.scaleY": blink(1.6)}),
        "go": clip(0.42, {"figure.y": (0, -8) * 2, "body.rotation": 7, "head.rotation": (-6, -2) * 2, "near_leg.rotation": (-48, 48), "far_leg.rotation": (48, -48), "near_arm.rotation": (40, -75),
                          "far_arm.rotation": (-45, 70), "near_braid.rotation": (30, 60) * 2, "far_braid.rotation": (45, 70) * 2}),
        "faint": once(0.9, {"figure.y": [[0, 0], [0.14, -44], [0.3, 26], [0.38, 16], [0.46, 25]], "body.rotation": [[0, 0], [0.3, -12]], "head.rotation": [[0.3, 0], [0.5, -16], [0.7, 10], [0.9, -10]],
                            "near_leg.rotation": [[0, 0], [0.25, -84]], "far_leg.rotation": [[0, 0], [0.25, -98]], "near_arm.rotation": [[0, 0], [0.14, 110], [0.4, 20]],
                            "far_arm.rotation": [[0, 0], [0.14, -110], [0.4, -20]], "eyes.sprite": DAZED, "stars.alpha": [[0.3, 0], [0.45, 1]]})}, "idle")


def feasting(more):
    return clip(0.9, {"eyes.sprite": HAPPY, "bait.alpha": 1, "bait.rotation": (-8, 8) * 2, "heart.alpha": [[0, 0], [0.2, 1], [0.7, 1], [0.9, 0]], "heart.y": [[0, 0], [0.9, -34, "linear"]]}, more)


def wolf(fur="#8795ab", pale="#e9eef4"):
    def ear(at, turn):
        shape = "M-13 6Q-12 -18 0 -31Q12 -18 13 6Z"
        return group(path(shape, fur, line=3.2), group(path(shape, "#4e566c", None), scale=0.55), at=at, rotate=turn)

    skull = "M28 -20C18 -44 -20 -44 -28 -14L-58 -9Q-62 10 -44 12L-12 13Q-8 20 -14 27Q14 30 38 15L29 9L43 0L31 -5L39 -16Z"
    head = piece("wolf_head", ear((-14, -30), -10), ear((17, -27), 22), mass(skull, fur, path("M-64 2Q-24 -2 -4 5Q18 4 30 20L0 36H-64Z", pale, None)),
                 path("M-44 12l4 9l4 -9M-29 12.5l4 9l4 -9", WHITE, line=2), ellipse(-56, -7, 7.5, 6, PUPIL, None), gloss(-58, -9, 2.6, 1.4))
    jaw = piece("wolf_jaw", path("M6 -8L-38 -4L-34 8L6 6Z", MOUTH, None), mass("M8 0L-40 3Q-36 16 -12 15Q4 14 8 0Z", pale, depth=2))
    trunk = "M-40 -22Q-20 -36 -6 -28L0 -34L6 -27L14 -31L18 -25Q52 -26 52 2Q52 26 26 24Q4 18 -14 26Q-46 28 -48 0Z"
    body = piece("wolf_body", mass(trunk, fur, path("M-52 -10Q-20 -6 -18 6L-24 8L-14 16Q6 10 26 26L-50 34Z", pale, None), path("M8 -16l5 9M22 -15l4 9", None, dark(fur, 0.3), 3)))
    legs = [piece(f"wolf_leg_{side}", mass("M-11 -8H11L8 20Q9 32 2 32H-14Q-20 23 -8 20Z", tone, path("M-9 26v6M-3 26v6", None, INK, 1.8), depth=2)) for side, tone in (("far", dark(fur, 0.25)), ("near", fur))]
    tail = piece("wolf_tail", mass("M-4 8Q32 16 44 -10L38 -11Q52 -26 46 -52Q36 -34 26 -32L27 -38Q10 -26 4 -10Z", fur, circle(48, -48, 22, pale, None)))
    save_rig("rescue_wolf", [
        part("shadow", None, GROUND, (8, 0), scale=(1.5, 1)), part("figure"), part("tail", "body", tail, (42, -8)), part("far_front", "figure", legs[0], (-30, -33)), part("far_hind", "figure", legs[0], (32, -33)),
        part("near_front", "figure", legs[1], (-10, -32)), part("near_hind", "figure", legs[1], (50, -32)), part("body", "figure", body, (12, -54)), part("jaw", "head", jaw, (-8, 11)),
        part("bait", "head", BAIT, (-40, 24), scale=(0.8, 0.8), alpha=0), part("head", "body", head, (-40, -30)), part("eyes", "head", GLARE, (-5, -14)),
        part("heart", "figure", HEART, (24, -120), scale=(0.7, 0.7), alpha=0), part("stars", "figure", STARS, (-30, -122), alpha=0)], {
        "idle": clip(1.8, {"body.y": (0, 3) * 2, "head.rotation": (4, -4), "jaw.rotation": (0, -18) * 2, "tail.rotation": (-8, 10), "eyes.scaleY": blink(1.2)}),
        "idle1": feasting({"body.y": 12, "body.rotation": -8, "head.y": (14, 19) * 2, "jaw.rotation": (0, -20) * 2, "tail.rotation": (-26, 18) * 2}),
        "idle2": once(0.4, {"eyes.sprite": DAZED, "body.y": [[0, 0], [0.12, 34]], "body.scaleY": [[0, 1], [0.12, 0.6], [0.4, 0.85]], "head.y": [[0, 0], [0.2, 22]], "jaw.rotation": -14,
                            "tail.rotation": [[0, 0], [0.4, 48]], "stars.alpha": [[0.2, 0], [0.4, 1]], "stars.y": 34,
                            **{f"{side}_{end}.{track}": [[0, 0], [0.12, value]] for side in ("near", "far") for end, turn in (("front", 82), ("hind", -82))
                               for track, value in (("rotation", turn), ("y", 22))}})}, "idle")


def bear(fur="#96603a", muzzle="#efcb9a", steel="#b9c3cf"):
    """His helmet says that stones glance off him."""
    helmet = [mass("M-5 -70L-1 -92L7 -70Z", GOLD, depth=2), mass("M-36 -44Q-34 -76 1 -76T38 -44Z", steel, gleam("M-24 -54Q-20 -66 -8 -69", 5)), mass(box(-41, -50, 84, 11, 5), dark(steel, 0.12), depth=2),
              [circle(x, -44.5, 2.2, GOLD, line=1.2) for x in range(-30, 40, 16)]]
    head = piece("bear_head", [[circle(x, -46, 13, fur), circle(x, -46, 6.5, muzzle, None)] for x in (-37, 39)], mass("M40 -18C42 -70 -40 -70 -40 -20Q-38 8 0 8T40 -18Z", fur), group(helmet, at=(0, -2)),
                 ellipse(-13, -6, 22, 14, muzzle, line=2.8), path("M-27 -16H-10Q-11 -7 -18 -7T-27 -16Z", PUPIL, None), path("M-27 2Q-14 -5 1 0", None, INK, 2.4), path("M-8 -1l3 -8l4 9Z", WHITE, line=1.8))
    body = piece("bear_body", circle(50, -12, 10, fur), mass("M-32 -72Q0 -84 32 -72Q60 -30 44 -2Q0 16 -44 -2Q-60 -30 -32 -72Z", fur, ellipse(-8, -26, 30, 32, muzzle, None),
                                                           path("M-40 -80H44L36 -62L-8 -40L-38 -62Z", WHITE, line=2.6), path("M-24 -66l14 16M-6 -68l12 16M12 -68l8 10M-22 -54l10 -14M-8 -44l16 -24M10 -50l14 -18", None, RED, 3)))
    leg = piece("bear_leg", mass("M-15 -10H15V16Q16 26 6 26H-20Q-28 14 -14 11Z", dark(fur, 0.14), path("M-15 19v7M-8 19v7", None, INK, 2), depth=3))
    arm = piece("bear_arm", path("M-9 42l2 10l5 -8l4 9l4 -10l5 6v-12Z", CREAM, line=2), mass("M-13 0Q-13 -12 0 -12T13 0V32Q13 46 0 46T-13 32Z", fur, depth=3))
    save_rig("rescue_bear", [
        part("shadow", None, GROUND, scale=(1.4, 1)), part("figure"), part("far_arm", "body", arm, (-34, -58), rotation=50), part("far_leg", "figure", leg, (-22, -27)), part("near_leg", "figure", leg, (24, -26)),
        part("body", "figure", body, (0, -24)), part("head", "body", head, (-2, -70)), part("eyes", "head", GLARE, (-9, -25)), part("bait", "head", BAIT, (-26, 14), scale=(0.85, 0.85), alpha=0),
        part("near_arm", "body", arm, (36, -56), rotation=-14), part("heart", "figure", HEART, (56, -130), scale=(0.7, 0.7), alpha=0)], {
        "idle": clip(2.2, {"body.scaleY": (1, 1.03) * 2, "head.rotation": (3, -3), "far_arm.rotation": (0, 46), "near_arm.rotation": (0, -12), "eyes.scaleY": blink(1.5)}),
        "idle1": feasting({"figure.y": 14, "near_leg.rotation": 70, "far_leg.rotation": 78, "head.rotation": (-5, 2) * 2, "near_arm.rotation": (88, 96) * 2, "far_arm.rotation": (20, 30) * 2}),
        "idle2": once(0.4, {"eyes.sprite": DAZED, "figure.y": [[0, 0], [0.2, 14]], "near_leg.rotation": 70, "far_leg.rotation": 78, "head.rotation": [[0, 0], [0.4, 16]]})}, "idle")


def dragon(scales="#a565d6", belly="#ffe39a", web="#ff9fb0"):
    def spikes(*spots):
        return [group(path("M-11 4Q-6 -14 2 -20Q10 -8 11 4Z", "#ff9d3c"), at=(x, y), rotate=turn) for x, y, turn in spots]

    trunk = "M-44 -128Q-10 -140 0 -108Q60 -104 68 -46Q70 2 6 2Q-62 2 -60 -52Q-58 -84 -44 -128Z"
    plates = [path("M-70 -130H-30Q-36 -90 -18 -62Q0 -30 -6 6H-70Z", belly, line=2.6), path("".join(f"M-66 {y}q24 8 {w} 2" for y, w in ((-98, 35), (-78, 41), (-58, 52), (-38, 59), (-18, 61))), None, "#d9a648", 2.6),
              [ellipse(x, y, 6, 4.5, light(scales), None) for x, y in ((20, -78), (38, -66), (16, -60))]]
    body = piece("dragon_body", spikes((2, -112, 50), (28, -98, 35), (54, -78, 58)), mass(trunk, scales, plates, depth=8))
    horn = "M-7 0Q-4 -26 18 -36Q10 -18 10 2Z"
    skull = "M40 -22C40 -62 -18 -66 -30 -34Q-44 -42 -62 -36Q-80 -30 -76 -8Q-74 4 -54 4L0 6Q40 20 40 -22Z"
    head = piece("dragon_head", group(mass(horn, CREAM, depth=2), at=(-6, -48)), group(mass(horn, CREAM, depth=2), at=(20, -44), rotate=20), path("M32 -32L60 -34L52 -22L60 -10L34 -6Z", web),
                 path("M-62 3l5 11l5 -11M-42 4l5 11l5 -11M-22 5l4 8l4 -8", WHITE, line=2.2), mass(skull, scales), [ellipse(x, -24, 3.5, 5, dark(scales, 0.55), None) for x in (-65, -51)], gleam("M-18 -44Q-10 -52 2 -52"))
    jaw = piece("dragon_jaw", path("M14 -16L-50 -4L-52 6L14 6Z", MOUTH, None), mass("M18 -4L-62 2Q-60 20 -30 20Q8 22 18 -4Z", scales, path("M-66 12H20V26H-66Z", belly, None), depth=2))
    wing = piece("dragon_wing", mass("M0 0Q4 -56 34 -84Q76 -76 100 -40Q78 -48 72 -26Q54 -36 44 -10Q26 -18 0 0Z", web, path("M34 -84L72 -26M34 -84L44 -10", None, dark(web, 0.35), 3)),
                 stroke("M0 0Q4 -56 34 -84Q76 -76 100 -40", scales, 6, line=3))
    tail = piece("dragon_tail", path("M50 -58L62 -92L82 -60Z", "#ff9d3c"), mass("M-10 -24Q44 -6 58 -62L72 -60Q72 22 -10 18Z", scales))
    leg = piece("dragon_leg", mass("M-22 -14Q-14 -44 14 -38Q40 -26 26 4Q26 18 14 18H-30Q-40 2 -18 0Z", scales), path("M-34 18l3 -11l8 11ZM-22 18l4 -11l8 11Z", CREAM, line=2.2))
    arm = piece("dragon_arm", path("M-26 14l-9 5l10 3l-3 8l11 -5Z", CREAM, line=2), stroke("M0 0Q-2 18 -20 18", scales, 14, line=3.2))
    save_rig("rescue_dragon", [
        part("shadow", None, GROUND, (10, 0), scale=(2, 1.2)), part("figure"), part("tail", "figure", tail, (56, -24)), part("far_wing", "body", wing, (-2, -100), rotation=-24, scale=(0.8, 0.9)),
        part("far_leg", "figure", leg, (-30, -18), scale=(0.9, 0.9)), part("body", "figure", body, (0, -8)), part("wing", "body", wing, (18, -84), rotation=8), part("leg", "figure", leg, (32, -18)),
        part("arm", "body", arm, (-14, -78)), part("flame", "head", "fx/flame", (-84, 2), rotation=-80, alpha=0), part("jaw", "head", jaw, (-6, 2)), part("head", "body", head, (-28, -134)),
        part("eyes", "head", GLARE, (2, -28), scale=(1.15, 1.15))], {
        "phunlua": clip(2.4, {"body.scaleY": (1, 1.03) * 2, "wing.rotation": (-8, 12) * 2, "far_wing.rotation": (8, -10) * 2, "tail.rotation": (-6, 8), "head.rotation": (4, -3), "eyes.scaleY": blink(0.5),
                              "jaw.rotation": [[1.1, 0], [1.35, -16], [2, -16], [2.3, 0]], "flame.alpha": [[1.2, 0], [1.35, 1], [1.9, 1], [2.1, 0]], "flame.scale": [[1.2, 0.3], [1.5, 1], [1.7, 0.8], [2.1, 1.1]]}),
        "idle": clip(0.3, {"body.rotation": -9, "head.rotation": (2, 6), "jaw.rotation": -34, "wing.rotation": (-24, 18), "far_wing.rotation": (18, -18), "flame.alpha": 1, "flame.y": 14, "flame.scale": (1.3, 1.7)}),
        "die": once(0.4, {"eyes.sprite": DAZED, "jaw.rotation": -24, "figure.rotation": [[0, 0], [0.4, 50]], "figure.y": [[0, 0], [0.3, -70]], "figure.scale": [[0.2, 1], [0.4, 0.3]]})}, "phunlua")


def cannon():
    tube = "M-44 -24Q-66 0 -44 24L62 17V-17Z"
    barrel = piece("cannon_barrel", stroke("M-38 -22Q-42 -42 -56 -40", CREAM, 3.5), circle(-60, 0, 8, IRON), mass(tube, IRON, gleam("M-38 -14L52 -9", 5, 0.45)),
                   [mass(box(x, -half, width, 2 * half, 4), GOLD, depth=2) for x, half, width in ((-30, 26, 10), (22, 22, 9), (56, 24, 16))])
    carriage = piece("cannon_carriage", mass("M-74 0V-14L-26 -66H14L22 -22L-48 0Z", RED, circle(-56, -12, 3, GOLD, line=1.5)))
    wheel = piece("cannon_wheel", [group(stroke("M-26 0H26", light(WOOD), 5), rotate=turn) for turn in (0, 60, 120)], stroke(disc(0, 0, 28), WOOD, 8, line=3), circle(0, 0, 8, GOLD))
    save_rig("rescue_cannon", [
        part("shadow", None, GROUND, (-10, 0), scale=(1.5, 1)), part("figure"), part("barrel", "figure", barrel, (0, -72)), part("carriage", "figure", carriage), part("wheel", "figure", wheel, (0, -35)),
        part("spark", "barrel", "fx/flame", (-56, -50), scale=(0.6, 0.6), alpha=0)], {
        "idle": clip(2.6, {"barrel.rotation": (-1.5, 1.5)}),
        "fuse": clip(0.2, {"spark.alpha": 1, "spark.scale": (0.8, 1.3), "barrel.scaleY": (1.02, 1.1), "barrel.rotation": (-2, 2)}),
        "ban": once(0.6, {"figure.x": [[0, 0], [0.1, -26], [0.6, 0]], "wheel.rotation": [[0, 0], [0.1, -50], [0.6, 0]], "barrel.scaleX": [[0, 1.2], [0.1, 0.8], [0.3, 1]],
                          "barrel.rotation": [[0, 0], [0.12, -14], [0.5, 0]]})}, "idle")
    piece("cannon_ball", mass(disc(0, 0, 20), "#4b5468"), gloss(-7, -7, 5, 4))


STARS = piece("stars", ellipse(0, 0, 30, 8, None, WHITE, 2.5, opacity=0.8),
              [group(path("M0 -9L2.6 -3L9 -2.8L4 1.4L5.6 8L0 4.4L-5.6 8L-4 1.4L-9 -2.8L-2.6 -3Z", GOLD, line=2), at=at) for at in ((-28, -2), (4, 8), (26, -5))])

if __name__ == "__main__":
    for draw in (girl, wolf, bear, dragon, cannon):
        draw()
