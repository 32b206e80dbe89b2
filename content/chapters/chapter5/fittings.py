"""What the turning rooms and the halls between them share: the ways that movers go, the rooms'
traps and the lists that name them, and the pieces that the rooms are built of."""

from baker.geometry import Rect
from baker.level.level import Level
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter5 import things

METRE = 32
UP, DOWN = 0, 1
CLOCKWISE = 4
PUSH_SOUND = "sound/4Stmt01"
FRAME_MARGIN = 20  # of the rock above and below a room that its held view shows

ROOMS = ("S5FristRoom", "S5SecondRoom", "S5ThirdRoom", "S5ForthRoom")


def solved(rooms: int, box_door: bool = False) -> list[str]:
    """What a checkpoint beyond the first `rooms` turning rooms, and the box door, holds solved."""
    return [*ROOMS[:rooms], *(["S5BoxDoor"] if box_door else [])]


def frame(room: Room) -> None:
    """Holds the view still on the whole room while the boy is in it."""
    room.frame(Rect(*room.space).grown(0, FRAME_MARGIN))


class Chapter:
    """The map, and what every turning room needs of it."""

    def __init__(self, world: Level):
        self.world = world

    def turning(self, room: Room, name: str, line: float, **keys) -> Group:
        """A room's trap, which turns about the line `line` above the room's floor."""
        centre = self.world.area.top - room.point((0, line))[1]
        return room.group(name, center=round(centre), **keys)


def pier(
    room: Room, left: float, bottom: float, width: float, height: float, bays: int = 1
) -> None:
    """A built mass of the given box, opened by a row of windows between its legs, so that it
    reads as masonry and not as a black block. Its top, its outer faces and its sill are whole;
    the windows are shut in on every side, and nothing can get into them."""
    sill, cap, leg, corbel = 30, 56, 30, 22
    top = bottom + height
    room.solid((left, bottom, width, sill))
    room.solid((left, top - cap, width, cap))
    bay = (width - leg) / bays
    for n in range(bays + 1):
        room.solid((left + n * bay, bottom + sill, leg, height - sill - cap))
    lintel = top - cap
    for n in range(bays):
        inner_left, inner_right = left + n * bay + leg, left + (n + 1) * bay
        room.solid(
            [(inner_left, lintel), (inner_left, lintel - corbel), (inner_left + corbel, lintel)]
        )
        room.solid(
            [(inner_right, lintel), (inner_right - corbel, lintel), (inner_right, lintel - corbel)]
        )


def lever(trap: Group, x: float, floor: float = 0) -> None:
    trap.add(
        "oospedestal",
        (x, floor + things.LEVER_HEIGHT),
        sprite_filename=things.lever_housing(),
        effect="sound/5Sfz01",
        volume=1,
    )
    knob = {"distance": things.KNOB_TRAVEL, "time": 0.4}
    trap.add(
        "oospeleft", (x, floor + things.LEVER_HEIGHT + 16), sprite_filename=things.knob(), **knob
    )


def cover(trap: Group, suffix: str, centre, treasure: int | None = None, **keys) -> None:
    x, y = centre
    base = {"sprite_filename": things.cover_base(), "type": things.groove()}
    trap.add(f"opedestal{suffix}", (x, y), effect="sound/5Skg01", volume=1, **base | keys)
    halves = {"sprite_filename": things.lid(), "distance": things.LID_TRAVEL, "time": 0.5}
    trap.add(f"opeleft{suffix}", (x - 12, y + 2), **halves)
    trap.add(f"operight{suffix}", (x + 12, y + 2), **halves)
    if treasure:
        trap.add(
            "treasure",
            Rect.around((x, y), 40, 40),
            id=treasure,
            getway=1,
            specific_parameter=0,
            tag=0,
            relate_bubble=0,
            isButton=False,
            sprite_filename="",
            sprite_tag=1000 + treasure,
        )


def dust(trap: Group, room: Room, ceiling: float, xs) -> None:
    for n, x in enumerate(xs):
        trap.add("dust", (x, ceiling - 30), animation_name="effect1", type=n % 3, d_scale=1.4)
