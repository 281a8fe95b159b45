#!/usr/bin/env python3
"""Draws the decorations. One that moves is a rig with an "idle" clip, and its sprite is the rig's rest pose."""
from garden import (berry, blade, bloom, clip, gloss, leaf, part, polar, puff, rose, save_fitted, save_shop_picture, scallop, still, stroke,
                    tuft, tulip, xy)
from kit import (CREAM, GOLD, INK, LEAF, LEAF_INK, RED, SHADOW, SKY, WHITE, WOOD, circle, dark, ellipse, gradient, group, iso, light, path,
                 polygon, polyline, rect, rod, save_rig, shadow)

FLAT = 75 / 130
STONE, MARBLE, STRAW, TEAL, IRON, PINK, FOAM = "#b9bec6", "#eee6d6", "#f5c94c", "#3fa9a0", "#3d5a5c", "#ff8fb8", "#dff5ff"
HEDGE = ("#3c9230", LEAF, "#9bdb5c")
PIECES = {}


def piece(name, *drawing):
    PIECES[f"farm/decor/{name}"] = drawing
    save_fitted(f"farm/decor/{name}", *drawing)
    return f"farm/decor/{name}"


def block(x0, y0, x1, y1, low, high, colour, line=2.5):
    """A box on the grid between two heights."""
    return [polygon([iso(x0, y0, low), iso(x0, y1, low), iso(x0, y1, high), iso(x0, y0, high)], colour, line=line),
            polygon([iso(x0, y0, low), iso(x1, y0, low), iso(x1, y0, high), iso(x0, y0, high)], dark(colour, 0.18), line=line),
            polygon([iso(x0, y0, high), iso(x1, y0, high), iso(x1, y1, high), iso(x0, y1, high)], light(colour), line=line)]


def post(x, y, low, high, colour, half=0.06):
    return block(x - half, y - half, x + half, y + half, low, high, colour)


def upright(at, *parts):
    """Flat parts stood along the grid's x axis; 75 units across are one cell."""
    return group(*parts, transform=f"matrix(0.867 -0.5 0 1 {xy(at)})")


def patch(x0, y0, x1, y1):
    return polygon([iso(x0, y0), iso(x1, y0), iso(x1, y1), iso(x0, y1)], SHADOW, None, opacity=0.25)


def rim(angle, r, up):
    """A point on a level circle around (0, 0); angle 180 is nearest."""
    return polar(angle, r, r * FLAT, (0, -up))


def wall(r0, low, r1, high, start=90, end=270):
    """The path of a round wall between two angles."""
    return (f"M{xy(rim(start, r0, low))}A{xy((r0, r0 * FLAT))} 0 0 1 {xy(rim(end, r0, low))}L{xy(rim(end, r1, high))}"
            f"A{xy((r1, r1 * FLAT))} 0 0 0 {xy(rim(start, r1, high))}Z")


def drum(r0, low, r1, high, colour):
    return [path(wall(r0, low, r1, high), colour, None), path(wall(r0, low, r1, high, 90, 150), dark(colour, 0.16), None),
            path(wall(r0, low, r1, high)), ellipse(0, -high, r1, r1 * FLAT, light(colour, 0.4))]


def masonry(r, low, courses, height, colour):
    """A round wall of single stones."""
    drawing = []
    for course in range(courses):
        joints = [90, *range(105 + course % 2 * 15, 270, 30), 270]
        for i, (start, end) in enumerate(zip(joints, joints[1:])):
            tone = dark(light(colour, (i * 7 + course * 3) % 4 * 0.1), 0.2 if start < 150 else 0)
            drawing.append(path(wall(r, low + course * height, r, low + (course + 1) * height, start, end), tone, line=2))
    return [drawing, path(wall(r, low, r, low + courses * height)), ellipse(0, -low - courses * height, r, r * FLAT, light(colour, 0.5))]


def shrub(x, y, r, colour):
    return [puff(x, y - r * 0.6, r, r * 0.7, HEDGE, 8, line=2.5),
            [bloom(x + dx * r, y - dy * r, 6.5, colour) for dx, dy in ((-0.5, 0.6), (0.1, 1), (0.5, 0.45))]]


