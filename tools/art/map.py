#!/usr/bin/env python3
"""Lays out the farm and writes assets/maps/farm.json. See docs/map.md.

Obstacles are saved by their place in the lists, so once players have saves, OBSTACLE_SEED and all that
stands on the grid must stay as they are. The scenery has its own seed and may change freely.
"""
import json
import math
import random

from kit import ASSETS, GRASS, PATH, iso

OBSTACLE_SEED, SCENERY_SEED = 11, 5
LEFT, BOTTOM, RIGHT, TOP = -29, -18, 33, 29  # The widest view can still centre on the harbor and on the mine.

# Cell rectangles are (x, y, width, height).
HOME = (0, -5, 26, 24)
FIXED = dict(silo=(4, 8, 2, 2), storage=(7, 6, 3, 3), house=(9, 1, 4, 4), order_board=(3, -5, 2, 1), market=(0, 11, 3, 3),
             gift=(7, 4, 1, 1), gold_mine=(28, 21, 4, 4), harbor=(-23, -7, 5, 3))
FIRST_GAME = [(2, 2, 4, 4), (8, -4, 3, 3)]
TUTORIAL = dict(Cage=(0, 7, 4, 4), Factory=(1, -3, 3, 3), Land=(0, 2, 2, 2))
TUTORIAL_TREE = (12, -5)
GRANDFATHER = (7, -1, 7, 2)
YARD = (0, -5, 17, 17)  # Only hand-placed obstacles stand here.
ROAD_X, ROAD_Y = -1, -6
START = [1.7, 3.6]
POND = (32.5, -13.5)

BIG, SMALL = ("tree_oak", "tree_pine", "tree_birch", "tree_maple", "stone_big"), ("tree_small", "stone_small", "bush", "stump", "weeds", "log")
AREAS = [  # name, cells, required areas, the large obstacles that give it its character
    ("Roadside Meadow", (-14, -5, 12, 12), [], ["tree_oak", "tree_oak", "tree_birch"]),
    ("South Pasture", (-2, -19, 14, 12), [0], ["tree_oak", "tree_oak", "tree_maple", "stone_big"]),
    ("Birch Grove", (-14, 7, 12, 12), [0], ["tree_birch", "tree_birch", "tree_birch", "tree_oak"]),
    ("Harbor Green", (-14, -19, 12, 12), [1], ["tree_birch", "tree_oak", "stone_big"]),
    ("Maple Hollow", (12, -19, 14, 12), [1], ["tree_maple", "tree_maple", "tree_oak"]),
    ("Old Oaks", (0, 19, 14, 12), [2], ["tree_oak", "tree_oak", "tree_oak", "tree_pine"]),
    ("Sunrise Field", (26, -5, 12, 12), [4], ["tree_oak", "tree_maple", "tree_birch", "stone_big"]),
    ("Pine Ridge", (14, 19, 12, 12), [5], ["tree_pine", "tree_pine", "tree_pine", "stone_big"]),
    ("Miner's Rest", (26, 7, 12, 12), [6, 7], ["stone_big", "stone_big", "tree_pine"])]
HOME_OBSTACLES = [("tree_oak", 5, 12), ("tree_birch", 8, 10), ("tree_oak", 12, 8), ("tree_pine", 15, 4), ("tree_oak", 15, 1),
                  ("tree_maple", 17, -2), ("stone_small", 4, 11), ("bush", 14, 1), ("stump", 13, -2), ("stone_small", 10, 6),
                  ("tree_pine", 1, 17), ("tree_oak", 6, 16)]


def world(x, y):
    across, down = iso(x, y)
    return [round(across / 100, 3) + 0, round(-down / 100, 3) + 0]


def grid(at):
    return at[0] / 1.3 + at[1] / 0.75, at[1] / 0.75 - at[0] / 1.3


def middle(rect):
    return world(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2)


def within(x, y, rect, margin=0):
    return rect[0] - margin <= x < rect[0] + rect[2] + margin and rect[1] - margin <= y < rect[1] + rect[3] + margin


