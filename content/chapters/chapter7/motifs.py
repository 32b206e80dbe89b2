"""The machine's own scenery: its wheels, furnaces, pipes and the housings of its beams, and the
cradles in which a battery charges. Copper and fire against the dark of the vaults."""

from random import Random

from baker.art.stamp import Tones
from baker.art.strokes import coil, fret, worn
from baker.canvas import ERASE, Canvas
from baker.colour import rgb
from baker.geometry import Rect, arc, polar, symmetric
from chapters.chapter7.pieces import EMBER

COPPER = rgb("#c8703e")
FIRE = rgb("#ffb25a")
BEAM_RED = rgb("#ff4a2a")


def cog(c: Canvas, rng: Random, tones: Tones, radius: float = 160, teeth: int = 18) -> None:
    """A great wheel of the machine, with a fire in its hub; the origin is its axle."""
    pitch = 360 / teeth
    with c.group():
        c.circle((0, 0), radius * 0.88, tones.body)
        for n in range(teeth):
            a = n * pitch
            tooth = [polar((0, 0), radius * 0.84, a - pitch * 0.28)]
            tooth += [
                polar((0, 0), radius, a - pitch * 0.18),
                polar((0, 0), radius, a + pitch * 0.18),
            ]
            tooth += [polar((0, 0), radius * 0.84, a + pitch * 0.28)]
            c.polygon(tooth, tones.body)
        with c.blending(ERASE):
            c.circle((0, 0), radius * 0.7, tones.body)
        for a in range(0, 360, 60):
            c.line(
                [polar((0, 0), radius * 0.2, a), polar((0, 0), radius * 0.72, a)],
                tones.body,
                radius * 0.09,
            )
        c.circle((0, 0), radius * 0.24, tones.body)
    c.ring((0, 0), radius * 0.79, tones.detail, 1.4)
    c.glow((0, 0), radius * 0.5, EMBER.alpha(0.55))
    c.circle((0, 0), radius * 0.1, FIRE.alpha(0.9))
    c.ring((0, 0), radius * 0.16, COPPER, 2)


def furnace(c: Canvas, rng: Random, tones: Tones, width: float = 300, height: float = 340) -> None:
    """The machine's fire: a banded furnace that stands on the origin, its mouth aglow, and a
    flue that goes up out of sight."""
    half = width / 2
    flue = width * 0.16
    c.rect((-flue / 2, height * 0.8, flue, height * 1.6), tones.body)
    for y in range(round(height * 0.95), round(height * 2.3), 70):
        c.rect(Rect.around((0, y), flue + 12, 8), tones.body)
    side = [
        (half, -tones.footing),
        (half, height * 0.55),
        (half * 0.78, height * 0.82),
        (flue, height * 0.9),
    ]
    c.polygon(worn(rng, symmetric(side), 0.6), tones.body)
    for y in (height * 0.22, height * 0.5):
        c.rect((-half - 4, y, width + 8, 10), tones.body)
        fret(c, -half + 8, half - 8, y + 3, 5, tones.detail)
    mouth = [(-half * 0.5, 16), *arc((0, height * 0.3), half * 0.5, 180, 0, 12), (half * 0.5, 16)]
    c.glow((0, height * 0.28), width * 0.75, EMBER.alpha(0.45))
    c.polygon(mouth, FIRE.mix(EMBER, 0.4))
    c.glow((0, 40), half * 0.6, FIRE.alpha(0.95))
    for x in range(round(-half * 0.4), round(half * 0.45), round(half * 0.2)):
        c.line([(x, 12), (x, height * 0.3 + half * 0.3)], tones.body, 5)


def conduit(c: Canvas, rng: Random, tones: Tones, through: tuple = (), width: float = 22) -> None:
    """Copper pipework through the points, banded at every length, with a warm bead where it
    is joined."""
    c.line(through, tones.body, width)
    c.line(
        [(x - width * 0.2, y + width * 0.22) for x, y in through], COPPER.alpha(0.55), width * 0.16
    )
    for (ax, ay), (bx, by) in zip(through, through[1:]):
        count = max(round((abs(bx - ax) + abs(by - ay)) / 140), 1)
        size = (8, width + 10) if abs(ay - by) < abs(ax - bx) else (width + 10, 8)
        for share in ((n + 0.5) / count for n in range(count)):
            c.rect(Rect.around((ax + (bx - ax) * share, ay + (by - ay) * share), *size), tones.body)
    for point in through[1:-1]:
        c.circle(point, width * 0.75, tones.body)
        c.circle(point, width * 0.22, EMBER.alpha(0.85))


