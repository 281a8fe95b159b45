#!/usr/bin/env python3
"""Draws the nine factories as rigs (pieces in farm/factories/) and their shop pictures."""
import math

from construction import (BRICK, GLASS, HOLLOW, IRON, PLASTER, ROUND, Rig, STEEL, STONE, STRAW, TIMBER, WATER, arch, at, awning,
                          ball, band, boards, box, cast, chimney, churn, cloud, crate, deck, dome, door, drum, drum_outline,
                          faint, flat, floor, gleam, hip_roof, hoop, house, left, masonry, planks, porthole, post, right, rounded,
                          sack, shop_picture, spoked, sprite, staves, stones, window, yard)
from kit import (CREAM, GOLD, INK, LEAF, LEAF_INK, RED, SHADOW, WHITE, WOOD, circle, dark, ellipse, group, iso, light, path,
                 polygon, polyline, rect, rod)

COPPER, BLUE, GREEN, ORANGE, CRUST, PLUM, PINK = "#e08a48", "#4a9be0", "#4fae4a", "#ff9a2e", "#e39a3f", "#9a6cc8", "#f27ba5"


def begin(rig, ground, *body):
    rig.add("ground", ground, parent=None)
    rig.add("body", body, scaleY=rig.swing(1, 1.022, 3), scaleX=rig.swing(1, 0.992, 3))


def fire(rig, place, size=1):
    flame = [
        path("M-15 0Q-24 -14 -13 -27Q-11 -18 -6 -18Q-9 -32 3 -42Q3 -28 10 -22Q14 -24 15 -30Q25 -12 14 0Q0 7 -15 0Z", "#ff7a2a",
             "#c8402f", 2),
        path("M-7 0Q-12 -9 -1 -22Q1 -13 7 -11Q11 -4 6 0Q0 3 -7 0Z", GOLD, None)
    ]
    rig.add("fire", group(flame, scale=size), place, hidden=True, alpha=[[0, 1]], scaleY=rig.swing(0.8, 1.1, 6),
            rotation=rig.swing(-5, 5, 4))


def logs():
    return [[
        rod([(x, y), (x + 24, y - 14)], TIMBER, 11, line=2),
        circle(x, y, 7, "#f0cf94", line=2),
        circle(x, y, 2.5, None, TIMBER, 1.5)
    ] for x, y in ((-15, -14), (-2, -6), (-8, -22))]


def loaf():
    return [
        path("M-54 6C-60 -34 60 -34 54 6C52 26 -52 26 -54 6Z", CRUST),
        path("M-51 9Q0 24 51 7C46 24 -46 24 -51 9Z", dark(CRUST, 0.18), None),
        [path(f"M{u} -17q11 6 11 20q-13 -5 -11 -20Z", "#fff0c4", dark(CRUST), 1.5) for u in (-30, -7, 16)],
        gleam("M-46 0Q-45 -9 -38 -13", 4)
    ]


def cog(r, colour):
    teeth = [(reach * math.cos(a), reach * math.sin(a)) for i in range(8)
             for a, reach in (((i + share) * math.pi / 4, r * out)
                              for share, out in ((0, 0.76), (0.14, 1), (0.46, 1), (0.6, 0.76)))]
    return [
        polygon(teeth, colour, line=2.5),
        circle(0, 0, r * 0.48, dark(colour, 0.15), line=1.5),
        circle(0, 0, r * 0.2, IRON, line=2)
    ]


