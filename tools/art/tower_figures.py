#!/usr/bin/env python3
"""Draws and rigs the tower game's figures: the farm boy faces right, the raiders left. Clips: "idle", "attack", "die".

An attack lasts as long as the gap between two blows' sounds, and strikes at its start.
"""
from emblems import disc, solid
from garden import blink, clip, gloss, part, save_fitted, stroke
from kit import CREAM, GOLD, INK, RED, WHITE, WOOD, circle, dark, ellipse, group, light, path, rect, save_rig

SKIN, BLUSH, DENIM, STRAW, HAIR, STEEL, PUPIL = "#ffd5ae", "#ff8f8f", "#4a86c9", "#f3cd62", "#b5622a", "#dfe5ea", "#2a1a0e"
BLOW = 0.833


def piece(name, *drawing):
    save_fitted(f"tower/{name}", *drawing)
    return f"tower/{name}"


def mass(d, colour, *details, depth=4):
    return solid(d, colour, *details, line=2.8, depth=depth, shade=dark(colour, 0.16))


GROUND = piece("shadow", ellipse(0, 0, 32, 5, INK, None, opacity=0.22))
DAZED = piece("eyes_dazed", [path(f"M{x - 4} -4l8 8m0 -8l-8 8", None, PUPIL, 2.6) for x in (-8, 8)])


def strike(wound, struck, rest=0):
    return [[0, wound], [0.09, struck], [0.22, struck], [0.5, rest], [BLOW, wound]]


def knocked_out(facing):
    """Thrown backward, to land flat with crossed eyes."""
    tracks = {"figure.rotation": [[0, 0], [0.3, -82 * facing]], "figure.y": [[0, 0], [0.14, -34], [0.3, -14], [0.38, -20], [0.45, -16]], "figure.x": [[0, 0], [0.3, 18 * facing]],
              "near_arm.rotation": [[0, 0], [0.3, 50 * facing]], "eyes.sprite": DAZED}
    return {**clip(0.45, tracks), "loop": False}


