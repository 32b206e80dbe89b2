"""The five rooms that turn over on their axles, each once the groove of the one before is open."""

from baker.art import buildings, ornaments, props, statues
from baker.art.theme import Depth
from baker.geometry import Rect
from baker.level.landscape import Death
from baker.level.plan import Way
from baker.level.room import Room
from chapters.chapter5 import things
from chapters.chapter5.fittings import (
    CLOCKWISE,
    DOWN,
    METRE,
    PUSH_SOUND,
    UP,
    Chapter,
    cover,
    dust,
    frame,
    lever,
    pier,
    solved,
)
from chapters.waymarks import hint


def first_room(room: Room, chapter: Chapter) -> None:
    """The shelf is out of reach until the room turns it down to the box's height."""
    line, ledge = 300, 280
    room.carve(room.space)
    pier(room, 1060, 0, 240, ledge)
    trap = chapter.turning(room, "S5FristRoom", line)
    lever(trap, 450)
    cover(trap, "", (120, 14))
    cover(trap, "1", (1150, line), treasure=28)
    trap.stand("box1", (560, 0), props.crate(72), type=0, effect=PUSH_SOUND, volume=1)
    trap.add("plat1", (980, 440), prop=things.slab(160))
    dust(trap, room, 600, (300, 700, 1100))
    hint(room, 501, (360, 0))
    hint(room, 502, (760, 0))
    room.chart(3, 4)
    frame(room)
    room.dog_area(10, 1050)
    room.mark("lever1", (430, 0))
    room.mark("shelf1", (900, 0))
    room.mark("cover1", (1150, ledge))

    room.paint(Depth.NEAR, ornaments.medallion, (650, line), radius=150, lit=True)
    room.paint(Depth.BACK, ornaments.urn, (40, 0))


def second_room(room: Room, chapter: Chapter) -> None:
    """Upside down, the lift rises if the box waits on its mark when the room turns. It carries the
    boy to a groove that lay inside the rock while the room stood upright."""
    line, tower, shelf = 360, 368, 592
    room.carve(room.space)
    pier(room, 300, 0, 220, tower)
    # The shelf roofs a hollow that nobody reaches; the groove lies in its plinth.
    slab, column = 44, 50
    room.solid((680, 0, column, shelf))
    room.solid((680, shelf - slab, 720, slab))
    for x in (680 + column, 1000, 1240):
        room.solid([(x, shelf - slab), (x + 34, shelf - slab), (x, shelf - slab - 34)])
    room.solid((1170, 0, 180, 150))
    room.solid((1195, 150, 130, 50))
    room.light((980, 260), 320)
    room.ladder((280, 0), tower + 20, kind=1)
    trap = chapter.turning(room, "S5SecondRoom", line)
    lever(trap, 510, tower)
    # Upright the groove lies in the rock; the turn brings it out onto the shelf.
    groove = (1260, 2 * line - (shelf + 14))
    cover(trap, "1", groove, treasure=29, flip_axisY=2 * (line - groove[1]))
    trap.stand("box1", (60, 0), props.crate(72), effect=PUSH_SOUND, volume=1)
    trap.add("plat2", (600, line), prop=things.slab(160), type=DOWN, distance=7, speed=0.5)
    trap.add("plat2Tri", Rect.standing((60, 0), 50, 40))
    trap.add("plat2TriUp", Rect.standing((160, 0), 50, 40))
    dust(trap, room, 720, (150, 600, 1100))
    hint(room, 503, (230, 0))
    hint(room, 505, (120, 0))
    room.chart(6, 7)
    frame(room)
    room.dog_area(10, 290)
    room.dog_area(690, 1390, shelf)
    room.dog_crossing((260, 0), (720, shelf), Way.SKIP)
    room.mark("mark2", (160, 0))
    room.mark("tower2", (420, tower))
    room.mark("lift2", (600, tower))
    room.mark("shelf2", (1200, shelf))
    room.mark("cover2", (1260, shelf))

    room.paint(Depth.NEAR, ornaments.medallion, (1000, line), radius=170, lit=True)
    room.paint(Depth.BACK, ornaments.chain, (600, 720), length=340)
    # A bell in the tower's window, and a lamp that lights the hollow under the shelf.
    room.paint(Depth.BACK, ornaments.bell, (410, tower - 56), length=90, size=70)
    room.paint(Depth.BACK, ornaments.hanging_lamp, (790, shelf - slab), length=210)
    room.paint(Depth.BACK, ornaments.lantern, (1260, 200), height=80, seed=0)


