"""Sets for the films: the chapters' motifs at four depths, and a few that only the films need."""

import math
from collections import defaultdict
from collections.abc import Callable
from random import Random
from typing import Any

from baker.art import air, buildings, plants
from baker.art.stamp import Motif, Stamp, Tones
from baker.art.strokes import taper, wander
from baker.art.theme import Depth, Palette
from baker.canvas import ATOP, Canvas, radial
from baker.colour import BLACK, CLEAR, INK, WHITE, Colour, rgb
from baker.geometry import Rect
from baker.noise import fractal, seeded
from baker.rig import Place
from films.shot import Shot
from screens.vistas import Placed

FAR, MID, NEAR, LIGHT, FRONT = Depth.FAR, Depth.MID, Depth.NEAR, Depth.LIGHT, Depth.FRONT
PARALLAXES = {FAR: 0.25, MID: 0.5, NEAR: 0.75}
SOFT = 0.5  # texels to a pixel behind the actors
AIR_HEIGHT = 500
LAMPLIGHT = rgb("#ffc46a")


class Set:
    """Collects motifs, then paints as much of each depth as the shot's camera sees."""

    def __init__(self, shot: Shot, palette: Palette):
        self.shot, self.palette = shot, palette
        self._placed: dict[Depth, list[Placed]] = defaultdict(list)

    def add(
        self, depth: Depth, motif: Motif, *xs: float, y: float = 0, turn: float = 0, **settings: Any
    ) -> None:
        for x in xs:
            stamp = Stamp(motif, self.palette.tones(depth), settings, seed=(x, y), turn=turn)
            self._placed[depth].append(Placed(stamp, (x, y)))

    def backdrop(self, *depths: Depth, tint: Callable[[float], Colour] = lambda _: WHITE) -> None:
        """Shows those depths, or all three."""
        for depth in depths or PARALLAXES:
            canvas = Canvas.over(self.shot.seen(PARALLAXES[depth]), SOFT)
            place = Rect(canvas.bounds.x, 0, canvas.bounds.width, AIR_HEIGHT)
            lights = self._placed[LIGHT] if depth is NEAR else []
            climate = air.Climate(place, 0, self.palette, fog=1)
            air.paint(canvas, depth, air.Scene([climate], self._placed[depth], lights))
            _darken_corners(canvas)
            self.shot.show(canvas, lambda time: Place(tint=tint(time)), PARALLAXES[depth])

    def foreground(
        self, *painters: Callable[[Canvas], None], front: bool = False, rim: float = 0.3
    ) -> None:
        """Shows the sharp, dark depth: its motifs, and whatever the painters add."""
        canvas = self.shot.canvas()
        for stamp, at, _ in self._placed[FRONT]:
            with canvas.at(at):
                stamp.draw(canvas)
        for painter in painters:
            painter(canvas)
        self.shot.show(canvas.rim(self.palette.light.alpha(rim)), front=front)

    def meadow(self, canvas: Canvas, floor: Callable[[float], float] = lambda _: 0) -> None:
        """Earth with grass on it."""
        earth(canvas, floor)
        rng, tones = seeded("meadow"), self.palette.tones(FRONT)
        for x in range(int(canvas.bounds.x), int(canvas.bounds.right), 17):
            with canvas.at((x, floor(x))):
                plants.grass(canvas, rng, tones, height=rng.choice((7, 9, 12, 22)))


def _darken_corners(canvas: Canvas) -> None:
    """Painted into each backdrop, since one more layer over the screen is dear to draw."""
    stops = [(0.42, CLEAR), (1, BLACK.alpha(0.58))]
    with canvas.blending(ATOP):
        canvas.fill(radial(canvas.bounds.centre, canvas.bounds.width * 0.58, stops))


def earth(canvas: Canvas, floor: Callable[[float], float] = lambda _: 0) -> None:
    left, bottom, right = int(canvas.bounds.x), canvas.bounds.y, int(canvas.bounds.right) + 5
    edge = [(x, floor(x) + 1 + 2 * float(fractal(x / 40))) for x in range(left, right, 5)]
    canvas.polygon([*edge, (right, bottom), (left, bottom)], INK)


def mountain(c: Canvas, rng: Random, tones: Tones, height: float = 430) -> None:
    """Mount Umbrine: one great horn with a shoulder on either side."""
    horns = (
        (0, 1, 0.36),
        (-0.42, 0.66, 0.3),
        (0.4, 0.56, 0.34),
        (0.85, 0.3, 0.4),
        (-0.9, 0.3, 0.4),
    )

    def rise(x: float) -> float:
        peaks = (top / (1 + (abs(x - at) / spread) ** 1.7) for at, top, spread in horns)
        return max(peaks) + 0.045 * float(fractal(x * 9))

    ridge = [(height * n / 100, height * rise(n / 100)) for n in range(-220, 221)]
    c.polygon([(ridge[0][0], -tones.footing), *ridge, (ridge[-1][0], -tones.footing)], tones.body)
    for x, y in rng.sample(ridge, 150):
        tall = rng.uniform(7, 17)
        c.polygon([(x - 4, y - 8), (x, y + tall), (x + 4, y - 8)], tones.body)
    for x, y in ridge[::9]:
        gully = wander(rng, (x, y - 8), -90 + math.copysign(24, x), y * rng.uniform(0.3, 0.7), 16)
        taper(c, gully, tones.detail.alpha(0.4), 1, rng.uniform(4, 12), 1)


def cottage(c: Canvas, rng: Random, tones: Tones, width: float = 150, lit: bool = True) -> None:
    height = width * 0.48
    c.rect((-width / 2, -tones.footing, width, height + tones.footing), tones.body)
    with c.at((0, height)):
        buildings.roof(c, rng, tones, width * 1.4)
    c.rect(Rect.standing((-width * 0.22, 0), width * 0.17, height * 0.72), tones.soft)
    window = Rect.around((width * 0.18, height * 0.52), width * 0.24, width * 0.2)
    c.rect(window, LAMPLIGHT if lit else tones.soft)
    for share in (0.25, 0.5, 0.75):
        x, y = window.x + window.width * share, window.y + window.height * share
        c.line([(x, window.y), (x, window.top)], tones.body, width / 110)
        c.line([(window.x, y), (window.right, y)], tones.body, width / 110)


def fence(c: Canvas, rng: Random, tones: Tones, width: float = 200, height: float = 54) -> None:
    for x in range(int(-width / 2), int(width / 2), 17):
        c.line([(x, -4), (x + rng.uniform(-3, 3), height * rng.uniform(0.8, 1.1))], tones.body, 4)
    for share in (0.3, 0.68):
        c.line([(-width / 2 - 8, height * share), (width / 2, height * share + 2)], tones.body, 3)
