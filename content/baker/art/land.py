"""Mountains, banks, rocks and falling water."""

import math
from random import Random

import numpy as np

from baker.art import plants
from baker.art.stamp import Tones
from baker.art.strokes import crack, lump, taper, wander, worn
from baker.canvas import Canvas, linear
from baker.geometry import spline
from baker.noise import fractal


def peak(c: Canvas, rng: Random, tones: Tones, height: float = 420, width: float = 260) -> None:
    """A limestone tower with wooded shoulders."""
    for shift, tall, wide in ((rng.uniform(0.3, 0.5), rng.uniform(0.45, 0.7), 0.7), (0, 1, 1)):
        seed, across = rng.getrandbits(16), np.linspace(-1.5, 1.5, 90)
        profile = 1 / (1 + np.abs(across * 1.55) ** 3.6) * 1.16 - 0.16
        ys = (profile + 0.07 * fractal(across * 3.5, 0, seed)) * height * tall
        xs = (across * wide / 2 + shift + 0.07 * fractal(ys / 70, across, seed + 1)) * width
        ridge = list(zip(xs.tolist(), ys.tolist()))
        c.polygon([(xs[0] - 60, -tones.footing), *ridge, (xs[-1] + 60, -tones.footing)], tones.body)
        for x, y in rng.sample(ridge[22:-22], 22):
            c.polygon(lump(rng, (x, y), rng.uniform(5, 10), rng.uniform(5, 11)), tones.body)
        for x, y in rng.sample(ridge[32:-32], 5):
            gully = wander(rng, (x, y - 24), -90, height * tall * rng.uniform(0.3, 0.6), 9, step=24)
            taper(c, gully, tones.detail, 0, rng.uniform(6, 14), 0)


def bank(
    c: Canvas, rng: Random, tones: Tones, width: float = 600, height: float = 50, growth: float = 0
) -> None:
    """A low rise of ground, with so many plants to a hundred pixels."""
    across = np.linspace(-1, 1, 60)
    swell = np.cos(across * math.pi / 2) ** 2 * (
        1 + 0.45 * fractal(across * 3, 0, rng.getrandbits(16))
    )
    ridge = list(zip((across * width / 2).tolist(), (swell * (height + 40) - 40).tolist()))
    spread, depth = width / 2 + tones.footing, -max(tones.footing, 40)
    c.polygon([(-spread, depth), *ridge, (spread, depth)], tones.body)
    for _ in range(round(growth * width / 100)):
        with c.at(rng.choice(ridge[10:-10]), scale=rng.uniform(0.7, 1.3)):
            rng.choice((plants.grass, plants.grass, plants.fern, plants.bush))(c, rng, tones)


def boulder(c: Canvas, rng: Random, tones: Tones, size: float = 80) -> None:
    for x, share in ((size * 0.55, 0.45), (-size * 0.6, 0.3), (0, 1)):
        stone = lump(rng, (x, size * share * 0.25), size * share * 0.6, size * share * 0.52, 7)
        c.polygon(worn(rng, stone), tones.body)
    crack(c, rng, (size * 0.1, size * 0.62), -100, size * 0.5, tones.detail)


def spike(c: Canvas, rng: Random, tones: Tones, length: float = 60, width: float = 0) -> None:
    """One stalactite; a negative length makes it stand."""
    width, way = width or 7 + abs(length) * 0.24, -90 if length > 0 else 90
    spine = wander(
        rng, (0, math.copysign(8, length)), way, abs(length) + 8, 3, step=max(abs(length) / 9, 5)
    )
    ripples = [
        width * share * rng.uniform(0.85, 1.15) for share in (1.7, 0.95, 0.7, 0.5, 0.34, 0.2)
    ]
    taper(c, spine, tones.body, *ripples, 0.6)


def stalactites(
    c: Canvas, rng: Random, tones: Tones, width: float = 360, length: float = 170
) -> None:
    """A curtain of them under a swelling of the roof."""
    roof = [
        (-width * 0.7, tones.footing),
        (-width * 0.55, 20),
        (0, -length * 0.25),
        (width * 0.55, 20),
        (width * 0.7, tones.footing),
    ]
    c.polygon(worn(rng, spline(roof, steps=3), 5, 22), tones.body)
    for _ in range(round(width / 20)):
        across = rng.uniform(-1, 1)
        with c.at((across * width * 0.45, 10 - length * 0.22 * (1 - across**2))):
            spike(
                c, rng, tones, length * (0.15 + 0.85 * rng.random() ** 2) * (1 - 0.6 * across**2)
            )


def stalagmites(
    c: Canvas, rng: Random, tones: Tones, width: float = 240, height: float = 130
) -> None:
    with c.at((0, 0), scale=(1, -1)):
        stalactites(c, rng, tones, width, height)


def pillar(c: Canvas, rng: Random, tones: Tones, height: float = 500, width: float = 60) -> None:
    """Where a stalactite has met its stalagmite."""
    spine = wander(rng, (0, -120), 90, height + 240, 4, step=26)
    shares = (4.2, 2.6, 1.5, 1.1, 0.85, 0.7, 0.9, 1.2, 1.7, 3, 4.6)
    taper(c, spine, tones.body, *(width * share * rng.uniform(0.85, 1.15) for share in shares))
    for side in (-1, 1):
        with c.at((spine[-5][0] + side * width * rng.uniform(0.8, 1.2), height + 20)):
            spike(c, rng, tones, height * rng.uniform(0.2, 0.42))
        flow = [(x + side * width * rng.uniform(0.1, 0.25), y) for x, y in spine[4:-4]]
        taper(c, flow, tones.soft, 0, width * 0.1, 0)


def waterfall(c: Canvas, rng: Random, tones: Tones, height: float = 400, width: float = 46) -> None:
    """Falls from the origin and ends in spray."""
    for _ in range(round(width / 2.5)):
        x, length = rng.uniform(-0.5, 0.5) * width, height * rng.uniform(0.75, 1.02)
        stops = [(0, 0.1), (rng.uniform(0.1, 0.6), rng.uniform(0.25, 0.5)), (1, 0)]
        paint = linear((0, 0), (0, -length), [(at, tones.light.alpha(a)) for at, a in stops])
        taper(
            c,
            [(x * 0.8, 0), (x, -length * 0.3), (x * 1.3, -length)],
            paint,
            2,
            rng.uniform(3, 9),
            10,
        )
    for _ in range(4):
        c.glow((rng.uniform(-1, 1) * width, -height * 0.95), width * 2.4, tones.light.alpha(0.28))
