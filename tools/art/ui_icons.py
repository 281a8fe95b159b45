#!/usr/bin/env python3
"""Draws the 96 by 96 interface icons under ui/icons/."""
from emblems import (BLUE_INK, box, coin, cord, crown, daisy, diamond, disc, gleam, heart, outline, padlock, polar, solid, star,
                     star_points, twinkle)
from kit import (CREAM, GOLD, INK, LEAF, LEAF_INK, RED, SKY, SOIL, WHITE, WOOD, circle, dark, ellipse, group, light, path,
                 polygon, rect, save)

GREEN, STEEL, AMBER, SLATE, BARK, SKIN = "#7fd040", "#cfd6da", "#e09a1a", "#6b8cab", "#a8642c", "#ffd9b0"


def icon(name, *parts, view=(-48, -48, 96, 96)):
    save(f"ui/icons/{name}", view, *parts)


def pale(d, *details, **more):
    return solid(d, CREAM, *details, shade="#e6cb94", depth=4, **more)


def golden(d, *details, **more):
    return solid(d, GOLD, *details, shade=AMBER, **more)


def glyph(d, colour, ink, width=15):
    return [cord(d, dark(colour, 0.15), width, ink), group(path(d, None, colour, width - 5), at=(-1, -2))]


def money():
    icon("coin", coin())
    icon("diamond", diamond())
    icon("star", star())
    icon("star_gold", star(GOLD, "#f5a81e", "#7a4510"))
    icon("star_empty", star("#d6bd8c", "#bfa06a", "#8a6a3c"))
    icon("heart", heart())

    def stack(x, y, count):
        return [group(path("M-18 0V8A18 8 0 0 0 18 8V0Z", AMBER), ellipse(0, 0, 18, 8, GOLD), ellipse(0, 0, 10, 4, "#ffb92e", None),
                      at=(x, y - 9 * i)) for i in range(count)]
    icon("coin_pile", stack(0, 4, 5), stack(-26, 18, 3), stack(26, 16, 4), group(coin(), at=(-2, 23), scale=0.54), twinkle(-30, -24, 10))
    icon("coin_sack", solid("M-13 -18C-46 4 -46 40 -8 40C34 40 34 4 5 -18L16 -36Q4 -32 -4 -40Q-12 -32 -24 -36Z", "#dcae6a"),
         cord("M-15 -17H7", RED, 5, line=3), group(coin(), at=(-6, 14), scale=0.42), stack(26, 28, 3), twinkle(32, -18, 10))
    icon("diamond_pile", group(diamond(), at=(0, -12), scale=0.72), group(diamond(), at=(-22, 18), rotate=-18, scale=0.56),
         group(diamond(), at=(22, 19), rotate=16, scale=0.56), twinkle(36, -32, 9))
    icon("gift", solid(box(-32, -6, 64, 47, 6), RED, rect(-7, -10, 14, 60, GOLD, ink=None)),
         [group(golden("M0 -20C-8 -48 -34 -42 -27 -27Q-22 -18 0 -20Z", depth=3), scale=(s, 1)) for s in (1, -1)],
         solid(box(-38, -20, 76, 20, 5), "#f2705a", rect(-8, -24, 16, 30, GOLD, ink=None), depth=3), circle(0, -22, 6, GOLD))
    icon("trophy", cord("M-22 -28H-37Q-39 -2 -16 2M22 -28H37Q39 -2 16 2", GOLD, 5, line=3), golden("M-6 8H6L10 30H-10Z"),
         golden("M-26 -39H26C28 -6 16 14 0 14C-16 14 -28 -6 -26 -39Z", depth=7), solid(box(-23, 28, 46, 14, 4), BARK, depth=3),
         group(polygon(star_points(12, 6), "#fff6c8", None), at=(0, -15)), gleam("M-18 -31Q-18 -18 -15 -10"))


