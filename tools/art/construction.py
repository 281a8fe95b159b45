"""Isometric construction: walls, roofs, round things and yard props, shared by the building and vehicle scripts.

Positions are grid cells (x up right, y up left) and heights are SVG units. Flat details such as doors are drawn
upright around (0, 0) and laid on a wall with `left` or `right`; props are drawn around their foot and stood with `at`.
"""
import ctypes
import ctypes.util
import math
import random
import zlib

from kit import (CREAM, GOLD, INK, LEAF, LEAF_INK, RED, SHADOW, WHITE, WOOD, circle, dark, ellipse, gradient, group, iso, light,
                 mix, num, path, polygon, polyline, rect, rod, save, save_rig, tag)

EDGE = 75  # the length of a cell's edge, in the units of a wall
ROUND = 0.577  # how much a circle on the ground is flattened
STONE, STEEL, IRON, GLASS, TIMBER = "#c4bdae", "#d3dee2", "#66707a", "#8fdcf5", "#a8642c"
BRICK, SLATE, STRAW, PLASTER, HOLLOW, WATER = "#cf6f4e", "#6f8fa8", "#f2c85b", "#fff0cc", "#43291a", "#5cc4f7"

# Output


def bounds(*parts):
    """The tight view box of a drawing, found by painting it with librsvg."""
    rsvg, cairo = (ctypes.CDLL(ctypes.util.find_library(name)) for name in ("rsvg-2", "cairo"))
    reach, size, pointer = 700, 1400, ctypes.c_void_p
    for maker in (rsvg.rsvg_handle_new_from_data, cairo.cairo_image_surface_create_for_data, cairo.cairo_create):
        maker.restype = pointer
    data = tag("svg", group(parts, at=(reach, reach), stroke_linejoin="round", stroke_linecap="round"),
               xmlns="http://www.w3.org/2000/svg", width=size, height=size).encode()
    pixels = ctypes.create_string_buffer(size * size * 4)
    canvas = cairo.cairo_create(pointer(cairo.cairo_image_surface_create_for_data(pixels, 0, size, size, size * 4)))
    handle = rsvg.rsvg_handle_new_from_data(data, ctypes.c_size_t(len(data)), None)
    rsvg.rsvg_handle_render_document(pointer(handle), pointer(canvas), (ctypes.c_double * 4)(0, 0, size, size), None)
    alpha = pixels.raw[3::4]
    ys = [y for y in range(size) if alpha[y * size:(y + 1) * size].strip(b"\0")]
    xs = [x for x in range(size) if alpha[x::size].strip(b"\0")]
    return xs[0] - 1 - reach, ys[0] - 1 - reach, xs[-1] - xs[0] + 3, ys[-1] - ys[0] + 3


def sprite(name, *parts):
    save(name, bounds(*parts), *parts)
    return name


def shop_picture(name, *parts):
    """Fits a drawing into a shop picture, with heavier outlines to make up for the reduction."""

    def heavier(text, old, new):
        return text.replace(f'stroke-width="{old}"', f'stroke-width="{new}"')

    drawing = heavier(heavier(group(parts), 3, 4.6), 2, 3)
    x, y, width, height = bounds(drawing)
    scale = math.floor(min(158 / width, 138 / height) * 100) / 100
    save(f"icons/shop/{name}", (-80, -70, 160, 140),
         group(drawing, at=(-(x + width / 2) * scale, -(y + height / 2) * scale), scale=scale))


