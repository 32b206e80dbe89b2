"""Scenery of the first chapter's own."""

from random import Random

from baker.art import buildings, ornaments, plants, statues
from baker.art.stamp import Tones
from baker.art.strokes import crack, fret, glyph, taper, wander, worn
from baker.canvas import ERASE, Canvas
from baker.colour import INK, RED, rgb
from baker.geometry import Rect, arc, polar, spline, symmetric

GOLD = rgb("#d9a93a")
ARROW_HEADING = 243.4  # the way that a loosed arrow flies


def arrow(c: Canvas, rng: Random, tones: Tones, length: float = 62) -> None:
    """About its middle, pointing down to the left."""
    half = length / 2
    with c.at((0, 0), ARROW_HEADING):
        c.line([(-half, 0), (half - 6, 0)], tones.body, 2.2)
        c.polygon([(half, 0), (half - 14, 4.5), (half - 10, 0), (half - 14, -4.5)], RED.shade(0.75))
        for side in (-1, 1):
            feather = [(16 - half, 0), (9 - half, side * 4.5), (-half, side * 4.5), (4 - half, 0)]
            c.polygon(feather, tones.body)


def spent_arrows(c: Canvas, rng: Random, tones: Tones, width: float = 400) -> None:
    """What earlier volleys have left in the ground."""
    count = round(width / 46)
    for n in range(count):
        x = width * ((n + rng.random()) / count - 0.5)
        with c.at((x, rng.uniform(0, 12)), rng.uniform(-22, 16)):
            arrow(c, rng, tones)


def gallery_beam(c: Canvas, rng: Random, tones: Tones, width: float = 600) -> None:
    """A roofed beam with a dragon at each end; the origin is the middle of its underside."""
    half = width / 2
    c.polygon(worn(rng, Rect(-half, 0, width, 36).corners(), 0.8), tones.body)
    fret(c, 10 - half, half - 10, 18, 14, tones.detail)
    for side in (-1, 1):
        with c.at((side * (half - 6), 16), scale=(side, 1)):
            statues.dragon_head(c, rng, tones, 74)
    with c.at((0, 34)):
        buildings.roof(c, rng, tones, width * 1.08, 78)


def hut(c: Canvas, rng: Random, tones: Tones, width: float = 250) -> None:
    """The woodcutter's, under sagging thatch."""
    half, eaves = width / 2, width * 0.5
    with c.group():
        c.rect((-half, -tones.footing, width, eaves + tones.footing), tones.body)
        for x in range(int(-half) + 12, int(half), 17):
            c.line([(x, 0), (x + rng.uniform(-2, 2), eaves)], tones.detail.alpha(0.5), 1)
        with c.blending(ERASE):
            c.rect((-half * 0.62, 0, half * 0.46, eaves * 0.82), INK)
            for x in range(3):
                for y in range(2):
                    c.rect((half * 0.2 + x * 17, eaves * 0.42 + y * 19, 13, 15), INK)
    ridge = eaves + width * 0.36
    thatch = [
        (half + 34, eaves - 10),
        (half * 0.8, eaves + 40),
        (half * 0.5, ridge),
        (0, ridge - 7),
    ]
    c.polygon(worn(rng, symmetric(thatch), 2, 9), tones.body)
    for x in range(int(-half) - 30, int(half) + 32, 4):
        c.line([(x * 0.94, eaves), (x, eaves - rng.uniform(10, 22))], tones.body, 2.2)
    for side in (-1, 1):
        for lean in (-12, 12):
            c.line(
                [(side * half * 0.44 - lean, ridge - 12), (side * half * 0.44 + lean, ridge + 18)],
                tones.body,
                4,
            )


def woodpile(c: Canvas, rng: Random, tones: Tones, logs: int = 5) -> None:
    for tier in range(logs - 1):
        for n in range(logs - tier):
            centre = ((n - (logs - tier - 1) / 2) * 19, 8 + tier * 16)
            c.circle(centre, rng.uniform(9.5, 11), tones.body)
            c.ring(centre, rng.uniform(4, 6.5), tones.detail, 1)