def controls():
    teeth = [polar(r, a + d) for a in range(0, 360, 45) for r, d in ((30, -15), (41, -9), (41, 9), (30, 15))]
    icon("gear", pale(outline(teeth)), circle(0, 0, 12, WOOD, line=4))
    icon("check", glyph("M-30 2L-10 24L31 -24", GREEN, LEAF_INK, 17))
    icon("cross", glyph("M-25 -25L25 25M25 -25L-25 25", "#f0604a", "#6e1f16", 17))
    icon("plus", glyph("M-28 0H28M0 -28V28", GREEN, LEAF_INK, 19))
    icon("minus", glyph("M-28 0H28", "#f0604a", "#6e1f16", 19))
    for name, (x, y) in dict(up=(0, -1), right=(1, 0), left=(-1, 0)).items():
        shape = ((40, 0), (2, 36), (2, 16), (-36, 16), (-36, -16), (2, -16), (2, -36))
        icon(f"arrow_{name}", golden(outline([(a * x - b * y, a * y + b * x) for a, b in shape]), line=5))
    turn = "M37 12A39 39 0 1 1 22 -32L31 -41L39 -4L2 -12L10 -20A23 23 0 1 0 22 7Z"
    icon("replay", group(pale(turn), scale=(-1, 1)))
    half = solid("M-39 -4A39 39 0 0 1 24 -30L33 -38L38 -5L5 -10L13 -19A24 24 0 0 0 -24 -4Z", SKY, ink=BLUE_INK, depth=3)
    icon("rotate", half, group(half, rotate=180))
    arm = ((-7, -7), (-7, -24), (-17, -24), (0, -43), (17, -24), (7, -24))
    icon("move", pale(outline([(a * c - b * s, a * s + b * c) for c, s in ((1, 0), (0, 1), (-1, 0), (0, -1)) for a, b in arm])))
    icon("lock", padlock())
    icon("trash", solid("M-27 -18H27L22 36Q21 41 16 41H-16Q-21 41 -22 36Z", STEEL), path("M-12 -4L-10 29M0 -4V29M12 -4L10 29", None, "#858e94", 4),
         cord("M-10 -28V-37H10V-28", STEEL, 3, line=3), solid(box(-34, -29, 68, 13, 6), "#e4e9eb", depth=3))
    icon("exit", solid(box(-36, -40, 48, 80, 5), "#6e4420"), solid("M-36 -39L-6 -30V44L-36 39Z", WOOD), circle(-13, 8, 3, GOLD, line=2),
         solid("M2 -8H22V-21L44 1L22 23V10H2Z", "#f0604a", depth=3))
    icon("share", cord("M22 -26L-24 0L22 26", CREAM, 6), [solid(disc(x, y, 14), SKY) for x, y in ((22, -26), (-24, 0), (22, 26))])


def notices():
    icon("clock", [solid(disc(x, -29, 12), GOLD, depth=3) for x in (-24, 24)], cord("M-20 30L-27 40M20 30L27 40", STEEL, 4, line=3),
         solid(disc(0, 3, 36), RED), circle(0, 3, 27, CREAM), group([circle(*polar(21, a), 2, WOOD, None) for a in range(0, 360, 90)], at=(0, 3)),
         path("M0 -13V3L12 10", None, line=5))
    icon("video", solid(box(-38, -16, 76, 54, 8), "#7b62d6"), path("M-9 -3L16 11L-9 25Z", WHITE, WHITE, 4),
         group(solid(box(0, -16, 76, 16, 4), CREAM, [path(f"M{x} 0l8 -16h11l-8 16Z", "#4a3c82", None) for x in (6, 30, 54)], depth=2), at=(-39, -16), rotate=-10))
    icon("info", solid(disc(0, 0, 39), "#4cb4f0", ink=BLUE_INK, depth=6), circle(0, -19, 7, WHITE, None), gleam("M0 -2V22", 12, 1), gleam("M-29 -10Q-25 -24 -14 -29", 4, 0.5))
    icon("warning", golden("M-7 -36Q0 -45 7 -36L41 26Q45 37 33 37H-33Q-45 37 -41 26Z"), path("M0 -17V9", None, line=9), circle(0, 24, 5, INK, None))
    icon("bulb", path("M-43 -14H-37M43 -14H37M-35 -40L-30 -35M35 -40L30 -35", None, "#f5a81e", 5), solid(box(-12, 18, 24, 24, 8), STEEL, path("M-12 31H12"), depth=3),
         solid("M-13 22C-13 8 -28 4 -28 -14A28 28 0 0 1 28 -14C28 4 13 8 13 22Z", "#ffe66a", shade="#f7bc2c"),
         path("M-4 20L-9 -6L0 0L9 -6L4 20", None, AMBER), gleam("M-19 -15Q-18 -29 -6 -33"))
    icon("loading", [circle(*polar(31, i * 45), 5 + i * 0.85, light(LEAF, 0.8 - i * 0.11), LEAF_INK) for i in range(8)])
    icon("hourglass", solid("M-22 -32H22Q22 -10 6 0Q22 10 22 32H-22Q-22 10 -6 0Q-22 -10 -22 -32Z", "#dff4ff", path("M-20 -16H20L2 0V16L24 32H-24L-2 16V0Z", GOLD, None)),
         [solid(box(-30, y, 60, 11, 5), WOOD, depth=3) for y in (-41, 30)])


