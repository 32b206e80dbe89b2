"""Chapter 5, the turning rooms. Five chambers turn over on their axles, each once the groove of
the one before is open; between them lie two doors and a hall of blades. The way climbs from the
threshold to the last room, where a lift carries the boy out."""

from baker.level.level import Level
from baker.level.plan import Grid, Way
from baker.level.room import Room
from baker.recipe import Output, recipe
from chapters.chapter5 import looks
from chapters.chapter5.fittings import Chapter
from chapters.chapter5.halls import blades, box_door, doors, gallery, passage, threshold, way_out
from chapters.chapter5.turning import fifth_room, first_room, fourth_room, second_room, third_room

STAGE = 5
GRID = Grid(columns=23, rows=2, rooms=25)


@recipe
def level(out: Output) -> None:
    world = Level(STAGE, (17000, 2400), looks.HALL, GRID)
    world.rock(world.area)
    chapter = Chapter(world)
    rooms = {
        "threshold": world.room("threshold", (500, 500), (1100, 420), looks.HALL),
        "first_room": world.room("first_room", (1600, 500), (1300, 600), looks.TURNING),
        "passage": world.room("passage", (2900, 500), (800, 560), looks.HALL),
        "second_room": world.room("second_room", (3700, 500), (1400, 720), looks.TURNING),
        "doors": world.room("doors", (5100, 1092), (1200, 420), looks.HALL),
        "third_room": world.room("third_room", (6300, 1092), (1400, 640), looks.TURNING),
        "box_door": world.room("box_door", (7700, 1332), (1500, 420), looks.HALL),
        "fourth_room": world.room("fourth_room", (9200, 1492), (1800, 640), looks.TURNING, 300),
        "blades": world.room("blades", (11000, 1492), (1500, 480), looks.HALL),
        "gallery": world.room("gallery", (12500, 1492), (2000, 420), looks.CAVE),
        "fifth_room": world.room("fifth_room", (14500, 1492), (1000, 600), looks.TURNING),
        "way_out": world.room("way_out", (15500, 1932), (1200, 420), looks.HALL),
    }
    threshold(rooms["threshold"])
    first_room(rooms["first_room"], chapter)
    passage(rooms["passage"])
    second_room(rooms["second_room"], chapter)
    doors(rooms["doors"])
    third_room(rooms["third_room"], chapter)
    box_door(rooms["box_door"])
    fourth_room(rooms["fourth_room"], chapter)
    blades(rooms["blades"])
    gallery(rooms["gallery"])
    fifth_room(rooms["fifth_room"], chapter)
    way_out(rooms["way_out"])
    _join(world, rooms)
    world.music("sound/music_chapter5", volume=0.8)
    world.bake(out)


# Where the dog comes into each room and leaves it, on the floors of its areas there.
DOG_WAY = {
    "threshold": ((40, 0), (1060, 0)),
    "first_room": ((40, 0), (1020, 0)),
    "passage": ((40, 280), (760, 0)),
    "second_room": ((40, 0), (1360, 592)),
    "doors": ((40, 0), (1160, 0)),
    "third_room": ((40, 0), (1360, 240)),
    "box_door": ((40, 0), (1460, 160)),
    "fourth_room": ((40, 0), (1760, 0)),
    "blades": ((40, 0), (1460, 0)),
    "gallery": ((40, 0), (1960, 0)),
    "fifth_room": ((40, 0), (960, 440)),
    "way_out": ((40, 0), (1160, 0)),
}


def _join(world: Level, rooms: dict[str, Room]) -> None:
    """The dog's way from room to room: he is brought along wherever the boy climbs."""
    order = list(rooms)
    for before, after in zip(order, order[1:]):
        start = world.local(rooms[before].point(DOG_WAY[before][1]))
        end = world.local(rooms[after].point(DOG_WAY[after][0]))
        world.dog_crossing(start, end, Way.JUMP if start[1] == end[1] else Way.SKIP)