def bird(colour):
    return [path("M6 -9L18 -15L14 -5Z", dark(colour), line=2), path("M-11 -16L-17 -13L-11 -11Z", GOLD, line=1.5),
            path("M-12 -12C-13 -24 1 -24 2 -13Q11 -12 10 -6C6 3 -12 2 -12 -12Z", colour, line=2), path("M-2 -9Q2 -3 7 -8", None, dark(colour, 0.4), 1.6),
            circle(-6.5, -15, 2, WHITE, None), circle(-7, -15, 1.3, "#2a1a0e", None)]


def hay_bale():
    """A round bale lying along x, with a pitchfork in it."""
    radius = 33

    def skin(x, angle, r=radius):
        across, down = polar(angle, r)
        return iso(x, 0.5 - across / 75, radius - down)

    def hoop(x, start, end):
        return [skin(x, angle) for angle in range(start, end + 1, 5)]

    near, far = 0.14, 0.88
    wisps = [group(path("M-4 2L-7 -7L-2 -4L0 -11L2 -4L8 -7L4 2Z", STRAW, line=1.8), at=skin(x, angle), rotate=turn)
             for x, angle, turn in ((0.3, -45, -35), (far, 20, 40), (near, -110, -100), (far, 115, 110))]
    straws = [polyline([skin(x, angle), skin(x + 0.03, angle + 16)], "#c08a26", 1.6)
              for x, angle in ((0.22, -20), (0.24, 35), (0.22, 85), (0.48, -30), (0.52, 10), (0.47, 50), (0.53, 95), (0.78, -10), (0.8, 45), (0.78, 90))]
    fork = group(stroke("M-8 0V-12Q0 -20 8 -12V0M0 0V-16", "#c9d2da", 2, line=1.4), rod([(0, -18), (0, -54)], WOOD, 3.5, line=2), at=skin(0.55, 5), rotate=14)
    return [shadow(6, -33, 54, 26), wisps, polygon(hoop(near, -40, 140) + hoop(far, -40, 140)[::-1], STRAW, None),
            polygon(hoop(near, 75, 140) + hoop(far, 75, 140)[::-1], "#dfa836", None), straws, [polyline(hoop(x, -40, 140), "#c9452f", 3) for x in (0.38, 0.68)],
            polygon(hoop(near, -40, 140) + hoop(far, -40, 140)[::-1], None), polygon(hoop(near, 0, 355), "#ffe27a"),
            polyline([skin(near, angle, 2 + angle / 40) for angle in range(0, 1090, 15)], "#c9942e", 2.2), fork,
            path("M-30 -16l10 3M-8 -8l9 -2M22 -18l10 -4", None, "#ffe27a", 2.4)]


def wooden_fence():
    rails = [block(0.04, 0.47, 1.96, 0.53, up, up + 9, dark(WOOD, 0.05)) for up in (12, 33)]
    pickets = [[path(f"M{x - 8} 0V-50L{x} -61L{x + 8} -50V0Z", light(WOOD, 0.18 + i % 2 * 0.14), line=2.6), path(f"M{x + 2} -24v9M{x - 3} -48v5", None, dark(WOOD, 0.1), 1.5),
                circle(x, -38, 1.3, INK, None), circle(x, -11, 1.3, INK, None)] for i, x in enumerate(range(13, 140, 25))]
    return [patch(0.05, 0.25, 2, 0.55), rails, upright(iso(0, 0.45), pickets), tuft(*iso(0.3, 0.36)), tuft(*iso(1.35, 0.36)),
            bloom(*iso(1.28, 0.3, 8), 6), bloom(*iso(0.42, 0.3, 5), 5)]


def stone_path():
    def slab(corners, tone):
        top, low = ([iso(x, y, up) for x, y in corners] for up in (3, 0))
        return [polygon(low, None, INK, 9), polygon(top, None, INK, 9), polygon(low, None, dark(tone), 5), polygon(top, tone, tone, 5),
                polyline(top[-2:], light(tone, 0.6), 2)]

    return [polygon([iso(0.02, 0.02), iso(0.98, 0.02), iso(0.98, 0.98), iso(0.02, 0.98)], "#dcc088", "#dcc088"),
            slab([(0.66, 0.56), (0.9, 0.52), (0.9, 0.88), (0.54, 0.9), (0.55, 0.7)], "#d5d0c6"),
            slab([(0.58, 0.1), (0.88, 0.1), (0.9, 0.33), (0.64, 0.38)], STONE), slab([(0.1, 0.66), (0.34, 0.64), (0.35, 0.9), (0.12, 0.88)], "#c5c9d2"),
            slab([(0.1, 0.12), (0.38, 0.1), (0.45, 0.36), (0.36, 0.46), (0.1, 0.46)], "#dcd8d0"), tuft(*iso(0.5, 0.52), 0.5)]