def cells(rect, margin=0):
    x, y, width, height = rect
    return {(a, b) for a in range(x - margin, x + width + margin) for b in range(y - margin, y + height + margin)}


def footprint(rect):
    return dict(cell=list(rect[:2]), size=list(rect[2:]))


def piece(sprite, at, flip=False):
    return dict(sprite=sprite if "/" in sprite else f"farm/ground/{sprite}", at=[round(v, 2) + 0 for v in at], flip=flip)


# ---- What stands on the grid

def obstacle(kind, x, y, name=None):
    side = 2 if kind in BIG else 1
    return dict(name=name or kind, sprite=f"farm/obstacles/{kind}", **footprint((x, y, side, side)))


def hides_road(kind, x, y):
    return kind.startswith("tree") and x < 26 and ROAD_Y - 5 < y < ROAD_Y


def strew(chance, rect, kinds, taken):
    """Places each kind on cells of `rect` that are not taken, a cell apart from the others, while there is room."""
    placed = []
    for kind in kinds:
        side = 2 if kind in BIG else 1
        free = cells(rect) - taken
        if spots := [spot for spot in sorted(free) if cells((*spot, side, side)) <= free and not hides_road(kind, *spot)]:
            x, y = chance.choice(spots)
            taken |= cells((x, y, side, side), 1)
            if kind.startswith("tree") and side == 2:
                taken |= cells((x + 2, y + 2, 2, 2))  # Hidden by the crown.
            placed.append(obstacle(kind, x, y))
    return placed


def sign_cell(rect):
    """Toward the home field from the area's middle, where it is seen first."""
    x, y, width, height = rect
    return min(max(4, x + 4), x + width - 4), min(max(2, y + 4), y + height - 4)


def boundary(rect):
    """Rope fences two cells long. Neighbours put theirs on the very same spots, so a shared side shows as one."""
    x, y, width, height = rect
    return ([piece("boundary", world(a, b)) for b in (y, y + height) for a in range(x, x + width, 2)] +
            [piece("boundary", world(a, b), True) for a in (x, x + width) for b in range(y, y + height, 2)])


