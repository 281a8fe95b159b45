#!/usr/bin/env python3
"""Draws the buildings that belong to the map: farm/fixed/ and the rigs of the gift and the gold mine."""
from construction import (GLASS, HOLLOW, IRON, PLASTER, ROUND, Rig, SLATE, STEEL, STONE, STRAW, TIMBER, arch, at, awning, bale,
                          band, barrel, boards, box, braced_door, bush, cast, chimney, cloud, crate, deck, dome, door, drum,
                          faint, fence, flat, floor, hip_roof, hoop, house, lantern, left, lifebuoy, masonry, planks, porthole,
                          post, right, sack, shaded, shop_picture, slope, spoked, sprite, staves, stones, wall, wheat_ear, window,
                          yard)
from kit import (CREAM, GOLD, INK, LEAF, LEAF_INK, RED, SHADOW, WHITE, WOOD, circle, dark, ellipse, group, iso, light, path,
                 polygon, polyline, rect, rod, save_rig, shadow)

TEAL, ROCK, DIRT = "#3fa7a0", "#b8aa98", "#d9b57a"
STALL_CRATES = (2.2, 1.52, 0.84)


def silo():
    ladder = [[rod([(34, v + 4), (54, v - 6)], CREAM, 2, line=1.5) for v in range(6, -170, -18)],
              rod([(34, 34), (34, -166)], CREAM, 2.5, line=2),
              rod([(54, 23), (54, -176)], CREAM, 2.5, line=2)]
    body = [
        staves(68, 180, 7), [hoop(68, z, opacity=0.35) for z in (45, 90, 135)],
        band(68, 98, 26, RED),
        hoop(66, 166, INK, 14, opacity=0.15)
    ]
    ribs = faint("M0 -76Q-44 -46 -42 35M0 -76V43M0 -76Q44 -46 42 35", 0.3)
    return [
        at(
            1, 1, 0, shadow(6, 5, 88, 48), masonry(74, 32), group(drum(68, 180, STEEL, details=body), at=(0, -32)), ladder,
            group(dome(76, 78, RED), ribs, band(77, -3, 8, CREAM), group(drum(11, 10, CREAM), at=(0, -70)),
                  group(dome(16, 16, GOLD), at=(0, -82)), at=(0, -212)),
            group(ellipse(0, 0, 25, 27, CREAM), group(wheat_ear(), scale=0.95, at=(0, 1)), at=(-18, -106)),
            group(door(36, 58), transform="matrix(1 0.22 0 1 -24 40)")),
        at(0.42, 0.2, 0, sack(), scale=0.9)
    ]


def storage():
    front = left(
        0.45, 1.6, 0, rect(-54, -92, 108, 8, IRON, 2, line=2),
        [group(braced_door(46, 82, dark(RED, 0.12)), at=(u, 0)) for u in (-23, 23)],
        group(path(arch(48, 52), CREAM), path(arch(37, 46), HOLLOW, line=2),
              cloud([(-10, -6, 8), (1, -10, 10), (11, -5, 7)], STRAW, line=1.5), rect(-27, -2, 54, 7, CREAM, 2, line=2),
              at=(0, -112)))
    details = [
        front, [right(x, 0.45, 40, window()) for x in (1.05, 2.15)],
        [post(x, y, 96, CREAM, 3, 5) for x, y in ((0.45, 0.45), (0.45, 2.72), (2.77, 0.45))]
    ]
    vane = [
        rod([(0, 0), (0, -30)], IRON, 1.5, line=1.5),
        path("M-20 -22l9 -6v4H10l5 -5h7l-5 7l5 7h-7l-5 -5H-11v4Z", GOLD, line=2)
    ]
    return [
        cast(0.45, 0.45, 2.35, 2.3),
        house(0.45, 0.45, 2.35, 2.3, 104, 92, RED, SLATE, texture=planks, gambrel=True, details=details),
        box(1.45, 1.38, 0.44, 0.44, 36, CREAM, 190),
        left(1.45, 1.6, 196, path(arch(14, 22), HOLLOW, None)),
        right(1.67, 1.38, 196, path(arch(14, 22), HOLLOW, None)),
        hip_roof(1.36, 1.29, 0.62, 0.62, 226, 40, RED),
        at(1.67, 1.6, 264, vane),
        crate(2.1, 0.03, size=0.4, h=28),
        at(1.65, 0.22, 0, barrel(), scale=0.9),
        bale(0.02, 2.3, w=0.36)
    ]


