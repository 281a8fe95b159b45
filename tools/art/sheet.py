#!/usr/bin/env python3
"""Draws a contact sheet of sprites and rig poses, to look at before committing art. Needs rsvg-convert.

usage: sheet.py OUT.png [--cell PIXELS] [--columns N] FILE...     (FILE is a sprite's .svg or a rig's .json)
"""
import argparse
import base64
import json
import pathlib
import re
import subprocess

from kit import ASSETS, GRASS, group, tag

POSES_PER_CLIP = 3


def picture(file):
    """A sprite as an image element around its pivot, and its view box."""
    text = pathlib.Path(file).read_text()
    box = [float(value) for value in re.search(r'viewBox="([^"]+)"', text)[1].split()]
    data = "data:image/svg+xml;base64," + base64.b64encode(text.encode()).decode()
    return tag("image", x=box[0], y=box[1], width=box[2], height=box[3], href=data), box


def sample(keys, time, rest):
    if not keys:
        return rest
    before = max((key for key in keys if key[0] <= time), key=lambda key: key[0], default=keys[0])
    after = next((key for key in keys if key[0] > time), before)
    if after is before or isinstance(before[1], str):
        return before[1]
    return before[1] + (after[1] - before[1]) * (time - before[0]) / (after[0] - before[0])


def pose(rig, clip, time):
    frames, drawn, corners = {}, [], []
    parts = {part["name"]: part for part in rig["parts"]}

    def value(part, name, rest):
        return sample(clip["tracks"].get(f"{part['name']}.{name}"), time, rest)

    def frame(part):
        if part["name"] not in frames:
            chain, x, y, alpha = frame(parts[part["parent"]]) if part.get("parent") else ("", 0, 0, 1)
            (at_x, at_y), (sx, sy) = part.get("at", (0, 0)), part.get("scale", (1, 1))
            both = value(part, "scale", 1)
            chain += (f" translate({at_x + value(part, 'x', 0)} {at_y + value(part, 'y', 0)})"
                      f" rotate({part.get('rotation', 0) + value(part, 'rotation', 0)})"
                      f" scale({sx * both * value(part, 'scaleX', 1)} {sy * both * value(part, 'scaleY', 1)})")
            frames[part["name"]] = chain, x + at_x, y + at_y, alpha * value(part, "alpha", part.get("alpha", 1))
        return frames[part["name"]]

    for part in rig["parts"]:
        if sprite := value(part, "sprite", part.get("sprite")):
            (image, box), (chain, x, y, alpha) = picture(ASSETS / "art" / f"{sprite}.svg"), frame(part)
            drawn.append(group(image, transform=chain, opacity=alpha))
            corners += [(x + box[0], y + box[1]), (x + box[0] + box[2], y + box[1] + box[3])]
    xs, ys = zip(*corners)
    return group(drawn), [min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)]


def entries(files):
    for file in map(pathlib.Path, files):
        if file.suffix == ".svg":
            yield file.stem, *picture(file)
            continue
        rig = json.loads(file.read_text())
        for name, clip in rig["clips"].items():
            for step in range(POSES_PER_CLIP):
                yield f"{file.stem} {name}", *pose(rig, clip, clip["length"] * (step + 0.5) / POSES_PER_CLIP)


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("out")
    parser.add_argument("files", nargs="+")
    parser.add_argument("--cell", type=int, default=160)
    parser.add_argument("--columns", type=int, default=9)
    options = parser.parse_intermixed_args()
    cell, cells = options.cell, []
    for index, (name, drawing, (x, y, width, height)) in enumerate(entries(options.files)):
        scale = min((cell - 20) / max(width, height), 1.5)
        centred = group(drawing, at=(cell / 2 - (x + width / 2) * scale, cell / 2 - 6 - (y + height / 2) * scale), scale=scale)
        caption = tag("text", name, x=cell / 2, y=cell - 3, font_size=11, text_anchor="middle", font_family="sans-serif")
        cells.append(group(centred, caption, at=(index % options.columns * cell, index // options.columns * cell)))
    sheet = tag("svg", group(cells), xmlns="http://www.w3.org/2000/svg", width=options.columns * cell,
                height=-(-len(cells) // options.columns) * cell)
    subprocess.run(["rsvg-convert", "--unlimited", "-b", GRASS, "-o", options.out], input=sheet.encode(), check=True)


main()
