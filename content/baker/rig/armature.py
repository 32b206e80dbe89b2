"""Bones and movements, and their way into an armature file.

A movement is a function from time to the places of its bones. The writer samples it at every frame
and keeps only the keys that straight lines between their neighbours would not reproduce.
"""

from collections.abc import Callable, Mapping, Sequence
from dataclasses import dataclass, field
from pathlib import PurePosixPath

import numpy as np

from baker.canvas import Canvas
from baker.colour import WHITE, Colour
from baker.errors import SourceError
from baker.recipe import Output

# How far each channel may stray when keys are left out.
TOLERANCES = {
    **dict.fromkeys(("x", "y"), 0.04),
    "rotation": 0.1,
    **dict.fromkeys(("scaleX", "scaleY"), 0.001),
    **dict.fromkeys(("opacity", "red", "green", "blue"), 0.6),
    "picture": 0.0,
}


@dataclass(frozen=True)
class Place:
    """Where a bone is within its parent, and how it looks."""

    at: complex = 0j
    angle: float = 0.0  # degrees anticlockwise; not wrapped, so 0 to 720 turns twice
    scale: float = 1.0
    stretch: float = 1.0  # a further scale along y alone
    opacity: float = 1.0
    picture: int = 0  # which of the bone's pictures; -1 shows none
    tint: Colour = WHITE
    mirrored: bool = False  # left to right

    def channels(self) -> dict[str, float]:
        return {
            "x": self.at.real,
            "y": self.at.imag,
            "rotation": -self.angle,
            "scaleX": -self.scale if self.mirrored else self.scale,
            "scaleY": self.scale * self.stretch,
            "opacity": 255 * min(max(self.opacity, 0), 1),
            "red": 255 * self.tint.r,
            "green": 255 * self.tint.g,
            "blue": 255 * self.tint.b,
            "picture": round(self.picture),
        }

    def draw(self, canvas: Canvas, picture: Canvas) -> None:
        """Draws a picture here, without the tint."""
        channels = self.channels()
        scale = (channels["scaleX"], channels["scaleY"])
        if min(map(abs, scale)) > TOLERANCES["scaleX"]:  # cairo fails on a vanishing scale
            with canvas.at((self.at.real, self.at.imag), self.angle, scale):
                canvas.draw(picture, opacity=self.opacity)


HIDDEN = Place(opacity=0)


@dataclass(frozen=True)
class Bone:
    """A picture's origin sits on the bone. Bones are listed parents first."""

    name: str
    pictures: Sequence[Canvas] = ()
    parent: str | None = None
    rest: Place = Place()
    z: int = 0
    additive: bool = False


@dataclass(frozen=True)
class Movement:
    """`pose(frame)` places the bones that move, for frames 0 to `frames`; the others rest."""

    name: str
    frames: int
    pose: Callable[[float], Mapping[str, Place]]
    loop: bool = False
    blend: int = 0
    events: Mapping[int, str] = field(default_factory=dict)
    bones: Sequence[Bone] | None = None  # its own, in place of the armature's


@dataclass(frozen=True)
class Armature:
    name: str
    size: tuple[float, float]
    bones: Sequence[Bone]
    movements: Sequence[Movement]
    solid: bool = False  # it fades to black, not to clear, so its layers never show apart


def write_armatures(out: Output, path: str, *armatures: Armature) -> None:
    """Writes the file and, beside it, an atlas for each scale of picture: name0.plist and on."""
    pictures = _Pictures()
    entries = {armature.name: _armature_entry(armature, pictures) for armature in armatures}
    file = PurePosixPath(path)
    atlases = []
    for index, frames in enumerate(pictures.by_scale.values()):
        atlases.append(f"{file.stem}{index}.plist")
        out.atlas(str(file.with_name(atlases[-1])), frames, private=True)
    out.armature(path, {"atlases": atlases, "armatures": entries})


