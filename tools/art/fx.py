#!/usr/bin/env python3
"""Draws the particles under fx/. The white ones are meant to be tinted."""
from emblems import BLUE_INK, clipped, coin, cord, diamond, disc, gleam, heart, solid, star, twinkle
from kit import GOLD, LEAF_INK, SKY, WHITE, circle, group, path, save, tag


def particle(name, size, *parts):
    save(f"fx/{name}", (-size / 2, -size / 2, size, size), *parts)


def glow(radius, colour):
    stops = [tag("stop", offset=at, stop_color=colour, stop_opacity=alpha) for at, alpha in ((0, 1), (0.35, 0.6), (0.7, 0.16), (1, 0))]
    return [tag("radialGradient", "".join(stops), id="g"), circle(0, 0, radius, "url(#g)", None)]


def cloud(balls, colour, shade):
    shape = "".join(disc(*ball) for ball in balls)
    return [path(shape, shade, None), clipped(shape, group(path(shape, colour, None), at=(-3, -5)))]


particle("sparkle", 48, glow(20, "#fff3a0"), twinkle(0, 0, 23, "#fff6c0"), twinkle(0, 0, 14))
particle("glow", 128, glow(63, WHITE))
particle("ring", 128, circle(0, 0, 56, None, WHITE, 13, opacity=0.3), circle(0, 0, 58, None, WHITE, 6))
particle("puff", 72, cloud([(-17, 5, 16), (17, 6, 16), (0, 13, 17), (-6, -12, 18), (13, -9, 15)], WHITE, "#dde6ea"))
particle("smoke", 64, cloud([(-12, 6, 17), (12, 7, 16), (1, -9, 19)], "#eeeae4", "#c6c0ba"))
particle("dust", 56, cloud([(-14, 5, 11), (14, 6, 11), (0, -2, 16)], "#f1dfb4", "#d6b97e"))
particle("leaf", 36, solid("M-13 12C-17 -8 0 -15 15 -14C16 2 6 16 -13 12Z", "#7fd040", ink=LEAF_INK, line=2, depth=3), path("M-15 15L6 -6", None, LEAF_INK, 2))
particle("chip", 28, solid("M-11 -2L6 -10L11 -1L3 3L-6 10Z", "#e6b06a", line=2, depth=3))
particle("pebble", 28, solid("M-10 2L-5 -8L6 -9L11 2L2 9Z", "#c3c9cb", line=2, depth=4))
particle("drop", 36, solid("M0 -15C5 -6 10 -1 10 5A10 10 0 0 1 -10 5C-10 -1 -5 -6 0 -15Z", SKY, ink=BLUE_INK, line=2, depth=3), gleam("M-5 5Q-5 1 -3 -2", 2.5))
particle("confetti", 24, path("M-9 -7Q0 -3 8 -8L10 5Q0 10 -8 6Z", WHITE, None))
FLAME = "M2 -29C4 -14 20 -8 20 9A20 20 0 0 1 -20 9C-20 0 -15 -4 -13 -12L-8 -6C-8 -16 -4 -24 2 -29Z"
particle("flame", 64, path(FLAME, "#f5702a", None), group(path(FLAME, GOLD, None), at=(0, 9), scale=0.66), group(path(FLAME, "#fff6c8", None), at=(0, 17), scale=0.33))
particle("zzz", 64, [group(cord("M-9 -9H9L-9 9H9", WHITE, 5, BLUE_INK, 2.5), at=at, rotate=-10, scale=scale)
                     for at, scale in (((-21, 21), 0.55), ((-6, 6), 0.75), ((15, -14), 1))])
for name, picture in dict(star=star(GOLD, "#f5a81e", "#7a4510"), exp=star(), heart=heart(), coin=coin(), diamond=diamond()).items():
    particle(name, 48, group(picture, scale=0.5))