def scarecrow():
    def straw(x, y, angle):
        return group(path("M-5 0L-10 -12L-3 -9L0 -16L3 -9L10 -12L5 0Z", STRAW, line=2), at=(x, y), rotate=angle)

    return group(shadow(4, 0, 34, 13), rod([(0, 0), (0, -60)], WOOD, 6), tuft(-9, 4), tuft(11, 3, 0.8),
                 group(straw(-42, -83, -95), straw(42, -83, 95), straw(-10, -42, 190), straw(10, -42, 170),
                       path("M-43 -91H43V-74L17 -72L21 -41L9 -45L0 -39L-9 -45L-21 -41L-17 -72L-43 -74Z", "#4a86c9"), path("M-39 -86H-16", None, "#8fbdec", 2.5),
                       rect(3, -74, 11, 10, GOLD, 1, line=1.6), rect(26, -87, 9, 9, RED, 1, line=1.6), stroke("M-17 -57Q0 -53 17 -57", "#ecd39a", 2.5, line=1.4),
                       path("M-13 -94H13L-2 -76Z", RED, line=2.2), straw(-13, -112, -110), straw(13, -112, 110), circle(0, -108, 18, "#f3dcae"),
                       [circle(x, -109, 2.8, INK, None) for x in (-7, 7)], path("M-9 -100Q0 -93 9 -100M-5 -100v5M0 -99v5M5 -100v5", None, INK, 1.4),
                       path("M0 -108l3 5h-6Z", "#ff8a1f", line=1.2), ellipse(0, -122, 29, 7, "#a8642c"), path("M-15 -124L-7 -148L13 -144L15 -124Q0 -119 -15 -124Z", WOOD),
                       bloom(-10, -127, 7), group(bird("#54566e"), at=(36, -91)), rotate=-4), at=iso(0.5, 0.5))


def flower_cart():
    def wheel(at):
        return upright(at, [rod([polar(angle, 20), polar(angle + 180, 20)], CREAM, 2.4, line=1.4) for angle in range(0, 180, 45)],
                       circle(0, 0, 22, None, INK, 10), circle(0, 0, 22, None, "#e0a95c", 5), circle(0, 0, 5, RED, line=2))

    flowers = []
    for x in (1.68, 1.42, 1.16, 0.9, 0.66):
        for y in (0.66, 0.38):
            at = iso(x, y, 66 if y > 0.5 else 58)
            heads = [(at[0] - 8, at[1] - 5), (at[0] + 8, at[1] - 11)]
            flowers += [puff(*at, 15, 11, HEDGE, 7, line=2), [rose(*head, 9.5, "#e8283f") if x in (1.42, 0.66) and y < 0.5 else
                        tulip(head[0], head[1] + 4, 0.9, GOLD if x > 1 else "#b56be8") if y > 0.5 else bloom(*head, 10, WHITE if x == 0.9 else PINK) for head in heads]]
    return [patch(0.3, 0.05, 1.95, 0.85), wheel(iso(1.35, 0.84, 24)), post(0.58, 0.74, 0, 28, WOOD, 0.035), post(0.58, 0.27, 0, 28, WOOD, 0.035),
            [rod([iso(0.55, y, 36), iso(0.06, y, 42)], WOOD, 4, line=2.4) for y in (0.76, 0.24)], block(0.5, 0.2, 1.85, 0.8, 24, 52, TEAL, 3),
            [polyline([iso(0.5, 0.8, up), iso(0.5, 0.2, up), iso(1.85, 0.2, up)], dark(TEAL, 0.4), 1.6) for up in (33, 43)], flowers, wheel(iso(1.35, 0.14, 24))]


