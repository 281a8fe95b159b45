#!/usr/bin/env python3
"""Draws the truck, the ship and the canoe as rigs, coming and going (pieces in farm/vehicles/).

Each is modelled once: a `heading` of 1 points its nose toward the viewer, and -1 turns it round.
"""
import math

from construction import (EDGE, GLASS, HOLLOW, IRON, ROUND, Rig, STEEL, STRAW, TIMBER, at, band, between, boards, box, crate,
                          deck, door, drum, faint, filled, flat, gleam, hip_roof, left, lifebuoy, outline, porthole, post, right,
                          shaded, window)
from kit import (CREAM, GOLD, INK, LEAF, RED, SHADOW, WHITE, WOOD, circle, dark, ellipse, group, iso, light, path, polygon,
                 polyline, rect, rod, save_rig)

FOLDER, PAINT, NAVY, TYRE, SKIN = "farm/vehicles", "#3fa9dc", "#2f6fb0", "#4a4240", "#f7c9a0"


def convex_hull(points):

    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1 and (chain[-1][0] - chain[-2][0]) * (y - chain[-2][1]) <= (chain[-1][1] -
                                                                                            chain[-2][1]) * (x - chain[-2][0]):
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


def extrude(profile, near, far, colour):
    """A convex side view, as (x, height, corner radius), drawn out across the grid's y axis."""
    points = []
    for before, corner, after in zip(profile[-1:] + profile[:-1], profile, profile[1:] + profile[:1]):
        a, b = (between(corner[:2], other[:2], corner[2] / math.dist(corner[:2], other[:2])) for other in (before, after))
        points += [between(between(a, corner, i / 4), between(corner, b, i / 4), i / 4) for i in range(5)]
    side, other_side = ([iso(u / EDGE, y / EDGE, z) for u, z in points] for y in (near, far))
    top = max(z for _, z in points)
    crown = [iso(u / EDGE, y / EDGE, z) for u, z in points if z > top - 6 for y in (near + 4, far - 4)]
    body = convex_hull(side + other_side)
    return [
        polygon(body, colour, None),
        polygon(convex_hull(crown), light(colour, 0.28), None),
        polygon(side, shaded(colour), line=1.5),
        polygon(body, None)
    ]


def coins():
    """A money bag among stacks of coins."""

    def stack(count):
        return [group(drum(11, 5, GOLD), at=(0, -5 * i)).replace('width="3"', 'width="1.5"') for i in range(count)]

    return [
        group(stack(5), at=(26, -6)),
        path("M-9 -46C-40 -24 -32 6 0 6C32 6 40 -24 9 -46L17 -62Q8 -56 0 -63Q-8 -56 -17 -62Z", "#e9c98a"),
        rect(-12, -49, 24, 7, RED, 3, line=2),
        circle(-2, -19, 13, GOLD, line=2),
        circle(-2, -19, 7.5, None, dark(GOLD), 2),
        group(stack(4), at=(-27, 6)),
        group(stack(3), at=(19, 12))
    ]


def save_carrier(rig, resting):
    """Saves `idle` and `go` for the empty vehicle, and again for each load."""
    clips = {}
    for load in ("", "goods", "reward"):
        shown = {f"{load}.alpha": [[0, 1]]} if load else {}
        for name, tracks in (("idle", resting), ("go", rig.tracks)):
            clips[f"{name}_{load}".strip("_")] = rig.clip({**tracks, **shown})
    save_rig(rig.name, rig.parts, clips, "idle")


