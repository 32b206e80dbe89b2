"""What the chapter's rooms are fitted with, beyond the level library's own calls."""

from enum import IntEnum
from typing import Any

from baker.art import statues
from baker.art.props import Prop
from baker.art.theme import Depth
from baker.geometry import Point, Rect
from baker.level.landscape import Death
from baker.level.plan import Grid, Way
from baker.level.room import Room
from baker.level.site import Group, Where
from chapters.chapter2 import weather
from effects import water

METRE = 32
BEHIND_BOY, BEHIND_GROUND, BEFORE_GROUND = 43, 69, 75  # z orders
MURK_BELOW = 32  # how far under a pool's bed its murk reaches, over the light of the bed's face
CORBELS, CORBEL_RUN = 4, 34
RIPPLE_DEPTH = 12  # of water in the ripples' own picture
DRAIN_HEIGHT = 52  # too low for the boy
DOG_MARGIN = 20  # from a place where the dog turns or jumps to the end of its area
PUSHING = {"effect_name": "sound/4Stmt01", "effect_volum": 1}
TREADING = {"tread_musicD": "sound/plate_down", "tread_musicU": "sound/plate_up"}

GRID = Grid(columns=20, rows=8, rooms=35)
FIRST_CELL = 63  # the gate's; the last room must come out as 135, for the race through the chapter


class Motion(IntEnum):
    """What a mover does."""

    SHUTTLE_RIGHT = 3
    SHUTTLE_UP = 4
    SHUTTLE_DOWN = 5
    SPIN_CLOCKWISE = 7
    UP = 8
    COMMANDED_UP = 10
    COMMANDED_DOWN = 11


def chart(
    room: Room, row: int, *columns: int, area: Where | None = None, secret: bool = False
) -> None:
    """Puts a room on the small map, in cells counted from the gate's."""
    cells = (FIRST_CELL + row * GRID.columns + column for column in columns)
    room.chart(*cells, area=area, secret=secret)


def mover(
    trap: Group,
    name: str,
    body: Rect,
    picture: Prop | str,
    motion: Motion,
    travel: float,
    speed: float,
    back: float = 1,
    sound: str | None = None,
    **keys: Any,
) -> None:
    """A moving block. `travel` and `speed` are in pixels; `back` is a factor on its way back."""
    keys |= {"Action_Type": int(motion), "moveRange": travel / METRE, "actionSpeed": speed / METRE}
    if sound:
        keys |= {"need_playEffect": True, "effect_name": sound, "effect_volum": 1}
    trap.add(name, body, sprite_filename=picture, body_type="kinematic", multiple=back, **keys)


def armature(name: str, movement: str = "", opacity: int = 255, **keys: Any) -> dict[str, Any]:
    """The keys of an armature that a trap places."""
    usual = {"isVisible": True, "scaleX": 1, "scaleY": 1, "global_layer": BEHIND_BOY}
    return usual | {"animation_name": name, "action_name": movement, "opacity": opacity} | keys


def hall(room: Room, left: float, right: float, ceiling: float, door: float = 270) -> None:
    """Hollows out a hall whose ceiling is corbelled down to the height of a door at both ends."""
    for course in range(CORBELS + 1):
        inset, top = course * CORBEL_RUN, door + (ceiling - door) * course / CORBELS
        room.carve(Rect.between(left + inset, 0, right - inset, round(top)))


def pool(room: Room, left: float, right: float, level: float, bed: float) -> None:
    """Water in which the boy drowns, a whole number of ripples wide."""
    room.carve(Rect.between(left, bed, right, 0))
    room.deadly(Rect.between(left, bed, right, level - 34), Death.DROWNED)
    area = Rect.between(left, bed, right, level)
    count = round(area.width / water.WIDTH)
    room.add("waterEffect", area, name="water", water_json=weather.RIPPLES, water_count=count)
    under, size = Rect.between(left, bed, right, level - RIPPLE_DEPTH), weather.DEEPS_SIZE
    stretch = {"scaleX": under.width / size, "scaleY": under.height / size}
    keys = armature(weather.DEEPS, weather.STILL, global_layer=BEHIND_GROUND, **stretch)
    room.add("waterEffect", under, name="deeps", **keys)
    murk = Rect.between(left, bed - MURK_BELOW, right, level - RIPPLE_DEPTH)
    stretch = {"scaleX": murk.width / size, "scaleY": murk.height / size}
    keys = armature(weather.MURK, weather.STILL, global_layer=BEFORE_GROUND, **stretch)
    room.add("waterEffect", murk, name="murk", **keys)
    room.ambience("sound/amb_lapping", area.grown(300))


def spout(
    room: Room, mouth: Point, fall: float, left: bool = False, depth: Depth = Depth.BACK
) -> None:
    """A dragon's head that pours for ever."""
    side = -1 if left else 1
    neck = (mouth[0] - side * 80, mouth[1])
    room.paint(depth, statues.dragon_head, neck, flip=left, seed=0, length=90)
    keys = armature(weather.SPOUT, weather.POUR, 190, flipX=left)
    room.add("waterEffect", mouth, name="fall", **keys | {"scaleY": fall / weather.POUR_HEIGHT})


def rain(room: Room, left: float, right: float, floor: float = 0) -> None:
    """Rain that reaches some way below the floor, and its sound."""
    count = max(round((right - left) / weather.RAIN_WIDTH), 1)
    for n in range(count):
        at = (left + (right - left) * (n + 0.5) / count + 80, floor + weather.RAIN_FALL - 330)
        room.add("S2RianPlayer", at, name="rianParticle", type=weather.RAIN)
    room.music("sound/amb_rain", Rect.between(left, floor - 400, right, floor + 700))


def lightning(room: Room, at: Point, delay: float) -> None:
    keys = {"scaleX": 1, "scaleY": 1, "opacity": 255, "delayTime": delay}
    room.add("S2RianPlayer", at, name=weather.LIGHTNING, type=weather.STORM, **keys)
    room.sound("sound/thunder", Rect.around((at[0], at[1] - 300), 80, 700), chance=80)


class Trail:
    """The dog's way through the chapter, told in order. The places between two jumps make an area."""

    def __init__(self, world: Room):
        self._world = world
        self._places: list[Point] = []

    def through(self, room: Room, *places: Point) -> None:
        """Widens the present area to hold these places."""
        self._places += map(room.point, places)

    def jump(self, room: Room, start: Point, end: Point, way: Way = Way.JUMP) -> None:
        self.through(room, start)
        self.end()
        room.dog_crossing(start, end, way)
        self.through(room, end)

    def step(self, room: Room, x: float, near: float, far: float, way: int = 1) -> None:
        """Up or down the edge at x, going right (1) or left (-1)."""
        aside = way * (DOG_MARGIN + 4)
        self.jump(room, (x - aside, near), (x + aside, far))

    def drain(self, room: Room, start: Point, end: Point, floor: float) -> None:
        """Dives off one bank of a pool, takes a drain under it, and comes up at the other."""
        way = 1 if end[0] > start[0] else -1
        left, right = sorted((start[0], end[0]))
        room.carve(Rect.between(left, floor, right, floor + DRAIN_HEIGHT))
        self.step(room, start[0], start[1], floor, way)
        self.through(room, ((left + right) / 2, start[1] + 60))
        self.step(room, end[0], floor, end[1], way)

    def end(self) -> None:
        area = Rect.bounding(self._places).grown(DOG_MARGIN, 0)
        self._world.dog_area(area.x, area.right, area.y, area.top)
        self._places = []
