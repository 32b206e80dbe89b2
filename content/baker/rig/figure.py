"""Jointed silhouettes, such as the boy and the dog, posed in their own space rather than by joint."""

from dataclasses import dataclass, field, replace
from typing import Callable, Generic, Mapping, Sequence, TypeVar

from baker.canvas import Canvas
from baker.colour import rgb
from baker.rig.armature import Bone, Movement, Place
from baker.rig.motion import vector

P = TypeVar("P")

ROOT = "root"
# The light catches the outline from above and the right. In play, all round it a fainter line of
# fog keeps the small figure apart from dark ground and from the other figure, whichever stands in
# front; stills, which the films show large, keep the light alone.
RIM = rgb("#f4ecd2", 0.9)
RIM_OFFSETS = ((0.9, 0.75), (0.3, 1.15), (1.15, 0.2))  # towards the light, in pixels
STILL_RIM = rgb("#f4ecd2", 0.8)
STILL_RIM_OFFSETS = ((0.55, 0.45), (0.0, 0.7))
HALO = rgb("#c9d2cc", 0.6)
HALO_RADIUS = 0.85  # pixels
HALO_DIRECTIONS = 12


@dataclass(frozen=True)
class Clip(Generic[P]):
    """One movement of a figure, as its pose at any time in frames."""

    name: str
    frames: int
    pose: Callable[[float], P]
    loop: bool = False
    held: bool = False  # the game picks the frames itself and never plays it
    blend: int = 3
    events: Mapping[int, str] = field(default_factory=dict)

    def at(self, time: float) -> P:
        return self.pose(time % self.frames if self.loop else min(max(time, 0), self.frames - 1))

    def beat(self, time: float, period: float) -> float:
        """The phase of a rhythm of about that period which fits into the clip without a seam."""
        return (
            time * max(1, round(self.frames / period)) / self.frames if self.loop else time / period
        )


@dataclass(frozen=True)
class Part:
    """A rigid piece of a figure, drawn around its joint."""

    name: str
    parent: str | None
    picture: Canvas
    rimmed: bool = True


@dataclass(frozen=True)
class Figure(Generic[P]):
    """Parts, from back to front, and the rule that places them all at a time of a clip."""

    parts: Sequence[Part]
    place: Callable[[Clip[P], float], dict[str, Place]]

    def bones(self, rest: Clip[P], origin: complex = 0j) -> list[Bone]:
        """The bones under one named ROOT, which moves, turns and fades the whole figure.

        The rims all lie behind the parts, so that light shows only round the whole outline.
        """
        places = self.pose(rest, 0)
        bones = [Bone(ROOT, rest=Place(origin))]
        for part in sorted(self.parts, key=self._depth):
            z = self.parts.index(part) + 1
            bones.append(Bone(part.name, [part.picture], part.parent or ROOT, places[part.name], z))
            if part.rimmed:
                bones.append(Bone(f"{part.name}_rim", [_rim_of(part.picture)], part.name))
        return bones

    def movement(self, clip: Clip[P]) -> Movement:
        blend = 0 if clip.held else clip.blend
        return Movement(
            clip.name, clip.frames, lambda t: self.pose(clip, t), clip.loop, blend, clip.events
        )

    def pose(self, clip: Clip[P], time: float) -> dict[str, Place]:
        """Each part's place within its parent, which keeps joints closed while movements blend."""
        places = self.place(clip, time)
        return {
            part.name: _within(places[part.name], places[part.parent] if part.parent else Place())
            for part in self.parts
        }

    def draw(self, canvas: Canvas, clip: Clip[P], time: float = 0) -> None:
        """Draws one instant at the canvas's origin, for still pictures."""
        places = self.place(clip, time)
        rims = [(part, _rim_of(part.picture, still=True)) for part in self.parts if part.rimmed]
        for part, picture in rims + [(part, part.picture) for part in self.parts]:
            places[part.name].draw(canvas, picture)

    def _depth(self, part: Part) -> int:
        parents = [other for other in self.parts if other.name == part.parent]
        return 1 + self._depth(parents[0]) if parents else 0


def _within(child: Place, parent: Place) -> Place:
    at = (child.at - parent.at) * vector(1, -parent.angle)
    return replace(child, at=at, angle=(child.angle - parent.angle + 180) % 360 - 180)


def _rim_of(picture: Canvas, still: bool = False) -> Canvas:
    rim = picture.blank()
    ring = [vector(HALO_RADIUS, 360 * n / HALO_DIRECTIONS) for n in range(HALO_DIRECTIONS)]
    layers = (
        [(STILL_RIM_OFFSETS, STILL_RIM)]
        if still
        else [
            ([(at.real, at.imag) for at in ring], HALO),
            (RIM_OFFSETS, RIM),
        ]
    )
    for offsets, colour in layers:
        shape = picture.blank()
        for offset in offsets:
            shape.draw(picture, offset)
        rim.stencil(shape, colour)
    return rim
