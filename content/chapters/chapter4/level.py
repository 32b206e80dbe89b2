"""Chapter 4, the cisterns. The way runs right along the top, left along the middle and right along
the bottom; then up the great well to the channels, and down it again to the last door."""

from baker.art import buildings, land, themes
from baker.art.theme import Backdrop, Depth, Scatter, Tall
from baker.geometry import Point
from baker.level.level import Level
from baker.level.room import Room
from baker.recipe import Output, recipe
from chapters.chapter4 import locks, pools, pumps, trail, well
from chapters.chapter4.fittings import GRID
from chapters.chapter4.water import Waters

STAGE = 4
TOP, MIDDLE, BOTTOM = 3150, 2100, 1066
LARGE_PROP = 108  # the machines are seen from afar

GROTTO = themes.GROTTO
CISTERN = themes.CISTERN
# Machines are read best against a quiet background.
WORKS = (
    themes.WATERWORKS.without(Depth.NEAR)
    .without(Depth.MID)
    .plus(
        Scatter(Depth.MID, land.waterfall, 820, level=1.05, height=Tall(1.05, 1.05)),
        Scatter(Depth.MID, buildings.column, 700, jitter=0.1, height=Tall(1.02, 1.02), width=40),
    )
)
HALL = themes.hall(themes.TEAL).without(Depth.NEAR).plus(themes.shafts(760))

# Each room's origin, size, backdrop, and reach below its floor.
LAYOUT: dict[str, tuple[Point, Point, Backdrop, float]] = {
    "spring": ((600, TOP + 100), (1200, 470), GROTTO, 100),
    "first_pool": ((1800, TOP), (1100, 480), CISTERN, 200),
    "second_pool": ((2900, TOP), (1400, 480), CISTERN, 200),
    "aqueduct": ((4300, TOP), (1100, 560), WORKS, 120),
    "third_pool": ((5400, TOP), (1200, 480), CISTERN, 200),
    "cascade": ((6600, MIDDLE), (1160, 1450), GROTTO, 0),
    "fourth_pool": ((5200, MIDDLE), (1400, 500), GROTTO, 200),
    "column_hall": ((3700, MIDDLE), (1500, 620), HALL, 0),
    "harbour": ((1400, MIDDLE + 116), (2300, 504), CISTERN, 230),
    "stair_well": ((600, BOTTOM - 116), (800, 1566), GROTTO, 0),
    "sluices": ((1400, BOTTOM - 116), (2000, 520), CISTERN, 400),
    "first_pump": ((3400, BOTTOM), (2500, 700), WORKS, 210),
    "mill_stair": ((5900, BOTTOM), (700, 700), HALL, 0),
    "second_pump": ((6600, BOTTOM), (3200, 620), WORKS, 210),
    "lion_stair": ((9800, BOTTOM), (600, 620), HALL, 0),
    "well": ((10400, BOTTOM), (1400, 1240), HALL, 200),
    "gallery": ((11800, BOTTOM + well.RISE), (3200, well.GALLERY_HEIGHT), HALL, 0),
    "last_door": ((11800, BOTTOM), (1750, 420), HALL, 120),
    "weir": ((13550, BOTTOM), (1500, 500), GROTTO, 150),
}


@recipe
def level(out: Output) -> None:
    world, waters = Level(STAGE, (15700, 3900), CISTERN, GRID), Waters()
    world.rock(world.area)
    rooms = {name: world.room(name, *layout) for name, layout in LAYOUT.items()}
    _build(rooms, waters, world)
    trail.lay(world, rooms)
    world.music("sound/music_chapter4", volume=0.8)
    waters.write(out)
    world.bake(out, large_prop=LARGE_PROP)


def _build(rooms: dict[str, Room], waters: Waters, world: Level) -> None:
    """A room is built by the function of its name."""
    duckweed = world.group("S4Duckweed")
    for pool in (pools.first_pool, pools.second_pool, pools.third_pool, pools.fourth_pool):
        pool(rooms[pool.__name__], waters, duckweed)
    for build in (
        *(pools.spring, pools.aqueduct, pools.cascade),
        *(locks.column_hall, locks.harbour, locks.stair_well, locks.sluices),
        *(pumps.first_pump, pumps.mill_stair, pumps.second_pump, pumps.lion_stair),
        *(well.last_door, well.weir),
    ):
        build(rooms[build.__name__], waters)
    well.gallery(rooms["gallery"], waters, leaf=well.well(rooms["well"], waters))
