#!/usr/bin/env python3
"""Checks the include rules of docs/architecture.md: the order of the folders, which files may use the platform
libraries, and that no files include each other in a circle, a source and its header counting as one."""
import graphlib
import pathlib
import re
import sys

SOURCES = pathlib.Path(__file__).resolve().parents[1] / "src"
LAYERS = ["engine", "framework", "data", "services", "ui/shell", "farm", "ui/panels", "ui/flow", "minigames", "scenes", "app"]
PLATFORM = re.compile(r"#include <(SDL|AL/|al\.h|alc\.h|box2d/|sqlite3|curl/)")


def layer_of(name):
    return next(index for index, layer in enumerate(LAYERS) if name.startswith(layer + "/"))


def problems():
    uses = {}
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        name, text = str(file.relative_to(SOURCES)), file.read_text()
        if layer_of(name) > 0 and PLATFORM.search(text):
            yield f"{name} includes a platform library: go through the engine"
        for included in re.findall(r'#include "([^"]+)"', text):
            if layer_of(included) > layer_of(name):
                yield f"{name} includes {included} from a higher folder: use a forward declaration or a callback"
            unit, other = name.rsplit(".", 1)[0], included.rsplit(".", 1)[0]
            if unit != other:
                uses.setdefault(unit, set()).add(other)
    try:
        graphlib.TopologicalSorter(uses).prepare()
    except graphlib.CycleError as error:
        yield "these include each other in a circle: " + " <- ".join(error.args[1])


sys.exit("\n".join(problems()) or None)
