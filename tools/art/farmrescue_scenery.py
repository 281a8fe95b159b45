#!/usr/bin/env python3
"""Draws what stands on the meadow behind the farm-rescue lane. All of it is seen from the side, with its foot on the pivot."""
import math

from crops import cabbage, corn, wheat
from emblems import box, cord, solid
from garden import blade, bloom, save_fitted, tuft, tulip
from kit import CREAM, GOLD, LEAF_INK, RED, SOIL, WOOD, circle, dark, group, light, path, rect, rod, shadow
from title import barn, sunflower, window
from wilds import shrub

TILE, TEAL, STONE, HAY = "#ee7f3f", "#3fa7a0", "#c9c2b4", "#f3c64e"


def cottage():
    def shuttered(x):
        shutters = [rect(x + side, -100, 14, 46, TEAL, 2, line=2.2) for side in (-37, 23)]
        flowers = [bloom(x + dx, -55, 9, colour) for dx, colour in ((-18, "#ff9ec0"), (-6, GOLD), (6, RED), (18, "#ff9ec0"))]
        return [shutters, rect(x - 23, -100, 46, 46, CREAM, 3, line=2.5), window(x - 18, -95, 36), flowers, rect(x - 27, -52, 54, 12, WOOD, 3, line=2.5)]

    siding = path("".join(f"M-140 {y}H140" for y in range(-116, -20, 18)), None, "#e6cb94", 2)
    footing = [rect(x, -20, 35, 20, light(STONE, 0.25 * (x % 2)), 5, line=2.2) for x in range(-140, 140, 35)]
    tiles = "".join(f"M{x + 13 * (row % 2)} {-206 + 22 * row}q13 16 26 0" for row in range(4) for x in range(-182, 170, 26))
    smoke = [circle(x, y, r, "#ffffff", None, opacity=0.7) for x, y, r in ((80, -274, 9), (90, -294, 12), (107, -316, 15))]
    return [shadow(8, 2, 175, 16), smoke, solid(box(60, -250, 34, 60, 2), "#c8684a", line=3), rect(55, -260, 44, 13, STONE, 3),
            solid(box(-138, -132, 276, 130, 2), CREAM, siding, rect(-140, -132, 280, 22, "#e6cb94", ink=None), line=3, shade="#e6cb94"), footing,
            solid("M-162 -122L-112 -222H112L162 -122Z", TILE, path(tiles, None, dark(TILE, 0.28), 2.2), line=3), cord("M-114 -222H114", dark(TILE, 0.1), 8, line=3),
            path("M-30 -140V-176L0 -202L30 -176V-140Z", CREAM), cord("M-39 -171L0 -205L39 -171", dark(TILE, 0.1), 7, line=2.5), rect(-15, -176, 30, 30, CREAM, 2, line=2.2), window(-11, -172, 22),
            solid("M-26 -6V-76a26 26 0 0 1 52 0V-6Z", TEAL, path("M-9 -104V-6M9 -104V-6", None, dark(TEAL), 2), line=3), circle(16, -48, 4, GOLD, line=1.8),
            rect(-36, -9, 72, 12, STONE, 4, line=2.5), shuttered(-84), shuttered(84), [group(shrub(), at=(x, 6), scale=0.62) for x in (-142, 142)]]


def haystack():
    straws = "".join(f"M{x} {y}l{x / 9:.0f} 15" for x, y in ((-14, -84), (12, -80), (-32, -56), (-4, -58), (28, -54), (-44, -26), (-18, -28), (10, -30), (40, -26)))
    fork = group(rod([(0, -8), (0, -84)], WOOD, 4, line=2), cord("M-9 -112V-94Q0 -80 9 -94V-112M0 -86V-114", "#c3ccd4", 2.5, line=1.8), at=(74, 8), rotate=-17)
    return [shadow(5, 1, 72, 10), rod([(0, -90), (0, -120)], WOOD, 5, line=2.5),
            solid("M-62 0Q-66 -70 -14 -100Q0 -108 14 -100Q66 -70 62 0l-14 -5l-10 7l-14 -6l-12 7l-14 -7l-12 7l-12 -7l-12 6l-12 -7Z", HAY, path(straws, None, dark(HAY, 0.3), 2.2), line=3, depth=9),
            fork, tuft(-60, 4)]


def bed(plant, count, pitch):
    """Two staggered rows of `plant(i)` on a ridge of earth."""
    half = count * pitch / 2 + 14

    def row(plants, y):
        return [group(plant(i + plants), at=((i - (plants - 1) / 2) * pitch, y), rotate=5 * math.sin(i * 2.3 + y), scale=1 + 0.07 * math.sin(i * 4.1)) for i in range(plants)]

    ridge = solid(f"M{-half} 2Q{6 - half} -20 {30 - half} -20H{half - 30}Q{half - 6} -20 {half} 2Q0 10 {-half} 2Z", SOIL, line=2.5, depth=4)
    return [shadow(4, 4, half + 6, 9), ridge, row(count - 1, -15), row(count, -5), tuft(-half, 5, 0.9), tuft(half, 5, 0.8)]


def tulips(i):
    return [rod([(0, 0), (0, -36)], "#86d545", 2.4, LEAF_INK, 1.4), blade(0, 0, -13, 28, 5, "#4aa868"), blade(0, 0, 13, 28, 5, "#6cc274"),
            tulip(0, -36, 1.15, ("#f4432c", GOLD, "#b56be8")[i % 3])]


def sunflowers(i):
    size = (0.42, 0.5, 0.36)[i % 3]
    return sunflower(0, -220 * size, size)


def main():
    drawings = {"cottage": cottage(), "barn": barn(), "haystack": haystack(), "wheat": bed(lambda _: wheat(3), 7, 24), "corn": bed(lambda _: corn(3), 6, 42),
                "cabbages": bed(lambda _: cabbage(3), 4, 44), "tulips": bed(tulips, 6, 28), "sunflowers": bed(sunflowers, 3, 42)}
    for name, drawing in drawings.items():
        save_fitted(f"farmrescue/{name}", drawing)


if __name__ == "__main__":
    main()