def bakery(rig):
    details = [left(1.0, 2.3, 0, door(36, 62)), right(1.9, 1.3, 34, window(70, 40)), left(1.0, 2.05, 104, porthole())]
    rings = [hoop(r, z, width=1.5, opacity=0.35) for r, z in ((58, 14), (52, 28), (41, 42))]
    joints = faint(
        "M-40 24v-14M40 24v-14M18 31v-14M30 14l-2 -15M50 3l-4 -17M4 19v-17M16 1l-3 -19M-24 15l2 -16M-14 1l3 -19M34 -5l-7 -19M-36 -6l7 -18",
        0.35)
    mouth = group(path(arch(60, 56), "#eadfc8"), faint("M-30 -18h9M30 -18h-9M-25 -43l8 6M25 -43l-8 6M0 -56v10", 0.6),
                  path(arch(42, 46), HOLLOW, line=2), rect(-34, 0, 68, 8, STONE, 3, line=2.5),
                  transform="matrix(0.95 0.3 0 1 -20 -4)")
    begin(
        rig, [yard(3, 3, paved=True), cast(1.0, 1.3, 1.75, 1.5)],
        house(1.0, 1.3, 1.75, 1.5, 104, 62, PLASTER, "#e8733a",
              texture=lambda w, h, c: stones(w, 17, STONE), trim=TIMBER, details=details),
        awning(right, 1.85, 1.3, 86, 0.85, RED, 0.3, 14, 5), [post(x, 2.05, 34, TIMBER, 172) for x in (2.05, 1.35)],
        at(2.5, 0.6, 0, logs()), at(2.2, 0.3, 0, sack(CREAM, WHITE)),
        at(
            0.95, 0.72, 0, masonry(60, 32), group(dome(60, 64, BRICK), rings, joints, at=(0, -32)), mouth,
            group(masonry(14, 32, BRICK), group(drum(17, 7, STONE), ellipse(0, -7, 10, 5.5, HOLLOW, None), at=(0, -32)),
                  at=(12, -84))), crate(0.25, 2.2, 0, 0.5, 20, fruit=CRUST))
    rig.add("sign", group(loaf(), rotate=-24, scale=1.15), iso(1.7, 2.05, 216), rotation=rig.swing(-5, 5, 2),
            y=rig.swing(0, -4, 3))
    fire(rig, (-5, -70), 0.9)
    rig.smoke((27, -192))


def food_processor(rig):
    shading, fill = rounded(GOLD)
    heap = [
        path("M-58 0Q-26 -14 0 -40Q26 -14 58 0Q0 52 -58 0Z", "#f5b83a", line=2),
        [
            ellipse(x, y, 4, 2.5, "#fff0a8", None)
            for x, y in ((-30, 0), (-12, -14), (4, -24), (10, -4), (30, 2), (-8, 10), (18, 14), (20, -12), (-24, 12))
        ]
    ]
    hopper = [
        drum(22, 22, IRON),
        group(shading, path("M-72 -62L-22 0Q0 16 22 0L72 -62Z", fill), faint("M-36 -28L-12 6M36 -28L12 6M0 -20V8"), at=(0, -18)),
        group(
            drum(
                72, 22, GOLD, details=[
                    circle(x, y, 2.5, dark(GOLD, 0.5), None) for x, y in ((-60, 11), (-34, 25), (0, 30), (34, 25), (60, 11))
                ]), ellipse(0, -22, 63, 35, dark(GOLD, 0.45), line=2), group(heap, at=(0, -15)), at=(0, -92))
    ]
    chute = [
        polygon([iso(1.0, 1.98, 74), iso(1.0, 1.52, 74),
                 iso(0.52, 1.52, 52), iso(0.52, 1.98, 52)], STEEL),
        polygon([iso(1.0, 1.52, 82), iso(0.52, 1.52, 60),
                 iso(0.52, 1.52, 48), iso(1.0, 1.52, 62)], dark(STEEL))
    ]
    begin(
        rig, [yard(3, 3), cast(0.9, 0.8, 1.7, 1.8)], box(0.9, 0.8, 1.7, 1.8, 17, STONE, texture=stones),
        box(1.0, 0.9, 1.5, 1.6, 84, GREEN, 17, planks), left(1.0, 1.75, 70, path(arch(36, 26), HOLLOW)),
        deck(0.92, 0.82, 1.66, 1.76, 9, z=101),
        at(1.75, 1.7, 112,
           [rod([(side * 74, 0), (side * 62, -90), (side * 67, -50), (side * 16, -6)], TIMBER, 6) for side in (-1, 1)]),
        at(1.75, 1.7, 112, hopper), at(0.45, 2.5, 0, sack(grain="#9bd653")), at(0.42, 1.72, 0, sack(), scale=1.1), chute,
        at(2.55, 0.42, 0, sack(grain=ORANGE)), at(0.5, 0.6, 0, sack(grain=PINK)))
    rig.flip_book("cogs", [[
        right(0.58, 0, 14, group(cog(25, GOLD), rotate=10 - 11.25 * i)),
        right(-0.12, 0, 0, group(cog(36, RED), rotate=11.25 * i))
    ] for i in range(4)], iso(1.62, 0.86, 52), 8)
    rig.stream("grain",
               sprite("farm/factories/grain", [circle(x, y, 3.5, GOLD, line=1.2) for x, y in ((-5, -2), (4, -4), (0, 4))]),
               iso(0.98, 1.75, 78), [0, -8, -16, -24, -30, -33, -34], [0, 9, 19, 29, 39, 50, 60], phases=range(6))
    rig.smoke(iso(1.75, 1.7, 262), "dust", 0.7)


