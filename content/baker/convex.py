"""Cuts any outline into the convex pieces that Box2D takes."""

import math
from collections.abc import Sequence

from baker.geometry import Outline, Point, edges, is_convex, signed_area, turn

MAX_POINTS = 8
# Box2D welds points that are closer than a fraction of a pixel, and aborts on what is left.
MIN_THICKNESS = 0.5
EPSILON = 1e-4

# A piece in the making: its lower and its upper boundary, both from left to right.
Chains = tuple[list[Point], list[Point]]


def split(rings: Sequence[Outline]) -> list[list[Point]]:
    """Anticlockwise pieces of the area inside the rings (an outline and its holes), cut upright."""
    sides = [tuple(sorted(side)) for ring in rings for side in edges(ring)]
    stops = sorted({x for ring in rings for x, _ in ring})
    finished: list[Chains] = []
    growing: list[Chains] = []
    for left, right in zip(stops, stops[1:]):
        if right - left > EPSILON:
            grown = [_extend(growing, band) for band in _bands(sides, left, right)]
            finished += growing
            growing = grown
    pieces = map(_outline, finished + growing)
    return [piece for piece in pieces if is_sturdy(piece)]


def is_sturdy(points: Outline) -> bool:
    """Whether the outline is more than a sliver."""
    if len(points) < 3:
        return False
    length = max(math.dist(a, b) for a, b in edges(points))
    return abs(signed_area(points)) / length >= MIN_THICKNESS


def without_straights(points: Outline) -> list[Point]:
    """Only the points at which the outline really turns."""
    corners = [a for a, b in edges(points) if math.dist(a, b) > MIN_THICKNESS / 2]
    trios = zip([*corners[-1:], *corners], corners, [*corners[1:], *corners[:1]])
    return [b for a, b, c in trios if abs(turn(a, b, c)) > 1e-3 * math.dist(a, c)]


def _bands(sides: list, left: float, right: float) -> list[Chains]:
    """The trapezoids of the area between two upright lines with no corner between them."""
    crossings = [
        [(x, ay + (by - ay) * (x - ax) / (bx - ax)) for x in (left, right)]
        for (ax, ay), (bx, by) in sides
        if ax <= left and bx >= right
    ]
    crossings.sort(key=lambda ends: ends[0][1] + ends[1][1])
    return list(zip(crossings[::2], crossings[1::2]))


def _extend(growing: list[Chains], band: Chains) -> Chains:
    """Joins the band to the piece that ends where it starts, which then leaves `growing`."""
    for piece in growing:
        if all(abs(old[-1][1] - new[0][1]) < EPSILON for old, new in zip(piece, band)):
            joined = (piece[0] + band[0][1:], piece[1] + band[1][1:])
            outline = _outline(joined)
            if len(outline) <= MAX_POINTS and (len(outline) < 3 or is_convex(outline)):
                growing.remove(piece)
                return joined
    return band


def _outline(chains: Chains) -> list[Point]:
    return without_straights(chains[0] + chains[1][::-1])
