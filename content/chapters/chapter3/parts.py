"""Pieces that several of the chapter's rooms are built from."""

from typing import Any

from baker.art import ornaments, props
from baker.art.props import Prop
from baker.art.theme import Depth
from baker.colour import RED
from baker.geometry import Point, Rect
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter3 import air, motifs
from chapters.waymarks import dog_jump

BOX = 72
BLOCK_WIDTH = 12
PUSHING = {"effect": "sound/1Std01", "volume": 1}
CASKET_DEPTH = 44  # from a treasure down to the foot of its casket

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


def spike_pit(room: Room, left: float) -> None:
    """A gap in the room's main floor that one jump clears."""
    room.carve((left, -150, 100, 150))
    room.spikes(left, left + 100, floor=-150)
    room.light((left + 50, -110), 150, RED.alpha(0.8))
    dog_jump(room, (left, 0), (left + 100, 0))


def corbels(room: Room, roof: float, left: float | None = None, right: float | None = None) -> None:
    """They carry the roof at the walls that are given."""
    for x, flip in ((left, False), (right, True)):
        if x is not None:
            room.paint(Depth.FRONT, motifs.corbel, (x, roof), flip=flip)


def inscribe(room: Room, middle: Point, rows: int) -> None:
    """A column of runes on the face of a wall."""
    room.paint(Depth.FRONT, ornaments.runes, middle, columns=1, rows=rows)


def embers(room: Room, *xs: float, y: float = 80) -> None:
    for x in xs:
        room.particles(air.EMBERS, (x, y), layer=41)