def settings():
    icon("sound", pale("M-39 -14H-22L3 -35V35L-22 14H-39Z"), cord("M17 -12Q25 0 17 12M28 -26Q46 0 28 26", SKY, 5, line=3))
    icon("music", solid("M-18 -28L36 -41V20C36 38 4 38 4 22C4 12 16 8 26 11V-18L-8 -10V28C-8 46 -40 46 -40 30C-40 20 -28 16 -18 19Z", "#f58ab0"), gleam("M-10 -22L26 -31", 3, 0.6))
    icon("vibrate", group(solid(box(-20, -38, 40, 76, 8), SLATE), rect(-13, -29, 26, 51, "#bfeaff", 3, line=2), circle(0, 30, 3, CREAM, None), rotate=8),
         cord("M-33 -20L-40 -10L-33 0L-40 10M33 -10L40 0L33 10L40 20", GOLD, 4, line=2.5))
    icon("quality", solid(box(-41, -32, 82, 68, 8), WOOD), solid(box(-32, -23, 64, 50, 3), "#aee4ff", circle(-15, -9, 7, GOLD, None),
         path("M-34 28V16Q-18 2 -4 14Q14 -14 34 8V28Z", LEAF, LEAF_INK), depth=0, line=3), path("M32 -45Q34 -33 45 -31Q34 -29 32 -17Q30 -29 19 -31Q30 -33 32 -45Z", "#fff3a0"))
    land = "M-40 -22Q-22 -40 -6 -30Q2 -20 -10 -14Q-20 -8 -10 0Q4 4 -2 18L-12 34Q-22 20 -22 6Q-36 0 -40 -22ZM16 -34Q8 -20 18 -16Q8 -4 18 4Q24 8 22 24Q50 0 34 -30Z"
    icon("language", solid(disc(0, 0, 40), SKY, path(land, GREEN, LEAF_INK, 2.5), ink=BLUE_INK, depth=7), gleam("M-30 -12Q-26 -26 -13 -31"))
    icon("camera", solid("M-34 -22H-18L-12 -33H12L18 -22H34Q42 -22 42 -14V26Q42 34 34 34H-34Q-42 34 -42 26V-14Q-42 -22 -34 -22Z", SLATE, rect(-44, -6, 88, 24, CREAM, ink=None)),
         circle(0, 6, 21, STEEL, line=4), circle(0, 6, 13, "#2f9be0"), circle(-4, 1, 4, WHITE, None), circle(31, -13, 4, GOLD, None))


def barn():
    return [solid("M-34 39V-6L-22 -27L0 -37L22 -27L34 -6V39Z", RED), cord("M-39 -1L-24 -28L0 -39L24 -28L39 -1", SLATE, 6, line=3),
            rect(-18, 5, 36, 32, dark(RED, 0.15), ink=CREAM, line=4), path("M-18 5L18 37M18 5L-18 37", None, CREAM, 4), circle(0, -14, 7, "#aee4ff", CREAM)]


