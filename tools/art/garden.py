"""What the crops, plants, animals, people and decorations share: leaves, blooms, fitted output and clip keys."""
import math
import re
import struct
import subprocess
import zlib

from kit import GOLD, INK, LEAF, LEAF_INK, WHITE, circle, dark, ellipse, group, light, mix, num, path, save, tag

REACH = 600
SHOP_BOX = (-80, -70, 160, 140)


def bounds(*parts):
    """The box (x, y, width, height) that a drawing covers. Needs rsvg-convert."""
    side = 2 * REACH
    svg = tag("svg", group(*parts, at=(REACH, REACH), stroke_linejoin="round", stroke_linecap="round"),
              xmlns="http://www.w3.org/2000/svg", width=side, height=side)
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout
    packed, at = b"", 8
    while at < len(png):
        size, kind = struct.unpack_from(">I4s", png, at)
        packed += png[at + 8:at + 8 + size] if kind == b"IDAT" else b""
        at += size + 12
    # PNG's row filters leave empty space at zero and spill one pixel at most, so the rows need no decoding.
    pixels, stride = zlib.decompress(packed), 4 * side + 1
    rows = {y: row for y in range(side) if any(row := pixels[y * stride + 1:(y + 1) * stride])}
    left = min(len(row) - len(row.lstrip(b"\0")) for row in rows.values()) // 4 - 1
    right = max(len(row.rstrip(b"\0")) for row in rows.values()) // 4 + 1
    return left - REACH, min(rows) - 1 - REACH, right - left, max(rows) - min(rows) + 3


def save_fitted(name, *parts):
    save(name, bounds(*parts), *parts)


def save_shop_picture(name, *parts):
    """Scales a drawing to fill a shop picture, and widens its outlines to make up for the shrinking."""
    x, y, width, height = bounds(*parts)
    scale = min((SHOP_BOX[2] - 8) / width, (SHOP_BOX[3] - 8) / height)
    gain = max(1, 0.75 / scale)

    def widen(match):
        line = float(match[2])
        return f'{match[1]}{num(line * gain if line <= 3 else line + 5 * (gain - 1))}"'

    drawing = group(*parts, at=(-(x + width / 2) * scale, -(y + height / 2) * scale), scale=scale)
    save(f"icons/shop/{name}", SHOP_BOX, re.sub(f'(stroke="(?:{INK}|{LEAF_INK})" stroke-width=")([0-9.]+)"', widen, drawing))


def polar(angle, rx, ry=None, centre=(0, 0)):
    """The point `angle` degrees clockwise from straight up on an ellipse."""
    turn = math.radians(angle)
    return centre[0] + rx * math.sin(turn), centre[1] - (rx if ry is None else ry) * math.cos(turn)


def xy(point):
    return f"{num(point[0])} {num(point[1])}"


def stroke(d, colour, width, ink=INK, line=2):
    """An outlined curve."""
    return path(d, None, ink, width + 2 * line) + path(d, None, colour, width)


def gloss(x, y, rx, ry, opacity=0.7):
    return ellipse(x, y, rx, ry, WHITE, None, opacity=opacity)


def leaf(x, y, angle, length, width, colour=LEAF, ink=LEAF_INK, line=2):
    """A pointed leaf growing from (x, y), with its left half lit."""
    half = f"M0 0C{xy((-width, -length * 0.2))} {xy((-width * 0.7, -length * 0.75))} {xy((0, -length))}"
    whole = f"{half}C{xy((width * 0.7, -length * 0.75))} {xy((width, -length * 0.2))} 0 0Z"
    return group(path(whole, colour, None), path(half, mix(colour, "#e4f77a", 0.35), None), path(whole, None, ink, line),
                 at=(x, y), rotate=angle)


def blade(x, y, reach, rise, width, colour=LEAF, droop=0, ink=LEAF_INK, line=1.8):
    """A long leaf that arches `reach` sideways and `rise` up, its tip hanging by `droop`."""
    side, crest = math.copysign(width, reach), y - rise - droop
    return path(f"M{xy((x - side * 0.2, y))}Q{xy((x + reach * 0.3 - side, crest - (width if droop else -rise * 0.3)))} "
                f"{xy((x + reach, y - rise + droop))}Q{xy((x + reach * 0.4 + side * 0.6, crest + width + rise * 0.3))} "
                f"{xy((x + side * 0.3, y))}Z", colour, ink, line)