class Rig:
    """Gathers the pieces of a rig, their rest picture and the tracks of its one busy clip."""

    def __init__(self, name, folder, length=2.4):
        self.name, self.prefix, self.length = name, f"{folder}/{name}", length
        self.parts, self.tracks, self.still = [], {}, []

    def add(self, name, drawing=None, place=(0, 0), parent="body", shared=None, hidden=False, **tracks):
        """Adds a piece. A parent is expected to rest at the pivot; `shared` names a sprite that is already saved."""
        part = {
            "name": name,
            "parent": None if name == parent else parent,
            "sprite": shared or drawing and sprite(f"{self.prefix}_{name}", drawing),
            "at": list(place) if any(place) else None,
            "alpha": 0 if hidden else None
        }
        self.parts.append({key: value for key, value in part.items() if value is not None})
        self.tracks.update({f"{name}.{key}": keys for key, keys in tracks.items()})
        if drawing and not hidden:
            self.still.append(group(drawing, at=place))

    def swing(self, low, high, times=1):
        return [[self.length * i / (2 * times), high if i % 2 else low] for i in range(2 * times + 1)]

    def frames(self, name, drawings, times):
        """Saves drawings as a flip book, and gives the track that runs through it `times` in a clip."""
        names = [sprite(f"{self.prefix}_{name}_{i}", drawing) for i, drawing in enumerate(drawings)]
        return [[self.length * i / (len(names) * times), frame] for i, frame in enumerate(names * times)]

    def flip_book(self, name, drawings, place, times):
        keys = self.frames(name, drawings, times)
        self.add(name, drawings[0], place, shared=keys[0][1], sprite=keys)

    def cycle(self, values, phase):
        """Keys that pass evenly through `values` and jump back to the first, starting `phase` steps in."""
        steps, keys = len(values) - 1, []
        for i in range(steps + 1):
            time, index = self.length * i / steps, (i + phase) % steps
            if index == 0 and i > 0:
                keys.append([time - 0.01, values[-1], "linear"])
            keys.append([time, values[index], "step" if index == 0 else "linear"])
        return keys

    def stream(self, name, picture, place, xs, ys, scales=None, phases=(0, 2, 4)):
        """Copies of a sprite that follow one another through seven positions, fading in and out."""
        for phase in phases:
            tracks = dict(x=xs, y=ys, alpha=[0, 1, 1, 0.9, 0.75, 0.45, 0], **({"scale": scales} if scales else {}))
            self.add(f"{name}{phase}", None, place, shared=picture, hidden=True,
                     **{key: self.cycle(values, phase)
                        for key, values in tracks.items()})

    def smoke(self, place, name="smoke", size=1, drift=1):
        self.stream(name, sprite("farm/factories/puff", puff()), place, [x * size * drift for x in (0, 1, 5, 11, 16, 23, 32)],
                    [-y * size for y in (0, 17, 33, 48, 62, 75, 86)], [s * size for s in (0.3, 0.6, 0.8, 0.95, 1.1, 1.2, 1.3)])

    def clip(self, tracks):
        return {"length": self.length, "loop": True, "tracks": tracks}

    def save(self, busy="active"):
        save_rig(self.name, self.parts, {"idle": self.clip({}), busy: self.clip(self.tracks)}, "idle")


# Placing


def at(x, y, z, *parts, scale=None):
    return group(parts, at=iso(x, y, z), scale=scale)


def _plane(axes, x, y, z, parts):
    return group(parts, transform=f"matrix({axes} {' '.join(num(float(value)) for value in iso(x, y, z))})")


def left(x, y, z, *parts):
    """Lays upright parts on a wall that faces down left."""
    return _plane("0.866 0.5 0 1", x, y, z, parts)


def right(x, y, z, *parts):
    """Lays upright parts on a wall that faces down right."""
    return _plane("0.866 -0.5 0 1", x, y, z, parts)


def flat(x, y, z, *parts):
    """Lays parts on a floor; their own x and y run along the grid's."""
    return _plane("0.866 -0.5 -0.866 -0.5", x, y, z, parts)