def garden_bench():
    ends, plank = (1.68, 0.32), light(WOOD, 0.15)

    def arm(x):
        return stroke(f"M{xy(iso(x, 0.7, 52))}Q{xy(iso(x, 0.3, 52))} {xy(iso(x, 0.22, 47))}Q{xy(iso(x, 0.14, 38))} {xy(iso(x, 0.28, 31))}", IRON, 3.5)

    return [patch(0.2, 0.08, 1.9, 0.8), [rod([iso(x, 0.74), iso(x, 0.72, 28), iso(x, 0.78, 72)], IRON, 4, line=2) for x in ends],
            [rod([iso(x, 0.2), iso(x, 0.27, 12), iso(x, 0.25, 25)], IRON, 4, line=2) for x in ends],
            [block(0.18, 0.7, 1.82, 0.74, up, up + 12, light(plank, 0.2)) for up in (40, 57)],
            [block(0.18, y, 1.82, y + 0.15, 24, 29, plank, 2.2) for y in (0.54, 0.37, 0.2)], arm(ends[0]),
            upright(iso(1.38, 0.55, 31), path("M-13 0Q-9 -11 -13 -23Q0 -19 13 -23Q9 -11 13 0Q0 -2 -13 0Z", RED, line=2.4), bloom(0, -11, 7)), arm(ends[1]),
            tuft(*iso(1.8, 0.14), 0.8), tuft(*iso(0.2, 0.85), 0.8)]


def lamp_post():
    return group(shadow(4, 1, 30, 14), drum(21, 0, 21, 7, STONE), path("M-12 -8Q-4 -18 -6 -36H6Q4 -18 12 -8Q0 -1 -12 -8Z", IRON),
                 rod([(0, -36), (0, -116)], IRON, 5, line=2.5), path("M-1 -42V-110", None, light(IRON), 1.6), rect(-8, -40, 16, 6, GOLD, 3, line=2),
                 stroke("M0 -92Q14 -110 27 -103Q31 -96 24 -96", IRON, 2, line=1.5), path("M25 -96L15 -72M25 -96L35 -72", None, INK, 1.3),
                 path("M13 -72Q14 -58 25 -58T37 -72Z", "#d9773f", line=2.2), shrub(25, -67, 12, PINK),
                 [circle(0, -138, r, "#fff3a0", None, opacity=0.22) for r in (36, 27)],
                 path("M-11 -120L-17 -150L0 -146V-115Z", "#fff6b8", line=2.5), path("M11 -120L17 -150L0 -146V-115Z", GOLD, line=2.5), gloss(-7, -135, 2.5, 7, 1),
                 path("M-22 -150Q-6 -157 0 -168Q6 -157 22 -150L0 -143Z", IRON, line=2.5), path("M-14 -151L-2 -160", None, light(IRON), 2),
                 circle(0, -170, 4, GOLD, line=2), at=iso(0.5, 0.5))


def birdhouse():
    x0, x1, y0, y1 = 0.26, 0.76, 0.26, 0.74
    eave = [iso(x0 - 0.07, y0 - 0.1, 98), iso(x1 + 0.06, y0 - 0.1, 98), iso(x1 + 0.06, 0.5, 132), iso(x0 - 0.07, 0.5, 132)]
    return [shadow(4, -36, 32, 14), post(0.5, 0.5, 0, 70, WOOD), tuft(-12, -30), tuft(12, -31), bloom(-18, -42, 6), bloom(18, -40, 5, PINK),
            block(0.1, 0.2, 0.82, 0.8, 66, 71, WOOD), block(x0, y0, x1, y1, 71, 104, "#7fd0e8")[1],
            polygon([iso(x0 - 0.07, y1 + 0.1, 98), iso(x1, y1 + 0.1, 98), eave[2], eave[3]], dark(RED)),
            polygon([iso(x0, y0, 71), iso(x0, y1, 71), iso(x0, y1, 104), iso(x0, 0.5, 128), iso(x0, y0, 104)], "#9fe0f2", line=2.5),
            ellipse(*iso(x0, 0.5, 99), 7, 8.5, INK, CREAM, 2.5), rod([iso(x0, 0.5, 83), iso(0.12, 0.5, 83)], WOOD, 2.4, line=1.5), polygon(eave, RED),
            [polyline([iso(x0 - 0.07, 0.16 + 0.34 * t, 98 + 34 * t), iso(x1 + 0.06, 0.16 + 0.34 * t, 98 + 34 * t)], dark(RED, 0.3), 1.6) for t in (0.33, 0.66)],
            rod([eave[0], eave[3], iso(x0 - 0.07, y1 + 0.1, 98)], CREAM, 3, line=2), group(bird(GOLD), at=iso(0.6, 0.5, 133))]


