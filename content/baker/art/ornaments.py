"""What the builders left in their halls: vessels, lamps, chains and carvings."""

import math
from random import Random

from baker.art.buildings import roof
from baker.art.stamp import Tones
from baker.art.strokes import coil, fret, glyph, heading, spiral, taper, worn
from baker.canvas import Canvas, linear
from baker.colour import RED, WHITE
from baker.geometry import Point, Rect, lerp, polar, spline, symmetric


def chain(
    c: Canvas,
    rng: Random,
    tones: Tones,
    length: float = 200,
    link: float = 14,
    span: float = 0,
    sag: float = 0,
) -> None:
    """Hangs from the origin to `length` below and `span` to the right of it, sagging between."""

    def point(share: float) -> Point:
        return (span * share, -length * share - sag * 4 * share * (1 - share))

    fine = [point(n / 400) for n in range(401)]
    joints = fine[:1]
    for candidate in fine:
        if math.dist(joints[-1], candidate) >= link * 0.74:
            joints.append(candidate)
    for n, (a, b) in enumerate(zip(joints, joints[1:])):
        with c.at(lerp(a, b, 0.5), heading(a, b), link):
            loop = [(-0.46, 0), (-0.3, 0.22), (0.3, 0.22), (0.46, 0), (0.3, -0.22), (-0.3, -0.22)]
            c.line(
                [(-0.42, 0), (0.42, 0)] if n % 2 else spline(loop, True, 3),
                tones.body,
                0.2 if n % 2 else 0.15,
                True,
            )


def urn(c: Canvas, rng: Random, tones: Tones, height: float = 56) -> None:
    belly, neck = rng.uniform(28, 42), rng.uniform(11, 18)
    with c.at((0, 0), scale=height / 100):
        side = [
            (18, -8),
            (18, 4),
            (18, 4),
            (belly * 0.8, 26),
            (belly, 54),
            (belly * 0.7, 74),
            (neck, 84),
            (neck + 7, 100),
        ]
        c.polygon(symmetric(spline(side)), tones.body)
        fret(c, -belly * 0.85, belly * 0.85, 52, 12, tones.detail)
        for x in (-1, 1) if rng.random() < 0.6 else ():
            c.ring((x * (neck + 12), 80), 9, tones.body, 4)


def urns(c: Canvas, rng: Random, tones: Tones, height: float = 60) -> None:
    for x, share in ((-0.62, 0.62), (0, 1), (0.56, 0.48)):
        with c.at((x * height, 0)):
            urn(c, rng, tones, height * share)


def cauldron(c: Canvas, rng: Random, tones: Tones, height: float = 110) -> None:
    """A bronze on three legs."""
    with c.at((0, 0), scale=height / 100):
        c.polygon(
            symmetric(
                spline(
                    [(0, 28), (30, 33), (44, 54), (42, 76), (42, 76), (48, 78), (48, 78), (48, 83)]
                )
            ),
            tones.body,
        )
        for x in (-1, 0, 1):
            taper(
                c,
                spline([(x * 28, 42), (x * 34, 24), (x * 31, 6), (x * 36, -8)]),
                tones.body,
                17,
                9,
                11,
            )
        for x in (-1, 1):
            c.line([(x * 28, 82), (x * 30, 98), (x * 42, 98), (x * 41, 82)], tones.body, 4.5)
            c.line(coil((x * 13, 50), 8, 90, x * 1.6), tones.detail, 1.3)
        fret(c, -39, 39, 69, 8, tones.detail)


def flame(c: Canvas, rng: Random, tones: Tones, height: float = 40) -> None:
    for share, paint in (
        (1, tones.glow.mix(RED, 0.35).alpha(0.8)),
        (0.72, tones.glow),
        (0.42, tones.glow.mix(WHITE, 0.7)),
    ):
        for x, tall in ((-0.2, 0.6), (0.2, 0.7), (0, 1)):
            sway = rng.uniform(-0.12, 0.12)
            tongue = [
                (x * share, 0),
                (x * share + sway, tall * share * 0.45),
                (x * share - sway, tall * share),
            ]
            with c.at((0, 0), scale=height):
                taper(c, spline(tongue), paint, 0.3 * share, 0.34 * share, 0.12 * share, 0)