def popcorn(size=1):
    return group(cloud([(-6, 2, 7), (6, 2, 7), (0, -6, 8)], "#fffbea", "#a8742c", 1.6), circle(1, 2, 3.5, "#ffd96a", None),
                 scale=size)


def popcorn_pot(rig):

    def rim(r, z, i):
        return r * math.cos(math.pi * i / 9), r * ROUND * math.sin(math.pi * i / 9) - z

    stripes = [
        polygon([rim(62, 0, i), rim(62, 0, i + 1), rim(86, 104, i + 1),
                 rim(86, 104, i)], dark(RED, 0.2 - i * 0.025), None) for i in range(0, 9, 2)
    ]
    handles = [
        path(f"M{side * 78} -84c{side * 38} -10 {side * 34} 44 {side * -8} 40", ink=ink, line=line) for side in (-1, 1)
        for ink, line in ((INK, 13), (GOLD, 7))
    ]
    heap = [
        group(popcorn(1.45), at=(u * 23, -104 + v + (0 if v < 10 else -u * u * 3.2)), rotate=u * 50 + v)
        for v, count in ((-46, 3), (-30, 5), (-13, 6), (5, 7), (24, 6), (36, 3))
        for u in (i - (count - 1) / 2 for i in range(count))
    ]
    kettle = [
        handles,
        drum(62, 104, CREAM, 86, "#e8b84a", [stripes, path(drum_outline(62, 104, 86))]),
        band(88, 96, 11, GOLD), heap,
        circle(0, -12, 23, GOLD),
        group(popcorn(1.1), at=(0, -11))
    ]
    tub = [
        path("M-12 0L-17 -30H17L12 0Q0 6 -12 0Z", WHITE, line=2.5),
        path("M-8 0L-11 -28M0 1V-28M8 0L11 -28", ink=RED, line=4),
        [group(popcorn(0.8), at=p) for p in ((0, -42), (-9, -33), (9, -33))]
    ]
    begin(
        rig, [yard(3, 3, paved=True), flat(1.65, 1.5, 0, circle(0, 0, 84, SHADOW, None, opacity=0.25))],
        at(1.6, 1.6, 0, masonry(90, 48, BRICK), group(drum(94, 9, IRON), at=(0, -46)),
           group(path(arch(52, 42), HOLLOW), transform="matrix(0.95 0.25 0 1 -30 48)")), at(1.6, 1.6, 60, kettle),
        crate(0.2, 2.15, 0, 0.5, 22, fruit=GOLD), box(1.45, 0.15, 1.1, 0.42, 30, BLUE, texture=planks, top=CREAM),
        [at(x, 0.36, 30, tub) for x in (2.28, 1.7)])
    lid = [dome(62, 40, RED), band(63, -3, 7, GOLD), circle(0, -43, 10, GOLD)]
    rig.add("lid", group(lid, rotate=16, scale=0.9), (16, -332), y=rig.swing(0, -20, 4), rotation=rig.swing(4, -8, 2))
    kernel = sprite("farm/factories/popcorn", popcorn())
    for name, side, phases in (("pop_left", -1, (0, 2, 4)), ("pop_right", 1, (1, 3, 5))):
        rig.stream(name, kernel, (side * 30, -305), [side * 15 * i for i in range(7)], [0, -44, -68, -72, -56, -20, 36],
                   phases=phases)
    fire(rig, (-30, -75), 0.85)


