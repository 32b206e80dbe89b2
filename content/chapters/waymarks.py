"""What marks the way in every chapter: the diary's pages, hints, and the dog's jumps."""

from random import Random
from typing import Any

from baker.art.stamp import Tones
from baker.art.strokes import lump, worn
from baker.art.theme import Depth
from baker.canvas import Canvas
from baker.colour import rgb
from baker.geometry import Point, Rect
from baker.level.room import LIFE_SIZE, VIEW, Room

DOG_TAKE_OFF = 26  # from an edge
# Of rock shown beyond a secret hollow's far wall: enough that the hollow clears the key pad.
SECRET_VIEW_MARGIN = 300
SECRET_VIEW_LEAD = 60  # by which the view leads towards the room, which leaves the hollow clear
PAPER = rgb("#efe4c0")


def page(room: Room, number: int, foot: Point) -> None:
    """A page of the diary, at one of the waymarks that she left."""
    room.page(number, Rect.standing(foot, 50, 220))
    room.paint(Depth.BACK, waymark, foot, seed=0)


def hint(room: Room, number: int, foot: Point, parameter: int = 0) -> None:
    room.hint(number, Rect.standing(foot, 60, 220), parameter)


def secret_view(room: Room, hollow: Rect, way: int, zoom: float = LIFE_SIZE) -> None:
    """While the boy is in a secret hollow, the camera keeps its far wall near the screen's edge,
    so that the screen shows the place that he came from, on the side `way` (-1 left, 1 right),
    rather than the bare rock beyond."""
    hollow = Rect(*hollow)
    scale = zoom / LIFE_SIZE
    reach = (VIEW[0] * scale + hollow.width + SECRET_VIEW_MARGIN, VIEW[1] * scale * 3)
    far = hollow.x - SECRET_VIEW_MARGIN if way > 0 else hollow.right + SECRET_VIEW_MARGIN - reach[0]
    within = (far, hollow.y - reach[1] / 2, reach[0], reach[1])
    room.camera(hollow.grown(4), zoom, look=(way * SECRET_VIEW_LEAD, 50 * scale), within=within)


def dog_jump(room: Room, left_edge: Point, right_edge: Point, **keys: Any) -> None:
    """Across a gap or a step, from some way before the one edge to some way past the other."""
    start = (left_edge[0] - DOG_TAKE_OFF, left_edge[1])
    room.dog_crossing(start, (right_edge[0] + DOG_TAKE_OFF, right_edge[1]), **keys)


def waymark(c: Canvas, rng: Random, tones: Tones) -> None:
    """A surveyor's cairn and staff, with a scrap of paper tied on."""
    for y, half in ((4, 19), (15, 14), (24, 9)):
        c.polygon(lump(rng, (rng.uniform(-2, 2), y), half, 8), tones.body)
    c.line([(2, 20), (5, 92)], tones.body, 2.6)
    c.glow((14, 76), 34, PAPER.alpha(0.45))
    c.polygon(worn(rng, [(5, 88), (24, 84), (22, 62), (5, 66)], 0.9, 6), PAPER)
    for y in (80, 75, 70):
        c.line([(9, y + 1), (19, y - 1)], tones.body.alpha(0.55), 0.9)
