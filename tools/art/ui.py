#!/usr/bin/env python3
"""Draws the widgets under ui/: frames, buttons, bars and switches. All have their pivot at the centre."""
from emblems import BLUE_INK, cord, disc, gleam, outline, polar, solid
from kit import (CREAM, GOLD, INK, LEAF_INK, RED, SKY, WHITE, WOOD, circle, dark, gradient, group, light, path, rect, save,
                 tag)

CARD, CARD_EDGE, WOOD_EDGE = "#f4e2b8", "#e2c78e", "#a8642c"
BUTTONS = {  # top, bottom, lip, outline
    "green": ("#9be04a", "#5cb52c", "#3d8a1e", LEAF_INK), "blue": ("#7fd6ff", "#36a2e6", "#2279b8", BLUE_INK),
    "gold": ("#ffe268", "#ffb22a", "#d27f12", "#7a4510"), "red": ("#f98268", "#dc4634", "#a82d22", "#6e1f16"),
    "grey": ("#d6d2c8", "#aaa59a", "#837d72", "#57514a")}


def widget(name, width, height, *parts, slices=None, density=None):
    """Saves parts drawn from the top left corner. A single number slices all four sides alike."""
    save(f"ui/{name}", (-width / 2, -height / 2, width, height), group(*parts, at=(-width / 2, -height / 2)),
         slices=(slices,) * 4 if isinstance(slices, int) else slices, density=density)


def inset(width, height, by, fill, radius, ink=None, line=3, **more):
    return rect(by, by, width - 2 * by, height - 2 * by, fill, radius, ink, line, **more)


def frames():
    nails = [[circle(x, y, 3.2, "#ffe2a0", "#8a4f22", 1.5)] for x in (17, 143) for y in (17, 143)]
    widget("panel", 160, 160, inset(160, 160, 3, WOOD, 30, INK, 5), inset(160, 160, 7, None, 26, "#e0a862", 2.5),
           inset(160, 160, 16, "#f3e0b4", 22, WOOD_EDGE), rect(17.5, 22, 125, 120.5, CREAM, 20, None), nails, slices=44)
    tail = [path("M44 22H4L16 47L4 72H56V56Z", dark(RED, 0.18), line=4), path("M32 60L56 72V56Z", dark(RED, 0.55))]
    widget("ribbon", 260, 76, gradient("g", "#f06a50", "#d94432"), tail, group(tail, at=(260, 0), scale=(-1, 1)),
           rect(30, 3, 200, 58, "url(#g)", 14, line=4), gleam("M46 12H214", 4, 0.3),
           path("M44 54H216", None, dark(RED, 0.3), 3, opacity=0.5), slices=(64, 0, 64, 0))
    widget("card", 72, 72, inset(72, 72, 1, CARD_EDGE, 17), rect(1, 1, 70, 66, CARD, 17, None), slices=22)
    widget("card_selected", 72, 72, inset(72, 72, 3, "#fff3b8", 16, "#e8921a", 5), inset(72, 72, 7, None, 12, GOLD), slices=22)
    widget("card_dark", 72, 72, inset(72, 72, 1, "#b9925c", 17), rect(1, 5, 70, 66, "#d6b57e", 17, None), slices=22)
    widget("card_locked", 72, 72, inset(72, 72, 1, "#3a2414", 17, opacity=0.5), slices=22)
    widget("card_done", 72, 72, inset(72, 72, 2.5, "#dff3b4", 16, "#79bd3c", 4), slices=22)
    widget("bubble", 96, 96, inset(96, 96, 2, CREAM, 26, INK, 4), inset(96, 96, 6, None, 22, "#fffdf4"), slices=30)
    # The top 8 units of the tail cover the bubble's outline.
    widget("bubble_tail", 48, 32, path("M6 0H42V6L24 28L6 6Z", CREAM, None), path("M3 6Q8 6 11 11L24 29L37 11Q40 6 45 6", None, line=4))
    widget("paper", 120, 140, path("M7 9H117V118L98 138H7Z", INK, None, opacity=0.2), path("M3 4H114V114L94 134H3Z", "#fffdf2", "#b08a54"),
           path("M114 114H98Q94 114 94 118V134Z", CARD_EDGE, "#b08a54"), slices=(14, 14, 30, 30))
    widget("pin", 28, 28, circle(16, 16, 10, INK, None, opacity=0.25), solid(disc(13, 13, 10), RED, line=2.5, depth=3), circle(10, 9, 2.5, WHITE, None))
    widget("board", 96, 96, inset(96, 96, 2, "#9a5f2c", 16, "#7a4520"), rect(4, 9, 88, 83, "#c08a4e", 14, None), slices=24)