def dairy(rig):

    def patches(width, height, colour):
        return [
            path(f"M{u} {v}c-8 -16 14 -22 20 -12c18 -4 18 18 4 19c-4 12 -26 8 -24 -7Z", "#4d4340", None)
            for u, v in ((-6, -14), (70, -66), (88, -8), (8, -68))
        ]

    shading, fill = rounded("#f6fbff")
    bottle = [
        shading,
        path("M-52 0V-140C-52 -176 -27 -180 -27 -222H27C27 -180 52 -176 52 -140V0A52 30 0 0 1 -52 0Z", fill),
        band(52, 70, 52, BLUE),
        path("M-4 -88C14 -66 10 -52 -4 -52C-18 -52 -20 -66 -4 -88Z", WHITE, line=2),
        gleam("M-40 -124V-140Q-38 -158 -26 -172", 6),
        group(drum(31, 10, "#f6fbff"), at=(0, -218))
    ]
    details = [left(0.7, 1.95, 0, door(38, 58, BLUE)), left(0.7, 1.95, 90, porthole(13)), right(1.2, 1.2, 30, window())]
    cheese = [
        drum(22, 16, GOLD),
        [ellipse(x, y, 3.5, 3, "#e0a020", None) for x, y in ((-11, 1), (4, 6), (14, -1), (-4, -19), (8, -14))]
    ]
    begin(rig, [yard(3, 3, paved=True), cast(0.7, 1.2, 1.5, 1.5)],
          house(0.7, 1.2, 1.5, 1.5, 84, 60, "#fffdf5", BLUE, texture=patches, details=details),
          at(2.25, 0.78, 0, masonry(58, 32), group(bottle, at=(0, -32))), rod([(62, -150), (36, -138), (36, -112)], STEEL, 7),
          at(0.32, 2.55, 0, churn(BLUE)), at(0.32, 1.25, 0, cheese, group(cheese, at=(2, -16), scale=0.8)))
    rig.add("cap", drum(33, 13, RED), iso(2.25, 0.78, 258), y=rig.swing(0, -9, 3), rotation=rig.swing(-4, 4, 2))
    rig.add("dasher", [rod([(0, 0), (0, -52)], "#f0cf94", 4, line=2),
                       rod([(-10, -52), (10, -52)], "#f0cf94", 4, line=2)], iso(0.9, 0.5, 26), y=rig.swing(0, -16, 4))
    rig.add("tub", drum(25, 42, WOOD, 19, WHITE, [hoop(24, 8, IRON, 4), hoop(21, 28, IRON, 4)]), iso(0.9, 0.5),
            scaleY=rig.swing(0.96, 1.03, 4))
    rig.smoke(iso(2.25, 0.78, 285), "steam", 0.75)


def cane(lean, height=78):
    return group([
        path(f"M0 {-height}q{side * 8} -24 {side * 26} -14q{side * -14} 0 {side * -26} 14Z", LEAF, LEAF_INK, 2)
        for side in (-1, 1)
    ], rod([(0, 0), (0, -height)], "#b9d957", 5, LEAF_INK, 2),
                 path("".join(f"M-3 {-v}h6" for v in range(14, height, 16)), ink=LEAF_INK, line=2), rotate=lean)


