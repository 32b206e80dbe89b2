"""The practice map: every move of the boy and every crossing of the dog. No chapter uses it; the
scripts in tests/walkthroughs/practice play it."""

from baker.art import buildings, plants, statues, themes
from baker.art.theme import Depth
from baker.level.level import Level
from baker.level.plan import Way
from baker.level.room import Room
from baker.recipe import Output, recipe

STAGE = 98
HEIGHT = 640


def gaps(room: Room) -> None:
    """A mound, a slow stretch, a gap to jump, and a wider one whose far side he must catch."""
    room.ground((-200, 500), (0, 420), (10, 0), (260, 0), (380, 50), (500, 0), (1700, 0))
    room.checkpoint(1, (160, 0), menu=True)
    room.mark("mound", (380, 50))
    room.slow((540, 0, 160, 160))
    room.mark("slow", (620, 0))
    for name, left, width in (("gap", 860, 100), ("chasm", 1240, 165)):
        room.carve((left, -190, width, 190))
        room.spikes(left, left + width, floor=-190)
        room.mark(name, (left, 0))
    room.paint(Depth.BACK, plants.tree, (80, 0), height=520, lean=18)


def ledges(room: Room) -> None:
    """A low, a middle and a high climb, one that needs a jump, and the same ways down."""
    room.ground((0, 0), (1700, 0))
    room.checkpoint(2, (100, 0), menu=True)
    left = 260
    for number, top in enumerate((44, 124, 244, 389, 289, 219, 175), start=1):
        room.solid((left, 0, 170, top), themes.RUINS)
        room.mark(f"step{number}", (left + 85, top))
        left += 170
    room.paint(Depth.BACK, statues.lion, (860, 389), height=130)


def boxes(room: Room) -> None:
    """A box to pull, and to push to a wall that is too high without it."""
    room.ground((0, 0), (1000, 0))
    room.checkpoint(3, (100, 0), menu=True)
    room.box((440, 0))
    room.mark("yard", (340, 0))
    room.solid((800, 0, 200, 180), themes.RUINS)
    room.mark("wall", (800, 180))


def ladders(room: Room) -> None:
    """A tower with a ladder on each side, a ladder that hangs free, and a slide."""
    room.ground((0, 0), (1100, 0), (1100, -240), (1400, -240), (1900, -240))
    room.checkpoint(4, (100, 0), menu=True)
    room.solid((300, 0, 260, 300), themes.RUINS)
    room.ladder((280, 0), top=320, kind=1)
    room.ladder((580, 0), top=320, kind=2)
    room.mark("ladder", (280, 0))
    room.mark("tower", (430, 300))
    room.ladder((840, 0), top=260, kind=5)
    room.mark("pole", (840, 0))
    room.road([(1100, 0), (1100, -240), (1400, -240)], slippery=True)
    room.mark("slide", (1100, 0))
    room.mark("dell", (1500, -240))
    room.paint(Depth.BACK, buildings.pavilion, (430, 300), width=220, height=180)


def kennel(room: Room) -> None:
    """The dog walks onto a hill, leaps a ditch, scrambles up a bank and jumps down from it, leaves
    the hill by a "climb", and skips a block."""
    hill = 130
    room.ground(
        (0, 0), (300, 0), (820, hill), (1900, hill), (2420, 0), (3800, 0), (3810, 420), (4000, 500)
    )
    room.checkpoint(5, (140, 0), menu=True)
    room.carve((1040, hill - 60, 80, 60))
    room.solid((1400, hill, 300, 70), themes.RUINS)
    room.solid((2800, 0, 160, 140), themes.RUINS)
    room.mark("ditch", (1040, hill))
    room.mark("bank", (1400, hill))
    room.mark("block", (2800, 0))

    # Where it goes on foot, one area's end lies under the slope and the other's high above it.
    room.dog_area(20, 800)
    room.dog_area(1920, 2796)
    room.dog_area(300, 1036, floor=70, top=hill)
    room.dog_area(1124, 1396, floor=hill)
    room.dog_area(1404, 1696, floor=hill + 70)
    room.dog_area(1704, 2420, floor=70, top=hill)
    room.dog_area(2964, 3790)
    room.dog_crossing((640, 85), (680, 95), Way.WALK)
    room.dog_crossing((1012, hill), (1148, hill))
    room.dog_crossing((1372, hill), (1428, hill + 70))
    room.dog_crossing((1672, hill + 70), (1740, hill))
    room.dog_crossing((2040, 95), (2080, 85), Way.CLIMB)
    room.dog_crossing((2772, 0), (2988, 0), Way.SKIP)

    room.dog_call(1, (3580, 0, 120, 140))
    room.mark("call", (3640, 0))
    room.dog_release((3100, 0, 100, 140))
    room.mark("release", (3150, 0))


@recipe
def level(out: Output) -> None:
    world = Level(STAGE, (10900, 1700), themes.FOREST)
    origin = (200, 700)
    for build, width, fall in (
        (gaps, 1700, 0),
        (ledges, 1700, 0),
        (boxes, 1000, 0),
        (ladders, 1900, 240),
        (kennel, 3800, 0),
    ):
        room = world.room(build.__name__, origin, (width, HEIGHT), below=240)
        build(room)
        origin = room.beyond(-fall)
    world.bake(out)