def between(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def outline(points):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"


def filled(d, colour, *details, ink=INK):
    """An outlined shape with details clipped to it."""
    name = f"c{zlib.crc32(d.encode()):x}"
    inside = [tag("clipPath", path(d, WHITE, None), id=name), group(details, clip_path=f"url(#{name})")]
    return [path(d, colour, None), inside, path(d, ink=ink)] if any(details) else path(d, colour, ink)


def rounded(colour):
    """The definition and the fill that shade a round body."""
    name = "g" + colour[1:]
    return gradient(name, colour, light(colour, 0.4), colour, dark(colour, 0.1), dark(colour, 0.27), across=True), f"url(#{name})"


def shaded(colour):
    """A colour on the side away from the sun: darker, but as warm."""
    return "#" + "".join(f"{round(int(colour[i:i + 2], 16) * share):02x}" for i, share in ((1, 0.87), (3, 0.82), (5, 0.76)))


def faint(d, opacity=0.25):
    return path(d, line=1.5, opacity=opacity)


def gleam(d, width=5):
    return path(d, ink=WHITE, line=width, opacity=0.6)


# Wall textures, for a wall that reaches right and up from (0, 0)


def planks(width, height, colour):
    return [[rect(u, -height, 14, height, light(colour, 0.1), ink=None) for u in range(0, int(width), 42)],
            faint("".join(f"M{u} 0V{-height:.0f}" for u in range(14, int(width), 14)))]


def boards(width, height, colour):
    return path("".join(f"M0 {-v}H{width:.0f}" for v in range(13, int(height), 13)), ink=dark(colour, 0.25), line=1.5)


def bricks(width, height, colour, size=(24, 12), radius=2):
    chance, (w, h) = random.Random(4), size
    tones = [colour, colour, light(colour, 0.18), dark(colour, 0.07)]
    return [rect(0, -height, width, height, dark(colour, 0.2), ink=None)] + [
        rect(u + 0.8, -v - h + 0.8, w - 1.6, h - 1.6, chance.choice(tones), radius, None)
        for row, v in enumerate(range(0, int(height), h)) for u in range(-w // 2 * (row % 2), int(width), w)
    ]


def stones(width, height, colour):
    return bricks(width, height, colour, (28, 17), 6)


def wall(side, x, y, z, length, heights, colour, texture=None, eaves=False):
    """A wall from its left end on the screen. `heights` is its top edge, as (share of the length, height)."""
    width, colour = length * EDGE, colour if side is left else shaded(colour)
    edge = [(share * width, -height) for share, height in heights]
    shade = eaves and polyline(edge, INK, 46, opacity=0.16)
    return side(
        x, y, z,
        filled(outline([(0, 0), *edge, (width, 0)]), colour, texture and texture(width, max(h for _, h in heights), colour),
               shade))


def floor(x, y, w, d, z=0):
    return [iso(x, y, z), iso(x + w, y, z), iso(x + w, y + d, z), iso(x, y + d, z)]


def box(x, y, w, d, h, colour, z=0, texture=None, top=None):
    level = [(0, h), (1, h)]
    return [
        wall(left, x, y + d, z, d, level, colour, texture),
        wall(right, x, y, z, w, level, colour, texture),
        polygon(floor(x, y, w, d, z + h), top or light(colour, 0.25))
    ]


def deck(x, y, w, d, h, colour=WOOD, z=0):
    """A plank floor."""
    return [
        box(x, y, w, d, h, colour, z),
        flat(x, y + d, z + h, planks(w * EDGE - 12, d * EDGE, light(colour, 0.25))),
        polygon(floor(x, y, w, d, z + h), None)
    ]


def cast(x, y, w, d):
    """The shadow of a box on the ground."""
    return polygon(floor(x - 0.04, y - 0.16, w + 0.18, d + 0.2), SHADOW, SHADOW, 8, opacity=0.25)


def yard(w, d, colour="#e6cf9a", paved=False):
    """The worn or paved ground of a footprint."""
    chance, width, depth = random.Random(7), w * EDGE, d * EDGE
    marks = [
        rect(u + chance.uniform(-3, 3), v + chance.uniform(-3, 3), 21, 19, chance.choice([light(colour),
                                                                                          dark(colour, 0.09)]), 7, None)
        for u in range(16,
                       int(width) - 30, 28) for v in range(16,
                                                           int(depth) - 30, 28) if chance.random() < (0.85 if paved else 0.2)
    ]
    return flat(0, 0, 0, rect(5, 5, width - 10, depth - 10, colour, 26, dark(colour, 0.16)), marks)


# Roofs


def slope(corners, colour, style="tiles"):
    """A roof plane; the corners are the two ends of its top edge, then of its eave in the same order."""
    a, b, c, d = corners
    chance = random.Random(3)
    rows = max(2, round(math.dist(between(a, b, 0.5), between(c, d, 0.5)) / (30 if style == "thatch" else 21)))
    columns = max(2, round(max(math.dist(a, b), math.dist(c, d)) / (13 if style == "thatch" else 23)))

    def point(u, v):
        return "%.1f %.1f" % between(between(a, b, u / columns), between(c, d, u / columns), v / rows)

    if style == "sheets":
        marks = [
            path(f"M{point(u / 2, 0)}L{point(u / 2, rows)}", ink=light(colour) if u % 2 else dark(colour), line=2.5)
            for u in range(1, 2 * columns)
        ]
    else:
        marks = []
        for v in reversed(range(rows)):
            for column in range(columns + v % 2):
                u, top = column - v % 2 / 2, max(v - 0.4, 0)
                tone = mix(chance.choice([colour, colour, light(colour, 0.13),
                                          dark(colour, 0.06)]), "#fffbe8", 0.14 * (1 - v / rows))
                low = v + (1.1 if style == "tiles" else chance.uniform(1, 1.35))
                marks.append(
                    path(
                        f"M{point(u, top)}L{point(u, v + 0.55)}C{point(u, low)} {point(u + 1, low)} {point(u + 1, v + 0.55)}"
                        f"L{point(u + 1, top)}", tone, dark(colour, 0.3), 1.5))
    return filled(outline([a, b, d, c]), dark(colour, 0.12), marks)


def house(x, y, w, d, h, rise, colour, roof, facing=left, z=0, texture=None, style="tiles", trim=CREAM, gambrel=False, details=(),
          over=0.14):
    """Walls under a pitched roof whose gable faces `left` or `right`. `details` go on the walls, beneath the roof."""
    shape = [(0, 0), (0.18, 0.66), (0.5, 1), (0.82, 0.66), (1, 0)] if gambrel else [(0, 0), (0.5, 1), (1, 0)]
    gable, level = [(share, h + rise * height) for share, height in shape], [(0, h), (1, h)]
    span, length = (d, w) if facing is left else (w, d)
    profile = [(share * span, z + height + 5) for share, height in gable]
    for end, inner in ((0, 1), (-1, -2)):
        reach = over * (0.55 if gambrel else 1) / abs(profile[end][0] - profile[inner][0])
        profile[end] = between(profile[end], profile[inner], -reach)

    def point(along, across, height):
        return iso(x + along, y + across, height) if facing is left else iso(x + across, y + along, height)

    near, far = ([point(along, *step) for step in profile] for along in (-over, length + over))
    behind, above, ridge = [], [], len(profile) // 2
    for i in reversed(range(len(profile) - 1)):
        top, eave = (i + 1, i) if i < ridge else (i, i + 1)
        corners = [near[top], far[top], near[eave], far[eave]]
        if i >= ridge and profile[top][1] - profile[eave][1] > (profile[eave][0] - profile[top][0]) * EDGE:
            behind.append(polygon([near[top], point(0.1, *profile[top]),
                                   point(0.1, *profile[eave]), near[eave]], dark(roof, 0.5)))
        else:
            above.append(slope(corners, dark(roof, 0.1) if i >= ridge or (gambrel and i == 0) else roof, style))
    return [
        behind,
        wall(left, x, y + d, z, d, gable if facing is left else level, colour, texture, True),
        wall(right, x, y, z, w, level if facing is left else gable, colour, texture, True), details, above,
        rod([near[0], far[0]], dark(roof, 0.15), 3, line=2.5),
        rod([near[ridge], far[ridge]], light(roof, 0.2), 6, line=2.5),
        rod(near, trim, 7)
    ]


def hip_roof(x, y, w, d, z, rise, colour, style="tiles"):
    front, east, _, west = floor(x, y, w, d, z)
    inset = min(w, d) / 2
    near, far = iso(x + inset, y + inset, z + rise), iso(x + w - inset, y + d - inset, z + rise)
    return [
        slope([far if d > w else near, near, west, front], light(colour, 0.08), style),
        slope([near, far if w > d else near, front, east], dark(colour, 0.14), style),
        rod([west, front, east], dark(colour, 0.15), 3, line=2.5),
        rod([front, near, far], light(colour, 0.2), 4, line=2)
    ]


def awning(side, x, y, z, length, colour, reach=0.42, drop=22, stripes=7, other=CREAM):
    """A striped canopy off a wall; (x, y) is its end nearest the viewer."""

    def point(share, out):
        along, away, height = length * share, -reach * out, z - drop * out
        return iso(x + away, y + along, height) if side is left else iso(x + along, y + away, height)

    parts = [polygon([point(0, 0), point(0, 1), iso(x, y, z - drop)], dark(colour), line=2)] if reach < 0.6 else []
    for i in range(stripes):
        tone, a, b = other if i % 2 else colour, i / stripes, (i + 1) / stripes
        (ax, ay), (bx, by) = point(a, 1), point(b, 1)
        parts += [
            polygon([point(a, 0), point(b, 0), (bx, by), (ax, ay)], tone, None),
            path(f"M{ax:.1f} {ay:.1f}v5C{ax:.1f} {ay + 18:.1f} {bx:.1f} {by + 18:.1f} {bx:.1f} {by + 5:.1f}v-5", dark(tone, 0.1),
                 line=2.5)
        ]
    return parts + [
        polyline([point(0, 1), point(0, 0), point(1, 0), point(1, 1)]),
        polyline([point(0, 1), point(1, 1)], line=1.5, opacity=0.4)
    ]


def chimney(x, y, z, h, size=0.36, colour=BRICK):
    return [
        box(x, y, size, size, h, colour, z, bricks),
        box(x - 0.04, y - 0.04, size + 0.08, size + 0.08, 9, STONE, z + h),
        polygon(floor(x + 0.07, y + 0.07, size - 0.14, size - 0.14, z + h + 9), HOLLOW, None)
    ]


# Wall details, standing on (0, 0)


def arch(width, height):
    r = width / 2
    return f"M{-r} 0V{r - height}A{r} {r} 0 0 1 {r} {r - height}V0Z"


def window(width=32, height=38, shutters=None, flowers=None, glass=GLASS):
    r = width / 2
    return [
        shutters and [rect(u, -height, 13, height, shutters, 2, line=2) for u in (-r - 13, r)],
        rect(-r, -height, width, height, CREAM, 3, line=2.5),
        rect(4 - r, 4 - height, width - 8, height - 8, glass, 1, line=1),
        gleam(f"M{7 - r} {-height * 0.4}L{r - 9} {7 - height}", 4),
        path(f"M0 -4V{4 - height}M{4 - r} {-height / 2}H{r - 4}", ink=CREAM), flowers
        and [[circle(u * r / 2, -3, 6, LEAF, LEAF_INK, 1.5)
              for u in range(-2, 3)], [circle(u * r * 0.7, -6, 4, flowers, line=1) for u in (-1, 0, 1)],
             rect(-r - 4, -1, width + 8, 9, TIMBER, 2, line=2)]
    ]


def porthole(r=14):
    return [
        circle(0, 0, r, CREAM, line=2.5),
        circle(0, 0, r - 4, GLASS, line=1),
        path(f"M{4 - r} 0H{r - 4}M0 {4 - r}V{r - 4}", ink=CREAM, line=2.5)
    ]


def door(width=38, height=62, colour=TIMBER):
    return [
        path(arch(width + 10, height + 5), CREAM, line=2.5),
        path(arch(width, height), colour, line=2),
        faint(f"M{-width / 5} 0V{4 - height}M{width / 5} 0V{4 - height}", 0.35),
        circle(width * 0.3, -height * 0.42, 3, GOLD, line=1.5)
    ]


def braced_door(width, height, colour):
    r = width / 2
    return [
        rect(-r, -height, width, height, colour),
        path(f"M{4 - r} -4V{4 - height}H{r - 4}V-4ZL{r - 4} {4 - height}M{r - 4} -4L{4 - r} {4 - height}", ink=CREAM, line=5)
    ]


def lifebuoy(r):
    stripes = circle(0, 0, r, None, RED, 8, stroke_dasharray=r * math.pi / 4, stroke_linecap="butt")
    return [circle(0, 0, r, None, INK, 13), circle(0, 0, r, None, WHITE, 8), stripes]


def spoked(r, turn, colour=WOOD, spokes=6, rim=7):
    """A cart wheel, turned by a share of the angle between its spokes."""
    bars = [group(rod([(0, 0), (r, 0)], colour, rim * 0.6, line=2), rotate=360 * (i + turn) / spokes) for i in range(spokes)]
    return [bars, circle(0, 0, r, None, INK, rim + 5), circle(0, 0, r, None, colour, rim), circle(0, 0, rim, IRON, line=2)]


# Round things and props, standing on (0, 0)


def drum_outline(r, h, top):
    return f"M{-top} {-h}L{-r} 0A{r} {r * ROUND:.1f} 0 0 0 {r} 0L{top} {-h}Z"


def drum(r, h, colour, top=None, lid=None, details=()):
    top = r if top is None else top
    shading, fill = rounded(colour)
    return [shading, path(drum_outline(r, h, top), fill), details, top and ellipse(0, -h, top, top * ROUND, lid or light(colour))]


def hoop(r, z, colour=INK, width=2, **more):
    return path(f"M{-r} {-z}A{r} {r * ROUND:.1f} 0 0 0 {r} {-z}", ink=colour, line=width, **more)


def band(r, z, h, colour):
    shading, fill = rounded(colour)
    return [
        shading,
        path(f"M{-r} {-z}A{r} {r * ROUND:.1f} 0 0 0 {r} {-z}v{-h}A{r} {r * ROUND:.1f} 0 0 1 {-r} {-z - h}Z", fill, line=2)
    ]


def staves(r, h, count=8, z=0):
    angles = [math.pi * i / count for i in range(1, count)]
    return faint("".join(f"M{r * math.cos(a):.1f} {r * ROUND * math.sin(a) - z:.1f}v{-h}" for a in angles), 0.35)


def masonry(r, h, colour=STONE, course=16):
    joints = "".join(f"M{r * math.cos(a):.1f} {r * ROUND * math.sin(a) - z:.1f}v{-course}"
                     for row, z in enumerate(range(0, h, course))
                     for a in (math.pi * (i + 0.3 + row % 2 / 2) / 7 for i in range(7)))
    return drum(r, h, colour,
                details=[faint(joints, 0.4), [hoop(r, z, width=1.5, opacity=0.4) for z in range(course, h, course)]])


def dome(r, h, colour):
    shading, fill = rounded(colour)
    return [
        shading,
        path(f"M{-r} 0A{r} {r * ROUND:.1f} 0 0 0 {r} 0A{r} {h} 0 0 0 {-r} 0Z", fill),
        gleam(f"M{-r * 0.72:.1f} {-h * 0.2:.1f}Q{-r * 0.65:.1f} {-h * 0.62:.1f} {-r * 0.28:.1f} {-h * 0.76:.1f}")
    ]


def barrel(lid=None):
    shading, fill = rounded(WOOD)
    return [
        shading,
        path("M-16 -40Q-25 -20 -16 -2Q0 10 16 -2Q25 -20 16 -40Z", fill),
        faint("M-7 -34Q-10 -14 -7 3M7 -34Q10 -14 7 3", 0.4),
        path("M-19 -29Q0 -16 19 -29M-19 -11Q0 2 19 -11", ink=IRON, line=3.5),
        ellipse(0, -40, 16, 8.5, lid or light(WOOD))
    ]


def crate(x, y, z=0, size=0.46, h=32, colour="#dca55c", fruit=None):
    """A slatted crate, heaped with round produce of the colour `fruit`."""
    width = size * EDGE
    brace = path(f"M5 -5V{5 - h}H{width - 5:.1f}V-5ZL{width - 5:.1f} {5 - h}" if h > 24 else f"M0 {-h / 2}H{width:.1f}", line=1.5,
                 opacity=0.5)
    spots = [(u, v, 3) for u in (0.8, 0.5, 0.2) for v in (0.8, 0.5, 0.2)] + [(0.6, 0.6, 11), (0.35, 0.62, 12), (0.62, 0.35, 12),
                                                                             (0.4, 0.4, 14)]
    return [
        box(x, y, size, size, h, colour, z, top=fruit and dark(colour, 0.4)),
        left(x, y + size, z, brace),
        right(x, y, z, brace), [at(x + u * size, y + v * size, z + h + up, ball(size * 14, fruit)) for u, v, up in spots]
        if fruit else flat(x, y, z + h, faint(f"M{width / 3:.1f} 0v{width:.1f}M{width * 2 / 3:.1f} 0v{width:.1f}", 0.4))
    ]


def ball(r, colour):
    return [circle(0, 0, r, colour, line=1.8), circle(-r * 0.3, -r * 0.35, r * 0.28, light(colour, 0.6), None)]


def churn(stripe=None):
    return [
        drum(14, 28, STEEL, details=stripe and band(14, 9, 7, stripe)),
        group(drum(14, 10, STEEL, 8), at=(0, -28)),
        group(drum(10, 6, STEEL), at=(0, -39))
    ]


def sack(colour="#ecd9a8", grain=GOLD):
    return [
        path("M-14 -32Q-24 -10 -18 0Q0 9 18 0Q24 -10 14 -32Z", colour),
        path("M10 -26Q17 -10 11 1L17 -1Q21 -10 13 -28Z", dark(colour, 0.14), None),
        ellipse(0, -32, 17, 8, light(colour), line=2.5),
        path("M-12 -32Q0 -50 12 -32Q0 -26 -12 -32Z", grain, line=2),
        ellipse(-2, -11, 6, 7, grain, line=1.2)
    ]


def bale(x, y, z=0, w=0.42, d=0.62):
    ties = [
        polyline([iso(x, y + d * s, z), iso(x, y + d * s, z + 26),
                  iso(x + w, y + d * s, z + 26)], "#b5622d", 2.5) for s in (0.28, 0.72)
    ]
    return [
        box(x, y, w, d, 26, STRAW, z,
            lambda width, height, colour: faint(f"M4 -7h12m4 3h8M7 -14h{width - 14:.0f}M4 -20h9m6 -1h9")), ties
    ]


def cloud(blobs, colour, ink=INK, line=3):
    """Circles merged under one outline."""
    return [[circle(x, y, r, ink, ink, 2 * line) for x, y, r in blobs], [circle(x, y, r, colour, None) for x, y, r in blobs]]


def bush(flowers=None):
    return [
        cloud([(-14, -10, 12), (14, -10, 12), (0, -20, 15), (0, -7, 12)], "#3f9a33", LEAF_INK, 2.5),
        [circle(x, y, r, LEAF, None) for x, y, r in ((-15, -13, 9), (-2, -22, 12), (11, -14, 9))],
        ellipse(-6, -27, 6, 3.5, "#8fd657", None), flowers
        and [[circle(x, y, 4, flowers, line=1), circle(x, y, 1.4, GOLD, None)]
             for x, y in ((-14, -12), (4, -23), (15, -10), (-1, -7))]
    ]


def puff():
    return [
        cloud([(-11, 2, 11), (2, -6, 14), (13, 3, 10), (0, 7, 10)], "#e9eef0", "#b9c2c6", 1.5),
        circle(0, -7, 11, WHITE, None),
        circle(-11, 0, 8, WHITE, None)
    ]


def post(x, y, h, colour=WOOD, z=0, width=7):
    return rod([iso(x, y, z), iso(x, y, z + h)], colour, width, line=2.5)


def fence(a, b, count, colour=WOOD, h=40, z=0):
    """Posts and two rails from the far cell position `a` to the near one `b`."""
    return [[rod([iso(*a, z + h * share), iso(*b, z + h * share)], dark(colour, 0.08), 5, line=2.2) for share in (0.35, 0.75)],
            [post(*between(a, b, i / count), h, colour, z) for i in range(count + 1)]]


def wheat_ear(colour=GOLD):
    return [
        rod([(0, 20), (0, -8)], colour, 1.5, line=1.5),
        ellipse(0, -17, 4, 7, colour, line=1.5),
        [
            group(ellipse(0, -6, 4, 7, colour, line=1.5), at=(side * 2, v), rotate=side * 40) for v in (-4, 4, 12)
            for side in (-1, 1)
        ]
    ]


def lantern():
    return [
        circle(0, 12, 17, GOLD, None, opacity=0.3),
        rect(-7, 3, 14, 18, "#ffe98a", 3, line=2),
        path("M-9 4L0 -4L9 4Z", RED, line=2),
        rect(-8, 19, 16, 4, RED, 1, line=2)
    ]
