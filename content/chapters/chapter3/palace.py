"""The top of the halls: the king's throne, the bridge, and the way down to the water."""

import math

from baker.art import buildings, ornaments, themes
from baker.art.theme import Depth
from baker.colour import RED
from baker.geometry import Rect
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter3 import machines, motifs, parts
from chapters.chapter3.parts import BRIDGE, LIFT, THRONE
from chapters.waymarks import dog_jump, hint, page

THRONE_FLAG = 4
CLOCKWISE, ANTICLOCKWISE = 4, 5
CHASM = Rect(720, -330, 360, 330)
LEAF_THICKNESS = 22


def lift_head(room: Room) -> None:
    room.carve(room.space)
    room.checkpoint(10, (220, 0), reset=[THRONE], area=(100, 40, 600, 200), dog=(260, 0))
    room.paint(Depth.NEAR, buildings.pavilion, (400, 0), width=380, height=250, vines=0)
    room.light((400, 160), 420)
    parts.corbels(room, 440, left=0)
    parts.embers(room, 400)


def sickroom(room: Room) -> None:
    """The seal lies under the throne. Whoever pushes it right up to the bed is shot."""
    room.carve([(0, 0), (950, 0), (950, 240), (880, 240), (880, 400), (0, 400)])
    start, travel = 640, 290
    trap = room.group(THRONE)
    keys = {"arrow_filename": machines.arrow(270, 110), "move_space": 62}
    parts.railed_box(
        room, trap, ("throne", "left", "right"), (start, 0), -travel, machines.throne(), **keys
    )
    trap.add("trigger", (start - 170, 0, 10, 60))
    parts.casket(room, 39, (start + 10, 0), getway=3, specific_parameter=THRONE_FLAG)
    room.mark("throne", (start, 0))
    hint(room, 315, (910, 0))
    page(room, 21, (820, 0))
    room.frame((-20, -150, 1020, 573), area=(0, 0, 900, 400))
    room.chart(7)
    parts.corbels(room, 400, 0, 880)
    parts.inscribe(room, (915, 320), rows=4)

    room.paint(Depth.BACK, motifs.bed, (130, 0))
    room.paint(Depth.BACK, ornaments.bones, (400, 0))
    room.light((310, 10), 130, RED)
    room.light((130, 110), 300)
    room.paint(Depth.NEAR, buildings.moon_wall, (570, 0), width=400, height=350)
    room.light((570, 110), 460)
    room.paint(Depth.NEAR, ornaments.banner, (300, 400), length=200)


def bridge(room: Room) -> None:
    """The box on the balcony swings both leaves up."""
    room.carve([(0, 0), (1800, 0), (1800, 480), (60, 480), (60, 160), (0, 160)])
    room.carve(CHASM)
    room.carve(Rect.between(CHASM.x, CHASM.y, CHASM.right + 70, -44))
    room.spikes(CHASM.x, CHASM.right + 70, CHASM.y)
    # The boy starts past the key pad's right arrow, just short of the hint on his way to the ladder.
    room.checkpoint(11, (470, 0), menu=True, reset=[BRIDGE, THRONE], menu_solved=[LIFT])
    room.ledge(20, 520, top=200, thickness=40)
    room.ladder((540, 0), top=230, kind=2)
    room.mark("balcony", (540, 0))
    room.mark("chasm", (CHASM.x, 0))

    trap = room.group(BRIDGE)
    names = ("onOffSwitchBox", "onOffSwitchBoxLeftBlock", "onOffSwitchBoxRightBlock")
    parts.railed_box(room, trap, names, (380, 200), -170)
    _leaf(trap, "leftBridge", (CHASM.x, -LEAF_THICKNESS), ANTICLOCKWISE)
    _leaf(trap, "rightBridge", (CHASM.right, 0), CLOCKWISE, squeeze=0.85)
    for x in (CHASM.x, CHASM.right):
        room.paint(Depth.FRONT, motifs.hinge, (x, -24), seed=0)
    hint(room, 312, (500, 0))
    page(room, 22, (1500, 0))

    room.dog_area(CHASM.x, 1996)
    dog_jump(room, (CHASM.x - 2, 0), (CHASM.x - 2, 0))
    room.frame((0, -340, 1400, 790), area=(100, -330, 1100, 810))
    room.chart(8, area=(-800, -330, 2600, 810))

    room.paint(Depth.NEAR, buildings.pagoda, (900, CHASM.y), height=760, storeys=7)
    room.paint(Depth.NEAR, ornaments.chain, (140, 440), length=0, span=580, sag=70)
    room.paint(Depth.NEAR, buildings.column, (470, 0), height=170, width=24)
    room.light((900, -260), 380, RED.mix(themes.EMBER.glow, 0.4))
    room.brazier((650, 0))
    room.brazier((1170, 0))
    parts.embers(room, 900, y=-120)


def _leaf(trap: Group, name: str, hinge: tuple, way: int, squeeze: float = 1) -> None:
    """It hangs from its top left corner, and turns a quarter about it."""
    length = CHASM.width / 2
    picture = machines.slab(LEAF_THICKNESS, length, 0.91, squeeze)
    place = (hinge[0], hinge[1] - length, LEAF_THICKNESS, length)
    # It stops in the first frame past its angle.
    trap.add(name, place, sprite_filename=picture, type=way, distance=math.pi / 2 - 0.01, speed=0.6)


def way_down(room: Room) -> None:
    """The firelight ends, and there is a sound of water."""
    floor = [(0, 300), (200, 300), (200, 205), (340, 205), (700, 0), (1300, 0)]
    room.carve([*floor, (1300, 400), (700, 480), (200, 780), (0, 780)])
    room.dog_area(204, 1296, top=205)
    dog_jump(room, (200, 300), (210, 205))
    room.finish((860, 0, 80, 300))
    room.mark("end", (900, 0))
    room.camera(within=(-900, -130, 2300, 1000))
    room.chart(9)
    room.paint(Depth.NEAR, buildings.gate, (900, 0), width=420, height=340)
    room.light((900, 130), 400)
    room.ambience("sound/amb_lapping", (200, 0, 1500, 600))
