"""Glows, shafts, glowworms and far rain."""

from random import Random

from baker.art.stamp import Tones
from baker.canvas import Canvas, linear
from baker.colour import WHITE, Colour
from baker.geometry import polar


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
    with c.at((0, 0), slant):
        for _ in range(7):
            x, half = rng.uniform(-0.4, 0.4) * width, width * rng.uniform(0.04, 0.3)
            reach = length * rng.uniform(0.7, 1)
            shares = ((0, 0), (0.12, 1), (0.5, 0.6), (1, 0))
            stops = [(at, tones.light.alpha(0.035 * strength * share)) for at, share in shares]
            paint = linear((0, 0), (0, -reach), stops)
            for edge in (half * 0.5, half * 0.75, half, half * 1.25):
                ray = [
                    (x - edge, 0),
                    (x + edge, 0),
                    ((x + edge) * 1.9, -reach),
                    ((x - edge) * 1.9, -reach),
                ]
                c.polygon(ray, paint)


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