def places():
    awning = [path(f"M{x * 0.8} -36h{16.8 * 0.8}L{x + 16.8} -10a8.4 9 0 0 1 -16.8 0Z", CREAM if i % 2 else RED) for i, x in enumerate((-42, -25.2, -8.4, 8.4, 25.2))]
    icon("shop", rect(-32, -16, 64, 40, "#8a5528", line=4), cord("M-32 -10V20M32 -10V20", WOOD, 4, line=3),
         [circle(x, 12, 8, c) for x, c in ((-17, "#f0604a"), (0, GOLD), (17, GREEN))], solid(box(-39, 15, 78, 25, 4), WOOD, path("M-39 28H39", None, BARK, 2)), awning)
    icon("home", rect(17, -36, 12, 24, "#c9705a", line=4), pale("M-30 -4L0 -30L30 -4V39H-30Z"), cord("M-38 0L0 -34L38 0", RED, 9),
         path("M-19 39V18A9 9 0 0 1 -1 18V39Z", BARK), rect(7, 10, 15, 15, SKY, 2), circle(0, -8, 5, SKY))
    icon("barn", barn())
    icon("silo", solid("M-24 -14H24V35Q0 46 -24 35Z", "#e9eff2", path("M-24 2Q0 12 24 2M-24 18Q0 28 24 18", None, "#9aa5ab", 2), depth=8),
         solid("M-28 -14C-28 -50 28 -50 28 -14Q0 -3 -28 -14Z", RED), gleam("M-18 -20Q-15 -31 -6 -34"), path("M-8 40V28A8 8 0 0 1 8 28V40Z", BARK))
    icon("anchor", cord("M0 -20V36M-16 -10H16M-31 12Q-26 36 0 36Q26 36 31 12", "#7fb4dc", 8, BLUE_INK),
         [group(path("M-41 20L-34 1L-20 15Z", "#7fb4dc", BLUE_INK, 4), scale=(s, 1)) for s in (1, -1)], cord(disc(0, -31, 9), "#7fb4dc", 5, BLUE_INK, 3.5), gleam("M-1 -2V26", 2.5))
    icon("truck", [solid(box(x, y, 21, 20, 3), c, depth=3, line=3) for x, y, c in ((-38, -20, WOOD), (-18, -27, GOLD))],
         solid("M-43 -4H3V-28H23L33 -8Q44 -6 44 4V22H-43Z", "#3fa9dc"), path("M10 -21H19L25 -7H10Z", "#e3f6ff"), circle(39, 5, 3.5, GOLD, None),
         [[circle(x, 23, 12, "#5c5048", line=4), circle(x, 23, 5, CREAM, None)] for x in (-23, 23)])
    icon("ship", cord("M0 16V-41", WOOD, 3, line=2.5), pale("M5 -38Q34 -20 35 7H5Z", line=3), solid("M-5 -28Q-26 -14 -31 7H-5Z", RED, line=3, depth=3),
         solid("M-41 13H41Q36 32 24 37H-24Q-36 32 -41 13Z", WOOD), cord("M-40 38q10 -8 20 0t20 0t20 0t20 0", SKY, 5, BLUE_INK, 2.5))
    icon("crate", solid(box(-36, -32, 72, 68, 5), WOOD, path("M-36 -9H36M-36 13H36", None, BARK, 2)), cord("M-26 26L26 -22", "#e6b06a", 8, line=2.5), cord("M-30 -26H30V30H-30Z", "#e6b06a", 7, line=3))


def hand(pressed):
    """A pointing hand whose fingertip is the pivot."""
    glove = ("M-8 9A8 8 0 0 1 8 9V30C12 22 23 25 23 34C28 27 38 31 38 39C44 34 52 38 52 47C52 62 48 70 43 78H6"
             "C-4 68 -16 60 -23 49C-27 40 -16 35 -8 47Z")
    body = [solid(glove, "#fffdf6", path("M8 30V43M23 34V46M38 39V49", None, line=3), shade="#e3d6c0"), solid(box(1, 74, 47, 14, 5), SKY, depth=3)]
    ripples = [circle(0, 0, r, None, WHITE, w, opacity=0.85) for r, w in ((12, 4), (21, 3))]
    return [ripples if pressed else "", group(body, rotate=-18, scale=(0.97, 0.86) if pressed else None)]