def topiary():
    def ball(y, r):
        return [puff(0, y, r, r * 0.9, HEDGE, int(r * 0.3) + 7, bulge=0.72),
                [path(f"M{xy(polar(angle, r * 0.5, centre=(0, y)))}q3 4 6 0", None, HEDGE[0], 1.6) for angle in (60, 150, 230)]]

    return group(shadow(5, 1, 34, 16), drum(17, 0, 24, 26, "#e0834a"), drum(27, 24, 27, 32, "#e8935a"), ellipse(0, -32, 21, 11, "#6b3f1d", line=2),
                 rod([(0, -32), (0, -150)], "#a8642c", 5, line=2.4), ball(-74, 30), ball(-124, 21), ball(-160, 13), at=iso(0.5, 0.5))


def wishing_well():
    def slope(x, t):
        return iso(x, -0.58 * (1 - t), 116 + 50 * t)

    tiles = [polygon([slope(x, t), slope(x + 0.25, t), slope(x + 0.25, t + 1 / 3), slope(x, t + 1 / 3)], light(RED, (i + row) % 3 * 0.08), dark(RED, 0.35), 1.6)
             for row, t in enumerate((0, 1 / 3, 2 / 3)) for i, x in enumerate(-0.75 + 0.25 * n for n in range(6))]
    back = iso(-0.75, 0.58, 116)
    bucket = group(path("M-10 -14Q0 -32 10 -14", None, INK, 2), drum(8, 0, 11, 14, WOOD), ellipse(0, -14, 8, 4, SKY, None), at=(4, -42))
    return group(shadow(8, 5, 80, 44), masonry(64, 0, 3, 13, STONE), ellipse(0, -39, 48, 27, "#6a7280", line=2.5),
                 path("M-42 -27Q0 -60 42 -27A48 27 0 0 1 -42 -27Z", "#3f9fdc", line=2), path("M-26 -27q6 3 12 0M14 -24q6 3 12 0", None, FOAM, 2),
                 post(0.6, 0, 39, 150, WOOD), rod([iso(-0.6, 0, 92), iso(0.56, 0, 92)], "#a8642c", 6, line=2.4), path("M4 -94V-64", None, INK, 2.4), bucket,
                 polygon([back, iso(0.75, 0.58, 116), slope(0.75, 1), slope(-0.75, 1)], dark(RED, 0.4)), post(-0.6, 0, 39, 152, WOOD),
                 rod([iso(-0.66, 0, 88), iso(-0.82, 0, 88), iso(-0.82, 0, 74), iso(-0.98, 0, 74)], IRON, 3, line=1.8),
                 polygon([iso(-0.68, 0.52, 118), iso(-0.68, 0, 164), iso(-0.68, -0.52, 118)], light(WOOD), line=2.5), circle(*iso(-0.68, 0, 134), 6, GOLD, line=2),
                 tiles, polygon([slope(-0.75, 0), slope(0.75, 0), slope(0.75, 1), slope(-0.75, 1)], None), rod([back, slope(-0.75, 1), slope(-0.75, 0)], CREAM, 4, line=2.4),
                 shrub(-54, 30, 17, PINK), shrub(58, 26, 14, WHITE), tuft(14, 44), at=iso(1, 1))