def hero():
    leg = piece("hero_leg", rect(-6.5, -5, 13, 20, DENIM, 4, line=2.6), path("M-7 16H5Q15 17 14 24H-7Z", "#8a5526", line=2.5), rect(-8, 11, 16, 6, light(DENIM, 0.45), 2, line=2))
    body = piece("hero_body", mass("M-12 -32Q0 -37 12 -32Q19 -20 17 -8H-17Q-18 -22 -12 -32Z", WHITE), path("M-17 -13Q-8 -13 -7 -23H11Q12 -14 18 -14Q20 4 0 4T-17 -13Z", DENIM, line=2.6),
                 stroke("M-5 -22L-7 -32M9 -22V-32", DENIM, 3, line=1.4), [circle(x, -20, 2.1, GOLD, line=1.2) for x in (-4, 8.5)], path("M-2 -14H8V-9Q3 -4 -2 -9Z", light(DENIM), line=1.5),
                 path("M-13 -35H14Q10 -27 3 -24Q-8 -27 -13 -35ZM-12 -33L-24 -36L-21 -27Z", RED, line=2))
    hat = [ellipse(0, 0, 36, 8.5, STRAW), mass("M-20 -2Q-20 -22 0 -22T20 -2Q0 4 -20 -2Z", light(STRAW, 0.15)), path("M-19.5 -8Q0 -3 19.5 -8L20 -2Q0 4 -20 -2Z", "#5cb53a", line=2),
           path("M-9 -15l4 -2M2 -16h5M-30 1l4 2M26 3l4 -2", None, "#b9822e", 1.5)]
    head = piece("hero_head", path("M-20 -8L-28 -14L-23 -18L-28 -26L-14 -38H14Z", HAIR, line=2.4), ellipse(1, -20, 24, 22, SKIN), ellipse(-20, -16, 4.5, 5.5, SKIN, line=2.2),
                 path("M-20 -24Q-22 -42 2 -42Q24 -42 26 -27L17 -32L14 -27L6 -33L0 -27L-5 -32L-14 -21Z", HAIR, line=2.2),
                 ellipse(-7, -10, 5, 3.2, BLUSH, None, opacity=0.6), ellipse(20, -11, 3, 2.8, BLUSH, None, opacity=0.6), path("M1 -10Q8 -8 15 -11Q13 -2 8 -2.5T1 -10Z", "#c9504a", line=1.6),
                 path("M3 -9.2Q8 -8 13.4 -9.8L12.6 -7.4H4Z", WHITE, None), path("M9 -16q3 1.5 0 3", None, "#d99a6c", 1.6), group(hat, at=(-1, -39), rotate=-9))
    eyes = piece("hero_eyes", [[ellipse(x, 0, 3.1, 4.2, PUPIL, None), gloss(x - 0.8, -1.5, 1.2, 1.4, 1)] for x in (-8, 8)])
    arm = piece("hero_arm", stroke("M0 8V19", SKIN, 6, line=2.4), circle(0, 21, 5.6, SKIN, line=2.4), path("M-6 0Q-6 -6 0 -6T6 0V10H-6Z", WHITE, line=2.5))
    fork = piece("hero_fork", stroke("M0 30V-40", WOOD, 4.5, line=2.2), stroke("M-11 -70V-54Q-11 -43 0 -43T11 -54V-70M0 -38V-74", STEEL, 3.2, line=2))
    save_rig("tower_hero", [
        part("shadow", None, GROUND), part("figure"), part("fork", "far_arm", fork, (0, 21), rotation=70), part("far_arm", "body", arm, (12, -27), rotation=-62),
        part("far_leg", "figure", leg, (7, -25)), part("near_leg", "figure", leg, (-8, -24)), part("body", "figure", body, (0, -24)), part("head", "body", head, (1, -32)),
        part("eyes", "head", eyes, (8, -20)), part("near_arm", "body", arm, (-13, -27), rotation=20)], {
        "idle": clip(2.4, {"body.scaleY": (1, 1.04) * 2, "head.rotation": (-2, 3), "far_arm.rotation": (0, -6), "near_arm.rotation": (0, 8), "eyes.scaleY": blink(1.6)}),
        "attack": clip(BLOW, {"figure.x": strike(-14, 6, -4), "body.rotation": strike(-10, 12), "far_arm.rotation": strike(40, -30, 10), "fork.rotation": strike(48, 98, 62),
                              "near_arm.rotation": strike(-40, 50), "near_leg.rotation": strike(-6, 28), "far_leg.rotation": strike(8, -22), "head.rotation": strike(4, -8)}),
        "die": knocked_out(1)}, "idle")


def glare(name, white=WHITE):
    """Scowling eyes that look left."""
    return piece(name, [[ellipse(x, 0, 5.6, 6, white, line=1.6), circle(x - 1.8, 0.8, 2.8, PUPIL, None), gloss(x - 2.6, -0.3, 0.9, 0.9, 1)] for x in (-8, 8)], path("M-15 -9L-3 -4M3 -4L16 -9", None, PUPIL, 3.4))


def ear(d, colour, inner, at, turn=0):
    return group(path(d, colour, line=2.6), group(path(d, inner, None), at=(0, -1), scale=0.55), at=at, rotate=turn)


POINTED, ROUND = "M-10 4Q-9 -14 0 -23Q9 -14 10 4Z", disc(0, -4, 10)


