#!/usr/bin/env python3
"""Draws and rigs the grandparents, facing right. Clips: "idle", "vaytay" (a wave) and, for him, "go" (a walk)."""
from garden import berry, blink, bloom, clip, gloss, part, save_fitted, scallop, stroke
from kit import CREAM, GOLD, INK, RED, WHITE, WOOD, circle, dark, ellipse, group, light, path, rect, save_rig, shadow

SKIN, HAIR, BLUSH, DENIM, STRAW, DRESS = "#ffd5ae", "#eeeef4", "#ff8f8f", "#4a86c9", "#f3cd62", "#9a6bd0"


def piece(name, *drawing):
    save_fitted(f"farm/people/{name}", *drawing)
    return f"farm/people/{name}"


def arm(name, sleeve):
    return piece(name, stroke("M0 10V24", SKIN, 6, line=2.4), ellipse(-4, 25, 3, 2.4, SKIN, line=2), circle(0, 27, 5.2, SKIN, line=2.4),
                 path("M-6 0Q-6 -6 0 -6T6 0V15H-6Z", sleeve, line=2.5), rect(-6.5, 13, 13, 4.5, CREAM, 2, line=2))


def face():
    return [ellipse(1, -19, 22, 20, SKIN), ellipse(-7, -11, 4.5, 3, BLUSH, None, opacity=0.6), ellipse(18, -12, 3, 2.6, BLUSH, None, opacity=0.6)]


GROUND = piece("shadow", shadow(2, 0, 27, 8))
EYES = piece("eyes", [[ellipse(x, 0, 2.4, 3.2, "#2a1a0e", None), gloss(x - 0.7, -1.1, 0.9, 1, 1)] for x in (-7.5, 7.5)])
BREATH = {"body.scaleY": (1, 1.025), "head.rotation": (-2, 2)}
CLIPS = {
    "idle": clip(3, BREATH, {"near_arm.rotation": (0, 4), "far_arm.rotation": (0, -4), "eyes.scaleY": blink(1.9)}),
    "vaytay": clip(0.9, {"near_arm.rotation": (105, 138) * 2, "near_arm.scaleY": 1.1, "head.rotation": (4, 8), "body.rotation": (1, 3)})}


def granma():
    body = piece("granma_body", path("M-14 -56Q0 -62 14 -56Q19 -42 17 -34Q27 -18 26 -2Q0 8 -26 -2Q-26 -20 -17 -34Q-19 -44 -14 -56Z", DRESS),
                 [circle(x, y, 1.7, light(DRESS, 0.7), None) for x, y in ((-19, -7), (-13, -15), (-17, -23), (-11, -4), (-10, -44), (22, -6))],
                 path("M-3 -48H12L13 -34Q21 -20 19 -8Q6 -2 -7 -7Q-9 -22 -4 -34Z", CREAM, line=2.2), path("M-16 -34Q0 -30 17 -34", None, CREAM, 3.5),
                 path("M0 -23H12V-17Q6 -10 0 -17Z", "#ffb3b0", line=1.6), path("M-12 -57Q-6 -44 4 -53Q12 -45 15 -57Z", WHITE, line=2))
    head = piece("granma_head", circle(-9, -44, 11, HAIR), path("M-15 -47Q-9 -52 -3 -47", None, "#b9b9c9", 1.6), face(),
                 path("M-19 -9C-32 -34 -8 -45 6 -41C20 -41 26 -30 23 -22Q14 -25 9 -33Q0 -24 -12 -24Q-12 -14 -19 -9Z", HAIR, line=2.6),
                 path("M-17 -28Q-10 -36 0 -36", None, "#b9b9c9", 1.6), bloom(-19, -37, 7, "#ff8fb8"),
                 [circle(x, -18, 6.3, "#ffffff55", "#a8690f", 1.7) for x in (-0.5, 14.5)], path("M-7 -19L-13 -21", None, "#a8690f", 1.7),
                 path("M2 -8Q8 -7 13 -9Q11 -2 7 -3T2 -8Z", "#c9504a", line=1.5), circle(-17, -7, 2.2, GOLD, line=1.2))
    basket = piece("granma_basket", stroke("M-11 12Q0 -12 11 12", WOOD, 2.2, line=1.5), berry(-4, 10, 5.5, RED, 1.6), berry(5, 10, 5.5, "#ffa01e", 1.6),
                   path("M-14 12H14Q13 26 0 26T-14 12Z", "#e0a95c", line=2.2), path("M-11 18H11M-5 13V24M5 13V24", None, dark(WOOD), 1.4))
    save_rig("granma", [
        part("shadow", None, GROUND), part("shoes", None, piece("granma_shoes", [ellipse(x, -4, 9, 5, "#b8402f", line=2.5) for x in (11, -7)])),
        part("far_arm", "body", arm("granma_arm", light(DRESS, 0.12)), (14, -50), rotation=-32), part("body", None, body, (0, -10)),
        part("basket", "far_arm", basket, (0, 26), rotation=32), part("head", "body", head, (1, -55), scale=(1.12, 1.12)), part("eyes", "head", EYES, (7, -18)),
        part("near_arm", "body", "farm/people/granma_arm", (-15, -50), rotation=16)], CLIPS, "idle")


