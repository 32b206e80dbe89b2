"""The dog's way through the chapter. He hates water: where the boy rides the machines, he takes
the drains."""

from baker.art.theme import Depth
from baker.geometry import Point
from baker.level.level import Level
from baker.level.plan import Way
from baker.level.room import Room
from chapters.chapter4 import motifs
from chapters.chapter4.locks import COLUMN_LEDGE, FAR_BANK, FAR_QUAY
from chapters.chapter4.pumps import FIRST_LEDGE, SECOND_LEDGE

CLEARANCE = 4  # between the end of a stretch and a wall or an edge
HEADROOM, LONG = 170, 1000  # on so long a stretch he keeps up with a boy on a box or a catwalk
RUN_UP = 28  # from a step to where he leaps


class Trail:
    """Lays stretches of floor one after the other. Points are feet in the map."""

    def __init__(self, world: Level):
        self._world = world

    def stretch(self, one: Point, other: Point) -> None:
        (left, right), (low, high) = (sorted(axis) for axis in zip(one, other))
        headroom = HEADROOM if right - left > LONG else 0
        self._world.dog_area(left + CLEARANCE, right - CLEARANCE, low, high + headroom)

    def leap(self, edge: Point, landing: Point, way: int) -> None:
        """From the end of one stretch to the start of the next, heading left (-1) or right."""
        start, end = (edge[0] - way * RUN_UP, edge[1]), (landing[0] + way * RUN_UP, landing[1])
        self._world.dog_crossing(start, end)

    def run(self, *ends: Point) -> None:
        """Stretches, two ends each in the order of the way, with a leap from each to the next."""
        pairs = list(zip(ends[::2], ends[1::2]))
        for start, end in pairs:
            self.stretch(start, end)
        for (start, edge), (landing, _) in zip(pairs, pairs[1:]):
            self.leap(edge, landing, 1 if edge[0] > start[0] else -1)

    def drain(self, mouth: Point, outlet: Point, back: bool = True) -> None:
        """He goes through only while neither end is seen."""
        self._world.dog_crossing(mouth, outlet, Way.SKIP, back)
        for foot in (mouth, outlet):
            self._world.paint(Depth.NEAR, motifs.culvert, foot, seed=0)


def lay(world: Level, rooms: dict[str, Room]) -> None:
    trail = Trail(world)

    def at(room: str, x: float, y: float = 0) -> Point:
        return rooms[room].point((x, y))

    def terraces(room: str, *corners: float) -> list[Point]:
        """Both ends of each step, given as x, y, x, y ... x."""
        xs, ys = corners[::2], corners[1::2]
        return [at(room, x, y) for n, y in enumerate(ys) for x in xs[n : n + 2]]

    trail.run(
        at("spring", 184),
        at("aqueduct", 200),
        *terraces("aqueduct", 200, 90, 380, 180, 560),
        *terraces("aqueduct", 656, 180, 840, 90, 960),
        at("aqueduct", 960),
        at("cascade", 950, 540),
    )
    trail.run(
        *terraces("cascade", 1160, 360, 700, 180, 480), at("cascade", 480), at("column_hall", 546)
    )
    world.dog_crossing(at("cascade", 922, 540), at("cascade", 1010, 360), back=False)

    trail.run(
        at("column_hall", 420, COLUMN_LEDGE),
        at("harbour", 2120, 200),
        *terraces("harbour", 2120, 100, 1960, 0, 1500),
    )
    trail.drain(at("column_hall", 1330), at("column_hall", 330, COLUMN_LEDGE))
    trail.stretch(at("harbour", 500, FAR_QUAY), at("stair_well", 560, 1236))
    trail.drain(at("harbour", 1540), at("stair_well", 610, 1236))
    trail.stretch(at("stair_well", 660), at("sluices", 700))
    trail.drain(at("stair_well", 700, 1236), at("stair_well", 720))

    trail.run(
        *terraces("sluices", 1500, FAR_BANK, 1740),
        at("sluices", 1836, FAR_BANK),
        at("first_pump", 1350),
    )
    trail.drain(at("sluices", 290), at("sluices", 1550, FAR_BANK))
    trail.run(
        at("first_pump", 2200, FIRST_LEDGE),
        at("first_pump", 2500, FIRST_LEDGE),
        *terraces("mill_stair", 0, 285, 160, 190, 320, 95, 480),
        at("mill_stair", 480),
        at("second_pump", 1000),
    )
    trail.drain(at("first_pump", 1200), at("first_pump", 2260, FIRST_LEDGE))
    trail.run(
        *terraces("second_pump", 2480, SECOND_LEDGE, 3200),
        *terraces("lion_stair", 0, 168, 170, 84, 340),
        at("lion_stair", 340),
        at("last_door", 840),
        at("last_door", 940),
        at("weir", 600),
    )
    trail.drain(at("second_pump", 700), at("second_pump", 2530, SECOND_LEDGE))

    trail.stretch(at("gallery", 0), at("gallery", 3200))
    trail.drain(at("well", 540), at("gallery", 60))