def tools():
    icon("sickle", cord("M-30 36L-14 13", WOOD, 11), solid("M-17 8C-34 -34 18 -62 43 -16C22 -36 -14 -28 -6 12Z", "#e9eff2", shade="#9aa5ab", depth=3),
         cord("M-21 9L-8 17", GOLD, 4, line=3), gleam("M-13 -18Q-6 -32 8 -34", 3, 1))
    weave = path("M-40 12H40M-40 26H40M-20 0L-15 42M0 0V42M20 0L15 42", None, BARK, 2.5)
    icon("basket", cord("M-29 0C-30 -52 30 -52 29 0", WOOD, 6, line=3.5), ellipse(0, -4, 33, 9, "#8a5528"),
         solid("M-37 0H37L30 32Q28 40 20 40H-20Q-28 40 -30 32Z", "#e6b06a", weave), cord("M-37 0H37", WOOD, 7, line=3.5),
         solid("M-24 -5H8L-6 20Z", RED, [circle(x, y, 2.5, WHITE, None) for x, y in ((-12, 1), (-2, 1), (-6, 9))], line=3, depth=0))
    icon("hand", hand(False), view=(-26, -26, 104, 116))
    icon("hand_press", hand(True), view=(-26, -26, 104, 116))


def wheat_ear(angle):
    grains = [ellipse(0, 0, 5, 9, GOLD, line=2.5, transform=f"translate({s * 6} {y}) rotate({s * 30})") for y in (-58, -46, -34) for s in (-1, 1)]
    return group(cord("M0 0V-50", "#e9b23a", 3, line=2.5), ellipse(0, -69, 5, 9, GOLD, line=2.5), grains, at=(0, 38), rotate=angle)