def raider(name, fur, belly, head, weapon, tail=None, girth=19, outfit=None, limb=None, eyes_at=(-7, -24), size=1):
    limb = limb or dark(fur, 0.3)
    trunk = f"M{-girth * 0.7} -36Q0 -43 {girth * 0.7} -36Q{girth * 1.25} -14 {girth * 0.85} -1Q0 9 {-girth * 0.85} -1Q{-girth * 1.25} -14 {-girth * 0.7} -36Z"
    body = piece(f"{name}_body", mass(trunk, fur, ellipse(-5, -12, girth * 0.62, 17, belly, None), outfit))
    leg = piece(f"{name}_leg", path("M-6 -6H7V12Q8 19 2 19H-11Q-15 12 -6 10Z", limb, line=2.6))
    arm = piece(f"{name}_arm", stroke("M0 0V16", fur, 8, line=2.5), circle(0, 19, 6.4, limb, line=2.5))
    parts = [part("shadow", None, GROUND), part("figure", scale=(size, size)), part("tail", "body", tail and piece(f"{name}_tail", tail), (girth * 0.75, -6)),
             part("weapon", "far_arm", piece(f"{name}_weapon", weapon), (0, 19), rotation=-98), part("far_arm", "body", arm, (-girth * 0.7, -28), rotation=58),
             part("far_leg", "figure", leg, (-girth * 0.42, -20)), part("near_leg", "figure", leg, (girth * 0.5, -19)), part("body", "figure", body, (0, -19)),
             part("head", "body", piece(f"{name}_head", head), (-1, -32)), part("eyes", "head", GLARE, eyes_at), part("near_arm", "body", arm, (girth * 0.72, -27), rotation=-16)]
    save_rig(f"tower_{name}", parts, {
        "idle": clip(2, {"body.scaleY": (1, 1.045) * 2, "head.rotation": (3, -3), "tail.rotation": (-8, 10) * 2, "far_arm.rotation": (0, 12), "weapon.rotation": (0, -8), "eyes.scaleY": blink(1.2)}),
        "attack": clip(BLOW, {"figure.x": strike(12, -4, 4), "body.rotation": strike(12, -14), "far_arm.rotation": strike(70, -6, 20), "weapon.rotation": strike(-4, -20, 6),
                              "near_arm.rotation": strike(30, -50), "near_leg.rotation": strike(6, -24), "tail.rotation": strike(20, -24), "head.rotation": strike(-4, 8)}),
        "die": knocked_out(-1)}, "idle")


def rat(fur="#a99bb0", pink="#f7aab4"):
    head = [ear(disc(0, -6, 13), fur, pink, (-14, -38)), ear(disc(0, -6, 14), fur, pink, (17, -36)), rect(-25, -8, 9, 11, WHITE, 2, line=1.8),
            mass("M22 -18C22 -46 -16 -48 -22 -26Q-30 -20 -38 -14Q-30 -2 -4 0Q22 2 22 -18Z", fur), circle(-37, -15, 4.6, pink, line=2), path("M-22 -7Q-10 -4 -3 -10M-2 -15l14 -1M0 -11l12 4", None, INK, 1.6)]
    spoon = [stroke("M0 10V-26", WOOD, 3.5, line=2), ellipse(0, -36, 9, 12, light(WOOD), line=2.4), ellipse(0, -36, 4.5, 7, WOOD, None)]
    raider("rat", fur, "#e9e0ea", head, spoon, stroke("M0 0Q24 6 22 -14T34 -34", pink, 3.5), 16, rect(-30, -10, 60, 7, "#8a5526", line=1.8), pink, (-6, -26), 0.92)


def crow(fur="#55597e", beak="#ffb52e"):
    head = [path("M0 -40Q-2 -56 8 -58Q6 -50 10 -46Q14 -56 23 -53Q16 -46 16 -36Z", fur, line=2.5), mass(disc(0, -21, 23), fur, path("M-26 -34Q0 -44 26 -26V-50H-26Z", RED, line=2),
            [circle(x, y, 1.8, WHITE, None) for x, y in ((-6, -41), (6, -39), (15, -35))]), path("M21 -29L33 -33L30 -24L34 -17L22 -22Z", RED, line=2),
            path("M-12 -10L-34 -5Q-20 2 -8 -4Z", dark(beak, 0.15), line=2.2), mass("M-9 -17Q-30 -24 -44 -8Q-22 -10 -7 -7Z", beak, depth=2)]
    cob = [path("M0 12L-10 -12L0 -4L10 -12Z", "#5cb53a", "#2c5a17", 2), mass("M-7 -4Q-10 -44 0 -48Q10 -44 7 -4Z", GOLD, path("M-2.5 -4V-46M2.5 -4V-46" + "".join(f"M-9 {y}h18" for y in range(-40, -6, 7)), None, "#d9981a", 1.2), depth=2)]
    raider("crow", fur, "#7d83ab", head, cob, path("M-4 -6L26 -22L23 -12L33 -8L24 -2L29 6L-4 6Z", dark(fur, 0.1), line=2.5), 18, limb=beak, eyes_at=(-5, -24))