def sugar_mill(rig):

    def timbered(width, height, colour):
        return path(f"M3 0V-70M{width - 3:.0f} 0V-70M0 -62H{width:.0f}M3 -3L28 -62M{width - 3:.0f} -3l-25 -59", ink=TIMBER,
                    line=7)

    def wheel(turn):
        spots = [(62 * math.cos(a), 62 * math.sin(a)) for a in (math.pi * (i + turn * 2) / 8 for i in range(16))]
        dx, dy = iso(0, 0.3)
        paddles = [
            polygon([(u * 0.866 * k + dx * back, (v - u / 2) * k + dy * back)
                     for k, back in ((0.85, 0), (1.14, 0), (1.14, 1), (0.85, 1))], "#e0ab66", line=2)
            for u, v in sorted(spots, key=lambda spot: -spot[0] * 0.5 + -spot[1] * 0.5)
        ]
        return [
            right(0, 0.3, 0, circle(0, 0, 58, None, INK, 14), circle(0, 0, 58, None, TIMBER, 9)), paddles,
            right(0, 0, 0, spoked(58, turn, WOOD, 8, 10))
        ]

    details = [left(1.0, 1.9, 84, window(30, 36)), left(1.0, 1.9, 142, porthole(11))]
    cubes = [
        box(x, y, 0.24, 0.24, 18, WHITE, z) for x, y, z in ((0.42, 0.55, 0), (0.2, 0.82, 0), (0.14, 0.52, 0), (0.26, 0.64, 18))
    ]
    begin(
        rig, [yard(3, 3), cast(1.0, 1.1, 1.6, 1.6)], box(1.0, 1.1, 1.6, 1.6, 68, STONE, texture=stones),
        left(1.0, 1.75, 0, door(34, 54)),
        house(1.0, 1.1, 1.6, 1.6, 66, 68, PLASTER, "#3fa7a0", z=68, texture=timbered, trim=TIMBER, details=details),
        chimney(2.1, 1.62, 186, 44), box(0.85, 0.35, 1.95, 0.72, 14, STONE, texture=stones),
        polygon(floor(0.94, 0.44, 1.77, 0.56, 14), WATER, line=2), flat(1.0, 0.55, 14, gleam("M4 0h24M84 0h30M10 20h16", 3)),
        at(0.5, 2.55, 0,
           [group(cane(lean, height), at=(-lean * 0.5, 0)) for lean, height in ((-16, 72), (15, 76), (-5, 92), (6, 84))],
           rect(-11, -34, 22, 7, RED, 3, line=2)), cubes)
    rig.flip_book("wheel", [wheel(i / 6) for i in range(6)], iso(1.85, 0.62, 80), 5)
    rig.smoke(iso(2.28, 1.8, 244))


def country_kitchen(rig):
    shading, fill = rounded(COPPER)
    handles = [[ellipse(side * 66, -60, 13, 10, None, INK, 10),
                ellipse(side * 66, -60, 13, 10, None, GOLD, 4)] for side in (-1, 1)]
    pot = [
        shading, handles,
        path("M-56 -72C-84 -20 -52 16 0 16C52 16 84 -20 56 -72Z", fill),
        gleam("M-54 -38Q-54 -16 -38 -6"),
        ellipse(0, -72, 62, 32, light(COPPER)),
        ellipse(0, -71, 52, 24, "#ffc94d", line=2),
        [
            ellipse(x, y, 6, 4, colour, line=1.2)
            for x, y, colour in ((-28, -70, RED), (-8, -59, LEAF), (26, -63, ORANGE), (-14, -82, ORANGE), (34, -76, LEAF))
        ]
    ]
    details = [left(0.75, 2.2, 32, window(36, 38, RED, GOLD)), right(1.2, 1.55, 0, door(32, 58, RED))]
    cutlery = [
        circle(0, 0, 30, WHITE),
        circle(0, 0, 21, None, BLUE, 2),
        group(rod([(0, 24), (0, -6)], STEEL, 3, line=2), ellipse(0, -15, 7, 11, STEEL, line=2), rotate=35),
        group(rod([(0, 24), (0, -6)], STEEL, 3, line=2),
              path("M-8 -26V-10Q0 0 8 -10V-26H4V-14H2V-26H-2V-14H-4V-26Z", STEEL, line=1.8), rotate=-35)
    ]
    begin(rig, [yard(3, 3, paved=True), cast(0.75, 1.55, 2.0, 1.25)], box(0.75, 1.55, 2.0, 1.25, 106, "#ffe9a8",
                                                                          texture=boards), details,
          hip_roof(0.58, 1.38, 2.34, 1.55, 104, 78, "#c8483a"), chimney(2.2, 1.95, 152, 62), at(1.25, 2.15, 196, cutlery),
          at(1.95, 0.8, 0, masonry(60, 32), group(path(arch(44, 30), HOLLOW), at=(-6, 33)), group(pot, at=(0, -24))),
          crate(0.18, 2.0, 0, 0.46, 20, fruit="#9bd653"), crate(0.35, 0.6, 0, 0.48, 20, fruit=RED))
    x, y = iso(1.95, 0.8, 94)
    rig.add("ladle", [rod([(0, 0), (22, -66)], "#f0cf94", 7),
                      ellipse(0, 2, 13, 5, "#ffe08a", "#e0a020", 2)], (x + 6, y), x=rig.swing(14, -22, 2),
            rotation=rig.swing(8, -22, 2))
    fire(rig, (x - 6, y + 124), 0.7)
    rig.smoke((x - 22, y - 8), "steam", 1.25)
    rig.smoke(iso(2.38, 2.13, 228), size=0.7)