def gazebo():
    corners, sides = [22.5 + 45 * i for i in range(8)], [(67.5 + 45 * i, 112.5 + 45 * i) for i in range(5)]
    white, floor, eave = "#fffdf4", 16, 138

    def railing(a, b):
        (ax, ay), (bx, by) = rim(a, 116, floor), rim(b, 116, floor)
        bars = [(ax + (bx - ax) * i / 6, ay + (by - ay) * i / 6) for i in range(1, 6)]
        return [[rod([(x, y), (x, y - 30)], white, 3, line=1.5) for x, y in bars], rod([(ax, ay - 32), (bx, by - 32)], white, 4, line=2)]

    def pillar(angle):
        x, y = rim(angle, 116, floor)
        return [rod([(x, y), (x, y - eave + floor)], white, 8, line=2.5), polyline([(x + 2.5, y), (x + 2.5, y - eave + floor)], "#dcd2bc", 3)]

    def roof(outer, low, inner, high):
        drawing = []
        for a, b in [(22.5, 67.5), (292.5, 337.5), (-22.5, 22.5), sides[0], sides[4], *sides[1:4]]:
            tone = light(TEAL, 0.25) if a > 200 else TEAL if a > 150 else dark(TEAL, 0.18)
            drawing += [polygon([rim(a, outer, low), rim(b, outer, low), rim(b, inner, high), rim(a, inner, high)], tone),
                        [polyline([rim(angle, outer + (inner - outer) * t, low + (high - low) * t) for angle in (a, b)], dark(tone, 0.25), 1.6) for t in (0.25, 0.5, 0.75)]]
        return drawing

    def valance(a, b):
        (ax, ay), (bx, by) = rim(a, 130, eave - 2), rim(b, 130, eave - 2)
        step = ((bx - ax) / 5, (by - ay) / 5)
        return path(f"M{xy((bx, by - 4))}L{xy((ax, ay - 4))}v9" + f"q{xy((step[0] / 2, step[1] / 2 + 11))} {xy(step)}" * 5 + "Z", white, line=2.2)

    return group(shadow(8, 6, 136, 76),
                 [polygon([rim(a, 126, 0), rim(b, 126, 0), rim(b, 126, floor), rim(a, 126, floor)], dark(MARBLE, 0.2 if a < 150 else 0.04)) for a, b in sides],
                 polygon([rim(angle, 126, floor) for angle in corners], "#e3b573"), [polyline([(-w, y), (w, y)], WOOD, 1.6) for y, w in ((-40, 112), (-22, 112), (-4, 112), (14, 106), (32, 76))],
                 [railing(a, a + 45) for a in (-67.5, -22.5, 22.5)], [pillar(angle) for angle in (22.5, 337.5, 67.5, 292.5)],
                 group(drum(12, 0, 4, 8, white), rod([(0, -8), (0, -26)], white, 5, line=2), drum(26, 25, 26, 29, PINK), tulip(0, -32, 0.8, GOLD), at=(0, -6)),
                 [railing(*sides[i]) for i in (0, 4, 1, 3)], [pillar(angle) for angle in (112.5, 247.5, 157.5, 202.5)],
                 rect(-38, 66, 76, 11, dark(MARBLE, 0.1), 2, line=2.5), rect(-38, 58, 76, 10, light(MARBLE), 2, line=2.5),
                 [valance(*side) for side in sides[1:4]], roof(136, eave + 4, 28, 212), drum(25, 210, 25, 232, white),
                 [rect(x, -217 - abs(x + 4) * 0.2, 8, 14, dark(TEAL, 0.4), 4, None) for x in (-18, -4, 10)], roof(36, 236, 0, 272), berry(0, -276, 7, GOLD, 2.5),
                 shrub(-66, 72, 21, PINK), shrub(66, 72, 21, "#ff5f5f"), shrub(-122, 34, 16, WHITE), shrub(122, 34, 16, GOLD), at=iso(1.5, 1.5))


