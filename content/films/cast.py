"""Who plays in the films, and how a performance is put together."""

from collections.abc import Callable
from dataclasses import dataclass, replace
from functools import cache
from typing import Any

from baker.rig import Clip, Curve, Figure, Gait, Place, ease_in_out, ramp, wave
from characters import mother
from characters.boy import figure as boy_figure
from characters.boy import ground
from characters.boy import pose as human
from characters.cast import boy_clips, dog_clips
from characters.dog import figure as dog_figure
from characters.dog import moves
from characters.dog import pose as canine

FPS = 30
TEXELS = 3  # the figures are seen close
BLEND_FRAMES = 7
TROT = Gait(speed=2.0, frames=18, stance=0.55, lift=4.5, follow_through=0.4)


@dataclass(frozen=True)
class Role:
    name: str
    draw: Callable[[float], Figure]
    ground: float  # the height of the floor in its poses
    stand: Clip

    @property
    def figure(self) -> Figure:
        return _figure(self.draw)


@cache
def _figure(draw: Callable[[float], Figure]) -> Figure:
    return draw(TEXELS)


@dataclass(frozen=True)
class Stride:
    clip: Clip
    gait: Gait

    def but(self, **changes: Any) -> "Stride":
        """The same steps, with the rest of the body held otherwise."""
        pose = self.clip.pose
        return Stride(replace(self.clip, pose=lambda t: pose(t).but(**changes)), self.gait)


def _trot(frame: float) -> canine.Pose:
    phase = frame / TROT.frames

    def foot(touchdown: float, centre: float) -> canine.Paw:
        offset = TROT.foot(phase - touchdown)
        return canine.paw(centre + offset.real, offset.imag, 9 * offset.imag - 1.6 * offset.real)

    return canine.STAND.but(
        hip=-12.5 + 1j * (8.3 + 0.5 * wave(2 * phase)),
        neck=44 + 2 * wave(2 * phase + 0.2),
        wag=10,
        near_fore=foot(0, 12),
        far_fore=foot(0.5, 11),
        near_hind=foot(0.55, -14),
        far_hind=foot(0.05, -13),
    )


BOY = Role("boy", boy_figure.figure, human.GROUND, boy_clips()["stand"])
MOTHER = Role("mother", mother.figure, human.GROUND, boy_clips()["stand"])
DOG = Role("dog", dog_figure.figure, canine.GROUND, dog_clips()["standing"])
ROLES = (MOTHER, BOY, DOG)  # from back to front

WALK = Stride(boy_clips()["walk"], ground.WALK)
RUN = Stride(boy_clips()["run"], ground.RUN)
DOG_WALK = Stride(Clip("trot", TROT.frames, _trot, loop=True), TROT)
DOG_RUN = Stride(dog_clips()["run"], moves.GALLOP)

STAFF_HAND = human.End(21 + 9j, 20)
STAFF_WALK = WALK.but(near_hand=STAFF_HAND, scarf=250, flutter=3)
WITH_STAFF = human.STAND.but(near_hand=STAFF_HAND)
KNEELING = human.Pose(
    -6 - 29j, 14, 10, -22, human.planted(13), human.End(-24 - 43j, -100), flutter=4
).arms((22, 40), (10, 30))


@dataclass(frozen=True)
class _Beat:
    start: float  # seconds into the shot
    x: float
    speed: float  # pixels a second
    facing: int
    pose: Callable[[float], Any]  # by frames since its start


class Performance:
    """What one role does in one shot, told beat by beat. The last beat goes on to the cut."""

    def __init__(self, role: Role, x: float, size: float, facing: int, pose: Any = None):
        self.role = role
        self.size: Callable[[float], float] = lambda _: size
        self.floor: Callable[[float], float] = lambda _: 0.0  # its height at an x
        self._facing, self._clock = facing, 0.0
        self._beats = [_Beat(0, x, 0, facing, (lambda _: pose) if pose else role.stand.at)]

    def wait(self, seconds: float) -> "Performance":
        self._clock += seconds
        return self

    def turn(self) -> "Performance":
        """Faces the other way from the next beat on."""
        self._facing *= -1
        return self

    def to(self, pose: Any, seconds: float) -> "Performance":
        return self._add(Curve({0: self.pose(self._clock), seconds * FPS: pose}), seconds)

    def play(self, clip: Clip, seconds: float = 0) -> "Performance":
        return self._add(self._blended(clip.at), seconds)

    def go(self, stride: Stride, speed: float, seconds: float = 0) -> "Performance":
        """Steps as fast as that speed needs, so that no foot slides."""
        rate = speed / (stride.gait.speed * FPS * self.size(self._clock))
        pose = self._blended(lambda frame: stride.clip.at(frame * rate))
        return self._add(pose, seconds, speed * self._facing)

    def pose(self, time: float) -> Any:
        beat = self._beat(time)
        return beat.pose((time - beat.start) * FPS)

    def feet(self, time: float) -> complex:
        beat = self._beat(time)
        x = beat.x + beat.speed * (time - beat.start)
        return complex(x, self.floor(x))

    def place(self, time: float, point: complex = 0j) -> Place:
        """Where a point of the pose is in the scene, with the figure's size and facing."""
        size, facing = self.size(time), self._beat(time).facing
        offset = complex(point.real * facing, point.imag - self.role.ground) * size
        return Place(self.feet(time) + offset, scale=size, mirrored=facing < 0)

    def clip(self, seconds: float) -> Clip:
        """All of it, as a loop that is too long to come round: scarves then drift, not flap."""
        frames = round((seconds + 1) * FPS)
        return Clip(self.role.name, frames, lambda frame: self.pose(frame / FPS), loop=True)

    def _beat(self, time: float) -> _Beat:
        return next((beat for beat in reversed(self._beats) if beat.start <= time), self._beats[0])

    def _add(self, pose: Callable, seconds: float, speed: float = 0) -> "Performance":
        x = self.feet(self._clock).real
        self._beats.append(_Beat(self._clock, x, speed, self._facing, cache(pose)))
        return self.wait(seconds)

    def _blended(self, pose: Callable) -> Callable:
        before = self.pose(self._clock)

        def blended(frame: float) -> Any:
            if frame >= BLEND_FRAMES:
                return pose(frame)
            return Curve({0: before, 1: pose(frame)})(ease_in_out(ramp(frame, 0, BLEND_FRAMES)))

        return blended