def bars():
    widget("pill", 96, 44, inset(96, 44, 2, CARD, 20), rect(3, 7, 90, 35, CREAM, 17.5, None), inset(96, 44, 2, None, 20, INK, 3.5), slices=(22, 21, 22, 21))
    widget("pill_dark", 96, 44, inset(96, 44, 1, "#4a2a12", 21, opacity=0.82), slices=(22, 21, 22, 21))
    widget("bar_back", 64, 32, inset(64, 32, 2, "#7a5030", 14, INK), path("M16 7H48", None, INK, 5, opacity=0.5), slices=(16, 15, 16, 15))
    for suffix, colour in (("", "#f4f4f4"), ("_blue", SKY), ("_green", "#7fd040"), ("_gold", GOLD), ("_red", "#f0654c")):
        widget(f"bar_fill{suffix}", 64, 24, gradient("g", light(colour, 0.2), colour, dark(colour, 0.12)),
               inset(64, 24, 0, "url(#g)", 12), gleam("M11 6.5H53", 4, 0.45), slices=(12, 11, 12, 11))
    knob = [solid(disc(0, 0, 20), CREAM, shade=CARD_EDGE, line=3.5), gleam("M-12 -4Q-10 -11 -3 -13", 3, 1)]
    widget("slider_knob", 48, 48, group(knob, circle(0, 0, 7, WOOD, WOOD_EDGE, 2), at=(24, 24)))
    for name, colour, x, mark in (("on", "#6cc235", 76, "M22 29L29 36L42 21"), ("off", "#b3a58e", 28, "M65 21L79 35M79 21L65 35")):
        widget(f"switch_{name}", 104, 56, inset(104, 56, 3, dark(colour), 25), rect(5, 10, 94, 43, colour, 21, None),
               inset(104, 56, 3, None, 25, INK, 4), gleam(mark, 5, 0.85), group(knob, at=(x, 28)))
    widget("dot_on", 24, 24, solid(disc(12, 12, 9), "#8fd640", ink=LEAF_INK, line=3, depth=3))
    widget("dot_off", 24, 24, circle(12, 12, 7, CARD_EDGE, WOOD_EDGE, 2.5))


def buttons():
    for name, (top, bottom, lip, ink) in BUTTONS.items():
        widget(f"button_{name}", 120, 68, gradient("g", top, bottom), rect(2, 8, 116, 58, lip, 21, ink, 4),
               rect(2, 2, 116, 56, "url(#g)", 21, ink, 4), gleam("M20 12H100", 6, 0.38), slices=(26, 24, 26, 31))
    widget("button_round", 80, 80, solid(disc(40, 40, 37), WOOD, depth=6), circle(40, 39, 28, None, "#e0a862", 2.5), gleam("M13 29Q18 16 31 11", 3, 0.45))
    widget("button_square", 108, 108, inset(108, 108, 3, WOOD, 26, INK, 5), inset(108, 108, 7, None, 22, "#e0a862", 2),
           inset(108, 108, 12, CREAM, 17, WOOD_EDGE), slices=32)
    for name, face, rim in (("tab", "#d9a765", WOOD_EDGE), ("tab_selected", CREAM, WOOD)):
        widget(name, 96, 72, path("M2 70V24Q2 2 24 2H72Q94 2 94 24V70Z", rim, line=4),
               path("M9 68V25Q9 9 25 9H71Q87 9 87 25V68Z", face, None), gleam("M24 15H72", 4, 0.35), slices=(28, 28, 28, 10))
    widget("badge", 40, 40, circle(20, 20, 18, WHITE, INK, 2.5), solid(disc(20, 20, 14), RED, ink=None, depth=3))
    widget("close", 68, 68, solid(disc(34, 34, 31), "#ee5c46", depth=6), gleam("M11 27Q15 14 27 10", 3, 0.5),
           cord("M23 22L45 44M45 22L23 44", WHITE, 8, dark(RED, 0.45), 2))


def overlays():
    widget("white", 16, 16, rect(0, 0, 16, 16, WHITE, ink=None), slices=4)
    widget("ring", 96, 96, circle(48, 48, 40, None, WHITE, 13))
    stops = [tag("stop", offset=at, stop_color="#fff3b0", stop_opacity=alpha) for at, alpha in ((0, 1), (0.45, 0.6), (1, 0))]
    fade = tag("radialGradient", "".join(stops), id="g", cx=0, cy=0, r=250, gradientUnits="userSpaceOnUse")
    rays = "".join(outline([(0, 0), polar(252, a - 7), polar(252, a + 7)]) for a in range(0, 360, 30))
    widget("rays", 512, 512, group(fade, circle(0, 0, 250, "url(#g)", None, opacity=0.45), path(rays, "url(#g)", None), at=(256, 256)), density=0.75)


for draw in (frames, bars, buttons, overlays):
    draw()