def dormer(x, y, z, width, depth, roof):
    """A gabled window on a slope that faces left; it runs `depth` back before it meets the roof."""
    h, middle = 40, y + width / 2
    peak, eave = iso(x - 0.1, middle, z + h + 30), iso(x - 0.1, y - 0.08, z + h - 3)
    return [
        polygon([iso(x, y, z), iso(x, y, z + h), iso(x + depth * 0.57, y, z + h)], shaded(PLASTER)),
        wall(left, x, y + width, z, width, [(0, h), (0.5, h + 27), (1, h)], PLASTER),
        left(x, middle, z + 7, window(28, 32)),
        slope([peak, iso(x + depth, middle, z + h + 30), eave,
               iso(x + depth * 0.55, y - 0.08, z + h - 3)], dark(roof, 0.1)),
        rod([eave, peak, iso(x - 0.1, y + width + 0.08, z + h - 3)], CREAM, 5, line=2.5)
    ]


def farmhouse():
    roof = "#e8733a"
    details = [
        left(1.4, 2.05, 18, door(40, 66, TEAL)), [left(1.4, y, 44, window(shutters=TEAL)) for y in (1.05, 3.05)],
        [right(x, 0.5, 54, window(34, 44, TEAL, "#ff7fa5")) for x in (1.98, 3.12)],
        right(2.55, 0.5, 140, window(32, 40, TEAL))
    ]
    pillars = [post(0.84, y, 102, CREAM, 18) for y in (3.52, 2.45, 1.65, 0.58)]
    rails = [fence((0.84, a), (0.84, b), 5, CREAM, 26, 18)
             for a, b in ((3.52, 2.45), (1.65, 0.58))] + [fence((1.35, 0.58), (0.84, 0.58), 2, CREAM, 26, 18)]
    porch = [iso(1.3, 3.74, 146), iso(1.3, 0.36, 146), iso(0.76, 3.74, 126), iso(0.76, 0.36, 126)]
    return [
        cast(0.77, 0.5, 2.93, 3.1),
        box(1.37, 0.47, 2.36, 3.16, 18, STONE, texture=stones),
        deck(0.77, 0.5, 0.63, 3.1, 18),
        house(1.4, 0.5, 2.3, 3.1, 132, 100, PLASTER, roof, right, 18, boards, details=details), rails, pillars,
        slope(porch, roof),
        rod([porch[2], porch[3], porch[1]], CREAM, 5),
        box(0.5, 1.68, 0.27, 0.74, 9, WOOD),
        chimney(2.3, 3.0, 234, 52, 0.4), [dormer(1.62, y, 172, 0.66, 0.8, roof) for y in (2.25, 1.0)],
        [
            at(x, y, 0, bush(colour)) for x, y, colour in ((0.48, 3.3, WHITE), (0.48, 2.8, "#ff7fa5"), (3.4, 0.26, WHITE),
                                                           (2.55, 0.24, None), (1.7, 0.26, GOLD), (0.48, 0.9, "#ff7fa5"))
        ]
    ]