def tailor(rig):

    def spool(turn):
        thread = [
            path(f"M-42 {-z}A42 24 0 0 0 42 {-z - 5}", ink=dark(PINK, 0.25), line=2)
            for z in (v + turn * 10 for v in range(8, 78, 10))
        ]
        return [
            drum(58, 11, "#f0cf94"),
            group(drum(42, 76, PINK, details=thread), at=(0, -11)),
            group(drum(58, 11, "#f0cf94"), ellipse(0, -11, 36, 21, CREAM, line=1.5), ellipse(0, -11, 11, 6.5, HOLLOW, line=2),
                  at=(0, -94))
        ]

    def button(colour):
        return [
            circle(0, 0, 15, colour, line=2.5),
            circle(0, 0, 10, None, dark(colour), 1.5), [circle(u, v, 1.8, INK, None) for u in (-3.5, 3.5) for v in (-3.5, 3.5)]
        ]

    shirt = path("M-7 -14L-19 -7L-15 1L-10 -1V14H10V-1L15 1L19 -7L7 -14Q0 -7 -7 -14Z", RED, line=2)
    dummy = [
        ellipse(0, 0, 14, 7, TIMBER, line=2),
        rod([(0, 0), (0, -80)], TIMBER, 3, line=2),
        path("M-13 -72Q0 -77 13 -72L7 -52L22 -18Q0 -6 -22 -18L-7 -52Z", BLUE, line=2.5),
        rect(-9, -55, 18, 6, GOLD, 2, line=1.5),
        circle(0, -81, 5, WOOD, line=2)
    ]
    begin(
        rig, [yard(3, 3, paved=True), cast(0.8, 0.8, 1.85, 1.85)], box(0.8, 0.8, 1.85, 1.85, 108, "#eadcf7", texture=boards),
        left(0.8, 1.72, 18, rect(-50, -56, 100, 56, CREAM, 3), rect(-45, -51, 90, 46, GLASS, 1, line=1.5),
             group(shirt, at=(-21, -21)), group(shirt.replace(RED, GOLD), at=(21, -21))), right(1.3, 0.8, 0, door(36, 64, PLUM)),
        right(2.15, 0.8, 36, window(flowers=PINK)), hip_roof(0.66, 0.66, 2.13, 2.13, 108, 62, PLUM),
        awning(left, 0.8, 0.95, 94, 1.55, PINK, 0.26, 12), at(0.33, 2.55, 0, dummy), [
            at(x, y, 0, drum(11, h, colour), ellipse(0, -h, 4, 2.5, INK, None))
            for x, y, h, colour in ((2.6, 0.45, 50, GREEN), (2.25, 0.3, 40, GOLD))
        ], [flat(x, y, z, button(colour)) for x, y, colour in ((0.42, 0.9, GOLD), (0.45, 0.4, BLUE)) for z in (1, 5)])
    rig.flip_book("spool", [spool(i / 3) for i in range(3)], iso(1.72, 1.72, 152), 8)
    needle = [
        path("M0 62Q-10 -20 -10 -62Q0 -84 10 -62Q10 -20 0 62Z", "#e8f0f4"),
        ellipse(0, -56, 3.5, 11, HOLLOW, None),
        gleam("M-4 -34L-2 10", 3)
    ]
    thread = [path("M20 -52C0 -96 -22 -30 -20 -10S-36 14 -56 6", ink=ink, line=line) for ink, line in ((INK, 8), (PINK, 4))]
    rig.add("needle", [group(needle, rotate=21), thread], (88, -318), x=rig.swing(0, -6, 4), y=rig.swing(-6, 14, 4))


def taco():
    filling = [
        cloud([(x, y, 8) for x, y in ((-27, -10), (-20, -23), (-7, -31), (8, -31), (21, -23), (28, -10))], LEAF, LEAF_INK, 2),
        [circle(x, y, 5.5, RED, line=1.5) for x, y in ((-20, -25), (1, -33), (22, -23))]
    ]
    return [
        filling,
        path("M-33 6C-33 -36 33 -36 33 6Z", "#ffcf4d"),
        [circle(x, y, 1.8, "#d9952a", None) for x, y in ((-16, -4), (-2, -14), (6, -2), (17, -8))]
    ]


