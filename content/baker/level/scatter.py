"""Fills the distance behind each room with what its backdrop asks for."""

import math
from collections.abc import Iterator
from random import Random
from typing import Any

from baker.art import land
from baker.art.stamp import Stamp
from baker.art.theme import PARALLAX, Depth, Scatter, Tall
from baker.geometry import Point, Rect
from baker.level.plan import VIEW, Place, Placed, Plan
from baker.level.terrain import Terrain
from baker.noise import seeded

FOOT_REACH = 60  # to either side of a near thing, at least, it must have ground under it
FLOOR_SEARCH = 200  # above and below the room's floor
UNEVENNESS = 22
BEYOND = 1e6


def scattered(plan: Plan) -> Iterator[Placed]:
    for place in _runs(plan.places):
        for scatter in place.backdrop.scatters:
            yield from _scatter(plan, place, scatter)


def _runs(places: list[Place]) -> list[Place]:
    """Rooms side by side that are alike in height and backdrop count as one."""
    runs: list[Place] = []
    for place in sorted(places, key=lambda place: place.bounds.x):
        for n, run in enumerate(runs):
            alike = (run.floor, run.bounds.top) == (place.floor, place.bounds.top)
            if alike and run.backdrop is place.backdrop and place.bounds.x - run.bounds.right < 400:
                corners = run.bounds.corners() + place.bounds.corners()
                runs[n] = run._replace(bounds=Rect.bounding(corners))
                break
        else:
            runs.append(place)
    return runs


def _span(plan: Plan, place: Place, parallax: float) -> tuple[float, float]:
    """A slow background is seen beyond a room's ends, unless another room's takes over there."""
    bounds, drift = place.bounds, VIEW[0] / 2 * (1 / parallax - 1)
    left, right = bounds.x - drift, bounds.right + drift
    for other in (p.bounds for p in plan.places if p.bounds.y <= place.floor + 150 <= p.bounds.top):
        if other.centre[0] < bounds.x:
            left = max(left, min((other.right + bounds.x) / 2, bounds.x))
        elif other.centre[0] > bounds.right:
            right = min(right, max((other.x + bounds.right) / 2, bounds.right))
    return left, right


def _scatter(plan: Plan, place: Place, scatter: Scatter) -> Iterator[Placed]:
    depth, parallax = scatter.depth, PARALLAX.get(scatter.depth, 1)
    height, tones = place.bounds.top - place.floor, place.backdrop.palette.tones(depth)
    left, right = _span(plan, place, parallax)
    whole = Rect.between(
        left * parallax if scatter.joined else -BEYOND,
        place.floor,
        right * parallax if scatter.joined else BEYOND,
        place.bounds.top if place.backdrop.enclosed else BEYOND,
    )
    # Counted from the map's edge, so that a colonnade keeps its pace from room to room.
    every, spare = scatter.every / parallax, int(scatter.joined)
    first, last = (math.ceil(x / every - scatter.phase) for x in (left, right))
    for n in range(first - spare, last + spare):
        rng = seeded(place.name, scatter.motif.__name__, depth.value, n)
        x = round((n + scatter.phase + rng.uniform(-1, 1) * scatter.jitter) * every)
        y = round(place.floor + height * _drawn(scatter.level, rng, height))
        settings = {key: _drawn(value, rng, height) for key, value in scatter.settings.items()}
        stands = scatter.level == 0 and not scatter.joined
        if stands and depth is Depth.NEAR:
            y = _foothold(plan.terrain, (x, y), max(settings.get("width", 0) * 0.55, FOOT_REACH))
            if y is None:
                continue
        if stands and depth is Depth.MID and not place.backdrop.enclosed:
            knoll = Stamp(land.bank, tones, {"width": 560, "height": 14}, n % 5)
            yield Placed(knoll, (x, y), depth, whole)
        flip = scatter.flips and rng.random() < 0.5
        stamp = Stamp(scatter.motif, tones, settings, rng.getrandbits(24), flip=flip)
        kept = Rect.between(whole.x, min(whole.y, y), whole.right, whole.top)
        yield Placed(stamp, (x, y), depth, kept)


def _foothold(terrain: Terrain, near: Point, reach: float) -> float | None:
    """The height of level ground within reach of the point, if it has no gap."""
    offsets = range(-round(reach), round(reach) + 1, FOOT_REACH // 2)
    floors = [terrain.floor_near((near[0] + dx, near[1]), FLOOR_SEARCH) for dx in offsets]
    if None in floors or max(floors) - min(floors) > UNEVENNESS:
        return None
    return round(min(floors))


def _drawn(setting: Any, rng: Random, room_height: float) -> Any:
    if isinstance(setting, Tall):
        return round(room_height * rng.uniform(setting.low, setting.high))
    return round(rng.uniform(*setting), 2) if type(setting) is tuple else setting