def stump(c: Canvas, rng: Random, tones: Tones) -> None:
    side = spline([(54, -8), (34, 4), (26, 20), (25, 46)])
    c.polygon(worn(rng, symmetric(side), 1, 7), tones.body)
    for x in (-14, -2, 12):
        taper(c, wander(rng, (x, 42), 270, 36), tones.detail, 1.4, 0.3)


def ginkgo(c: Canvas, rng: Random, tones: Tones, height: float = 520) -> None:
    """A tree in autumn gold."""
    width = height * 0.08
    trunk = wander(rng, (0, -10), 88, height * 0.86, 7, -6, height / 16)
    limbs = [
        wander(rng, start, 90 + (-1) ** n * (62 - n * 3), height * (0.4 - n * 0.032), 12, step=22)
        for n, start in enumerate(trunk[5:-1])
    ]

    def leaves(shade: float, share: float) -> None:
        for limb in (*limbs, trunk[-4:]):
            for centre in limb[len(limb) // 3 :]:
                if rng.random() < share:
                    gold = GOLD.mix(tones.body, shade * rng.uniform(0.4, 1))
                    plants.foliage(c, rng, gold, centre, height * rng.uniform(0.06, 0.1), 11)

    leaves(shade=0.55, share=0.8)
    taper(c, spline(trunk, steps=4), tones.body, width * 1.3, width * 0.8, width * 0.5, 2)
    c.polygon(
        symmetric(spline([(width * 1.6, -10), (width * 0.7, 12), (4, width * 3)])), tones.body
    )
    for limb in limbs:
        taper(c, spline(limb, steps=3), tones.body, width * 0.34, width * 0.16, 1)
    leaves(shade=0.1, share=0.3)


def sprig(c: Canvas, rng: Random, tones: Tones, length: float = 80) -> None:
    """A twig of that tree, reaching to the right."""
    twig = wander(rng, (0, 0), 14, length, 16, -30)
    taper(c, twig, tones.body, 5, 1)
    for centre in twig[3::2]:
        plants.foliage(c, rng, GOLD, centre, 18, 10)


def fallen_leaves(c: Canvas, rng: Random, tones: Tones, width: float = 110) -> None:
    for _ in range(round(width / 3)):
        x = rng.triangular(-width / 2, width / 2)
        centre = (x, rng.uniform(0, 12) * (1 - abs(x) * 2 / width) + 1)
        c.ellipse(centre, 5, 2.2, GOLD.shade(rng.uniform(0.6, 1)), rng.uniform(-40, 40))


def taproot(c: Canvas, rng: Random, tones: Tones, length: float = 460) -> None:
    """The roots of a giant of the forest, from the roof to the floor."""
    for spread in (-34, -19, -6, 9, 22, 37):
        spine = wander(
            rng, (spread * 1.3, 30), 270 + spread * 0.2, length * 1.12, 14, spread * 1.3, 26
        )
        taper(c, spline(spine, steps=4), tones.body, 52, 24, 15, 9)
        for start in rng.sample(spine[3:], 4):
            twig = wander(rng, start, 270 + rng.uniform(-60, 60), rng.uniform(50, 120), 24)
            taper(c, twig, tones.body, 7, 0.6)


def cogwheel(c: Canvas, rng: Random, tones: Tones, radius: float = 120) -> None:
    """One of the great wheels that turn behind the walls."""
    c.ring((0, 0), radius * 0.84, tones.body, radius * 0.16)
    c.circle((0, 0), radius * 0.17, tones.body)
    start, teeth = rng.uniform(0, 60), round(radius / 6)
    for n in range(6):
        c.line([(0, 0), polar((0, 0), radius * 0.8, start + n * 60)], tones.body, radius * 0.08)
    for n in range(teeth):
        with c.at((0, 0), n * 360 / teeth):
            c.polygon(
                [(radius * 0.88, -11), (radius + 6, -6), (radius + 6, 6), (radius * 0.88, 11)],
                tones.body,
            )


def village(c: Canvas, rng: Random, tones: Tones, width: float = 420) -> None:
    """Home on its hill, with one chimney smoking."""

    def level(x: float) -> float:
        return 90 * (1 - (2 * x / width) ** 2)

    brow = [(x, level(x)) for x in range(int(-width * 0.7), int(width * 0.7), 10)]
    c.polygon([*brow, (width, -tones.footing), (-width, -tones.footing)], tones.body)
    for n in range(-2, 3):
        x, size = n * width * 0.18 + rng.uniform(-4, 4), rng.uniform(52, 64)
        with c.at((x, level(x) + 26)):
            c.rect((-size * 0.34, -46, size * 0.68, 47), tones.body)
            buildings.roof(c, rng, tones, size * 1.1, size * 0.46)
            c.rect((-5, -18, 10, 11), tones.glow)
    smoke = wander(rng, (8, level(0) + 44), 88, 170, 22, -40)
    taper(c, spline(smoke, steps=3), tones.body.alpha(0.4), 2, 8, 14, 2)


def great_gate(
    c: Canvas, rng: Random, tones: Tones, width: float = 1000, lintel: float = 540
) -> None:
    """Four columns under one beam and three roofs; `lintel` is the height of its underside."""
    half = width / 2
    for x in (-half, -half * 0.36, half * 0.36, half):
        with c.at((x, 0)):
            buildings.column(c, rng, tones, lintel + 4, 44, vines=2)
    c.polygon(worn(rng, Rect(-half - 70, lintel, width + 140, 40).corners()), tones.body)
    fret(c, -half - 56, half + 56, lintel + 20, 16, tones.detail)
    c.rect((-half * 0.3, lintel + 36, half * 0.6, 50), tones.body)
    for n in range(-2, 3):
        glyph(c, rng, (n * 48, lintel + 62), 28, tones.glow.mix(tones.body, 0.3))
    for x, lift, span in ((-0.74, 38, 0.46), (0.74, 38, 0.46), (0, 84, 0.52)):
        with c.at((half * x, lintel + lift)):
            buildings.roof(c, rng, tones, width * span, 74)


def door_leaf(c: Canvas, rng: Random, tones: Tones, width: float = 96, height: float = 230) -> None:
    """Studded bronze, with a boss where the knocker hung."""
    c.rect((-width / 2, 0, width, height), tones.body)
    c.line(Rect(-width / 2, 0, width, height).grown(-6).corners(), tones.detail, 1.4, closed=True)
    for row in range(1, 8):
        for column in (-0.28, 0, 0.28):
            c.circle((column * width, height * row / 8), 2.8, tones.detail.mix(tones.glow, 0.35))
    with c.at((0, height * 0.5)):
        ornaments.medallion(c, rng, tones, 22, lit=True)


def blind_door(
    c: Canvas, rng: Random, tones: Tones, width: float = 170, footing: float = 0
) -> None:
    """A doorway carved only to draw thieves onto the floor before it."""
    half, height = width / 2, width * 1.2
    c.polygon(worn(rng, Rect(-half, -footing, width, height + footing).corners()), tones.body)
    buildings.courses(c, rng, tones.detail, Rect(-half, -footing, width, footing))
    c.line(
        [(half - 26, 0), *arc((0, height * 0.52), half - 26, 0, 180), (26 - half, 0)],
        tones.detail,
        3,
    )
    c.line([(0, 0), (0, height * 0.52 + half - 26)], tones.detail, 1.6)
    crack(c, rng, (-half, height * 0.8), -30, width * 0.6, tones.detail)
    with c.at((0, height)):
        buildings.roof(c, rng, tones, width * 1.5)