def truck(name, heading):
    rig, half = Rig(name, FOLDER, 1.2), 38 / EDGE

    def part(profile, colour=PAINT, near=-38, far=38):
        return extrude([(u * heading, z, r) for u, z, r in profile], near, far, colour)

    def x(u):
        return u * heading / EDGE

    def on_side(*parts):
        return right(0, -half, 0, group(parts, scale=(heading, 1)))

    def fender(u, near):
        return part([(u - 29, 20, 2), (u - 23, 49, 16), (u + 23, 49, 16), (u + 29, 20, 2)], dark(PAINT, 0.08), near, near + 12)

    def wheel(turn):
        bolts = [group(circle(6.5, 0, 1.7, INK, None), rotate=-heading * 90 * (i + turn)) for i in range(4)]
        return [
            right(0, 0.1, 0, circle(0, 0, 19, TYRE)),
            right(0, 0, 0, circle(0, 0, 19, TYRE), circle(0, 0, 11, CREAM, line=1.5), bolts, circle(0, 0, 3, RED, None))
        ]

    bonnet = [part([(-98, 22, 3), (-98, 64, 14), (-44, 68, 1), (-44, 22, 1)], near=-30, far=30)]
    cab = [
        part([(-50, 22, 2), (-50, 68, 2), (-38, 110, 9), (12, 110, 10), (12, 22, 2)]),
        on_side(path("M-41 -70L-33 -100H3V-70Z", GLASS, line=2.5), gleam("M-28 -76L-16 -94", 4),
                path("M-42 -66V-28H4V-66", line=1.5, opacity=0.6), path("M-6 -62h6", ink=CREAM),
                circle(-20, -47, 12, CREAM, line=1.5),
                [circle(u, v, 4, LEAF, None) for u, v in ((-24, -46), (-16, -46), (-20, -52))],
                path("M-20 -47v8", ink=LEAF, line=2))
    ]
    if heading > 0:
        cab += [
            polygon([iso(x(-49), -0.42, 72),
                     iso(x(-49), 0.42, 72),
                     iso(x(-41), 0.42, 100),
                     iso(x(-41), -0.42, 100)], GLASS, line=2.5),
            left(x(-45), 0, 86, gleam("M-18 8L-8 -8M-6 8L2 -5", 4))
        ]
        bonnet += [left(x(-98), 0, 26, rect(-15, -28, 30, 28, STEEL, 7, line=2), faint("M-8 -25V-3M0 -26V-3M8 -25V-3", 0.7))]
        nose = left(x(-100), 0, 18,
                    [[circle(u, -24, 9, STEEL, line=2), circle(u, -24, 5.5, "#fff3a0", None)] for u in (-31, 31)],
                    rect(-46, -8, 92, 11, STEEL, 5, line=2.5))
    else:
        cab += [left(x(12), 0, 78, rect(-24, -22, 48, 22, GLASS, 6, line=2.5), gleam("M-14 -5L-5 -17", 4))]
        nose = left(x(102), 0, 18, [rect(u, -22, 10, 9, RED, 3, line=2) for u in (-35, 25)],
                    rect(-42, -7, 84, 10, STEEL, 5, line=2.5))
    low, length = min(x(14), x(100)), 86 / EDGE
    bed = [
        box(low, -half, length, 2 * half, 22, PAINT, 22, top=TIMBER),
        box(low, half - 0.07, length, 0.07, 24, "#dca55c", 44, boards),
        box(low + length - 0.07, -half, 0.07, 2 * half - 0.07, 24, "#dca55c", 44, boards)
    ]
    rails = [box(low, -half, 0.07, 2 * half, 24, "#dca55c", 44, boards), box(low, -half, length, 0.07, 24, "#dca55c", 44, boards)]
    goods = [
        crate(low + u, v, 44, 0.46, h, fruit=fruit)
        for u, v, h, fruit in ((0.6, 0, 42, None), (0.6, -0.45, 34, RED), (0.1, 0, 42, None), (0.1, -0.45, 32, "#9bd653"))
    ]
    goods.insert(3, crate(low + 0.34, 0.02, 86, 0.46, 22, fruit="#ff9a2e"))
    far_fenders, near_fenders = [fender(-70, 32)], [fender(u, -45) for u in sorted((-70, 60), key=x, reverse=True)]

    rig.add("shadow", flat(0, 0, 0, rect(-104, -56, 208, 100, SHADOW, 24, None, opacity=0.25)), parent=None)
    rig.add("far_wheels", [at(x(u), 0.42, 19, wheel(0)) for u in (-70, 60)], parent=None)
    rig.add("body", bed if heading > 0 else [far_fenders, bonnet, cab, bed], y=rig.swing(0, -3, 4))
    rig.add("goods", goods, hidden=True, y=rig.swing(0, -3, 3))
    rig.add("reward", at(low + length / 2, 0, 62, coins(), scale=1.15), hidden=True, y=rig.swing(0, -4, 3))
    rig.add("front", [rails, far_fenders, cab, bonnet, near_fenders, nose] if heading > 0 else [rails, near_fenders, nose])
    turning = rig.frames("wheel", [wheel(i / 3) for i in range(3)], 8)
    for wheel_name, u in (("front_wheel", -70), ("back_wheel", 60)):
        rig.add(wheel_name, place=iso(x(u), -0.64, 19), parent=None, shared=turning[0][1], sprite=turning)
    rig.smoke(iso(x(112), -0.45 * heading, 14), size=0.55, drift=3 * heading)
    save_carrier(rig, {})