def order_board():
    """A notice board with a place for each of nine notes, under a sign that shows the truck."""
    roof = [iso(0.02, 0.6, 196), iso(1.98, 0.6, 196), iso(0.02, 0.38, 178), iso(1.98, 0.38, 178)]
    places = [[rect(u - 14, v - 14, 28, 27, "#ecd0a0", 3, ink=None), circle(u, v - 12, 2.6, GOLD, line=1.2)]
              for u in (-38, 0, 38) for v in (-87, -53, -19)]
    truck = [rect(-21, -15, 15, 12, GOLD, 2, line=1.8), path("M-24 -4H0V-15H11L16 -5Q24 -4 24 2V9H-24Z", "#3fa9dc", line=2),
             path("M4 -11H9L12 -5H4Z", GLASS, None), [circle(u, 9, 5.5, "#5c5048", line=2) for u in (-12, 13)]]
    letterbox = [rod([(0, 0), (0, -34)], TIMBER, 5, line=2.5), path("M-14 -32V-50a14 13 0 0 1 28 0V-32Z", RED, line=2.5),
                 path("M-7 -49H7", line=3.5), group(rect(-6, -2, 12, 10, WHITE, 1, line=1.5), at=(0, -47), rotate=-8)]
    return [
        yard(2, 1),
        flat(1, 0.45, 0, ellipse(0, 0, 72, 24, SHADOW, None, opacity=0.25)),
        [post(x, 0.55, 180, TIMBER, width=10) for x in (1.86, 0.14)],
        box(0.06, 0.46, 1.88, 0.08, 134, TEAL, 30),
        right(1, 0.46, 40, rect(-70, -124, 140, 134, TEAL, 3), rect(-61, -108, 122, 110, "#d9a866", 3, line=2), places),
        right(1, 0.6, 214, rect(-38, -24, 76, 46, WOOD, 14), rect(-32, -19, 64, 36, CREAM, 10, line=2), truck),
        polygon([roof[0], roof[2], iso(0.02, 0.82, 178)], TIMBER),
        slope(roof, RED),
        rod([roof[2], roof[0], iso(0.02, 0.82, 178)], CREAM, 4, line=2.5),
        at(1.85, 0.14, 0, letterbox, scale=0.85),
        at(0.22, 0.3, 0, bush(GOLD), scale=0.65)
    ]


def order_note(done):
    mark = path("M-8 2L-2 8L9 -5", ink="#2f9a2c", line=5) if done else path("M-8 -4H8M-8 2H8M-8 8H2", ink="#c2a273", line=2)
    return right(0, 0, 0, path("M-15 -14H15V8L9 14H-15Z", "#e2f9bd" if done else CREAM, line=2), mark,
                 circle(0, -13, 3.5, RED, line=1.5))


def jar(colour):
    return [rect(-7, -17, 14, 17, colour, 4, line=2), rect(-8, -22, 16, 6, CREAM, 2, line=2)]


def market():
    """The stall before its first delivery; `market_goods` is laid over it once the market is open."""
    cloth = [rect(u, -44, 22, 24, CREAM if i % 2 else "#4fae4a", 5, line=2) for i, u in enumerate(range(0, 154, 22))]
    return [
        yard(3, 3, paved=True),
        cast(0.9, 0.75, 1.7, 2.05),
        box(2.45, 0.75, 0.14, 2.05, 140, WOOD, texture=planks),
        box(2.25, 0.85, 0.2, 1.85, 5, TIMBER, 58),
        [at(2.33, y, 63, jar(colour)) for y, colour in ((1.7, GOLD), (1.38, "#a565c9"), (1.06, RED))],
        post(2.5, 0.75, 160, TIMBER), at(1.9, 0.95, 0, barrel(), scale=0.8), [post(1.3, y, 152, TIMBER) for y in (2.8, 0.75)],
        box(0.72, 0.75, 0.68, 2.05, 44, WOOD, texture=planks),
        left(0.72, 2.8, 0, cloth),
        [crate(0.74, y, 44, 0.52, 13) for y in STALL_CRATES],
        crate(0.14, 1.55, 0, 0.5, 20),
        at(2.6, 0.42, 0, barrel(), group(bush("#ff7fa5"), at=(0, -36), scale=0.8)),
        polygon([iso(1.18, 0.62, 152), iso(1.92, 0.62, 204), iso(2.66, 0.62, 152)], dark(CREAM, 0.12)),
        awning(right, 1.18, 0.62, 152, 1.48, "#4fae4a", 0, 0, 5)[1:],
        awning(left, 1.92, 0.62, 204, 2.3, "#4fae4a", 0.74, 52, 9),
        right(1.92, 0.62, 171, circle(0, 0, 12, GOLD, line=2), circle(0, 0, 6, None, dark(GOLD), 2))
    ]