def locked_area(chance, index, name, rect, requires, large):
    x, y = sign_cell(rect)
    in_front_of_sign = cells((x - 2, y - 2, 4, 4)) | cells((x - 4, y - 4, 3, 3))
    kinds = [large[i % len(large)] for i in range(6 + index // 3)] + chance.sample(SMALL, 5)
    inner = (rect[0] + 1, rect[1] + 1, rect[2] - 2, rect[3] - 2)
    return dict(name=name, **footprint(rect), requires=requires, sign=world(x, y),
                obstacles=strew(chance, inner, kinds, in_front_of_sign), boundary=boundary(rect))


def home_obstacles(chance):
    placed = [obstacle("tree_oak", *TUTORIAL_TREE, name="tree_tutorial")] + [obstacle(*entry) for entry in HOME_OBSTACLES]
    taken = cells(YARD).union(*(cells(rect, 1) for rect in FIXED.values()), *(cells((*o["cell"], *o["size"]), 1) for o in placed))
    return placed + strew(chance, HOME, ["tree_oak", "tree_oak", "tree_birch", "tree_pine", "stone_big", "stone_big", *SMALL, "stone_small", "bush"], taken)


# ---- The painted ground

def shore(y, out=0):
    """The grid x of the waterline, or of a line `out` cells out to sea. It is straight and at -19.3 by the pier."""
    away = 1 - math.exp(-((y - ROAD_Y) / 6) ** 2)
    return -19.3 - out + away * (0.9 * math.sin(y * 0.27 + 1) + 0.35 * math.sin(y * 0.63)) + 0.07 * out * math.sin(y * 0.5 + out)


def coast(out, ripple=0.0):
    return [world(shore(y / 2, out) + ripple * math.sin(y * 1.1), y / 2) for y in range(-72, 66, 1 if ripple else 2)]


def fill(name, colour, points):
    return dict(name=name, kind="polygon", colour=colour, points=points)


def stroke(name, colour, width, points):
    return dict(name=name, kind="line", colour=colour, width=width, points=points)


def sea_shapes():
    """Bands from the grass outward; each runs a little under the next, so that no seam shows."""
    bands = (("sand", "#f6e3ae", -3.2, 0.1), ("wet_sand", "#e6cb8e", -0.7, 0.1), ("shallows", "#8fe2ee", 0, 0.12), ("sea", "#5cc8f0", 1.7, 0.06))
    ends = [band[2] for band in bands[1:]] + [4.4]
    shapes = [stroke("dune_edge", "#74b437", 0.22, coast(-3.2, 0.1))]
    shapes += [fill(name, colour, coast(out, ripple) + coast(end + 0.4)[::-1]) for (name, colour, out, ripple), end in zip(bands, ends)]
    return shapes + [fill("deep_sea", "#43b0e8", coast(4.4, 0.04) + [[LEFT - 12, BOTTOM - 6]]), stroke("foam", "#ffffff", 0.13, coast(0, 0.12))]


def pond_shapes():
    def ring(grow):
        turns = [i * math.tau / 48 for i in range(48)]
        radii = [2.9 + grow + 0.4 * math.sin(2 * a + 1) + 0.25 * math.sin(3 * a) for a in turns]
        return [world(POND[0] + r * math.cos(a), POND[1] + r * math.sin(a)) for a, r in zip(turns, radii)]
    return [fill(name, colour, ring(grow)) for name, colour, grow in
            (("pond_edge", "#74b437", 0.55), ("pond_bank", "#e6cb8e", 0.4), ("pond_shallows", "#8fe2ee", 0), ("pond", "#5cc8f0", -0.6))]


def road_shapes():
    bend = [world(ROAD_X + 1.6 - 1.6 * math.cos(a), ROAD_Y + 1.6 - 1.6 * math.sin(a)) for a in (i * math.pi / 16 for i in range(9))]
    road = [world(ROAD_X, 50), *bend, world(54, ROAD_Y)]
    lane = [world(ROAD_X + 1.6, ROAD_Y), world(-18, ROAD_Y)]
    layers = (("verge", "#74b437", 0.14), ("edge", "#d9b878", 0), ("top", PATH, -0.26))
    return [stroke(f"{way}_{name}", colour, round(width + grow, 2), points)
            for name, colour, grow in layers for way, width, points in (("lane", 0.8, lane), ("road", 1.12, road))]


def shapes():
    """The beach covers the end of the lane's borders, and the lane's top runs on across the sand to the pier."""
    (dune_edge, *sea), roads = sea_shapes(), road_shapes()
    return [dune_edge, *roads[:-2], *sea, *roads[-2:], *pond_shapes()]


# ---- Scenery

def on_road(x, y, margin):
    return (abs(y - ROAD_Y) < 1 + margin and x > -18) or (abs(x - ROAD_X) < 1 + margin and y > ROAD_Y)


def is_meadow(x, y, margin=0.3):
    return x > shore(y, -3.4 - margin) and not on_road(x, y, margin) and math.dist((x, y), POND) > 3.9 + margin


def is_wild(x, y, margin):
    """Meadow where nothing can be built."""
    farmed = [HOME, (26, 19, 6, 6), *(area[1] for area in AREAS)]
    return is_meadow(x, y, margin) and not any(within(x, y, rect, margin) for rect in farmed)


def lattice(chance, across, up, jitter, beyond=0):
    """Evenly spread world points, in staggered rows over the camera's bounds."""
    for row in range(int((TOP - BOTTOM + 2 * beyond) / up) + 1):
        for column in range(int((RIGHT - LEFT + 2 * beyond) / across) + 1):
            yield (LEFT - beyond + (column + row % 2 / 2 + chance.uniform(-jitter, jitter)) * across,
                   BOTTOM - beyond + (row + chance.uniform(-jitter, jitter)) * up)


def fits(at, half_width, height):
    """Whether a picture standing here keeps its feet off the road and hides no farmland."""
    feet = [(at[0] + dx * half_width, at[1] + dy * height) for dx, dy in ((-0.8, 0.15), (0.8, 0.15), (-0.4, 0), (0.4, 0), (0, 0.3))]
    top = [(at[0] + dx * half_width, at[1] + dy * height) for dx, dy in ((-0.7, 0.55), (0.7, 0.55), (0, 0.7))]
    return all(is_wild(*grid(p), 0.3) for p in feet) and all(is_wild(*grid(p), -0.6) for p in top)


def woods(chance):
    crags = [world(*cell) for cell in ((33, 21.5), (28.5, 26), (33, 26))]
    clumps = [at for at in lattice(chance, 4.7, 2.25, 0.1, 2.4) if fits(at, 2.5, 3.6) and all(math.dist(at, crag) > 2.6 for crag in crags)]
    pieces = [piece("crag", at, i == 1) for i, at in enumerate(crags)]
    for at in clumps:
        pines = math.sin(at[0] * 0.2) + at[1] / 14 + chance.uniform(-0.7, 0.7) > 1.1
        pieces.append(piece("forest_2" if pines else chance.choice(("forest_1", "forest_1", "forest_3", "forest_3", "forest_4")), at))
    singles = ["farm/obstacles/tree_" + kind for kind in ("oak", "oak", "oak", "pine", "pine", "birch", "maple")] + ["blossom"]
    for at in lattice(chance, 1.7, 1.15, 0.25):
        if any(abs(at[0] - x) < 2.6 and -0.5 < at[1] - y < 2.5 for x, y in clumps + crags):
            continue
        if fits(at, 0.9, 2.1) and chance.random() < 0.8:
            sprite = chance.choice(singles)
            pieces.append(piece(sprite, (at[0], at[1] - 0.62 * (sprite != "blossom"))))
        elif fits(at, 0.4, 0.5) and chance.random() < 0.45:
            pieces.append(piece("hedge", at))
    return pieces


def waterside(chance):
    rocks = [piece("sea_rock", world(shore(y, out), y)) for y, out in ((-27, 1.2), (-17, 0.9), (-15.6, 1.5), (3, 1), (13, 1.4), (14.6, 0.7), (21, 2))]
    reeds = [piece("reeds", world(POND[0] + r * math.cos(a), POND[1] + r * math.sin(a)), chance.random() < 0.5)
             for a, r in ((0.2, 3.2), (0.45, 3.3), (1.5, 2.5), (2.9, 2.9), (3.15, 3.1), (4.9, 2.6))]
    return rocks + reeds + [piece("reeds", world(shore(y, -3.3), y)) for y in (-24, -23.3, -13, -1, -0.3, 8, 16, 16.8)]


def scatter(chance):
    def flipped(sprite, at):
        return piece(sprite, at, chance.random() < 0.5)

    def is_open(at):
        return is_meadow(*grid(at), 0.5) and not is_wild(*grid(at), 2.5)

    def patch_fits(at):
        return is_open(at) and all(is_meadow(*grid((at[0] + dx, at[1] + dy)), 0) for dx, dy in ((-2, 0), (2, 0), (0, 0.9), (0, -0.9), (1.4, 0.6), (-1.4, 0.6), (1.4, -0.6), (-1.4, -0.6)))

    small = ["tuft_1", "tuft_2", "tuft_3"] * 3 + ["flowers_white"] * 3 + ["flowers_yellow", "flowers_pink", "flowers_violet", "clovers", "clovers", "pebbles", "mushrooms"]
    pieces = [flipped(chance.choice(("patch_light", "patch_light", "patch_dark")), at) for at in lattice(chance, 5.2, 2.7, 0.3) if patch_fits(at)]
    pieces += [flipped(chance.choice(small), at) for at in lattice(chance, 2.4, 1.4, 0.4) if is_open(at)]
    pieces += [flipped(chance.choice(("shell", "starfish", "pebbles")), world(shore(y, chance.uniform(-2.5, -1.2)), y)) for y in range(-31, 26, 3) if abs(y - ROAD_Y) > 2]
    return pieces + [flipped("lily", world(POND[0] + dx, POND[1] + dy)) for dx, dy in ((-1, 0.8), (1.2, 0.4), (-0.2, -1.3))]


def waves(chance):
    open_water = [at for at in lattice(chance, 3.8, 2.1, 0.35) if grid(at)[0] < shore(grid(at)[1], 2.4)]
    return ([piece(chance.choice(("wave_1", "wave_2")), at) for at in open_water] +
            [piece("foam", world(shore(y, 0.8), y)) for y in range(-30, 26, 5) if abs(y - ROAD_Y) > 3])


# ---- The file

def layout():
    standing, looks = random.Random(OBSTACLE_SEED), random.Random(SCENERY_SEED)
    x, y, width, height = GRANDFATHER
    return {
        "camera": dict(min=[LEFT, BOTTOM], max=[RIGHT, TOP], start=START, size=5.5, minSize=3, maxSize=8),
        "grass": GRASS,
        "home": [footprint(HOME)],
        "fixed": [dict(name=name, sprite=f"farm/fixed/{name}", **footprint(rect)) for name, rect in FIXED.items()],
        "posHome": START,
        "posHarbor": middle(FIXED["harbor"]),
        "tutorial": [dict(name=f"tfTutorial{name}", at=middle(rect), **footprint(rect)) for name, rect in TUTORIAL.items()],
        "grandmother": dict(at=world(8.2, 2.2)),
        "grandfather": dict(at=world(11.5, 0.5), minX=x, maxX=x + width, minY=y, maxY=y + height),
        "truck": dict(path=[world(6.6, ROAD_Y), world(52, ROAD_Y)]),
        "ship": dict(path=[world(-24.6, -5.5), world(-24.6, -42)]),
        "canoe": dict(path=[world(-23.8, 18), world(-23.8, 2)]),
        "seaView": dict(targetX=-3, targetY=-3),
        "obstacles": home_obstacles(standing),
        "areas": [locked_area(standing, index, *area) for index, area in enumerate(AREAS)],
        "shapes": shapes(),
        "scatter": scatter(looks),
        "waves": waves(looks),
        "scenery": sorted(woods(looks) + waterside(looks), key=lambda entry: -entry["at"][1])}


def check(farm):
    things = farm["fixed"] + farm["tutorial"] + farm["obstacles"] + [o for area in farm["areas"] for o in area["obstacles"]]
    used = [cell for rect in FIRST_GAME + [(*thing["cell"], *thing["size"]) for thing in things] for cell in cells(rect)]
    assert len(used) == len(set(used)), "two footprints overlap: move one of them"
    keys = ["{}{}{}".format(o["name"], *o["cell"]) for o in farm["obstacles"]]
    assert len(keys) == len(set(keys)), "two loose obstacles would share a save key: move one of them"


def text(value, indent=""):
    """JSON with one record to a line."""
    def has_records(item):
        return isinstance(item, list) and item and isinstance(item[0], dict)

    inner = indent + "  "
    if has_records(value):
        return "[\n" + ",\n".join(inner + text(item, inner) for item in value) + f"\n{indent}]"
    if isinstance(value, dict) and any(map(has_records, value.values())):
        return "{\n" + ",\n".join(f'{inner}"{key}": {text(item, inner)}' for key, item in value.items()) + f"\n{indent}}}"
    return json.dumps(value)


def main():
    farm = layout()
    check(farm)
    (ASSETS / "maps").mkdir(exist_ok=True)
    (ASSETS / "maps" / "farm.json").write_text(text(farm) + "\n")


main()
