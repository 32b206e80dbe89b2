"""Chapter 8, the last evening. The heart lies at the right, with its two pads and five pillars;
the pillars lead up to the hall, and the way out runs left through it and the pool room, down the
shaft and back right under them, with the black fog behind. With the eight pieces of mirror the
heart's third pad opens the black door instead."""

from baker.art import themes
from baker.art.theme import Backdrop
from baker.geometry import Point
from baker.level.level import Level
from baker.level.plan import Grid
from baker.recipe import Output, recipe
from chapters.chapter8 import rooms
from chapters.chapter8.fittings import BONE, EVENING

STAGE = 8
GRID = Grid(columns=5, rows=1, rooms=5)
HEART_FLOOR, HALL_FLOOR, POOL_FLOOR, DEEP_FLOOR = 650, 1250, 1320, 720

HEART = themes.hall(EVENING).plus(themes.shafts(700, 0.8))
HALL = themes.hall(BONE)
CAVE = themes.cavern(BONE)
DEEP = themes.cavern(BONE, themes.MOSSY_ROCK)

# Each room's origin, size, backdrop, and reach below its floor.
LAYOUT: dict[str, tuple[Point, Point, Backdrop, float]] = {
    "heart": ((5000, HEART_FLOOR), (2000, 900), HEART, 0),
    "hall": ((2600, HALL_FLOOR), (2400, 520), HALL, 120),
    "pool_room": ((800, POOL_FLOOR), (1800, 560), CAVE, 420),
    "shaft": ((200, DEEP_FLOOR), (600, 1160), DEEP, 0),
    "way_out": ((800, DEEP_FLOOR - rooms.WAY_OUT_DROP), (2400, 470), DEEP, 0),
}


@recipe
def level(out: Output) -> None:
    world = Level(STAGE, (7200, 2100), HALL, GRID)
    world.rock(world.area)
    built = {name: world.room(name, *layout) for name, layout in LAYOUT.items()}
    for name, room in built.items():
        getattr(rooms, name)(room)
    rooms.fog(world, built)
    world.music("sound/music_chapter8", volume=0.8)
    world.bake(out)