def brazier(c: Canvas, rng: Random, tones: Tones, height: float = 84, lit: bool = True) -> None:
    """A bowl on a stand; `height` is to its rim."""
    if lit:
        c.glow((0, height + 12), 60, tones.glow.alpha(0.5))
        with c.at((0, height - 2)):
            flame(c, rng, tones, 32)
    bowl = [
        (0, height - 19),
        (14, height - 16),
        (23, height - 5),
        (28, height + 1),
        (28, height + 1),
        (0, height - 1),
    ]
    c.polygon(symmetric(spline(bowl)), tones.body)
    stem = [
        (19, -8),
        (19, 4),
        (19, 4),
        (8, 11),
        (4, height * 0.35),
        (7, height * 0.48),
        (3.5, height * 0.58),
        (6, height - 16),
    ]
    c.polygon(symmetric(spline(stem)), tones.body)
    fret(c, -16, 16, height - 8, 5, tones.detail)


def lantern(c: Canvas, rng: Random, tones: Tones, height: float = 96, lit: bool = True) -> None:
    """A stone lamp by the way."""
    with c.at((0, 0), scale=height / 100):
        side = [
            (20, -min(tones.footing, 30)),
            (20, 7),
            (9, 12),
            (7, 42),
            (18, 49),
            (18, 54),
            (12, 54),
            (12, 76),
        ]
        c.polygon(worn(rng, symmetric(side), 0.5, 8), tones.body)
        if lit:
            c.glow((0, 64), 62, tones.glow.alpha(0.55))
        for x in (-7.5, 1):
            c.rect((x, 57, 6.5, 14), tones.glow.mix(WHITE, 0.35) if lit else tones.detail)
        with c.at((0, 74)):
            roof(c, rng, tones, 56, 19)


def hanging_lamp(c: Canvas, rng: Random, tones: Tones, length: float = 160) -> None:
    """A bowl of fire on a chain."""
    chain(c, rng, tones, length - 44, 11)
    with c.at((0, -length)):
        c.glow((0, 10), 130, tones.glow.alpha(0.6))
        flame(c, rng, tones, 28)
        c.line([(-21, 0), (0, 50), (21, 0)], tones.body, 1.6)
        c.polygon(
            symmetric(spline([(0, -22), (4, -14), (17, -9), (24, 2), (24, 2), (0, 1)])), tones.body
        )


def bell(c: Canvas, rng: Random, tones: Tones, length: float = 120, size: float = 80) -> None:
    """On a chain of that length."""
    chain(c, rng, tones, length, size * 0.2)
    with c.at((0, -length + size * 0.08), scale=size / 100):
        side = [(0, 0), (20, -3), (29, -16), (32, -60), (41, -100), (41, -100), (20, -91), (0, -94)]
        c.polygon(symmetric(spline(side)), tones.body)
        fret(c, -30, 30, -72, 10, tones.detail)
        for centre in ((x, y) for x in (-20, -10, 10, 20) for y in (-26, -38, -50)):
            c.circle(centre, 2.2, tones.detail)


def banner(c: Canvas, rng: Random, tones: Tones, length: float = 220, width: float = 50) -> None:
    """Torn cloth that hangs from a rod."""
    half, sway = width / 2, rng.uniform(-8, 8)
    hem = [
        (half + sway - width * n / 6, -length * rng.uniform(0.72 if n % 2 else 0.9, 1))
        for n in range(7)
    ]
    c.polygon(worn(rng, [(-half, -30), (half, -30), *hem], 1, 20), tones.body)
    c.line([(-half - 7, -30), (half + 7, -30)], tones.body, 4)
    c.line([(-half, -30), (0, 0), (half, -30), (0, 0), (0, 120)], tones.body, 1.4)
    for y in range(round(30 + width * 0.7), round(length * 0.68), round(width * 0.8)):
        glyph(c, rng, (sway * y / length, -y), width * 0.52, tones.detail)


