"""Motifs, the functions that draw one thing, and stamps, which are motifs ready to be drawn.

    def obelisk(c: Canvas, rng: Random, tones: Tones, height: float = 200) -> None:
        c.polygon(symmetric([(22, 0), (14, height - 20), (0, height)]), tones.body)

A motif draws about the origin: on it if the thing stands, under it if it hangs. It takes its
colours from the tones and its chance from `rng`, so that it fits any depth and any chapter.
"""

from collections.abc import Callable
from dataclasses import dataclass
from functools import cached_property
from typing import Any

from baker.canvas import Canvas
from baker.colour import Colour
from baker.core.store import digest
from baker.core.workers import code_hash
from baker.errors import SourceError
from baker.geometry import Rect
from baker.noise import seeded

Motif = Callable[..., None]

REACH = 2400  # no motif draws further than this from its origin
SURVEY_STEP = 8  # pixels to a texel when measuring one


@dataclass(frozen=True)
class Tones:
    body: Colour  # the silhouette
    detail: Colour  # carving and joints on it
    light: Colour  # the daylight or haze of the place
    glow: Colour  # what shines by itself there
    footing: float  # how far a thing that stands goes on below its origin, into ground or mist

    @property
    def soft(self) -> Colour:
        """For parts that stand a little behind the body."""
        return self.body.mix(self.detail, 0.45)


@dataclass(frozen=True)
class Stamp:
    motif: Motif
    tones: Tones
    settings: dict[str, Any]
    seed: object = 0
    scale: float = 1
    flip: bool = False
    turn: float = 0

    def __post_init__(self) -> None:
        if "<" in self.motif.__qualname__:
            raise SourceError("a motif must be a module's own function, or its picture goes stale")

    def draw(self, canvas: Canvas) -> None:
        with canvas.at((0, 0), self.turn, (-self.scale if self.flip else self.scale, self.scale)):
            self.motif(canvas, seeded(self.seed), self.tones, **self.settings)

    @cached_property
    def key(self) -> str:
        """The same for stamps that draw the same."""
        looks = (self.tones, self.settings, self.seed, self.scale, self.flip, self.turn)
        return digest(code_hash(self.motif.__module__), self.motif.__qualname__, repr(looks))

    def measure(self) -> Rect:
        """A rectangle that holds all that the stamp draws."""
        canvas = Canvas.centred(2 * REACH, 2 * REACH, 1 / SURVEY_STEP)
        self.draw(canvas)
        box = canvas.image().getchannel("A").getbbox() or (0, 0, 1, 1)
        left, top, right, bottom = (n * SURVEY_STEP - REACH for n in box)
        return Rect.between(left, -bottom, right, -top).grown(SURVEY_STEP)
