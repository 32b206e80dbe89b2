"""Chapter 6, mist, wind and beams. The way runs right along the top over a gulf of mist, left
along the middle through the wind, and right along the bottom to the hall of beams, where the
roof comes down and the dog is lost."""

from baker.geometry import Point
from baker.level.level import Level
from baker.level.plan import Way
from baker.level.room import Room
from baker.recipe import Output, recipe
from chapters.chapter6 import lower, middle, things, upper
from chapters.chapter6.fittings import GORGE, GRID, HALL, VAULT
from chapters.waymarks import dog_jump, hint

STAGE = 6
TOP, MIDDLE, BOTTOM = 2100, 1200, 300
LARGE_PROP = 108

# Each room's origin, size, backdrop, and reach below its floor.
LAYOUT = {
    "threshold": ((700, TOP), (1100, 520), GORGE, 0),
    "gulf": ((1800, TOP), (1500, 700), GORGE, upper.GULF_DEPTH),
    "pillar_gap": ((3300, TOP), (1400, 620), HALL, 300),
    "shaft": ((4700, MIDDLE), (600, upper.SHAFT_LEDGE + 520), GORGE, 0),
    "shelves": ((3100, MIDDLE), (1600, 720), HALL, 300),
    "gallery": ((2100, MIDDLE), (1000, middle.GALLERY_HEIGHT), GORGE, 0),
    "wind_hall": ((700, MIDDLE), (1400, 560), HALL, 0),
    "stair": ((300, BOTTOM), (400, lower.STAIR_LEDGE + 560), GORGE, 0),
    "jets_room": ((700, BOTTOM), lower.JETS_ROOM, VAULT, 0),
    "beam_hall": ((2900, BOTTOM), lower.BEAM_HALL, VAULT, lower.PIT_DEPTH),
}

# Where the mist banks rest, by the names that the game knows them by.
FOGS = {
    "left_botton_fog": (900, TOP + 80),
    "left_mid_fog": (1700, TOP + 260),
    "left_up_fog": (300, TOP + 420),
    "left_down_fog": (2200, TOP - 300),
    "left_botton_fog_1": (700, MIDDLE + 60),
    "left_botton_fog_2": (2300, MIDDLE + 120),
    "left_botton_fog_3": (900, BOTTOM + 80),
    "left_botton_fog_4": (2600, BOTTOM + 200),
    "left_botton_fog_5": (3600, BOTTOM + 120),
}
# Loose stones in the walls: where they hang, and how they tremble.
STONES: list[tuple[Point, float, float]] = [
    ((2300, MIDDLE + 420), 0.9, 2.5),
    ((2560, MIDDLE + 470), 0.7, 1.6),
    ((2900, MIDDLE + 400), 1.1, 3.0),
    ((1200, TOP + 560), 0.8, 2.0),
    ((4000, BOTTOM + 760), 1.0, 2.4),
]


@recipe
def level(out: Output) -> None:
    world = Level(STAGE, (6100, 2900), GORGE, GRID)
    world.rock(world.area)
    rooms = {name: world.room(name, *layout) for name, layout in LAYOUT.items()}
    for name, room in rooms.items():
        getattr(_builder(name), name)(room)
    _scenery(world)
    _trail(world, rooms)
    hint(rooms["beam_hall"], 609, (640, lower.STAGE_HEIGHT))
    for number in (623, 625):
        rooms["beam_hall"].hint(number)
    world.music("sound/music_chapter6", volume=0.8)
    world.bake(out, large_prop=LARGE_PROP)


def _builder(name: str):
    for module in (upper, middle, lower):
        if hasattr(module, name):
            return module
    raise KeyError(name)


def _scenery(world: Level) -> None:
    fog = world.group("S6ActiveFog")
    for name, centre in FOGS.items():
        fog.add(name, (centre[0] - 20, centre[1] - 20, 40, 40))
    stones = world.group("S6ShakeStone")
    for n, ((x, y), scale, strength) in enumerate(STONES):
        keys = {"scale_X": scale, "scale_Y": scale, "flip_X": n % 2 == 1, "rotation": 12 * n}
        keys |= {"shake_time": 1.2, "shake_strength_x": strength, "shake_strength_y": strength / 2}
        stones.add(
            f"stone{n}",
            (x - 30, y - 24, 60, 48),
            sprite_filename=things.rubble(60, 10 + n),
            step=0.05,
            **keys,
        )


def _trail(world: Level, rooms: dict[str, Room]) -> None:
    """The dog's way. Where the boy climbs, crosses a gap or passes a wall, the dog is moved."""

    def at(room: str, x: float, y: float = 0) -> Point:
        return rooms[room].point((x, y))

    def stretch(one: Point, other: Point) -> None:
        (left, right), (low, high) = (sorted(axis) for axis in zip(one, other))
        world.dog_area(left + 4, right - 4, low, high)

    def skip(one: Point, other: Point) -> None:
        world.dog_crossing(one, other, Way.SKIP)

    # The upper floor: the unseen bridge carries him too, and he jumps its break.
    stretch(at("threshold", 20), at("gulf", upper.BREAK[0]))
    stretch(at("gulf", upper.BREAK[1]), at("pillar_gap", upper.SWITCH_STOP - 4))
    dog_jump(world, at("gulf", upper.BREAK[0]), at("gulf", upper.BREAK[1]))
    stretch(
        at("pillar_gap", upper.PILLAR_EDGE + upper.PILLAR_GAP + 4),
        at("shaft", 300, upper.SHAFT_LEDGE),
    )
    skip(
        at("pillar_gap", upper.SWITCH_STOP - 40),
        at("pillar_gap", upper.PILLAR_EDGE + upper.PILLAR_GAP + 60),
    )
    # The middle floor, to the left.
    stretch(at("shelves", middle.SWITCH_STOP + 24), at("shaft", 580))
    skip(at("shaft", 200, upper.SHAFT_LEDGE), at("shaft", 200))
    stretch(at("stair", 304, lower.STAIR_LEDGE), at("shelves", middle.GAP[0] - 4))
    skip(at("shelves", middle.SWITCH_STOP + 60), at("shelves", middle.GAP[0] - 40))
    # The lower floor.
    stretch(at("stair", 20), at("jets_room", 816))
    skip(at("stair", 340, lower.STAIR_LEDGE), at("stair", 100))
    stretch(at("jets_room", 884), at("beam_hall", 590))
    skip(at("jets_room", 700), at("jets_room", 960))
    stretch(at("beam_hall", 1690), at("beam_hall", 2290))
    skip(at("beam_hall", 560), at("beam_hall", 1760))
