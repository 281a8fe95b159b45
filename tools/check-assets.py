#!/usr/bin/env python3
"""Checks that each sprite, rig, clip, animator parameter and text that the sources or the data spell out exists, also
on paths that no test takes. Names that are put together at run time are left to tests/content, which builds everything.

With --unused it lists instead the sprites, rigs, sounds and texts that nothing seems to ask for."""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[1]
ASSETS = ROOT / "assets"
LITERAL = r'"((?:[^"\\\n]|\\.)*)"'
# The first argument of a call: a literal, a constant, or a choice between such.
ARGUMENT = r'\(((?:"[^"\n]*"|\([^()]*\)|[^,()";])*)'


def names_in(folder, suffix):
    return {str(file.relative_to(folder).with_suffix("")) for file in folder.rglob("*" + suffix)}


def read_all(files):
    """By path; without comments and includes, and with a text that runs over several lines in one piece."""
    noise = re.compile(r'^\s*(//|#include).*|"\n\s*"', re.MULTILINE)
    return {str(file.relative_to(ROOT)): noise.sub("", file.read_text()) for file in sorted(files)}


def table(name, key):
    return json.loads((ASSETS / "tables" / f"{name}.json").read_text())[key]


SOURCES = read_all((ROOT / "src").rglob("*.*"))
DATA = read_all(file for file in ASSETS.rglob("*.json") if file.name != "texts.json")
SPRITES = names_in(ASSETS / "art", ".svg")
RIGS = {name: json.loads(DATA[f"assets/rigs/{name}.json"]) for name in names_in(ASSETS / "rigs", ".json")}
TEXTS = {row["English"].strip() for row in table("texts", "languegesDatas")}


def literals():
    for name, text in (SOURCES | DATA).items():
        for found in re.finditer(LITERAL, text):
            yield name, found[1]


def arguments(call):
    """The texts that are passed to `call` as its first argument, directly or through a constant of the same unit."""
    for name, text in SOURCES.items():
        unit = text + SOURCES.get(name.removesuffix(".cpp") + ".h", "")
        constants = dict(re.findall(r"constexpr [^=\n]* (\w+) = " + LITERAL, unit))
        for argument in re.findall(f"(?:{call}){ARGUMENT}", text):
            if "+" in argument or "format" in argument:
                continue
            choices = re.sub(r'^(?:"[^"]*"|[^"?])*\?', "", argument)
            for literal, word in re.findall(LITERAL + r"|([\w:]+)", choices):
                if literal or word in constants:
                    yield name, literal or constants[word]


def missing():
    paths = SPRITES | RIGS.keys()
    folders = {path.split("/")[0] for path in paths if "/" in path}
    for name, literal in literals():
        # Up to a placeholder or a closing separator, it is the beginning of names.
        start = literal.split("{")[0]
        is_whole = start == literal and not literal.endswith(("/", "_"))
        if "/" in start and start.split("/")[0] in folders and " " not in start:
            forms = (start, "farmrescue/" + start) if "farmrescue" in name else (start,)
            if not any(form in paths if is_whole else any(path.startswith(form) for path in paths) for form in forms):
                yield f'{name}: there is no sprite or rig "{literal}"'

    clips = {clip for rig in RIGS.values() for clip in rig["clips"]}
    parameters = {step.get("when") for rig in RIGS.values() for step in rig.get("transitions", [])}
    for call, known, kind in [
        ("Add<Rig>|Add<Animator>", RIGS, "rig"),
        (r"(?<!Manager::)\bPlay", clips, "clip in any rig"),
        (r"[>.]Set(?:Bool|Trigger)", parameters, "animator parameter"),
        (r"\bTranslate|UIToast::Show\b", TEXTS, "row in tables/texts.json for"),
    ]:
        for name, argument in arguments(call):
            if argument.strip() not in known:
                yield f'{name}: there is no {kind} "{argument}"'


def unused():
    words = {literal.removeprefix("rig:") for _, literal in literals()}
    words |= {word.lower().replace(" ", "_") for word in words}
    pieces = {piece.lstrip("/_") for word in words for piece in re.split(r"{.*?}", word)} | {"a", "b"}

    def is_composed(name, depth=3):
        """Whether up to `depth` words make the name, with numbers and separators between them."""
        name = name.lstrip("/_0123456789")
        return not name or depth > 0 and any(
            name[:cut] in pieces and is_composed(name[cut:], depth - 1) for cut in range(1, len(name) + 1))

    yield from (f"sprite {name}" for name in sorted(SPRITES) if not is_composed(name))
    yield from (f"rig {name}" for name in sorted(RIGS) if not is_composed(name))
    code = "".join(SOURCES.values())
    spelt = {word for name, word in literals() if "sounds" not in name.lower()}
    for constant, sound in re.findall(r"(\w+) = " + LITERAL, SOURCES["src/services/audio/Sounds.h"]):
        if sound not in spelt and not re.search(rf"(Sounds|Tracks)::{constant}\b", code):
            yield f"sound {sound}"
    yield from (f"text {text}" for text in sorted(TEXTS - {word.replace("\\n", "\n").strip() for word in words}))


if "--unused" in sys.argv:
    print("\n".join(unused()))
else:
    sys.exit("\n".join(sorted(set(missing()))) or None)
