"""What a chapter's look is made of. `themes` has the ready ones; `dataclasses.replace` varies them."""

from dataclasses import dataclass
from enum import Enum
from typing import Any

from baker.art.stamp import Motif, Tones
from baker.colour import INK, Colour


class Depth(Enum):
    """Where a picture lies, from the horizon to the viewer."""

    FAR = "far"  # pale and soft, scrolls at half speed
    MID = "mid"
    NEAR = "near"  # keeps its place behind the ground
    LIGHT = "light"  # over NEAR, untouched by haze: glows and shafts
    BACK = "back"  # sharp scenery just behind the boy; costs the most memory
    FRONT = "front"  # part of the ground's picture, in front of the boy


@dataclass(frozen=True)
class Palette:
    """The air of a place."""

    sky: Colour  # high up
    air: Colour  # at the height of the eye
    mist: Colour  # along the floor
    light: Colour  # where the light breaks through
    shade: Colour  # silhouettes, before haze pales them
    glow: Colour  # flames, runes, glowworms

    def tones(self, depth: Depth) -> Tones:
        if depth is Depth.FRONT:
            return Tones(INK, INK.mix(self.air, 0.14), self.light, self.glow)
        body = INK.mix(self.shade, 0.8) if depth is Depth.BACK else self.shade
        return Tones(body, body.mix(self.air, 0.24), self.light, self.glow)


@dataclass(frozen=True)
class Material:
    """How the ground's faces are dressed. Each share is how much of a face bears the thing."""

    pattern: str  # "soil", "strata", "blocks" or "planks"
    roughness: float  # pixels by which walls bulge
    grass: float = 0
    ferns: float = 0
    rubble: float = 0
    roots: float = 0
    vines: float = 0
    stalactites: float = 0


@dataclass(frozen=True)
class Tall:
    """In a scatter's settings: a length between these shares of the room's height."""

    low: float
    high: float


class Scatter:
    """A motif repeated across a room, about `every` pixels apart.

    A setting that is a pair is drawn anew between the two for each one. `level` is the height of
    their origins, as a share of the room's: 0 on the floor, 1 at the ceiling.
    """

    def __init__(
        self,
        depth: Depth,
        motif: Motif,
        every: float,
        level: float | tuple[float, float] = 0,
        jitter: float = 0.35,
        flips: bool = True,
        **settings: Any,
    ):
        self.depth, self.motif, self.every, self.level = depth, motif, every, level
        self.jitter, self.flips, self.settings = jitter, flips, settings


@dataclass(frozen=True)
class Backdrop:
    """One kind of place: its air, its ground and what fills its distance."""

    palette: Palette
    material: Material
    scatters: tuple[Scatter, ...]
    enclosed: bool = True
    fog: float = 1.0  # how high the mist stands

    def plus(self, *scatters: Scatter) -> "Backdrop":
        return Backdrop(**vars(self) | {"scatters": self.scatters + scatters})

    def without(self, depth: Depth) -> "Backdrop":
        """Leaves a depth clear for a landmark of the room's own."""
        kept = tuple(scatter for scatter in self.scatters if scatter.depth is not depth)
        return Backdrop(**vars(self) | {"scatters": kept})