def granpa():
    leg = piece("granpa_leg", rect(-7, -6, 14, 29, DENIM, 4, line=2.6), path("M-7 23H6Q15 24 14 31H-7Z", "#8a5526", line=2.5), rect(-8, 18, 16, 5.5, light(DENIM, 0.45), 2, line=2))
    body = piece("granpa_body", path("M-14 -40Q0 -46 14 -40Q24 -22 20 -10H-19Q-22 -26 -14 -40Z", RED),
                 path("M-16 -32H16M-18 -24H19M-11 -40V-18M3 -42V-30", None, dark(RED, 0.25), 1.6),
                 path("M-20 -17Q-8 -16 -7 -30H13Q14 -18 21 -18Q24 4 0 4T-20 -17Z", DENIM, line=2.6), stroke("M-5 -29L-8 -41M11 -29V-41", DENIM, 3, line=1.5),
                 [circle(x, -27, 2.2, GOLD, line=1.2) for x in (-4, 10.5)], path("M-2 -20H10V-14Q4 -8 -2 -14Z", light(DENIM), line=1.6))
    head = piece("granpa_head", path(scallop(-17, -21, 5, 8, 5), HAIR, line=2.2), face(), ellipse(-18, -15, 4, 5, SKIN, line=2.2),
                 path("M-13 -12Q-4 -5 7 -8Q17 -6 22 -13Q25 2 15 5Q9 13 2 7Q-13 6 -13 -12Z", HAIR, line=2.4), path("M3 -3Q8 4 13 -3Z", "#c9504a", line=1.4),
                 path("M8 -11Q-2 -12 -4 -4Q4 -2 8 -7Q13 -2 20 -5Q18 -12 8 -11Z", WHITE, line=1.8), ellipse(8.5, -13, 4.6, 3.8, "#ffb391", line=1.8),
                 group(ellipse(0, 0, 33, 8, STRAW), path("M-18 -2Q-18 -21 0 -21T18 -2Q0 4 -18 -2Z", light(STRAW, 0.15)),
                       path("M-17.5 -8Q0 -3 17.5 -8L18 -2Q0 4 -18 -2Z", RED, line=2), path("M-9 -14l4 -2M1 -15h5M-27 1l4 2M23 3l4 -2", None, "#b9822e", 1.5),
                       at=(0, -34), rotate=-7))
    hang = arm("granpa_arm", RED)
    walk = clip(1.2, {"near_leg.rotation": (26, -26), "far_leg.rotation": (-26, 26), "near_leg.y": (-1, -5, -1, 0), "far_leg.y": (-1, 0, -1, -5),
                      "near_arm.rotation": (-34, 14), "far_arm.rotation": (26, -16), "body.y": (1, -2) * 2, "body.rotation": 3, "head.rotation": (1, -2) * 2})
    save_rig("granpa", [
        part("shadow", None, GROUND), part("far_arm", "body", hang, (15, -35), rotation=-20), part("far_leg", None, leg, (8, -33)),
        part("near_leg", None, leg, (-8, -31)), part("body", None, body, (0, -31)), part("head", "body", head, (1, -42), scale=(1.1, 1.1)),
        part("eyes", "head", EYES, (7.5, -20)), part("near_arm", "body", hang, (-16, -35), rotation=14)], {**CLIPS, "go": walk}, "idle")


granma()
granpa()