def third_room(room: Room, chapter: Chapter) -> None:
    """Each plate moves the far pillar. Upright, the right one is a step to the way out; turned
    over, the left one is a step to the groove."""
    line, exit_ledge = 320, 240
    room.carve(room.space)
    pier(room, 1200, 0, 200, exit_ledge)
    groove = (700, 640 - 170)
    trap = chapter.turning(room, "S5ThirdRoom", line)
    lever(trap, 550)
    cover(trap, "1", groove, treasure=30, flip_axisY=2 * (line - groove[1]))
    # The left pillar hangs in the roof until the room is turned; then it rises from the floor.
    trap.add(
        "leftPst",
        (700, 690),
        prop=things.pillar(100, 100),
        type=DOWN,
        distance=100 / METRE,
        speed=1.2,
    )
    trap.add(
        "rightPst",
        (1140, -60),
        prop=things.pillar(100, 120),
        type=UP,
        distance=120 / METRE,
        speed=1.2,
    )
    plate = {"rises": True, "width": 96}
    trap.plate("tread1", (400, 0), **plate)
    trap.plate("tread2", (900, 0), **plate)
    dust(trap, room, 640, (250, 700, 1150))
    # The boy starts between the key pad's right arrow and the first plate: nearer the wall he
    # would stand under the arrows. The hint lies on the way in, before him.
    room.checkpoint(3, (330, 0), menu=True, solved=solved(2), reset=["S5ThirdRoom"])
    hint(room, 506, (240, 0))
    room.chart(9, 10)
    frame(room)
    room.dog_area(10, 1190)
    room.dog_area(1210, 1390, exit_ledge)
    room.dog_crossing((1160, 0), (1240, exit_ledge), Way.SKIP)
    room.mark("lever3", (530, 0))
    room.mark("tread1", (400, 0))
    room.mark("tread2", (900, 0))
    room.mark("pillar_left", (700, 0))
    room.mark("pillar_right", (1140, 0))
    room.mark("exit3", (1300, exit_ledge))

    room.paint(Depth.NEAR, ornaments.medallion, (700, line), radius=160, lit=True)
    room.paint(Depth.NEAR, buildings.pagoda, (260, 0), height=440)


def fourth_room(room: Room, chapter: Chapter) -> None:
    """Two chasms, each under a beam. A tread swings the first level; only two turns of the room
    swing the second. The groove rides on the hand of a great dial, which comes down within reach
    at the first turn and bars the way until the second."""
    line, depth = 320, 300
    room.carve(room.space)
    for left in (300, 1300):
        room.carve((left, -depth, 300, depth))
        room.deadly((left, -depth, 300, 60), Death.LOST_FOOTING)
    trap = chapter.turning(room, "S5ForthRoom", line)
    lever(trap, 700)
    beam = things.slab(24, 340)
    trap.add(
        "plat1", (450, -14), prop=beam, type=CLOCKWISE, speed=0.8, angle1=90, angle2=180, angle3=270
    )
    trap.add(
        "plat2",
        (1450, -14),
        prop=beam,
        type=CLOCKWISE,
        speed=0.8,
        angle1=45,
        angle2=90,
        angle3=135,
    )
    pivot, hand = (1150, 330), things.hand(300, 24)
    trap.add(
        "plat3",
        pivot,
        prop=hand,
        type=CLOCKWISE,
        speed=2,
        angle1=90,
        angle2=180,
        angle3=270,
    )
    trap.add(
        "plat4",
        (900, 520),
        prop=things.disc(60),
        type=CLOCKWISE,
        speed=2,
        angle1=90,
        angle2=180,
        angle3=270,
    )
    # Under the hand's tip; the dial shows it a tenth of the hand and half its width off.
    shift = (0.1 * hand.size[0], 0.5 * hand.size[1])
    cover(trap, "1", (pivot[0] + 240 + shift[0], pivot[1] - 30 + shift[1]), treasure=31)
    trap.add("trigger1", Rect.standing((250, 0), 40, 100))
    dust(trap, room, 640, (200, 900, 1600))
    # The boy starts in the key pad's hollow between its left and up arrows, short of the tread.
    room.checkpoint(5, (200, 0), menu=True, solved=solved(3, True), reset=["S5ForthRoom"])
    hint(room, 509, (110, 0))
    room.chart(13, 14, 15)
    room.frame((0, -depth, 1800, 640 + depth))
    room.dog_area(10, 290)
    room.dog_area(610, 1290)
    room.dog_area(1610, 1790)
    room.dog_crossing((270, 0), (640, 0), Way.SKIP)
    room.dog_crossing((1270, 0), (1640, 0), Way.SKIP)
    room.mark("lever4", (670, 0))
    room.mark("tread4a", (250, 0))
    room.mark("chasm1", (300, 0))
    room.mark("chasm2", (1300, 0))
    room.mark("dial", (pivot[0] - 40, 0))
    room.paint(Depth.NEAR, ornaments.medallion, (900, line + 40), radius=190, lit=True)
    room.paint(Depth.NEAR, statues.tortoise, (1700, 0), height=230)