def emitter(c: Canvas, rng: Random, tones: Tones, heights: tuple = (40,), way: float = -1) -> None:
    """The post from which a beam leaves, with a red eye at each height: it shows where a beam
    will be before it burns. `way` is the side the eyes look to."""
    top = max(heights) + 30
    c.polygon(symmetric([(16, -tones.footing), (14, top - 8), (10, top)]), tones.body)
    for y in heights:
        eye = (way * 12, y)
        c.rect(Rect.around((way * 6, y), 24, 22), tones.body)
        c.glow(eye, 26, BEAM_RED.alpha(0.5))
        c.circle(eye, 5, BEAM_RED)
        c.ring(eye, 8, COPPER, 1.6)


def lens(c: Canvas, rng: Random, tones: Tones, rise: float = 40) -> None:
    """A beam's housing, hung from that far above, with its red eye at the origin looking down."""
    c.rect((-3, 16, 6, rise - 16), tones.body)
    c.polygon(symmetric([(9, -12), (20, 0), (18, 20), (10, 24)]), tones.body)
    c.glow((0, -6), 30, BEAM_RED.alpha(0.5))
    c.circle((0, -6), 5, BEAM_RED)
    c.ring((0, -6), 8, COPPER, 1.6)


def cradle(c: Canvas, rng: Random, tones: Tones, width: float = 140) -> None:
    """Where a battery charges: two copper horns at the ends of its place, a coil between them
    and a glow over it, so that the place reads from across the room."""
    half = width / 2
    c.glow((0, 60), width * 0.9, EMBER.alpha(0.35))
    c.rect((-half - 6, -tones.footing, width + 12, tones.footing + 8), tones.body)
    for way in (-1, 1):
        horn = [
            (way * half, 6),
            (way * (half + 12), 6),
            (way * (half + 6), 120),
            (way * (half - 4), 150),
        ]
        c.polygon(horn, tones.body)
        c.circle((way * (half - 2), 150), 6, FIRE)
        c.glow((way * (half - 2), 150), 22, EMBER.alpha(0.8))
    c.line(coil((0, 170), 18, 0, 3), COPPER, 2.4)
    c.line(
        [(-half + 2, 150), *arc((0, 150), half - 2, 180, 0, 14), (half - 2, 150)],
        COPPER.alpha(0.8),
        2,
    )


def piston(c: Canvas, rng: Random, tones: Tones, height: float = 420, stroke: float = 0.4) -> None:
    """A great cylinder, standing on the origin, with its rod half out to a crosshead above."""
    barrel = height * (1 - stroke)
    side = [(40, -tones.footing), (40, barrel - 40), (30, barrel - 12), (14, barrel)]
    c.polygon(worn(rng, symmetric(side), 0.5), tones.body)
    for y in range(40, round(barrel) - 50, 70):
        c.polygon(symmetric([(48, y - 6), (48, y + 4), (42, y + 8)]), tones.body)
        for x in (-30, -10, 10, 30):
            c.circle((x, y), 2.2, COPPER.alpha(0.6))
    c.line([(-24, 16), (-24, barrel - 46)], COPPER.alpha(0.35), 3)
    c.rect((-9, barrel - 4, 18, height - barrel), tones.body)
    c.line([(-4, barrel), (-4, height - 12)], COPPER.alpha(0.5), 2)
    head = [(-46, height - 10), (46, height - 10), (34, height + 12), (-34, height + 12)]
    c.polygon(head, tones.body)
    c.circle((0, height + 1), 6, EMBER.alpha(0.8))


def reckoner(c: Canvas, rng: Random, tones: Tones, radius: float = 200) -> None:
    """The machine's face, where it keeps its count: rings of marks about a fire, and an arm."""
    c.circle((0, 0), radius, tones.body)
    with c.blending(ERASE):
        c.circle((0, 0), radius * 0.9, tones.body)
    c.ring((0, 0), radius * 0.78, tones.body, 6)
    for n in range(48):
        reach = 0.64 if n % 6 == 0 else 0.7
        c.line(
            [polar((0, 0), radius * reach, n * 7.5), polar((0, 0), radius * 0.76, n * 7.5)],
            tones.body,
            3,
        )
    for n in range(8):
        c.circle(polar((0, 0), radius * 0.52, 90 - n * 45), radius * 0.05, EMBER.alpha(0.8))
    c.line([(0, 0), polar((0, 0), radius * 0.6, 130)], tones.body, 8)
    c.glow((0, 0), radius * 0.45, EMBER.alpha(0.5))
    c.circle((0, 0), radius * 0.12, tones.body)
    c.circle((0, 0), radius * 0.05, FIRE)