class _Pictures:
    """Names each canvas once, however many bones show it."""

    def __init__(self) -> None:
        self.by_scale: dict[float, dict[str, Canvas]] = {}
        self._names: dict[Canvas, str] = {}

    def entry(self, picture: Canvas) -> dict:
        name = self._names.setdefault(picture, str(len(self._names)))
        self.by_scale.setdefault(picture.scale, {})[name] = picture
        x, y, width, height = picture.bounds
        return {"frame": name, "pivot": [round(-x / width, 5), round(-y / height, 5)]}


def _armature_entry(armature: Armature, pictures: _Pictures) -> dict:
    return {
        "size": list(armature.size),
        **({"solid": True} if armature.solid else {}),
        "bones": _bone_entries(armature.bones, pictures),
        "movements": [_movement_entry(m, armature.bones, pictures) for m in armature.movements],
    }


def _bone_entries(bones: Sequence[Bone], pictures: _Pictures) -> list[dict]:
    plain = Place().channels()
    entries: dict[str, dict] = {}
    for bone in bones:
        if bone.name in entries:
            raise SourceError(f'there are two bones named "{bone.name}"')
        if bone.parent and bone.parent not in entries:
            raise SourceError(f'the bone "{bone.name}" comes before its parent "{bone.parent}"')
        options = {"parent": bone.parent, "z": bone.z, "additive": bone.additive}
        entries[bone.name] = {
            "name": bone.name,
            "pictures": [pictures.entry(picture) for picture in bone.pictures],
            **{key: value for key, value in options.items() if value},
            **{key: _short(v) for key, v in bone.rest.channels().items() if v != plain[key]},
        }
    return list(entries.values())


def _movement_entry(movement: Movement, shared: Sequence[Bone], pictures: _Pictures) -> dict:
    bones = shared if movement.bones is None else movement.bones
    poses = [movement.pose(frame) for frame in range(movement.frames + 1)]
    if unknown := set().union(*poses) - {bone.name for bone in bones}:
        raise SourceError(f'"{movement.name}" moves bones that it lacks: {sorted(unknown)}')
    if any(not 0 <= frame < movement.frames for frame in movement.events):
        raise SourceError(f'"{movement.name}" has an event outside its {movement.frames} frames')
    tracks = {bone.name: _tracks(bone, poses) for bone in bones}
    entry = {
        "name": movement.name,
        "frames": movement.frames,
        "loop": movement.loop,
        "blend": movement.blend,
        "events": sorted(map(list, movement.events.items())),
        "tracks": {name: channels for name, channels in tracks.items() if channels},
    }
    if movement.bones is not None:
        entry["bones"] = _bone_entries(bones, pictures)
    return entry


def _tracks(bone: Bone, poses: list[Mapping[str, Place]]) -> dict:
    samples = [pose.get(bone.name, bone.rest).channels() for pose in poses]
    tracks = {}
    for channel, rest in bone.rest.channels().items():
        values = np.array([sample[channel] for sample in samples], float)
        if np.abs(values - rest).max() > TOLERANCES[channel]:
            tracks[channel] = _track(values, channel)
    return tracks


def _track(values: np.ndarray, channel: str) -> float | list:
    """The shortest of the three ways to write a track."""
    if np.ptp(values) <= TOLERANCES[channel]:
        return _short(values[0])
    if channel == "picture":
        frames = [0, *(np.flatnonzero(np.diff(values)) + 1).tolist()]
    else:
        frames = _key_frames(values, TOLERANCES[channel])
    if 2 * len(frames) >= len(values):
        return [_short(value) for value in values]
    return [[frame, _short(values[frame])] for frame in frames]


def _key_frames(values: np.ndarray, tolerance: float) -> list[int]:
    """Adds the frame that strays furthest until none strays too far."""
    frames = [0, len(values) - 1]
    while True:
        error = np.abs(np.interp(np.arange(len(values)), frames, values[frames]) - values)
        if error.max() <= tolerance:
            return frames
        frames = sorted([*frames, int(error.argmax())])


def _short(value: float) -> float:
    rounded = round(float(value), 3 if abs(value) < 10 else 2)
    return int(rounded) if rounded.is_integer() else rounded