def fifth_room(room: Room, chapter: Chapter) -> None:
    """The box lies in the lift's groove. Pushed out to the left, it lets the lift go up, with the
    boy on it, to a landing where the lever is. The way out lies higher still: only the room's turn
    lifts the flagstone at the landing's end into a step."""
    line, ledge, exit_top, wall = 278, 240, 440, 760
    lift_depth = 24
    # The turn mirrors the risen lift about the line: its top then stands this high.
    turned_lift = 2 * line - (ledge - lift_depth)
    room.carve(room.space)
    room.carve((200, -lift_depth, 300, lift_depth))  # the lift's bed
    pier(room, 500, 0, 500, ledge, bays=2)
    pier(room, wall, ledge, 1000 - wall, exit_top - ledge)
    # For a boy who has come down to the floor without the lift: he climbs it and jumps right, onto
    # the risen lift or, once the room has turned, onto the turned one. It stands clear of the
    # turned lift's corner, which would stop his head, and he cannot climb off its top. While the
    # lift is down the ladder leads nowhere: the landing lies far beyond its top.
    room.ladder((170, 0), turned_lift + 40, kind=3)
    trap = chapter.turning(room, "S5FifthRoom", line)
    lever(trap, 545, ledge)
    trap.add(
        "padel1",
        (350, -lift_depth / 2),
        prop=things.tray(300, lift_depth),
        type=UP,
        distance=ledge / METRE,
        speed=0.6,
    )
    trap.stand("box1", (400, 0), props.crate(72), type=0, effect=PUSH_SOUND, volume=1)
    # Set flush into the landing; the turn raises it by twice its depth below the line.
    stone = things.PLATFORM_THICKNESS
    trap.add("plat1", (wall - 80, ledge - stone / 2), prop=things.slab(160))
    trap.add("trigger", Rect.standing((880, exit_top), 60, 100))
    dust(trap, room, 600, (200, 700))
    room.checkpoint(7, (60, 0), menu=True, solved=solved(4, True), reset=["S5FifthRoom"])
    hint(room, 511, (170, 0))
    room.chart(21, 22)
    frame(room)
    room.dog_area(10, 490)
    room.dog_area(510, wall - 10, ledge)
    room.dog_area(wall + 10, 990, exit_top)
    room.dog_crossing((470, 0), (540, ledge), Way.SKIP)
    room.dog_crossing((wall - 40, ledge), (wall + 40, exit_top), Way.SKIP)
    room.mark("groove5", (400, 0))
    room.mark("lift5", (300, 0))
    room.mark("ladder5", (170, 0))
    room.mark("ledge5", (600, ledge))
    room.mark("lever5", (545, ledge))
    room.mark("stone5", (wall - 80, ledge))
    room.mark("exit5", (880, exit_top))
    room.paint(Depth.NEAR, ornaments.medallion, (380, line + 120), radius=150, lit=True)
    # Lamps in the windows of the landing and of the way out above it.
    for at in ((632, 30), (867, 30), (880, ledge + 30)):
        room.paint(Depth.BACK, ornaments.lantern, at, height=84, seed=0)