def taco_stand(rig):
    adobe, teal = "#f5b877", "#2fb5ad"

    def zigzag(rx, ry, y, count, size, colour, span=math.pi):
        return polyline([((rx + size * (i % 2)) * math.cos(span * i / count), y +
                          (ry + size * (i % 2) * 0.8) * math.sin(span * i / count)) for i in range(count + 1)], colour, 5)

    def hatch(side, x, y):
        tiles = [rect(u, -22, 14, 14, (teal, CREAM, RED, CREAM)[i % 4], line=1.2) for i, u in enumerate(range(-49, 49, 14))]
        return side(
            x, y, 0, tiles, rect(-46, -108, 92, 66, HOLLOW, 12),
            [path(f"M{u} -88h18l-9 17Z", colour, line=1.5) for u, colour in ((-40, RED), (-19, GOLD), (2, teal), (23, PINK))])

    shading, fill = rounded(STRAW)
    hat = [
        shading,
        [
            circle(124 * math.cos(a), 2 + 57 * math.sin(a), 6, (RED, teal)[i % 2], line=2)
            for i, a in enumerate(math.pi * i / 11 for i in range(12))
        ],
        path("M-128 -10C-128 76 128 76 128 -10Z", dark(STRAW, 0.15)),
        ellipse(0, -10, 128, 60, STRAW),
        ellipse(0, -7, 96, 42, dark(STRAW, 0.07), None),
        zigzag(104, 44, -10, 40, 13, RED, 2 * math.pi),
        path("M-50 -8C-42 -60 -30 -112 0 -112C30 -112 42 -60 50 -8Q0 32 -50 -8Z", fill),
        path("M-50 -8Q0 32 50 -8L46 -32Q0 4 -46 -32Z", GREEN, line=2.5),
        zigzag(34, 10, -56, 8, 7, RED),
        gleam("M-25 -70Q-20 -94 -8 -100")
    ]
    cactus = [
        rod([(-16, -58), (-16, -42), (0, -38), (0, -48), (16, -52), (16, -66)], LEAF, 8, LEAF_INK, 2.5),
        rod([(0, -18), (0, -76)], LEAF, 13, LEAF_INK, 2.5),
        circle(2, -85, 5, PINK, line=1.5),
        drum(13, 20, BRICK, 17, HOLLOW)
    ]
    begin(rig, [yard(3, 3, "#f0d7a0"), cast(0.85, 0.85, 1.65, 1.65)], box(0.85, 0.85, 1.65, 1.65, 134, adobe),
          hatch(left, 0.85, 1.68), hatch(right, 1.68, 0.85), box(0.55, 1.0, 0.3, 1.36, 8, teal, 36),
          box(1.0, 0.55, 1.36, 0.3, 8, teal, 36), [
              at(x, 0.68, 44, drum(6, 20, colour), group(drum(4, 9, CREAM, 1), at=(0, -20)))
              for x, colour in ((2.15, RED), (1.85, GOLD))
          ], at(1.35, 0.68, 44, drum(9, 9, CREAM, 15, LEAF)), at(0.35, 2.6, 0, cactus), crate(2.3, 0.12, 0, 0.42, 18, fruit=RED))
    rig.add("hat", hat, iso(1.68, 1.68, 168), rotation=rig.swing(-4, 4, 2), y=rig.swing(0, -6, 4))
    rig.add("taco", group(taco(), rotate=20), iso(0.68, 1.62, 50), y=rig.swing(0, -12, 4))
    rig.smoke(iso(2.0, 0.7, 70), size=0.8, drift=2.6)


