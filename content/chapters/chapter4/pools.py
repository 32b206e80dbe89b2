"""The upper cisterns: the spring, four pools of duckweed, and the cascade between them."""

from dataclasses import dataclass

from baker.art import buildings, ornaments, plants, statues, themes
from baker.art.theme import Depth
from baker.geometry import Rect
from baker.level.landscape import Death
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter4 import fittings, motifs, things
from chapters.chapter4.fittings import cells
from chapters.chapter4.water import Waters
from chapters.waymarks import page

POOL_DEPTH = 166
WATER_LINE = -19
PAD_GIVE = 3  # how far the pads dip before the block under them takes the weight
BEVEL = (24, 8)  # across and down, of the far bank's edge over a pool


@dataclass(frozen=True)
class Chain:
    """A chain of pads and its pool, by the names that the trap knows. The trap decides which pads
    are rotten; `rotten` only gives them their picture."""

    name: str
    water: str
    pads: int
    rotten: tuple[int, ...] = ()


FIRST = Chain("first", "water1", 6)
SECOND = Chain("second", "water2", 10, (2, 7))
THIRD = Chain("third", "water3", 8, (3, 5))
FOURTH = Chain("fourth", "water4", 9, (2, 6))


def _duckweed(room: Room, trap: Group, waters: Waters, chain: Chain, left: float) -> None:
    """Marks each rotten pad's middle as the chain's name and the pad's number."""
    trap, (width, thickness) = trap.within(room), things.PAD
    pool = Rect(left, -POOL_DEPTH, chain.pads * width, POOL_DEPTH)
    room.carve(pool)
    # The pads ride a little below the banks, so the far bank's edge is bevelled: the dog walks up
    # it off the last pad instead of running against its corner.
    room.carve([(pool.right, 0), (pool.right + BEVEL[0], 0), (pool.right, -BEVEL[1])])
    room.clad((left, pool.y, pool.width, 2), themes.MASONRY)  # nothing grows down there
    pictures = {f"sprite{n}": things.pad(n in chain.rotten, n % 3) for n in range(chain.pads)}
    first = (left, -thickness, width, thickness)
    trap.add(chain.name, first, type=chain.pads, fixture_density=0.6, **pictures)
    water = Rect.between(left, pool.y, pool.right, WATER_LINE)
    waters.pool(trap, chain.water, water, shadows=chain.pads // 2)
    block = (left + 20, -thickness - PAD_GIVE - 30, pool.width - 40, 30)
    trap.add("block", block, fixture_density=1, body_fixedRotation=True)
    trap.add("dead", (left, pool.y, pool.width, 56))
    for n in chain.rotten:
        room.mark(f"{chain.name}{n}", (left + (n + 0.5) * width, 0))
    room.ambience("sound/amb_lapping", pool.grown(200, 400), 0.7)
    for x in (left - 36, pool.right + 36):
        room.paint(Depth.BACK, plants.reeds, (x, 0), seed=0, width=50, height=96)


def spring(room: Room, waters: Waters) -> None:
    """Where the water comes in. The wall behind its fall hides a chamber."""
    room.cave(
        (0, 100), (180, 100), (181, 0), (620, 0), (940, -100), (1200, -100), height=470, ends=300
    )
    room.solid((0, 0, 182, 100))
    room.checkpoint(1, (460, 0), menu=True)
    room.page(23, (440, 0, 60, 200))
    room.chart(*cells(0, 1))
    fittings.secret(room, (0, 100), -1, treasure=27, cell=cells(0, 0), idol=motifs.frog)

    waters.dragon(room, (20, 330), 1, length=230, drop=330)
    room.ambience("sound/amb_waterfall", (-200, -100, 880, 600), 0.6)
    room.paint(Depth.NEAR, buildings.moon_wall, (800, -60), width=420, height=300)
    room.paint(Depth.BACK, ornaments.lantern, (590, 0), seed=0)
    room.shaft((700, 480), 640, 150)


def first_pool(room: Room, waters: Waters, duckweed: Group) -> None:
    """Sound pads only, and a shrine on the far bank."""
    room.carve((0, 0, 1100, 480))
    fittings.overgrow(room, 480)
    _duckweed(room, duckweed, waters, FIRST, left=220)
    room.hint(401, (80, 0, 60, 200))
    room.treasure(25, (950, 44), sprite_filename="bingo.png")
    room.chart(*cells(0, 2))
    room.mark("first_pool", (490, 0))

    room.paint(Depth.NEAR, buildings.pavilion, (950, 0), width=270, height=200)
    for x, height in ((330, 150), (560, 210), (690, 120)):
        room.paint(Depth.NEAR, plants.lotus, (x, -10), height=height)
    room.sound("sound/frog", (600, 0, 60, 200), 70)


def second_pool(room: Room, waters: Waters, duckweed: Group) -> None:
    """Two rotten pads, far apart, under the eyes of a sunken king."""
    room.carve((0, 0, 1400, 480))
    fittings.overgrow(room, 480)
    room.checkpoint(2, (90, 0), reset=["S4Duckweed"])
    _duckweed(room, duckweed, waters, SECOND, left=300)
    page(room, 24, (1340, 0))
    room.hint(402, (230, 0, 50, 200))
    # Where he comes back, and once more between the rotten pads: after a quick death the hint of
    # the rotten pads may still be showing.
    for x in (110, 700):
        room.hint(412, (x, 0, 40, 200), parameter=1)
    room.chart(*cells(0, 3))

    room.paint(Depth.NEAR, motifs.plinth, (750, -40), width=280)
    room.paint(Depth.NEAR, statues.head, (760, -50), turn=-9, height=400, lit=True)
    room.paint(Depth.BACK, ornaments.bones, (200, 0))


def aqueduct(room: Room, waters: Waters) -> None:
    """Steps up to a broken span, and down again."""
    room.carve((0, 0, 1100, 560))
    room.solid([(200, 0), (200, 90), (380, 90), (380, 180), (560, 180), (560, 0)])
    room.solid([(656, 0), (656, 180), (840, 180), (840, 90), (960, 90), (960, 0)])
    room.carve((560, -120, 96, 120))
    room.deadly((560, -120, 96, 70), Death.LOST_FOOTING)
    waters.still(room, Rect(560, -120, 96, 130))
    room.checkpoint(3, (100, 0))
    page(room, 25, (770, 180))
    room.chart(*cells(0, 4))

    room.paint(Depth.NEAR, buildings.gate, (608, 120), width=520, height=330)
    waters.fall(room, (608, 560), 560, 44)
    room.ambience("sound/amb_waterfall", (200, -100, 820, 700), 0.5)


def third_pool(room: Room, waters: Waters, duckweed: Group) -> None:
    """One sound pad between two rotten ones."""
    room.carve((0, 0, 1200, 480))
    fittings.overgrow(room, 480)
    room.checkpoint(4, (90, 0), reset=["S4Duckweed"])
    _duckweed(room, duckweed, waters, THIRD, left=260)
    room.chart(*cells(0, 5))

    room.paint(Depth.NEAR, motifs.plinth, (620, -30), width=340)
    room.paint(Depth.NEAR, statues.tortoise, (620, -30), height=380)
    room.paint(Depth.BACK, ornaments.lantern, (1100, 0), seed=0)


def cascade(room: Room, waters: Waters) -> None:
    """A chute and three drops. A chamber lies behind the wall at the foot of the first."""
    steps = [(0, 0), (480, 0), (480, 180), (700, 180), (700, 360), (1160, 360)]
    room.carve([*steps, (1160, 900), (980, 1200), (500, 1420), (0, 1450)])
    room.solid((-60, 330, 90, 720))
    room.solid([(0, 1050), (0, 960), (100, 990), (100, 1050)])
    room.road([(100, 1050), (100, 990), (720, 496), (720, 540)], slippery=True)
    room.solid([(720, 540), (720, 496), (930, 496), (950, 516), (950, 540)])
    room.clad((0, 1290, 800, 170), themes.ROCK)  # out of sight
    room.mark("chute", (100, 1050))
    room.mark("landing", (850, 540))
    fittings.secret(room, (1160, 360), 1, treasure=41, cell=cells(1, 7), idol=motifs.carp)
    room.chart(*cells(0, 6), area=(0, 680, 1160, 770))
    room.chart(*cells(1, 6), area=(0, 0, 1160, 680))
    room.camera(zoom=600, look=(0, 10))

    for x, top in ((130, 970), (520, 670), (800, 500)):
        room.paint(Depth.NEAR, buildings.column, (x, 0), height=top, width=46, vines=3)
    waters.dragon(room, (1140, 930), -1, length=250, drop=390)
    waters.wheel(room, (250, 330), 150, floor=0)
    waters.fall(room, (390, 770), 770, 34)
    room.ambience("sound/amb_waterfall", (300, 200, 1100, 1100), 0.7)
    room.shaft((620, 1400), 900, 190)
    for at in ((200, 1100), (560, 830), (900, 620), (820, 420)):
        room.light(at, 380)


def fourth_pool(room: Room, waters: Waters, duckweed: Group) -> None:
    """Crossed from the right. The diarist went through a pad here, and lost her canteen."""
    room.cave((0, 0), (1400, 0), height=500, ends=330)
    room.clad((0, -POOL_DEPTH, 1400, POOL_DEPTH + 10), themes.RUINS)
    room.checkpoint(5, (1300, 0), menu=True, reset=["S4Duckweed"], dog=(1350, 0))
    _duckweed(room, duckweed, waters, FOURTH, left=320)
    room.treasure(26, (770, 22))
    page(room, 26, (1220, 0))
    room.chart(*cells(1, 5))

    room.paint(Depth.NEAR, motifs.plinth, (560, -30), width=216)
    room.paint(Depth.NEAR, motifs.carp, (560, -20), height=360)
    room.paint(Depth.NEAR, plants.lotus, (960, -10), height=190)
    waters.fall(room, (684, 300), 310, 22)