def tabs():
    icon("tab_farms", barn())
    icon("tab_factories", [circle(x, y, r, WHITE, "#9aa5ab", 2.5) for x, y, r in ((34, -38, 7), (24, -33, 6))], solid("M16 -24H32L35 10H14Z", "#c9705a"),
         solid("M-40 39V-2L-16 -18V-2L8 -18V2H40V39Z", "#f3c878"), [rect(x, 10, 13, 13, SKY, 2) for x in (-31, -11)], path("M13 39V22A8 8 0 0 1 29 22V39Z", BARK))
    cow = [[group(golden("M-14 -26Q-28 -28 -26 -42Q-18 -34 -8 -34Z", depth=2, line=3), pale("M-22 -20Q-40 -28 -45 -14Q-36 -2 -22 -8Z", line=3), scale=(s, 1)) for s in (1, -1)],
           solid("M-27 12C-32 -50 32 -50 27 12Z", WHITE, circle(20, -22, 17, "#8a5f44", None), shade="#e3d6c0"), solid(box(-31, 4, 62, 37, 18), "#f9b4b0"),
           [[circle(x, -9, 4, "#3a2414", None), ellipse(x, 21, 3.5, 5, "#b0605c", None)] for x in (-12, 12)]]
    icon("tab_animals", cow)
    icon("tab_plants", solid("M-32 40Q-26 20 0 20Q26 20 32 40Z", SOIL), cord("M0 24Q-2 4 4 -10", LEAF, 5, LEAF_INK, 3),
         solid("M-1 4C-30 10 -42 -8 -41 -24C-18 -28 -2 -16 -1 4Z", GREEN, ink=LEAF_INK), solid("M3 -8C0 -32 18 -44 41 -39C42 -16 28 -2 3 -8Z", GREEN, ink=LEAF_INK),
         path("M-3 2L-26 -14M5 -10L26 -28", None, "#3f9230"))
    icon("tab_decorations", cord("M-40 -4H40M-40 20H40", WOOD, 7, line=3), [pale(f"M{x - 9} 38V-22L{x} -36L{x + 9} -22V38Z", line=3.5) for x in (-27, 0, 27)],
         daisy(22, 26, 17, "#f58ab0", ink=INK, line=2.5), daisy(-20, 31, 12, GOLD, RED, INK, 2.5))
    icon("tab_food", solid("M-41 6H41L33 30Q32 34 26 34H-26Q-32 34 -33 30Z", SLATE), solid("M-38 4C-34 -28 34 -28 38 4Z", "#f0b04e"),
         cord("M-39 6q6.5 6 13 0t13 0t13 0t13 0t13 0t13 0", "#f7cb7a", 6, line=3), path("M-14 -12L-18 -5M0 -13V-5M14 -12L18 -5", None, "#b3302a", 4),
         path("M-9 -28q-5 -6 0 -13M9 -28q-5 -6 0 -13", None, "#d9bd8c", 4))
    icon("tab_garment", solid("M-14 -35Q0 -22 14 -35L30 -29L44 -6L29 3L24 -5V37H-24V-5L-29 3L-44 -6L-30 -29Z", SKY, path("M-24 8H24M-24 21H24", None, WHITE, 6)), cord("M-14 -34Q0 -16 14 -34", WHITE, 3, line=2.5))
    icon("tab_foodpet", path("M-26 -20Q0 -58 26 -20Z", GOLD, line=4), [circle(x, y, 2, AMBER, None) for x, y in ((-8, -28), (2, -33), (10, -27))],
         solid("M-27 -14C-42 14 -40 40 -24 40H24C40 40 42 14 27 -14Z", "#dcae6a"), solid(box(-33, -23, 66, 14, 7), "#ecc88c", depth=3),
         path("M-7 7Q-8 -4 -2 1Q2 -6 5 1Q12 -2 8 8Z", RED, line=2), path("M-11 13L-21 18L-11 22Z", GOLD, line=2),
         circle(1, 18, 14, WHITE, line=2.5), circle(-4, 15, 2.5, INK, None))
    icon("tab_material", group(solid(box(-42, -11, 84, 22, 3), "#e6b06a", path("M-32 -3H-6M8 3H32", None, BARK, 2)), at=(0, 6), rotate=36),
         group(cord("M0 -20V42", BARK, 9), solid("M-25 -38H10Q26 -36 29 -18Q18 -24 10 -18H-25Z", STEEL), rotate=36))
    icon("tab_crops", wheat_ear(-27), wheat_ear(27), wheat_ear(0), cord("M-7 24H7", RED, 6, line=2.5))
    icon("tab_flower", cord("M0 0V41", LEAF, 5, LEAF_INK, 3), [group(solid("M2 38Q8 18 32 20Q28 40 2 38Z", GREEN, ink=LEAF_INK, line=3, depth=3), scale=(s, 1)) for s in (1, -1)],
         daisy(0, -12, 29, "#f58ab0", ink=INK, petals=6), circle(0, -12, 10, GOLD))
    icon("tab_oldtree", solid("M-13 42Q-5 30 -7 8H7Q5 30 13 42Z", BARK, depth=3, line=3), crown([(-21, -2, 19), (21, -2, 19), (0, 0, 20), (-13, -22, 19), (13, -22, 19)]),
         [circle(x, y, 6, RED, line=2.5) for x, y in ((-21, 2), (2, -22), (20, 0))])
    icon("tab_pet", solid("M2 -18V-30H28V-18L38 -4V34Q38 39 33 39H-3Q-8 39 -8 34V-4Z", WHITE, rect(-10, 6, 50, 16, SKY, ink=None), shade="#d6e2ea"), rect(-1, -39, 32, 11, RED, 4, line=4),
         solid("M-19 -10C-2 -10 12 41 -19 41C-50 41 -36 -10 -19 -10Z", "#fbe3c0"), gleam("M-29 14Q-27 4 -22 0"))


for draw in (money, controls, notices, settings, places, tools, tabs):
    draw()
