"""The mathematics of movement: easing, curves through key poses, limbs, gaits and trailing things.

Points are complex numbers (x + yj, y up). Angles are degrees, counter-clockwise from +x.
"""

import cmath
import dataclasses
import math
from typing import Any, Callable, Generic, Iterator, Mapping, TypeVar

import numpy as np
from scipy.interpolate import PchipInterpolator

T = TypeVar("T")


def vector(length: float, degrees: float) -> complex:
    """The vector of that length and direction; `point * vector(1, a)` turns a point by a."""
    return cmath.rect(length, math.radians(degrees))


def heading(direction: complex) -> float:
    return math.degrees(cmath.phase(direction))


def wave(turns: float) -> float:
    """A sine with period 1."""
    return math.sin(math.tau * turns)


def ramp(time: float, start: float, end: float) -> float:
    """0 before `start`, 1 after `end` and linear in between."""
    return min(1.0, max(0.0, (time - start) / (end - start)))


def ease_out(t: float, power: float = 2.0) -> float:
    return 1 - (1 - t) ** power


def ease_in_out(t: float) -> float:
    return t * t * (3 - 2 * t)


def swell(time: float, start: float, end: float, edge: float) -> float:
    """Eases from 0 to 1 over `edge` after `start`, and back over `edge` before `end`."""
    return ease_in_out(min(ramp(time, start, start + edge), ramp(time, end, end - edge)))


def _numbers(value: Any) -> Iterator[complex]:
    if dataclasses.is_dataclass(value):
        for field in dataclasses.fields(value):
            yield from _numbers(getattr(value, field.name))
    elif isinstance(value, tuple):
        for item in value:
            yield from _numbers(item)
    else:
        yield value.real
        yield value.imag


def _rebuild(like: Any, numbers: Iterator[float]) -> Any:
    if dataclasses.is_dataclass(like):
        fields = dataclasses.fields(like)
        return type(like)(*(_rebuild(getattr(like, field.name), numbers) for field in fields))
    if isinstance(like, tuple):
        return type(like)(*(_rebuild(item, numbers) for item in like))
    number = complex(next(numbers), next(numbers))
    return number if isinstance(like, complex) else number.real


class Curve(Generic[T]):
    """A smooth path through keys {time: value} that never overshoots them.

    A value is a number, a point, a colour or a dataclass of these, such as a pose. What is equal in
    two neighbouring keys stays put between them, so a planted foot does not slide. With a `period`
    the curve repeats; without one it holds its first and last keys.
    """

    def __init__(self, keys: Mapping[float, T], period: float | None = None):
        times = sorted(keys)
        rows = [list(_numbers(keys[time])) for time in times]
        self._like = keys[times[0]]
        self._period = period
        self._span = (times[0], times[-1])
        if period:
            times = [time + lap * period for lap in (-1, 0, 1) for time in times]
            rows *= 3
        self._spline = PchipInterpolator(times, np.array(rows, float))

    def __call__(self, time: float) -> T:
        time = time % self._period if self._period else np.clip(time, *self._span)
        return _rebuild(self._like, iter(self._spline(time).tolist()))


def reach(
    root: complex, target: complex, upper: float, lower: float, bend: int
) -> tuple[complex, complex]:
    """Two-bone inverse kinematics: the middle joint and the end of a limb that reaches for a point.

    `bend` +1 puts the joint to the left of the line from root to target, -1 to the right. A target
    out of reach gets a straight limb that points at it.
    """
    distance = min(max(abs(target - root), abs(upper - lower) + 1e-3), upper + lower - 1e-3)
    direction = vector(1, heading(target - root))
    along = (distance**2 + upper**2 - lower**2) / (2 * distance)
    across = math.sqrt(max(0.0, upper**2 - along**2))
    return root + direction * complex(along, bend * across), root + direction * distance


@dataclasses.dataclass(frozen=True)
class Gait:
    """The path of one foot, relative to a body that moves at a steady speed."""

    speed: float  # pixels a frame; negative walks backwards
    frames: int  # of one whole cycle
    stance: float  # the share of the cycle spent on the ground
    lift: float  # pixels
    peak: float = 0.5  # when in the swing the foot is highest
    follow_through: float = 0.6  # 1 leaves and meets the ground at the ground's own speed

    def foot(self, phase: float) -> complex:
        """The foot's offset from the middle of its stance; it touches down at phase 0."""
        phase %= 1
        travel = self.speed * self.frames * self.stance
        if phase < self.stance:
            return complex(travel * (0.5 - phase / self.stance), 0)
        t = (phase - self.stance) / (1 - self.stance)
        slope = -self.speed * self.frames * (1 - self.stance) * self.follow_through
        x = travel * (ease_in_out(t) - 0.5) + slope * t * (1 - t) * (1 - 2 * t)
        return complex(x, self.lift * math.sin(math.pi * t ** math.log(0.5, self.peak)))


def trail(
    root: complex, link: float, count: int, direction: Callable[[int], float]
) -> list[tuple[complex, float]]:
    """The start and direction of each link of a chain, such as a scarf or a tail.

    For secondary motion let `direction(i)` look i steps into the past: the tip then follows the
    root late, and a cycle still closes exactly.
    """
    links = []
    for index in range(count):
        angle = direction(index)
        links.append((root, angle))
        root += vector(link, angle)
    return links