def market_goods():
    flag = [rod([(0, 0), (0, -40)], TIMBER, 2, line=2), path("M2 -40Q16 -44 34 -31Q16 -28 2 -20Z", RED, line=2.5)]
    return [[at(1.92, y, 204, flag) for y in (2.88, 0.66)],
            [crate(0.74, y, 44, 0.52, 13, fruit=fruit) for y, fruit in zip(STALL_CRATES, (RED, "#ff9a2e", "#9bd653"))],
            at(0.36, 2.5, 0, sack()),
            crate(0.14, 1.55, 0, 0.5, 20, fruit="#a565c9")]


def gift():
    rig, pink = Rig("gift", "farm/fixed", 2), "#ee5a7c"

    def ribbon(inset, z, h):
        return [
            side(x, y, z, rect(-7, -h, 14, h, tone, line=2))
            for side, x, y, tone in ((left, inset, 0.5, GOLD), (right, 0.5, inset, dark(GOLD, 0.12)))
        ]

    def centred(*parts):
        return group(parts, at=(0, -middle[1]))

    def dots(width, height, colour):
        return [circle(u, -v, 3, light(colour, 0.7), None) for u, v in ((8, 10), (11, 26), (40, 9), (42, 25))]

    bow = [[
        group(path("M0 0C-8 -32 -38 -28 -29 -7C-24 3 -8 2 0 0Z", GOLD),
              path("M-4 -3Q-16 -17 -22 -11Q-18 -3 -4 -3Z", dark(GOLD), None), scale=(side, 1)) for side in (-1, 1)
    ],
           circle(0, -2, 7, GOLD)]
    middle = iso(0.5, 0.5)
    rig.add("shadow", shadow(3, 3, 54, 29), middle, None)
    rig.add("body", centred(box(0.17, 0.17, 0.66, 0.66, 42, pink, texture=dots), ribbon(0.17, 0, 42)), middle,
            rotation=[[0, 0], [0.9, 0], [1.05, -8], [1.2, 8], [1.35, -6], [1.5, 4], [1.65, 0], [2, 0]], scaleY=[[0, 1], [0.7, 1],
                                                                                                                [0.9, 0.88],
                                                                                                                [1.1, 1.08],
                                                                                                                [1.6, 1], [2, 1]])
    lid = [
        box(0.12, 0.12, 0.76, 0.76, 13, light(pink, 0.12), 40),
        ribbon(0.12, 40, 13),
        flat(0.5, 0.5, 53, rect(-28, -7, 56, 14, GOLD, line=2), rect(-7, -28, 14, 56, GOLD, line=2)),
        at(0.5, 0.5, 54, bow)
    ]
    rig.add("lid", centred(lid), y=[[0, 0], [0.9, 0], [1.15, -9], [1.5, 0], [2, 0]])
    save_rig("gift", rig.parts, {"idle": rig.clip({}), "wiggle": rig.clip(rig.tracks)}, "wiggle")
    return [rig.still[:2], lid]


def pine():
    tiers = [[
        path(f"M0 {-v - 34}L{r} {-v}Q0 {10 - v} {-r} {-v}Z", "#3f9a33", LEAF_INK),
        path(f"M-1 {-v - 28}L{6 - r} {-v - 2}L-4 {1 - v}Z", LEAF, None)
    ] for v, r in ((12, 27), (30, 22), (47, 16))]
    return [rod([(0, 0), (0, -14)], TIMBER, 6, line=2.5), tiers]