def runes(
    c: Canvas,
    rng: Random,
    tones: Tones,
    columns: int = 3,
    rows: int = 5,
    size: float = 22,
    lit: bool = True,
) -> None:
    """An inscription about the origin."""
    if lit:
        c.glow((0, 0), max(columns, rows) * size * 1.3, tones.glow.alpha(0.22))
    for column, row in ((i, j) for i in range(columns) for j in range(rows)):
        centre = ((column - (columns - 1) / 2) * size * 1.4, (row - (rows - 1) / 2) * size * 1.4)
        glyph(
            c, rng, centre, size, tones.glow.alpha(rng.uniform(0.35, 0.9)) if lit else tones.detail
        )


def medallion(c: Canvas, rng: Random, tones: Tones, radius: float = 110, lit: bool = False) -> None:
    """A great carved disc, about its centre."""
    line = tones.detail.mix(tones.glow, 0.7) if lit else tones.detail
    if lit:
        c.glow((0, 0), radius * 2, tones.glow.alpha(0.4))
    c.circle((0, 0), radius, tones.body)
    for share in (0.94, 0.66, 0.6, 0.36):
        c.ring((0, 0), radius * share, line, max(radius * 0.013, 1))
    for angle in range(0, 360, 30):
        with c.at((0, 0), angle):
            glyph(c, rng, (0, radius * 0.8), radius * 0.17, line)
            c.line(
                [
                    (-radius * 0.08, radius * 0.39),
                    (0, radius * 0.56),
                    (radius * 0.08, radius * 0.39),
                ],
                line,
                max(radius * 0.012, 1),
            )
    c.line(spiral((0, 0), radius * 0.38), line, max(radius * 0.025, 1))


def frieze(c: Canvas, rng: Random, tones: Tones, width: float = 300, size: float = 16) -> None:
    """A band of key pattern, to lay over a wall."""
    fret(c, -width / 2, width / 2, 0, size, tones.detail)
    for y in (-size * 0.9, size * 0.9):
        c.line([(-width / 2, y), (width / 2, y)], tones.detail, 1.2)


def coffin(c: Canvas, rng: Random, tones: Tones, length: float = 150) -> None:
    with c.at((0, 0), scale=length / 100):
        c.rect((-54, -10, 108, 17), tones.body)
        c.polygon([(-44, 6), (44, 6), (49, 36), (-46, 30)], tones.body)
        c.polygon(
            spline(
                [
                    (-52, 35),
                    (-52, 35),
                    (-46, 30),
                    (48, 36),
                    (57, 48),
                    (57, 48),
                    (40, 45),
                    (0, 40),
                    (-40, 37),
                ],
                True,
            ),
            tones.body,
        )
        fret(c, -40, 42, 18, 9, tones.detail)


def spikes(c: Canvas, rng: Random, tones: Tones, width: float = 110, height: float = 56) -> None:
    """A row of blades, red at the tips."""
    count = max(round(width / 10), 1)
    for n in range(count):
        x, tall = (n + 0.5) * width / count - width / 2, height * rng.uniform(0.66, 1)
        paint = linear((0, 0), (0, tall), [(0.55, tones.body), (1, RED.shade(0.8))])
        c.polygon([(x - 4.6, -4), (x + 4.6, -4), (x + rng.uniform(-3, 3), tall)], paint)


def bones(c: Canvas, rng: Random, tones: Tones, size: float = 50) -> None:
    """Someone who came before: a warning ahead of a trap."""
    bone = tones.body.mix(tones.light, 0.3)
    with c.at((0, 0), scale=size / 50):
        c.circle((-20, 8), 7, bone)
        c.rect(Rect(-20, 0, 8, 6), bone)
        c.circle((-17, 8), 2.1, tones.body)
        for n in range(5):
            c.line(
                spline([(n * 5 - 6, 0), (n * 5 - 8, 8 - n * 0.6), (n * 5 - 3, 14 - n * 1.6)]),
                bone,
                1.6,
            )
        for x in (20, 28):
            c.line([(x, 1), polar((x, 1), 16, rng.uniform(2, 24))], bone, 2.2)
