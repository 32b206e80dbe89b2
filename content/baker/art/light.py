"""Glows, shafts, glowworms and far rain."""

from random import Random

import cairo

from baker.art.stamp import Tones
from baker.canvas import ERASE, Canvas, linear
from baker.colour import WHITE, Colour
from baker.geometry import Rect, polar

SHAFT_SLICES = 48
SOFT_EDGES = ((0, 0), (0.15, 0.2), (0.4, 0.9), (0.6, 0.9), (0.85, 0.2), (1, 0))


def glow(
    c: Canvas, rng: Random, tones: Tones, radius: float = 220, colour: Colour | None = None
) -> None:
    colour = colour or tones.glow
    c.glow((0, 0), radius, colour.alpha(colour.a * 0.55))
    c.glow((0, 0), radius * 0.35, colour.mix(WHITE, 0.45).alpha(colour.a * 0.55))


def shaft(
    c: Canvas,
    rng: Random,
    tones: Tones,
    length: float = 600,
    width: float = 110,
    slant: float = -16,
    strength: float = 1,
) -> None:
    """A sheaf of rays that falls from the origin and spreads a little."""
    with c.at((0, 0), slant), c.group():
        rays = [(0, 0.55, 0.26)]
        rays += [(rng.uniform(-0.4, 0.4), rng.uniform(0.04, 0.16), 0.2) for _ in range(4)]
        for x, half, opacity in rays:
            for n in range(SHAFT_SLICES):
                spread = width * (1 + 0.9 * n / SHAFT_SLICES)
                left, right = (x - half) * spread, (x + half) * spread
                stops = [(at, tones.light.alpha(opacity * strength * a)) for at, a in SOFT_EDGES]
                c.ctx.set_antialias(cairo.ANTIALIAS_NONE)  # or the slices' joints would show
                slice_ = Rect(
                    left, -length * (n + 1) / SHAFT_SLICES, right - left, length / SHAFT_SLICES
                )
                c.rect(slice_, linear((left, 0), (right, 0), stops))
        with c.blending(ERASE):
            losses = ((0, 1), (0.2, 0.05), (0.55, 0.4), (0.85, 0.88), (1, 1))
            c.fill(linear((0, 0), (0, -length), [(at, WHITE.alpha(a)) for at, a in losses]))


def glowworms(c: Canvas, rng: Random, tones: Tones, width: float = 260, drop: float = 130) -> None:
    """Beaded threads that hang from a roof."""
    for _ in range(round(width / 13)):
        x, length = rng.gauss(0, width / 4), drop * rng.uniform(0.25, 1)
        c.line([(x, 30), (x, -length)], tones.glow.alpha(0.13), 1)
        for y in (-length, -length * rng.random()):
            c.glow((x, y), rng.uniform(8, 16), tones.glow.alpha(0.45))
            c.circle((x, y), rng.uniform(0.9, 1.7), tones.glow.mix(WHITE, 0.5))


def drizzle(c: Canvas, rng: Random, tones: Tones, width: float = 400, height: float = 700) -> None:
    """A far veil of rain."""
    for _ in range(round(width * height / 2600)):
        top = (rng.uniform(-0.5, 0.5) * width, rng.uniform(0, height))
        paint = tones.light.alpha(rng.uniform(0.03, 0.1))
        c.line([top, polar(top, rng.uniform(50, 150), -101)], paint, rng.uniform(1.5, 3))