def boulder(w, h, colour=ROCK, wooded=False):

    def points(*shares):
        return [(u * w, -v * h) for u, v in shares]

    edge = points((-1, 0.08), (-0.88, 0.52), (-0.55, 0.7), (-0.36, 0.95), (0.18, 1), (0.52, 0.82), (0.64, 0.56), (0.88, 0.42),
                  (1, 0.06), (0.55, -0.14), (0, -0.2), (-0.6, -0.12))
    cap = points((-0.55, 0.7), (-0.36, 0.95), (0.18, 1), (0.52, 0.82), (0.2, 0.7), (-0.15, 0.74), (-0.32, 0.64))
    return [
        polygon(edge, colour, None),
        polygon(
            points((0.2, 0.7), (0.52, 0.82), (0.64, 0.56), (0.88, 0.42), (1, 0.06), (0.55, -0.14), (0, -0.2), (0.3, 0.2),
                   (0.14, 0.44)), dark(colour, 0.2), None),
        polygon(points((-0.88, 0.52), (-0.55, 0.7), (-0.32, 0.64), (-0.58, 0.42)), light(colour, 0.2), None),
        polygon(points((0.64, 0.56), (0.88, 0.42), (0.62, 0.33), (0.42, 0.44)), colour, None),
        polygon(cap, light(colour, 0.4), None),
        polyline(points((-0.58, 0.42), (-0.66, 0.15), (-0.6, -0.12)), line=1.5, opacity=0.3),
        polyline(points((0.62, 0.33), (0.68, 0.1), (0.55, -0.14)), line=1.5, opacity=0.3),
        polygon(edge, None), wooded
        and [group(pine(), at=(u * w, -v * h), scale=size) for u, v, size in ((0.25, 0.88, 0.75), (-0.16, 0.85, 1))]
    ]


def nugget(scale=1):
    return group(path("M-10 3L-7 -7L3 -10L11 -2L7 7L-3 8Z", GOLD, line=2), path("M1 0L10 -2L6 6L-2 7Z", "#e8a522", None),
                 path("M-6 -1L-4 -5L1 -7", ink=WHITE, line=2), scale=scale)


def mine_hill(locked):
    beam = "#9b7d5c" if locked else WOOD
    rails = flat(0.15, 1.9, 0, [rect(u, -27, 10, 54, TIMBER, 2, line=2) for u in range(4, 120, 22)],
                 [rod([(0, v), (124, v)], STEEL, 3, line=2) for v in (-16, 16)])
    nailed = [
        group(rect(-58, -8, 116, 16, "#c9a574", 2), circle(-47, 0, 2, INK, None), circle(47, 0, 2, INK, None), at=(0, v),
              rotate=turn) for v, turn in ((-22, -5), (-78, 4), (-50, 20), (-50, -20))
    ]
    lock = group(path("M-9 -8V-16A9 9 0 0 1 9 -16V-8", line=9), path("M-9 -8V-16A9 9 0 0 1 9 -16V-8", ink=STEEL, line=4),
                 rect(-15, -9, 30, 25, GOLD, 5), path("M0 1V8", line=5), at=(0, -48))
    return [
        yard(4, 4, DIRT),
        at(3.0, 2.9, 0, boulder(120, 200, dark(ROCK, 0.08))),
        at(1.85, 3.4, 0, boulder(84, 130, wooded=True)),
        at(3.3, 1.5, 0, boulder(96, 150, wooded=True)),
        at(2.25, 2.15, 0, boulder(140, 215)),
        box(1.55, 1.25, 0.45, 1.3, 112, dark(beam, 0.1), texture=boards),
        left(1.55, 1.9, 0, rect(-44, -108, 88, 108, HOLLOW), path(arch(58, 86), "#2b190f", None)), rails,
        [box(1.42, y, 0.18, 0.18, 106, beam) for y in (2.42, 1.2)],
        box(1.38, 1.06, 0.26, 1.68, 18, beam, 106),
        at(2.45, 0.95, 0, boulder(66, 92)),
        at(1.3, 3.25, 0, boulder(48, 56)),
        at(3.4, 0.6, 0, boulder(34, 36)),
        [left(1.4, 1.9, 0, nailed, lock), [at(x, y, 0, bush()) for x, y in ((0.7, 3.2), (1.75, 0.6), (0.6, 1.1))]]
        if locked else [[
            group(nugget(size), at=place)
            for place, size in (((20, -322), 1.2), ((42, -300), 0.8), ((-32, -318), 0.8), ((140, -252), 1.1), ((164, -230), 0.7),
                                ((-138, -250), 1), ((88, -168), 1.1), ((112, -150), 0.8))
        ],
                        left(1.38, 1.9, 122, circle(0, 0, 20, CREAM), nugget(1.2)),
                        at(1.36, 2.72, 100, lantern()),
                        at(0.55, 3.3, 0, barrel(HOLLOW)),
                        crate(2.3, 0.15, 0, 0.46, 22, fruit=GOLD),
                        at(0.8, 0.65, 0, boulder(38, 44),
                           [group(nugget(0.8), at=place) for place in ((-14, -14), (8, -30), (18, -6))])]
    ]