def juice_press(rig):

    def screw(turn):
        return [
            rect(-10, -128, 20, 128, STEEL, 4),
            [path(f"M-12 {-v - turn * 12:.0f}l24 -7", ink=IRON, line=4) for v in range(2, 110, 12)]
        ]

    def handle(turn):
        ends = sorted((iso(0.72 * math.cos(a), 0.72 * math.sin(a)) for a in (math.pi * (i + turn) / 2 for i in range(4))),
                      key=lambda end: end[1])
        bars = [[rod([(0, 0), end], RED, 7), circle(*end, 8, GOLD, line=2.5)] for end in ends]
        return [bars[:2], group(drum(16, 16, GOLD), at=(0, 6)), bars[2:], group(dome(14, 14, GOLD), at=(0, -9))]

    def pillar(x):
        return [rect(x - 12, -214, 24, 214, TIMBER, 4), rect(x - 8, -210, 7, 206, light(TIMBER, 0.2), ink=None)]

    fruit = [
        group(ball(13, colour), at=place)
        for place, colour in zip(((-30, -100), (30, -100), (-50, -88), (50, -88), (-34, -74), (34, -74), (-12, -66),
                                  (13, -66)), (RED, ORANGE, ORANGE, RED, RED, ORANGE, ORANGE, RED))
    ]
    vat = [
        drum(98, 24, WOOD, details=staves(98, 24, 12)),
        ellipse(0, -24, 89, 50, ORANGE, line=2),
        hoop(78, 22, "#ffd48a", 3, stroke_dasharray="30 22"),
        pillar(-92),
        pillar(92),
        group(
            drum(66, 62, "#dca55c", lid=dark(ORANGE, 0.4),
                 details=[staves(66, 62, 10), band(66, 8, 8, IRON),
                          band(66, 42, 8, IRON)]), at=(0, -28)),
        group(fruit, at=(0, -2))
    ]
    bottle = [
        path("M-10 0V-22L-4 -32V-40H4V-32L10 -22V0Q0 6 -10 0Z", ORANGE, line=2.5),
        rect(-5, -45, 10, 7, GREEN, 2, line=2),
        rect(-10, -18, 20, 10, CREAM, line=1.2)
    ]
    begin(rig, [yard(3, 3), flat(1.7, 1.55, 0, circle(0, 0, 90, SHADOW, None, opacity=0.25))],
          at(1.65, 1.65, 0, masonry(104, 16), group(vat, at=(0, -16))),
          at(0.45, 0.85, 0, drum(20, 22, STEEL, 24), ellipse(0, -22, 19, 10, ORANGE, line=1.5)),
          rod([(-24, -98), (-27, -88)], GOLD, 11), crate(0.15, 2.15, 0, 0.52, 22, fruit=RED),
          crate(2.2, 0.15, 0, 0.52, 22, fruit=ORANGE), [at(x, 0.3, 0, bottle) for x in (1.6, 1.25)])
    x, y = iso(1.65, 1.65, 16)
    rig.add("plate", drum(44, 13, WOOD), (x, y - 108), y=rig.swing(-8, 10))
    rig.flip_book("screw", [screw(i / 3) for i in range(3)], (x, y - 118), 8)
    slice_sign = [
        circle(0, 0, 27, ORANGE),
        circle(0, 0, 21, CREAM, None),
        [group(path("M0 -3L-8 -16Q0 -21 8 -16Z", "#ffb13d", None), rotate=60 * i) for i in range(6)],
        path("M12 -24q6 -16 24 -12q-4 16 -24 12Z", LEAF, LEAF_INK, 2)
    ]
    rig.add("beam", [
        path("M-112 -6Q0 -34 112 -6V20Q0 -4 -112 20Z", WOOD),
        gleam("M-102 -1Q-70 -9 -40 -12", 3), [circle(u, 4, 4, IRON, line=1.5) for u in (-92, 92)],
        group(slice_sign, at=(0, -2))
    ], (x, y - 206))
    rig.flip_book("handle", [handle(i / 6) for i in range(6)], (x, y - 262), 4)
    rig.stream("drop", sprite("farm/factories/juice_drop", path("M0 -9Q9 4 0 6Q-9 4 0 -9Z", ORANGE, line=1.5)), (-27, -86),
               [0] * 7, [0, 2, 5, 9, 14, 19, 24])


def main():
    for draw in (bakery, food_processor, popcorn_pot, dairy, sugar_mill, country_kitchen, tailor, taco_stand, juice_press):
        rig = Rig(draw.__name__, "farm/factories")
        draw(rig)
        rig.save()
        shop_picture(rig.name, rig.still[1:])


if __name__ == "__main__":
    main()