def scallop(x, y, rx, ry, count, bulge=0.62, phase=0):
    """The path of an ellipse with a cloud's edge."""
    points = [polar(phase + 360 * (i + 0.13 * math.sin(i * 2.4)) / count, rx, ry, (x, y)) for i in range(count)]
    arcs = (f"A{xy((math.dist(a, b) * bulge,) * 2)} 0 0 1 {xy(b)}" for a, b in zip(points, points[1:] + points[:1]))
    return f"M{xy(points[0])}{''.join(arcs)}Z"


def puff(x, y, rx, ry, tones, count=9, ink=LEAF_INK, line=3, bulge=0.62):
    """A lit mass of leaves or wool; `tones` are its shade, body and highlight."""
    return [path(scallop(x, y, rx, ry, count, bulge), tones[0], ink, line),
            path(scallop(x - rx * 0.08, y - ry * 0.14, rx * 0.8, ry * 0.74, count, bulge, 8), tones[1], None),
            path(scallop(x - rx * 0.34, y - ry * 0.42, rx * 0.28, ry * 0.19, 5, 0.7), tones[2], None)]


def bloom(x, y, r, colour=WHITE, heart=GOLD, line=1.5):
    return [path(scallop(x, y, r * 0.62, r * 0.62, 5, 0.52), colour, dark(colour, 0.55), line), circle(x, y, r * 0.3, heart, None)]


def berry(x, y, r, colour, line=2):
    """A shiny round fruit."""
    return [circle(x, y, r, dark(colour, 0.16), INK, line), circle(x - r * 0.13, y - r * 0.15, r * 0.7, colour, None),
            gloss(x - r * 0.36, y - r * 0.36, r * 0.24, r * 0.24)]


def rose(x, y, r, colour):
    curl = "M1 0Q-2 2 -3 -1Q-1 -5 3 -3Q7 1 2 5Q-4 7 -7 1"
    return group(path(scallop(0, 0, 9, 8.5, 6, 0.6), colour, INK, 1.8), circle(-1, -1.5, 6, light(colour, 0.25), None),
                 path(curl, None, dark(colour, 0.45), 1.5), at=(x, y), scale=r / 10)


def tulip(x, y, size, colour):
    return group(path("M-5 -8L0 -19L5 -8Z", dark(colour), INK, 1.8),
                 path("M0 1C11 1 11 -10 8 -18Q1 -14 -2 -3Z", dark(colour, 0.1), INK, 1.8),
                 path("M0 1C-11 1 -11 -10 -8 -18Q6 -10 3 0Z", colour, INK, 1.8), gloss(-5, -8, 1.3, 3.5, 0.55), at=(x, y), scale=size)


def tuft(x, y, size=1):
    return group(blade(-2, 0, -8, 12, 3, line=1.5), blade(2, 0, 8, 13, 3, line=1.5), blade(0, 0, 1, 17, 3, "#7fd043", line=1.5),
                 at=(x, y), scale=size)


def part(name, parent=None, sprite=None, at=(0, 0), **more):
    """One part of a rig."""
    return {key: value for key, value in dict(name=name, parent=parent, sprite=sprite, at=at, **more).items() if value is not None}


def clip(length, *track_sets):
    """A looping clip. A track is a value to hold, a tuple of values to cycle through evenly, or a list of keys."""
    def keys(track):
        if isinstance(track, tuple):
            return [[length * i / len(track), value] for i, value in enumerate(track + track[:1])]
        return track if isinstance(track, list) else [[0, track]]

    return {"length": length, "loop": True, "tracks": {name: keys(track) for tracks in track_sets for name, track in tracks.items()}}


def blink(time):
    """Keys for the scaleY of a pair of eyes."""
    return [[0, 1], [time, 1], [time + 0.07, 0.1], [time + 0.16, 1]]


def still(parts, pieces):
    """A rig's rest pose as one drawing; `pieces` maps sprite names to drawings."""
    named = {each["name"]: each for each in parts}

    def placed(each, drawing):
        if each.get("alpha") == 0:
            return None
        moved = group(drawing, at=each["at"], rotate=each.get("rotation", 0), scale=each.get("scale"))
        return placed(named[each["parent"]], moved) if "parent" in each else moved

    return [placed(each, pieces[each["sprite"]]) for each in parts if "sprite" in each]