def gold_mine():
    rig = Rig("gold_mine", "farm/fixed", 3.2)
    rig.add("body", mine_hill(False))
    cart = [
        box(-0.36, -0.26, 0.72, 0.52, 30, "#7f93a3", 12),
        box(-0.4, -0.3, 0.8, 0.6, 6, IRON, 40, top=HOLLOW),
        [right(x, -0.28, 11, circle(0, 0, 11, IRON), circle(0, 0, 4, STEEL, line=1.5)) for x in (0.2, -0.2)],
        [
            at(x, y, z, nugget(1.1)) for x, y, z in ((0.22, 0.1, 50), (0.2, -0.12, 50), (0, 0.14, 51), (-0.2, 0.1, 49),
                                                     (0, -0.12, 50), (-0.2, -0.1, 49), (0, 0, 63))
        ]
    ]
    dx, dy = iso(0.95, 0)
    rig.add("cart", cart, iso(0.62, 1.9), x=rig.swing(0, dx), y=rig.swing(0, dy), scale=rig.swing(1, 0.8), alpha=[[0, 1],
                                                                                                                  [1.05, 1],
                                                                                                                  [1.45, 0],
                                                                                                                  [1.75, 0],
                                                                                                                  [2.15, 1],
                                                                                                                  [3.2, 1]])
    pick = group(rod([(0, 0), (0, -58)], WOOD, 5, line=2.5), path("M-32 -44Q0 -76 32 -44Q0 -59 -32 -44Z", STEEL),
                 rect(-6, -66, 12, 16, IRON, 3, line=2), rotate=-52)
    strokes = [[0.8 * i + time, angle] for i in range(4) for time, angle in ((0, 0), (0.55, 62), (0.7, -4))] + [[3.2, 0]]
    rig.add("pick", pick, iso(1.42, 0.42, 24), rotation=strokes)
    stand = [path("M-22 28L-7 -6H7L22 28Q0 38 -22 28Z", TIMBER), rect(-27, 24, 54, 11, WOOD, 4)]
    rig.add("stand", stand, iso(1.42, 0.42, 24))
    rig.add("crank", spoked(15, 0, RED, rim=5), iso(1.42, 0.42, 24), rotation=[[0, 0], [3.2, 720, "linear"]])
    rig.stream("chip", sprite("farm/fixed/gold_mine_chip", nugget(0.7)), iso(0.8, 0.65, 42), [0, -6, -12, -18, -24, -30, -36],
               [0, -20, -30, -30, -20, 0, 30])
    rig.save(busy="exploit")
    return rig.still