def fox(fur="#f58232"):
    head = [ear(POINTED, fur, "#6a3a22", (-13, -39), -14), ear(POINTED, fur, "#6a3a22", (14, -38), 18),
            mass("M21 -28C14 -48 -18 -48 -22 -24Q-30 -19 -40 -17Q-34 -2 -6 1Q14 2 30 -11L23 -15L29 -21Z", fur, path("M-44 -14Q-18 -10 -6 -15Q12 -20 32 -12V6H-44Z", CREAM, None),
                 path("M-26 -33Q0 -38 26 -29V-20Q4 -14 -6 -19Q-14 -15 -26 -20Z", "#4b3a5e", None)), ellipse(-39, -17, 4.6, 3.8, PUPIL, None), path("M-28 -8Q-12 -3 -3 -11M-13 -6l2 5l3 -6", WHITE, INK, 1.7)]
    sword = [mass("M-5 -8V-42L0 -52L5 -42V-8Z", "#e8b878", depth=2), stroke("M-10 -7H10M0 -6V10", "#8a5526", 3.5)]
    brush = mass("M-2 4Q34 10 38 -22Q40 -38 30 -50Q28 -38 18 -32Q6 -22 8 -10Z", fur, path("M14 -34l8 6l3 -6l6 7l4 -6l8 4V-56H14Z", CREAM, None))
    raider("fox", fur, CREAM, head, sword, brush, 17, path("M-20 -40H20V-30L-4 -20L-20 -30Z", "#5cb53a", line=2), "#6a3a22", (-7, -26))


def boar(fur="#a5704c", snout="#f2a595"):
    head = [path("M-10 -40L-8 -55L-1 -47L4 -59L9 -47L18 -54L17 -42L26 -43L20 -30Z", "#5e3a26", line=2.4), ear(POINTED, fur, snout, (-17, -33), -48), mass("M26 -18C28 -52 -26 -52 -26 -20Q-26 2 0 2T26 -18Z", fur),
            ear(POINTED, fur, snout, (19, -32), 52), path("M-8 -4Q4 -1 9 -9", None, INK, 1.8), path("M-27 -5Q-40 -8 -39 -23Q-33 -14 -25 -13Z", CREAM, line=2), ellipse(-18, -11, 13, 10, snout, line=2.5),
            [ellipse(x, -11, 2, 3.4, "#a04f48", None) for x in (-23, -14)], path("M-4 -2Q8 -6 6 -21Q1 -12 -5 -10Z", CREAM, line=2)]
    club = [mass("M-3.5 10L-11 -34Q-10 -50 1 -50T11 -34L3.5 10Z", "#b9783a", path("M-3 -40v10M3 -26v10", None, "#7a4520", 1.8), depth=3), path("M-10 -36l-7 -3l7 -4M10 -30l7 -2l-6 -5", CREAM, line=1.8)]
    raider("boar", fur, "#d3a37c", head, club, stroke("M2 0q14 2 13 -7q-6 -6 -6 1q3 7 12 0", fur, 2.4), 24, [rect(-34, -11, 68, 9, "#5e3a26", line=1.8), rect(-12, -13, 12, 13, GOLD, 2, line=1.8)], "#5e3a26", (-5, -28))


