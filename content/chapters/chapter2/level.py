"""Lays the chapter out: along the terraces, back through the galleries, and out through the depths."""

from dataclasses import replace

from baker.art import themes
from baker.art.theme import Backdrop, Depth
from baker.level.level import Level
from baker.recipe import Output, recipe
from chapters.chapter2 import depths, galleries, terraces, weather
from chapters.chapter2.fittings import GRID, Trail

STAGE = 2


def _paler(backdrop: Backdrop) -> Backdrop:
    """The beasts stand right behind the boy, and he must show against them."""
    palette = backdrop.palette
    return replace(backdrop, palette=replace(palette, shade=palette.shade.mix(palette.air, 0.2)))


OPEN = _paler(themes.TERRACES.without(Depth.NEAR))
HALL = _paler(themes.BEAST_GALLERY.without(Depth.NEAR))
CAVE = _paler(themes.WET_CAVE)
CHASM = replace(CAVE, fog=2.6)

# In the order of the way: the room, its origin, its size, its backdrop and its depth.
ROOMS = (
    (terraces.gate, (200, 2960), (1400, 620), OPEN, 150),
    (terraces.rising_columns, (1600, 3080), (1900, 760), OPEN, 220),
    (terraces.lake, (3500, 3150), (1700, 620), OPEN, 220),
    (terraces.gatehouse, (5200, 3150), (1900, 620), OPEN, 100),
    (terraces.shaft, (6800, 2100), (840, 940), HALL, 0),
    (galleries.carp_hall, (4800, 2100), (2000, 420), HALL, 140),
    (galleries.three_boxes, (2500, 2100), (2300, 440), HALL, 100),
    (galleries.cave_of_cones, (900, 2100), (1600, 420), CAVE, 100),
    (depths.cascade, (900, 1240), (1400, 700), CAVE, 40),
    (depths.mallet_hall, (2300, 1240), (1600, 560), HALL, 60),
    (depths.dragon_hall, (3900, 1440), (1400, 400), HALL, 60),
    (depths.slipway, (5300, 806), (2600, 900), CHASM, 130),
    (depths.seesaw, (7900, 806), (1600, 620), OPEN, 220),
    (depths.last_steps, (9500, 866), (1400, 560), OPEN, 200),
)
CODE_SOUNDS = ("1Ssdsd01", "2Sls01", "1Sstmc02", "3Sbmy01", "2Slts01", "1Sdc01", "2Syf01")
CODE_SOUNDS += ("2Sxszdl01", "2Sxszdl02", "2Sxszdl03")


@recipe
def level(out: Output) -> None:
    world = Level(STAGE, (11100, 4200), OPEN, GRID)
    world.group("S2RianPlayer", jsonName=weather.LIGHTNING, mode=1)
    dog = Trail(world)
    for build, origin, size, backdrop, below in ROOMS:
        build(world.room(build.__name__, origin, size, backdrop, below), dog)
    dog.end()
    world.music("sound/music_chapter2")
    world.music("sound/amb_cave", (600, 600, 7200, 2100))

    out.needs("armature", weather.RIPPLES, STAGE)
    for sound in CODE_SOUNDS:
        out.needs("sound", f"sound/{sound}", STAGE)
    world.bake(out)