def harbor(locked):
    wood, z = "#a8906f" if locked else WOOD, 22

    def pile(x, y, height=52):
        return at(x, y, -18, ellipse(0, 1, 20, 10, None, WHITE, 2.5, opacity=0.6 if x < 4 else 0),
                  drum(11, height, dark(wood, 0.15), details=[hoop(11, height - v, "#f3dcae", 3.5) for v in (9, 14)]))

    base = [
        polygon(floor(0.1, 0.05, 4.8, 2.85, -12), "#134a6b", None, opacity=0.25), [pile(x, 2.86, 66) for x in (4.8, 3.3, 1.7)],
        deck(0.2, 0.2, 4.8, 2.6, 12, wood, z - 12)
    ]
    piles = [pile(x, y, 64) for x, y in ((4.8, 0.14), (3.3, 0.14), (0.16, 2.82), (1.7, 0.14), (0.16, 0.16))]
    hut_front = [
        left(3.5, 2.1, z, braced_door(50, 62, dark(TEAL if not locked else wood))),
        left(3.5, 2.1, z + 92, porthole(11)),
        right(4.15, 1.45, z + 28, window(glass=HOLLOW if locked else GLASS))
    ]
    hut = house(3.5, 1.45, 1.3, 1.25, 78, 50, "#b9b09c" if locked else "#f5efe0", "#8b9496" if locked else "#3f8fd0", z=z,
                texture=boards, details=hut_front)
    head, tip = iso(1.3, 2.2, z + 170), iso(-0.05, 2.2, z + 190)
    mast = [
        box(1.0, 1.9, 0.6, 0.6, 18, dark(wood, 0.1), z),
        rod([iso(1.3, 2.2, z + 22), iso(1.3, 2.2, z + 80) if locked else head], wood, 14)
    ]
    if locked:
        holes = [
            flat(x, y, z, path("M0 0h14v-12l7 6l7 -10v52l-7 -7l-7 12v14l-7 -8l-7 5Z", "#2f6f96", line=2.5))
            for x, y in ((0.6, 0.7), (2.4, 1.7), (2.0, 0.6))
        ]
        bar = left(3.1, 0.85, z, [rod([(u, 0), (u, -48)], wood, 6) for u in (-32, 32)], rect(-44, -46, 88, 18, CREAM, 2),
                   [path(f"M{u} -30l9 -14h11l-9 14Z", RED, None) for u in (-39, -12, 15)])
        return [
            base, holes, hut,
            left(3.5, 2.1, z + 32, [group(rect(-34, -6, 68, 12, "#c9a574", 2), rotate=turn) for turn in (24, -24)]), mast,
            rod([iso(0.6, 1.7, z + 5), iso(1.9, 1.45, z + 5)], wood, 9), bar,
            at(4.3, 0.7, z, barrel(HOLLOW)), piles
        ]
    crane = [
        polyline([tip, head, iso(1.75, 2.2, z + 122)], line=2), mast,
        rod([iso(1.75, 2.2, z + 112), tip], "#f0b040", 10),
        at(1.75, 2.2, z + 92, drum(13, 22, IRON)),
        right(1.3, 2.08, z + 52, spoked(17, 0, RED, rim=4)),
        polyline([tip, iso(-0.05, 2.2, z + 128)]),
        crate(-0.27, 1.98, z + 72, 0.44),
        [polyline([iso(-0.05, 2.2, z + 134), corner], line=2) for corner in floor(-0.27, 1.98, 0.44, 0.44, z + 104)],
        circle(*tip, 9, IRON),
        circle(*tip, 3, STEEL, None)
    ]
    coil = [ellipse(0, -v, r, r * ROUND, "#f3dcae", line=2) for v, r in ((0, 20), (5, 19), (6, 12), (6, 5))]
    return [
        base, hut, crane,
        crate(2.55, 2.15, z, 0.55, 38),
        crate(2.6, 2.2, z + 38),
        crate(2.45, 1.6, z, fruit=RED, h=22),
        at(4.6, 0.6, z, barrel()),
        at(4.15, 0.5, z, barrel()),
        at(2.5, 0.55, z, sack()),
        at(0.85, 0.8, z, coil),
        post(3.3, 0.14, 80, TIMBER, 46, 5),
        at(3.3, 0.14, 146, lantern()), piles,
        right(1.7, 0.02, 16, lifebuoy(14))
    ]


def main():
    drawings = {
        "silo": silo(),
        "storage": storage(),
        "house": farmhouse(),
        "order_board": order_board(),
        "order_note": order_note(False),
        "order_note_done": order_note(True),
        "market": market(),
        "market_goods": market_goods(),
        "gift": gift(),
        "gold_mine": gold_mine(),
        "gold_mine_locked": mine_hill(True),
        "harbor": harbor(False),
        "harbor_locked": harbor(True)
    }
    for name, drawing in drawings.items():
        sprite(f"farm/fixed/{name}", drawing)
    for name in ("silo", "storage", "gold_mine"):
        shop_picture(name, drawings[name])


if __name__ == "__main__":
    main()
