"""Wild trees, rocks and grasses, each drawn around the point where it meets the ground."""
from emblems import OAK, clipped, crown, outline, solid
from kit import INK, LEAF_INK, ellipse, group, path, polygon, shadow

BARK, HEARTWOOD = "#a8642c", "#f0cd8c"
LIME, AMBER_LEAVES = ("#6aab2c", "#9bd23e", "#cbec72"), ("#d9822a", "#f5ad38", "#ffd970")
GRANITE, SANDSTONE = ("#d5dadb", "#a9b0b3", "#858e94"), ("#d0cabe", "#aea89e", "#8e847c")
BLOSSOM, DEEP = ("#e07fa4", "#f7aac4", "#ffdbe6"), ("#2f7f33", "#45a03c", "#72c452")


def trunk(colour=BARK):
    return solid("M-23 2Q-9 -16 -11 -62H12Q10 -16 24 2Q14 6 8 3Q0 12 -8 4Q-16 6 -23 2Z", colour,
                 path("M-3 -8Q-1 -18 -3 -28", None, "#7a4520", 2), ellipse(0, -40, 20, 18, INK, None, opacity=0.25), line=3, depth=6)


def leaf_marks(spots, colour):
    return path("".join(f"M{x - 7} {y}q3 5 7 1q4 4 7 -1" for x, y in spots), None, colour, 2.5)


def oak(tones=OAK, ink=LEAF_INK):
    balls = [(0, -154, 38), (-32, -126, 42), (33, -126, 42), (-49, -82, 39), (49, -82, 39), (0, -74, 43)]
    return [shadow(8, -2, 64, 24), trunk(), crown(balls, tones, ink), leaf_marks([(36, -138), (52, -84), (8, -66), (-44, -74), (-8, -118)], tones[0])]


def pine():
    def tier(top, half, height):
        step = half * 2 / 4
        hem = "".join(f"q{-step * 0.35} {16 + drop} {-step} {drop}" for drop in (9, 4, -4, -9))
        d = f"M0 {top}Q{half * 0.4} {top + height * 0.65} {half} {top + height}{hem}Q{-half * 0.4} {top + height * 0.65} 0 {top}Z"
        return solid(d, "#3fa050", path(f"M6 {top}Q{half * 0.15} {top + height * 0.7} {half * 0.45} {top + height + 30}H{half + 9}V{top}Z", "#2c8046", None),
                     path(f"M{-half * 0.26} {top + height * 0.62}Q{-half * 0.4} {top + height * 0.82} {-half * 0.6} {top + height * 0.95}", None, "#7ccb68", 7),
                     ink="#1f5226", line=3, shade="#2c8046", depth=7)
    return [shadow(8, -2, 58, 22), group(trunk("#94562a"), scale=0.85), tier(-150, 74, 100), tier(-186, 58, 86), tier(-222, 41, 72)]


def birch():
    marks = path("M-10 -12h8M3 -26h8M-10 -40h7M2 -54h8M-8 -66h6", None, "#6a5646", 3.5)
    balls = [(2, -190, 28), (-22, -160, 31), (25, -156, 31), (-34, -118, 29), (35, -114, 28), (0, -116, 34)]
    return [shadow(8, -2, 48, 19), solid("M-14 2Q-6 -20 -8 -100H8Q7 -20 15 2Q0 9 -14 2Z", "#fbf6ea", marks, line=3, shade="#d5cbb8"),
            crown(balls, LIME), leaf_marks([(26, -162), (38, -114), (2, -108)], LIME[0])]


def sapling():
    return [shadow(5, -1, 36, 14), group(trunk(), scale=0.58), crown([(0, -88, 25), (-22, -60, 24), (22, -60, 24), (0, -52, 23)])]


def shrub(tones=OAK):
    return [shadow(5, 0, 48, 16), crown([(-12, -36, 21), (15, -34, 20), (-29, -14, 17), (29, -13, 17), (0, -12, 22)], tones)]


def rock(tint, moss):
    top, left, right = tint
    edge = outline([(-46, -2), (-38, -32), (-10, -50), (24, -42), (44, -14), (38, 5), (0, 13)])
    return [path(edge, left, None), polygon([(-38, -32), (-10, -50), (24, -42), (10, -23), (-18, -19)], top, None),
            polygon([(24, -42), (44, -14), (38, 5), (0, 13), (10, -23)], right, None), path("M-18 -19L-22 -8L-17 -1", None, right, 2),
            moss and clipped(edge, path("M-50 -20Q-36 -16 -33 -26Q-20 -24 -21 -34Q-6 -36 -10 -54H-50Z", "#86bd4a", None))], edge


def boulder(x, y, size, moss=False, flat=False, tint=GRANITE):
    body, edge = rock(tint, moss)
    return group(body, path(edge, None, INK, 3 / size), at=(x, y), scale=(size, size * (0.8 if flat else 1)))


def blades(x, y, size, colour, ink=LEAF_INK):
    d = "M-9 0Q-12 -12 -22 -20Q-10 -19 -5 -10Q-7 -24 0 -34Q5 -22 4 -10Q10 -21 21 -23Q12 -12 9 0Q0 4 -9 0Z"
    return group(path(d, colour, ink, 2.5 / size), at=(x, y), scale=size)
