"""Chapter 7, the vaults of the machine, which the boy crosses alone. The way runs right along the
upper vaults, past a door that shakes the mountain and a corridor of beams, down the battery's
shaft, and right again along the lower vaults: the laser room, the code, and the two grooves."""

from baker.art import themes
from baker.art.theme import Depth, Scatter, Tall
from baker.art import buildings, ornaments
from baker.level.level import Level
from baker.level.plan import Grid
from baker.recipe import Output, recipe
from chapters.chapter7 import looks, lower, upper
from chapters.chapter7.pieces import STAGE

UPPER, LOWER = 1700, 500
GRID = Grid(columns=24, rows=2, rooms=27)

# Ember: the dark of the vaults, the machine's copper, its fire and its light.
EMBERS = themes.palette("#241009", "#7a3b20", "#bf6a32", "#ffc27a", "#150806", "#ff9c40")
VAULT = themes.hall(EMBERS, themes.MASONRY).plus(
    Scatter(Depth.NEAR, ornaments.chain, 820, level=1.05, length=Tall(0.25, 0.5)),
    themes.shafts(860, strength=0.6),
)
FORGE = (
    themes.hall(EMBERS, themes.MASONRY)
    .without(Depth.NEAR)
    .plus(
        Scatter(Depth.MID, buildings.column, 640, jitter=0.1, height=Tall(1.02, 1.02), width=46),
        themes.shafts(700, strength=0.8),
    )
)
DEEP = themes.cavern(EMBERS, themes.ROCK).plus(themes.shafts(900, strength=0.5))

WEST = 600  # rock left of the first room, so that the camera can show its hidden hollow whole
# Each room's origin, size, backdrop, and reach below its floor.
LAYOUT = {
    "threshold": ((400, UPPER), (1500, 560), VAULT, 0),
    "dust_hall": ((1900, UPPER + 190), (1300, 520), DEEP, 0),
    "door_hall": ((3200, UPPER + 190), (1500, 560), VAULT, 0),
    "boiler": ((4700, UPPER + 190), (1500, 520), FORGE, 0),
    "corridor": ((6200, UPPER + 190), (2600, 520), FORGE, upper.SLOT_DEPTH),
    "popup": ((8800, UPPER + 190), (900, 520), VAULT, upper.CELL_DEPTH),
    "shaft": ((9700, LOWER), (700, UPPER + 190 - LOWER + 520), DEEP, 0),
    "laser_room": ((10400, LOWER), (2500, 700), FORGE, 0),
    "code_vault": ((12900, LOWER), (2600, 760), VAULT, 0),
    "grooves": ((15500, LOWER), (1900, 620), FORGE, 0),
}


@recipe
def level(out: Output) -> None:
    world = Level(STAGE, (17900 + WEST, 2900), VAULT, GRID)
    world.rock(world.area)
    rooms = {
        name: world.room(name, (at[0] + WEST, at[1]), *rest) for name, (at, *rest) in LAYOUT.items()
    }
    points = world.group("S7BatteryPoints")
    upper.build(rooms, points)
    lower.build(rooms, points)
    looks.dress(rooms)
    world.music("sound/music_chapter7", volume=0.8)
    world.bake(out)