def ring(length, beam, z, heading, sheer=0, pointed=False):
    """The screen points round a hull at one height. The bow is the pointed end, and `sheer` lifts the ends."""
    points = []
    for i in range(48):
        along, across = math.cos(i * math.pi / 24), math.sin(i * math.pi / 24)
        width = abs(across)**(1.5 if pointed else 1.15 if along > 0 else 0.6)
        lift = sheer * along**2 * (1 if pointed or along > 0 else 0.3)
        points.append(iso(math.copysign(width, across) * beam * -heading, -heading * along * length, z + lift))
    return points


def near_side(points):
    """The half of a ring that faces the viewer, from its left end to its right."""
    start, end = points.index(min(points)), points.index(max(points))
    ways = [[points[(start + step * i) % 48] for i in range((end - start) * step % 48 + 1)] for step in (1, -1)]
    return max(ways, key=lambda way: way[len(way) // 2][1] - way[len(way) // 2][0] * ROUND)


def strake(lower, upper, colour, line=3):
    return polygon(near_side(lower) + near_side(upper)[::-1], colour, line=line)


def ripple(rig, length, beam, heading, pointed=False):
    rig.add("wash", [
        polygon(ring(length, beam, -3, heading, pointed=pointed), "#134a6b", None, opacity=0.2),
        polygon(ring(length, beam, -1, heading, pointed=pointed), None, WHITE, 4, opacity=0.75, stroke_dasharray="60 12 18 12")
    ], parent=None, scale=rig.swing(1, 1.06, 2), alpha=rig.swing(1, 0.6, 2))


def ship(name, heading):
    rig = Rig(name, FOLDER, 3)

    def level(share, inset=0):
        return ring(2.95 + 0.55 * share - inset, 0.92 + 0.2 * share - inset, 62 * share, heading, 26 * share)

    def y(along):
        return -along * heading

    def span(a, b):
        return min(y(a), y(b)), abs(a - b)

    rim, inner = level(1), level(1, 0.11)
    planking = [polyline([iso(u, -3.6, 50), iso(u, 3.6, 50)], line=1.5, opacity=0.25) for u in (i / 5 for i in range(-6, 9))]
    boards_shown = filled(outline(inner), dark(WOOD, 0.1), polygon(ring(3.5, 1.02, 48, heading, 24), "#e8bd7c", line=2), planking)
    hull = [
        strake(level(0), level(0.24), RED),
        strake(level(0.24), level(0.8), NAVY),
        strake(level(0.8), rim, CREAM),
        polygon(rim, WOOD), boards_shown,
        [
            left(-width, y(along), z, circle(0, 0, 8, GOLD, line=2), circle(0, 0, 4.5, GLASS, line=1))
            for along, width, z in ((-1.2, 0.99, 33), (-0.4, 1.02, 32), (0.4, 1.01, 32), (1.2, 0.95, 35))
        ]
    ]
    (cabin_y, cabin_d), (bridge_y, bridge_d) = span(-2.55, -0.7), span(-1.62, -0.78)
    saloon = [
        box(-0.62, cabin_y, 1.24, cabin_d, 58, "#fffdf5", 52),
        [left(-0.62, y(along), 84, porthole(11)) for along in (-2.2, -1.05)],
        left(-0.62, y(-1.62), 80, lifebuoy(12)),
        right(0, cabin_y, 52, door(26, 44, NAVY)),
        box(-0.7, cabin_y - 0.08, 1.4, cabin_d + 0.16, 7, WOOD, 110, top="#e8bd7c")
    ]
    bridge = [
        box(-0.48, bridge_y, 0.96, bridge_d, 50, "#fffdf5", 117),
        left(-0.48, bridge_y + bridge_d / 2, 130, window(42, 26)),
        right(0, bridge_y, 130, window(54, 26)),
        hip_roof(-0.58, bridge_y - 0.1, 1.16, bridge_d + 0.2, 167, 30, RED, "sheets")
    ]
    funnel = at(0, y(-2.15), 117, drum(25, 98, GOLD, details=[band(25, 62, 14, RED),
                                                              band(26, 88, 10, IRON)]), ellipse(0, -98, 18, 10, HOLLOW, None))
    cabin = [saloon, funnel, bridge] if heading > 0 else [saloon, bridge, funnel]
    mast = [post(0, y(2.6), 118, WOOD, 64, 6), at(0, y(2.6), 186, circle(0, 0, 6, GOLD, line=2))]
    hold_y, hold_d = span(-0.35, 1.75)
    hatch = deck(-0.55, hold_y, 1.1, hold_d, 8, TIMBER, 52)
    goods = [[
        crate(u, hold_y + v, 60, 0.54, h, fruit=fruit), stacked
        and crate(u + 0.03, hold_y + v + 0.03, 60 + h, 0.48, 22, fruit=stacked)
    ] for u, v, h, fruit, stacked in ((0, 1.45, 38, None, GOLD), (0, 0.78, 38, None, RED), (0, 0.1, 36, None, None),
                                      (-0.56, 1.45, 36, None, None), (-0.56, 0.78, 24, "#9bd653", None), (-0.56, 0.1, 24,
                                                                                                          "#ff9a2e", None))]
    reward = [at(0, hold_y + 1.55, 62, coins(), scale=1.25), crate(-0.35, hold_y + 0.2, 60, 0.7, 30, RED, GOLD)]

    ripple(rig, 3.25, 1.16, heading)
    rig.add("body", [hull, cabin if heading > 0 else mast, hatch], y=rig.swing(-3, 3, 2), rotation=rig.swing(-1, 1))
    rig.add("goods", goods, hidden=True)
    rig.add("reward", reward, hidden=True)
    rig.add("front", mast if heading > 0 else cabin)
    rig.add("flag", group(path("M3 0Q-18 -8 -46 10Q-20 14 3 26Z", RED, line=2.5), scale=(heading, 1)), iso(0, y(2.6), 176),
            scaleX=rig.swing(1, 0.75, 5), rotation=rig.swing(-4, 5, 4))
    rig.smoke(iso(0, y(-2.15), 222), size=1.3, drift=-2 * heading)
    save_carrier(rig, {"body.y": rig.swing(-2, 2), "wash.scale": rig.swing(1, 1.03), "flag.scaleX": rig.swing(1, 0.85, 2)})


def canoe(name, heading):
    rig = Rig(name, FOLDER, 1.6)

    def level(share, inset=0):
        return ring(1.05 + 0.3 * share - 2 * inset, 0.27 + 0.08 * share - inset, 20 * share, heading, 12 * share, True)

    face = [[circle(u, -16, 2, INK, None) for u in (1, 10)],
            path("M2 -9q4 3 8 -1", line=1.8),
            circle(-5, -10, 3, "#f59a8a", None)] if heading > 0 else path("M-13 -22H14Q16 -4 2 -3Q-8 -6 -13 -22Z", TIMBER, None)
    paddler = [
        path("M-15 4Q-18 -32 0 -32Q18 -32 15 4Q0 12 -15 4Z", GOLD),
        path("M-8 -29V6M8 -29V6", ink=NAVY, line=4),
        group(circle(0, -16, 15, SKIN), face, ellipse(0, -26, 25, 8, STRAW, line=2.5),
              path("M-12 -28Q-11 -44 0 -44Q11 -44 12 -28Q0 -23 -12 -28Z", STRAW, line=2.5),
              path("M-11 -30Q0 -25 11 -30", ink=RED), at=(0, -27))
    ]
    paddle = [
        rod([(8, -12), (-20, 36)], "#f0cf94", 3, line=2),
        group(ellipse(0, 0, 7, 15, "#f0cf94", line=2.5), at=(-24, 43), rotate=30),
        rod([(-6, -2), (-14, 8), (-9, 16)], GOLD, 5, line=2),
        circle(-8, 16, 4.5, SKIN, line=2),
        circle(3, -3, 4.5, SKIN, line=2)
    ]
    ripple(rig, 1.3, 0.44, heading, True)
    rig.add("body", [
        polygon(level(1), "#f0cf94"),
        polygon(level(1, 0.06), TIMBER, line=2),
        [rod([iso(-0.2, v, 23), iso(0.2, v, 23)], "#f0cf94", 5, line=1.5) for v in (-0.6, 0.6)]
    ], y=rig.swing(-1.5, 1.5), rotation=rig.swing(-1.5, 1.5))
    rig.add("paddler", paddler, (0, -16), rotation=rig.swing(6 * heading, -5 * heading))
    rig.add("side", [strake(level(0), level(1), RED), polyline(near_side(level(0.62)), CREAM, 2.5)])
    rig.add("paddle", paddle, (-3, -38), rotation=rig.swing(-42, 22) if heading > 0 else rig.swing(22, -42))
    rig.save("go")


def main():
    for draw in (truck, ship, canoe):
        draw(draw.__name__, 1)
        draw(f"{draw.__name__}_rear", -1)


if __name__ == "__main__":
    main()