def wolf(fur="#8795ab", pale="#e4e9f0"):
    head = [ear(POINTED, fur, "#4e566c", (-11, -41), -8), ear(POINTED, fur, "#4e566c", (14, -39), 22), path("M-34 -9Q-30 4 -8 3L4 -8Z", "#b8403c", line=2.4),
            mass("M21 -30C14 -50 -16 -50 -21 -27L-42 -24Q-45 -10 -32 -9L-8 -8Q-4 -3 -10 2Q10 4 28 -6L22 -11L32 -17L24 -21L29 -28Z", fur, path("M-46 -16Q-16 -19 -2 -14Q14 -14 22 -2L0 8H-46Z", pale, None)),
            path("M-32 -9l3 6l3 -6M-21 -8.6l3 6l3 -6", WHITE, line=1.5), ellipse(-41, -23, 5.5, 4.5, PUPIL, None), gloss(-42, -24.5, 2, 1), path("M13 -24l5 9M12 -18l7 -3", None, "#56607a", 1.7)]
    bone = [[circle(x, -42, 7, CREAM, line=2.4) for x in (-5.5, 5.5)], stroke("M0 10V-34", CREAM, 6.5, line=2.2), ellipse(0, -39, 6, 5, CREAM, None)]
    tail = mass("M-2 4Q24 12 34 -6L30 -7Q40 -18 36 -36Q28 -24 20 -22L21 -26Q8 -18 6 -8Z", fur, circle(38, -34, 15, pale, None))
    vest = [path("M-30 -42H-13L-16 -4H-30ZM30 -42H2L7 -4H30Z", "#b8403c", line=2)]
    raider("wolf", fur, pale, head, bone, tail, 20, vest, eyes_at=(-6, -29))


def bear(fur="#8a5632", muzzle="#ecc794"):
    crown = group(path("M-13 0L-16 -16L-7 -9L0 -19L7 -9L16 -16L13 0Z", GOLD, line=2.3), circle(0, -5, 2.6, RED, None), at=(2, -41), rotate=8)
    head = [ear(ROUND, fur, muzzle, (-20, -35)), ear(ROUND, fur, muzzle, (22, -33)), mass("M28 -16C28 -54 -28 -54 -28 -18Q-26 3 0 3T28 -16Z", fur), crown, ellipse(-11, -9, 16, 11, muzzle, line=2.2),
            path("M-21 -16H-9Q-10 -9 -15 -9T-21 -16Z", PUPIL, None), path("M-21 -3Q-12 -8 -1 -4", None, INK, 1.9), path("M-7 -5l2 -6l3 7Z", WHITE, line=1.4)]
    mallet = [stroke("M0 12V-30", WOOD, 4.5, line=2.2), mass("M-17 -50H17Q21 -39 17 -28H-17Q-21 -39 -17 -50Z", "#b7bcc4", path("M-10 -52v26M10 -52v26", None, "#7f7d86", 3), depth=3)]
    raider("bear", fur, muzzle, head, mallet, circle(8, 0, 7, fur, line=2.5), 28, path("M-26 -40L-14 -42L34 -8L28 2Z", "#8a4fb0", line=2), eyes_at=(-7, -27), size=1.04)


GLARE = glare("eyes_glaring")
for draw in (hero, rat, crow, fox, boar, wolf, bear):
    draw()
save_rig("animators/tower_bounce", [part(".")], {
    "rest": {**clip(0.1), "loop": False},
    "bounce": {**clip(0.6, {"..scaleY": [[0, 1], [0.1, 0.78], [0.25, 1.1], [0.4, 0.96], [0.6, 1]], "..scaleX": [[0, 1], [0.1, 1.18], [0.25, 0.94], [0.4, 1.03], [0.6, 1]]}), "loop": False}},
    "rest", [{"to": "bounce", "when": "nhun", "is": 1}, {"to": "rest", "when": "nhun", "is": 0}])
