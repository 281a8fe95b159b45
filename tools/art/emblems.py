"""Shapes that the widgets, particles, title pictures and scenery share: stars, coins, clovers, leafy crowns."""
import math
import zlib

from kit import GOLD, INK, LEAF, LEAF_INK, SKY, WHITE, circle, dark, ellipse, group, num, path, polygon, tag

BLUE_INK = "#175a8a"
HEART = "M0 38C-20 22 -40 8 -40 -13C-40 -38 -10 -42 0 -20C10 -42 40 -38 40 -13C40 8 20 22 0 38Z"
OAK = ("#3f9230", LEAF, "#8fd655")


def polar(radius, degrees):
    """The point `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def outline(points):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"


def clipped(d, *parts):
    name = f"clip{zlib.crc32(d.encode()):x}"
    return tag("clipPath", tag("path", d=d), id=name) + group(*parts, clip_path=f"url(#{name})")


def solid(d, colour, *details, ink=INK, line=4, depth=5, shade=None):
    """An outlined shape with a crescent of shade at its lower right; `details` are clipped to it."""
    lit = group(path(d, colour, None), at=(-depth * 0.6, -depth))
    return [path(d, shade or dark(colour), None), clipped(d, lit, *details), path(d, None, ink, line)]


def disc(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z"


def box(x, y, w, h, r):
    arc = f"a{r} {r} 0 0 1"
    return (f"M{x + r} {y}h{w - 2 * r}{arc} {r} {r}v{h - 2 * r}{arc} {-r} {r}"
            f"h{2 * r - w}{arc} {-r} {-r}v{2 * r - h}{arc} {r} {-r}Z")


def gleam(d, width=4, opacity=0.7):
    return path(d, None, WHITE, width, opacity=opacity)


def cord(d, colour, width, ink=INK, line=4):
    """An outlined stroke along a path."""
    return [path(d, None, ink, width + 2 * line), path(d, None, colour, width)]


def star_points(outer, inner, tips=5):
    return [polar(inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)]


def star(face=SKY, rim="#2f9be0", ink=BLUE_INK):
    return group(polygon(star_points(44, 27), rim, ink, 5), polygon(star_points(33, 20), face, None),
                 gleam("M-22 -7L-10 -11L-3 -22"), at=(0, 3))


def twinkle(x, y, r, colour=WHITE):
    k = num(r * 0.14)
    return group(path(f"M0 {-r}Q{k} -{k} {r} 0Q{k} {k} 0 {r}Q-{k} {k} {-r} 0Q-{k} -{k} 0 {-r}Z", colour, None), at=(x, y))


def coin():
    return [ellipse(0, 3, 39, 39, "#d98a14", line=4), ellipse(0, -2, 39, 38, GOLD, line=4),
            ellipse(0, -2, 27, 26, "#ffb92e", "#e09a1a"),
            [circle(x, y, 8, "#fff0a0", None) for x, y in ((0, -11), (-9, 1), (9, 1))],
            path("M0 2L2 15", None, "#fff0a0", 4), gleam("M-29 -14Q-24 -28 -10 -33", 4, 0.8)]


def diamond():
    gem = "M-24 -32H24L42 -10L0 38L-42 -10Z"
    facets = (("M-24 -32L-14 -10H-42Z", "#a5ecff"), ("M0 -32L14 -10H-14Z", "#e2f9ff"),
              ("M14 -10H42L0 38Z", "#1e8fd0"), ("M-14 -10H14L0 38Z", "#6fd8fa"))
    return [path(gem, "#3fc1f0", None), [path(d, c, None) for d, c in facets], path(gem, None, BLUE_INK, 4), twinkle(-19, -21, 9)]


def heart():
    return [solid(HEART, "#f2566b", depth=7), gleam("M-30 -14Q-29 -25 -19 -25", 5)]


def padlock():
    return [cord("M-18 -4V-18A18 18 0 0 1 18 -18V-4", "#cfd6da", 8), solid(box(-31, -8, 62, 49, 11), GOLD, shade="#e09a1a"),
            path("M-4 16A7.5 7.5 0 1 1 4 16L6 28H-6Z", INK, None), gleam("M-23 14V4Q-23 0 -18 0")]


def clover():
    """A four-leaf clover about 170 across."""
    leaf = "M0 0C-22 -18 -40 -34 -38 -56C-36 -82 -8 -84 0 -66C8 -84 36 -82 38 -56C40 -34 22 -18 0 0Z"
    blade = [path(leaf, LEAF, None), clipped(leaf, tag("path", d="M0 0V-90H-50V0Z", fill="#7fd048"),
                                             group(path(leaf, "#b9ec7a", None, opacity=0.55), scale=0.55)),
             path("M0 -6V-50", None, "#3f9230", 3), path(leaf, None, LEAF_INK, 5)]
    return [cord("M0 0Q0 56 24 84", LEAF, 9, LEAF_INK, 5), [group(blade, rotate=a) for a in (135, 225, 45, -45)],
            gleam("M-64 -22Q-72 -34 -62 -42", 5), circle(0, 0, 7, GOLD, LEAF_INK, 4)]


def crown(balls, tones=OAK, ink=LEAF_INK):
    """Foliage made of (x, y, radius) balls with one outline, lit from the upper left."""
    shade, body, shine = tones
    return [[circle(x, y, r, shade, ink, 6) for x, y, r in balls], [circle(x, y, r, shade, None) for x, y, r in balls],
            [ellipse(x - r * 0.1, y - r * 0.18, r * 0.83, r * 0.79, body, None) for x, y, r in balls],
            [ellipse(x - r * 0.3, y - r * 0.44, r * 0.4, r * 0.28, shine, None)
             for x, y, r in balls if x <= sum(ball[0] for ball in balls) / len(balls) + 6]]


def daisy(x, y, r, petal=WHITE, eye=GOLD, ink=None, line=3, petals=5):
    spots = [polar(r * 0.62, i * 360 / petals) for i in range(petals)]
    size = r * (0.44 if petals < 7 else 0.32)
    return group([circle(a, b, size, petal, ink, line * 2) for a, b in spots if ink],
                 [circle(a, b, size, petal, None) for a, b in spots], circle(0, 0, r * 0.34, eye, None), at=(x, y))
