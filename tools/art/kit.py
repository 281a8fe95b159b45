"""The shared pen of the art generators: palette, SVG shapes, the isometric projection and file output.

Every script in this folder draws one family of sprites into assets/art/ (and rigs into assets/rigs/).
The SVG files are committed; the build never runs these scripts. See docs/art.md.
"""
import json
import pathlib
import re

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"

INK, LEAF_INK, SHADOW = "#5a3418", "#2c5a17", "#2f5d16"
CREAM, WOOD, GRASS, LEAF, SOIL = "#fff6df", "#c98a45", "#8ccb44", "#5cb53a", "#a0672f"
PATH, RED, GOLD, SKY, WHITE = "#ecd39a", "#e2503c", "#ffd23f", "#5cc4f7", "#ffffff"

CELL_WIDTH, CELL_HEIGHT = 130, 75


def iso(x, y, up=0):
    """The SVG point of grid position (x, y), `up` units above the ground. x runs up right, y up left."""
    return (x - y) * CELL_WIDTH / 2, -(x + y) * CELL_HEIGHT / 2 - up


def slug(name):
    """The file name of a catalogue name: "Corn Bread" gives corn_bread."""
    return re.sub(r"[^a-z0-9]+", "_", name.lower()).strip("_")


def mix(colour, other, share):
    pairs = [(int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def light(colour, share=0.3):
    return mix(colour, "#fffbe8", share)


def dark(colour, share=0.22):
    return mix(colour, "#3a1e14", share)


def num(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def tag(name, body="", **attributes):
    text = "".join(f' {key.replace("_", "-")}="{num(value)}"' for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>{body}</{name}>" if body else f"<{name}{text}/>"


def _shape(name, fill, ink, line, attributes):
    return tag(name, **attributes, fill=fill or "none", stroke=ink, stroke_width=line if ink else None)


def path(d, fill=None, ink=INK, line=3, **more):
    return _shape("path", fill, ink, line, dict(d=d, **more))


def _points(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def polygon(points, fill, ink=INK, line=3, **more):
    return _shape("polygon", fill, ink, line, dict(points=_points(points), **more))


def polyline(points, ink=INK, line=3, **more):
    return _shape("polyline", None, ink, line, dict(points=_points(points), **more))


def ellipse(x, y, rx, ry, fill, ink=INK, line=3, **more):
    return _shape("ellipse", fill, ink, line, dict(cx=x, cy=y, rx=rx, ry=ry, **more))


def circle(x, y, r, fill, ink=INK, line=3, **more):
    return _shape("circle", fill, ink, line, dict(cx=x, cy=y, r=r, **more))


def rect(x, y, width, height, fill, radius=0, ink=INK, line=3, **more):
    return _shape("rect", fill, ink, line, dict(x=x, y=y, width=width, height=height, rx=radius or None, **more))


def rod(points, colour, width, ink=INK, line=3):
    """An outlined stroke: a post, a stalk, a handle."""
    return polyline(points, ink, width + 2 * line) + polyline(points, colour, width)


def shadow(x, y, rx, ry):
    return ellipse(x, y, rx, ry, SHADOW, ink=None, opacity=0.25)


def _join(parts):
    return "\n".join(part if isinstance(part, str) else _join(part) for part in parts if part)


def group(*parts, at=None, rotate=0, scale=None, **more):
    """Parts (texts or nested lists of them) moved, turned and scaled together."""
    steps = [at and f"translate({num(at[0])} {num(at[1])})", rotate and f"rotate({num(rotate)})",
             scale and f"scale({_points([scale]) if isinstance(scale, tuple) else num(scale)})"]
    return tag("g", _join(parts), **{"transform": " ".join(filter(None, steps)) or None, **more})


def gradient(name, *colours, across=False):
    """Defines a linear gradient, top to bottom or left to right; fill with f"url(#{name})"."""
    stops = "".join(tag("stop", offset=i / (len(colours) - 1), stop_color=c) for i, c in enumerate(colours))
    return tag("defs", tag("linearGradient", stops, id=name, x1=0, y1=0, x2=int(across), y2=int(not across)))


def _write(file, text):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(text)


def save(name, box, *parts, slices=None, density=None):
    """Writes assets/art/<name>.svg. `box` is the view box (x, y, width, height), whose (0, 0) is the pivot."""
    root = tag("svg", "\n" + group(*parts, stroke_linejoin="round", stroke_linecap="round") + "\n",
               xmlns="http://www.w3.org/2000/svg", width=box[2], height=box[3], viewBox=" ".join(map(num, box)),
               data_slices=slices and " ".join(map(num, slices)), data_density=density)
    _write(ASSETS / "art" / f"{name}.svg", root + "\n")


def save_rig(name, parts, clips, start, transitions=()):
    """Writes assets/rigs/<name>.json with one part or track to a line."""
    def dump(value):
        return json.dumps(json.loads(json.dumps(value), parse_float=lambda text: round(float(text), 3)))

    def clip_text(clip_name, clip):
        tracks = ",\n".join(f"      {dump(key)}: {dump(keys)}" for key, keys in clip["tracks"].items())
        head = dump({key: value for key, value in clip.items() if key != "tracks"})[:-1]
        return f'    {dump(clip_name)}: {head}, "tracks": {{\n{tracks}\n    }}}}'

    part_lines = ",\n".join(f"    {dump(part)}" for part in parts)
    clip_lines = ",\n".join(clip_text(*entry) for entry in clips.items())
    rule_lines = ",\n".join(f"    {dump(rule)}" for rule in transitions)
    rules = rule_lines and f',\n  "transitions": [\n{rule_lines}\n  ]'
    _write(ASSETS / "rigs" / f"{name}.json",
           f'{{\n  "start": {dump(start)},\n  "parts": [\n{part_lines}\n  ],\n  "clips": {{\n{clip_lines}\n  }}{rules}\n}}\n')