def duck_pond():
    shore = "M-146 4C-152 -40 -84 -50 -52 -68C-10 -90 50 -76 84 -52C110 -36 156 -30 148 8C142 42 90 50 54 66C10 86 -50 78 -82 54C-104 40 -142 36 -146 4Z"

    def reed(x, y, height):
        return group(blade(0, 0, -15, height * 0.7, 4), blade(0, 0, 16, height * 0.6, 4), rod([(0, 0), (2, -height - 6)], "#86d545", 1.8, LEAF_INK, 1.3),
                     rect(-2.5, -height, 8, 20, "#8d5a2e", 4, line=2), at=(x, y))

    def rock(x, y, size):
        return group(path("M-16 3L-12 -10L2 -15L14 -8L17 4Q0 11 -16 3Z", "#a4aab2", line=2.5), path("M-11 -9L2 -13.5L12 -8L0 -2Z", "#dadde0", None), at=(x, y), scale=size)

    def pad(x, y):
        return group(path("M0 0L13 -5A15 9 0 1 0 14 3Z", LEAF, LEAF_INK, 2), at=(x, y))

    def duck(colour):
        return [ellipse(0, 1, 27, 7, FOAM, None, opacity=0.6), path("M-21 -32Q-36 -31 -34 -26Q-28 -22 -19 -25Z", "#ff9a2a", line=2),
                path("M-15 -19C-32 -34 -12 -50 -3 -38Q1 -30 -4 -18Q12 -14 25 -23C27 0 12 4 -4 4S-25 -9 -15 -19Z", colour, line=2.6),
                path("M-5 -10Q6 -14 15 -11Q8 2 -5 -5", dark(colour, 0.1), line=1.8), circle(-15, -33, 2.3, "#2a1a0e", None)]

    water = piece("duck_pond_water", path(shore, "#dcc088", "#6fa834", 4), gradient("water", "#3fa6e6", "#7fd6fa"),
                  group(path(shore, "#b08a4e"), scale=0.89), group(path(shore, "url(#water)", "#2f7fb8", 2), at=(0, 3), scale=(0.87, 0.84)),
                  path("M-30 -44q8 4 16 0t16 0M70 -18q7 4 14 0t14 0M-20 52q7 4 14 0t14 0", None, FOAM, 2.4), pad(-92, 4), pad(-96, -14), pad(34, 52),
                  [leaf(-92, 3, angle, 15, 6, PINK, "#96405e", 1.4) for angle in (-70, 70, -35, 35, 0)],
                  reed(-84, -42, 54), reed(-64, -50, 66), reed(-104, -30, 44), reed(108, -28, 52), rock(48, -62, 1.3), rock(76, -48, 0.9), rock(-112, 40, 1.1),
                  rock(-88, 54, 0.7), rock(112, 42, 1), tuft(132, 32), tuft(-40, 78), tuft(14, -74), bloom(-26, 76, 6), bloom(88, 56, 6))
    ring, chick = piece("ripple", ellipse(0, 0, 26, 12, None, FOAM, 2.2)), piece("duckling", group(duck("#ffe04a"), scale=0.58))
    parts = [part("water", None, water, iso(1.5, 1.5)), part("ring", "water", ring, (-14, 44), alpha=0.6)]
    tracks = {"ring.scale": [key for start in range(0, 14, 2) for key in ([start, 0.3, "step"], [start + 1.95, 1.1, "linear"])], "ring.alpha": (0, 0.8, 0.4, 0) * 7}
    for i, (name, sprite, at) in enumerate((("duckling", chick, (70, -26)), ("duck", piece("duck", duck("#fffdf4")), (28, 6)), ("straggler", chick, (76, 26)))):
        parts.append(part(name, "water", sprite, at))
        reach = (-128, -40, -128)[i]
        tracks |= {f"{name}.x": [[0, 0], [6.7, reach], [7, reach], [13.7, 0], [14, 0]], f"{name}.y": (0, 2) * (6 + i),
                   f"{name}.rotation": (-3, 3) * (7 - i), f"{name}.scaleX": [[0, 1], [6.7, 1], [7, -1], [13.7, -1], [14, 1]]}
    return parts, clip(14, tracks)


def fountain():
    def dish(r, up):
        return [path(f"M{-r} {-up}C{-r} {-up + r * 0.95:.0f} {r} {-up + r * 0.95:.0f} {r} {-up}Z", dark(MARBLE, 0.1)), ellipse(0, -up, r, r * 0.42, light(MARBLE, 0.5)),
                ellipse(0, -up, r - 6, r * 0.42 - 4, SKY, "#2f7fb8", 1.8)]

    def falls(phase):
        """The falling water, with its foam `phase` of three steps along."""
        curves = [f"M0 -150Q{side * 16} -190 {side * 30} -88" for side in (-1, 1)] + [f"M{side * 42} -82Q{side * 58} -84 {side * 60} -24" for side in (-1, 1)]
        curves += [f"M{side * 22} -70Q{side * 30} -66 {side * 31} -2" for side in (-1, 1)]
        return piece(f"fountain_falls_{phase + 1}", [[stroke(d, "#8fdcff", 4, "#3f9fdc", 1.2), path(d, None, WHITE, 2.4, stroke_dasharray="6 15", stroke_dashoffset=-7 * phase)] for d in curves],
                     [path(scallop(x, y, 7 + (phase + i) % 3, 3, 6, 0.6, phase * 20), WHITE, "#8fdcff", 1.4) for i, (x, y) in enumerate(((-60, -22), (60, -22), (-31, 0), (31, 0)))])

    basin = piece("fountain_basin", shadow(6, 5, 98, 55), masonry(88, 0, 2, 11, MARBLE), ellipse(0, -22, 76, 42, dark(MARBLE, 0.2), line=2.5),
                  path("M-75 -17C-62 -70 62 -70 75 -17A76 42 0 0 1 -75 -17Z", SKY, "#2f7fb8", 2), [ellipse(x, y, 4, 2.3, GOLD, "#e09a1b", 1) for x, y in ((-8, 11), (48, -8), (6, 6))])
    column = piece("fountain_column", path("M-20 -20Q-6 -34 -9 -62H9Q6 -34 20 -20Q0 -8 -20 -20Z", MARBLE), path("M10 -20Q3 -34 4 -50", None, dark(MARBLE, 0.16), 4), dish(46, 86),
                   path("M-9 -86Q-3 -96 -5 -116H5Q3 -96 9 -86Q0 -81 -9 -86Z", MARBLE, line=2.5), dish(19, 124), rod([(0, -125), (0, -140)], MARBLE, 4, line=2), berry(0, -145, 6, GOLD))
    frames = tuple(falls(phase) for phase in range(3))
    parts = [part("basin", None, basin, iso(1, 1)), part("ring", "basin", "farm/decor/ripple", (0, -18), scale=(1.5, 1.7), alpha=0.7),
             part("column", "basin", column), part("falls", "basin", frames[0])]
    return parts, clip(1.32, {"falls.sprite": frames * 4, "ring.scale": [[0, 0.6], [1.32, 1.6, "linear"]], "ring.alpha": [[0, 0], [0.3, 0.9], [1.32, 0]]})


