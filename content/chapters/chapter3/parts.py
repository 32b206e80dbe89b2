"""Pieces that several of the chapter's rooms are built from."""

from typing import Any

from baker.art import ornaments, props
from baker.art.props import Prop
from baker.art.theme import Depth
from baker.geometry import Point, Rect
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter3 import air, motifs

BOX = 72
BLOCK_WIDTH = 12
PUSHING = {"effect": "sound/1Std01", "volume": 1}
CASKET_DEPTH = 44  # from a treasure down to the foot of its casket
DOG_TAKE_OFF = 26  # from an edge

# The traps, as checkpoints' lists name them.
BRAZIERS = "S3Glowworm"
ARCH = "S3CollapseStone"
TIMBERS = "S3WoodSkeleton"
RIDDLE = "S3EatEggsRiddle"
TRIPWIRE = "S3ArrowTreasure"
CROSSBOW = "S3ContinuousArrow"
THORNS = "S3ThornStoneBridge"
LIFT = "S3RisablePlatform"
THRONE = "S3ThroneTreasure"
BRIDGE = "S3PushableBridge"


def railed_box(
    room: Room,
    trap: Group,
    names: tuple[str, str, str],
    foot: Point,
    travel: float,
    box: Prop = props.crate(BOX),
    slack: float = 10,
    **keys: Any,
) -> None:
    """A box that starts at `foot` and slides `travel` to the right or, if negative, to the left.
    `names` are those of the box and of its left and right block."""
    x, y = foot
    half = Rect.bounding(box.fixtures[0].form).width / 2 + 2
    left, right = min(x, x + travel) - half, max(x, x + travel) + half
    trap.stand(names[0], (x, y + 1), box, **PUSHING | keys)
    trap.add(names[1], (left - BLOCK_WIDTH, y, BLOCK_WIDTH, 60), type=slack)
    trap.add(names[2], (right, y, BLOCK_WIDTH, 60), type=slack)
    room.paint(Depth.FRONT, motifs.rail, ((left + right) / 2, y), length=right - left)
    room.bare(Rect.between(left - 30, y - 10, right + 30, y + 20))


def casket(room: Room, number: int, foot: Point, **keys: Any) -> None:
    room.treasure(number, (foot[0], foot[1] + CASKET_DEPTH), sprite_filename="bingo.png", **keys)


def page(room: Room, number: int, foot: Point) -> None:
    """A page of the diary, by one of the lamps where she sat down to write."""
    room.page(number, Rect.standing(foot, 50, 220))
    room.paint(Depth.BACK, ornaments.lantern, foot, seed=0, height=70)


def hint(room: Room, number: int, foot: Point, **keys: Any) -> None:
    room.hint(number, Rect.standing(foot, 60, 200), **keys)


def dog_jump(room: Room, left_edge: Point, right_edge: Point, **keys: Any) -> None:
    """Across a gap or a step, from some way before the one edge to some way past the other."""
    start = (left_edge[0] - DOG_TAKE_OFF, left_edge[1])
    room.dog_crossing(start, (right_edge[0] + DOG_TAKE_OFF, right_edge[1]), **keys)


def spike_pit(room: Room, left: float) -> None:
    """A gap in the room's main floor that one jump clears."""
    room.carve((left, -130, 100, 130))
    room.spikes(left, left + 100, floor=-130)
    dog_jump(room, (left, 0), (left + 100, 0))


def embers(room: Room, *xs: float, y: float = 80) -> None:
    for x in xs:
        room.particles(air.EMBERS, (x, y), layer=41)
