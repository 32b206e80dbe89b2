"""What a chapter's look is made of. `themes` has the ready ones; `dataclasses.replace` varies them."""

from dataclasses import dataclass
from enum import Enum
from typing import Any

from baker.art.stamp import Motif, Tones
from baker.colour import INK, Colour
from baker.noise import seeded


class Depth(Enum):
    """Where a picture lies, from the horizon to the viewer."""

    FAR = "far"  # pale and soft, scrolls at half speed
    MID = "mid"
    RAYS = "rays"  # over MID, untouched by haze
    NEAR = "near"  # keeps its place behind the ground
    LIGHT = "light"  # over NEAR, untouched by haze: glows and shafts
    BACK = "back"  # sharp scenery just behind the boy; costs the most memory
    FRONT = "front"  # part of the ground's picture, in front of the boy


# The share of the camera's way sideways that a depth scrolls; the others keep pace with it.
PARALLAX = {Depth.FAR: 0.5, Depth.MID: 0.8, Depth.RAYS: 0.8}
FOOTINGS = {Depth.FAR: 220, Depth.MID: 220, Depth.NEAR: 40}
LEAST_FOOTING = 12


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
        body = {Depth.FRONT: INK, Depth.BACK: INK.mix(self.shade, 0.9)}.get(depth, self.shade)
        detail = body.mix(self.air, {Depth.FRONT: 0.17, Depth.BACK: 0.24}.get(depth, 0.32))
        return Tones(body, detail, self.light, self.glow, FOOTINGS.get(depth, LEAST_FOOTING))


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
    their origins, as a share of the room's: 0 on the floor, 1 at the ceiling. `phase`
    shifts them all by a share of `every`, and `joined` ones are bays of one structure.
    """

    def __init__(
        self,
        depth: Depth,
        motif: Motif,
        every: float,
        level: float | tuple[float, float] = 0,
        jitter: float = 0.35,
        flips: bool = True,
        phase: float | None = None,
        joined: bool = False,
        **settings: Any,
    ):
        self.depth, self.motif, self.every, self.level = depth, motif, every, level
        self.jitter, self.flips, self.settings = jitter, flips, settings
        self.phase = seeded(motif.__name__, depth.value).random() if phase is None else phase
        self.joined = joined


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