def windmill():
    def window(x, y):
        return group(path("M-9 12V-4A9 9 0 0 1 9 -4V12Z", "#9fe0f8", line=2.5), path("M0 -12V11M-8 0H8", None, WHITE, 2), rect(-12, 11, 24, 5, RED, 2, line=2), at=(x, y))

    sack = [path("M-14 0Q-19 -20 -6 -28L-10 -36H10L6 -28Q19 -20 14 0Q0 5 -14 0Z", "#f3dcae", line=2.5), path("M-6 -28H6", None, RED, 3), leaf(0, -5, 0, 17, 5, GOLD, "#a8690f", 1.4)]
    tower = piece("windmill_tower", shadow(12, 6, 122, 66), masonry(94, 0, 3, 14, STONE), drum(86, 42, 56, 206, CREAM),
                  path(wall(73, 122, 72, 129), WOOD, line=2),
                  path("M-52 46V-8Q-50 -34 -28 -30Q-8 -24 -6 4V56Z", light(STONE, 0.5), line=2.5), path("M-46 47V-6Q-44 -26 -29 -23Q-14 -19 -12 4V55Z", "#a8642c", line=2.5),
                  path("M-35 50V-20M-23 52V-16", None, dark("#a8642c"), 1.6), circle(-18, 22, 2.5, GOLD, line=1.2), window(42, -44), window(22, -118),
                  path("M-68 -206C-66 -256 -24 -282 0 -296C24 -282 66 -256 68 -206A68 36 0 0 1 -68 -206Z", RED, None),
                  path("M0 -296C24 -282 66 -256 68 -206Q64 -184 34 -175Q40 -246 0 -296Z", dark(RED, 0.18), None),
                  path("M-62 -230Q0 -178 62 -230M-46 -257Q0 -222 46 -257M-24 -278Q0 -262 24 -278", None, dark(RED, 0.35), 1.8),
                  path("M-68 -206C-66 -256 -24 -282 0 -296C24 -282 66 -256 68 -206A68 36 0 0 1 -68 -206Z"), berry(0, -299, 7, GOLD, 2.5),
                  group(sack, at=(22, 66)), group(sack, at=(48, 60), rotate=10, scale=0.85), shrub(-86, 40, 20, GOLD), shrub(92, 30, 16, WHITE), tuft(-62, 58))
    sail = [path("M2 -34H34L40 -136H2Z", "#fffdf4"), path("M3 -60H35M3 -85H37M3 -110H38M19 -35L21 -135", None, WOOD, 2.2), rod([(0, 0), (0, -142)], "#a8642c", 5, line=2.5)]
    sails = piece("windmill_sails", [group(sail, rotate=angle) for angle in range(0, 360, 90)], circle(0, 0, 14, WOOD), circle(0, 0, 6, GOLD, line=2))
    parts = [part("tower", None, tower, iso(1.5, 1.5)), part("axle", "tower", None, (-30, -192), rotation=-14, scale=(0.84, 1)),
             part("sails", "axle", sails, rotation=52)]
    return parts, clip(9, {"sails.rotation": [[0, 0], [9, -360, "linear"]]})


def publish(name, drawing):
    save_fitted(f"farm/decor/{name}", drawing)
    save_shop_picture(name, drawing)


def main():
    for draw in (hay_bale, wooden_fence, stone_path, scarecrow, flower_cart, garden_bench, lamp_post, birdhouse, topiary, wishing_well, gazebo):
        publish(draw.__name__, draw())
    for build in (duck_pond, fountain, windmill):
        parts, idle = build()
        save_rig(build.__name__, parts, {"idle": idle}, "idle")
        publish(build.__name__, still(parts, PIECES))


main()
