"""The halls between the turning rooms: the threshold, the passage, the two doors, the box door,
the hall of blades, the gallery and the way out."""

from baker.art import buildings, ornaments, props, statues, themes
from baker.art.theme import Depth
from baker.geometry import Rect
from baker.level.plan import Way
from baker.level.room import Room
from chapters.chapter5 import things
from chapters.chapter5.fittings import PUSH_SOUND, UP, lever, pier, solved
from chapters import wear
from chapters.waymarks import hint, page


def threshold(room: Room) -> None:
    """A quiet hall to begin in, with the first page and a treasure on a plinth. A hollow behind
    the left wall hides another."""
    room.carve(room.space)
    wear.vault(room, 0, 1100, 420)
    room.solid((560, 0, 160, 96))
    room.checkpoint(1, (140, 0), menu=True, reset=["S5FristRoom"])
    room.treasure(42, (640, 140))
    page(room, 30, (900, 0))
    room.chart(1, 2)
    room.dog_area(10, 550)
    room.dog_area(570, 710, 96)
    room.dog_area(730, 1090)
    room.dog_crossing((530, 0), (590, 96))
    room.dog_crossing((690, 96), (750, 0))

    hollow = (-280, 0, 280, 170)
    room.carve(hollow)
    wear.wall(room, 0, 1, 420)
    room.clad((-40, 0, 120, 460), themes.WORN_MASONRY)
    room.secret(hollow, entrance=(-20, 0))
    room.chart(24, area=hollow, secret=True)
    room.treasure(69, (-70, 100))
    room.light((-110, 90), 260)
    room.paint(Depth.BACK, ornaments.lantern, (40, 0), seed=0)

    room.paint(Depth.NEAR, buildings.gate, (350, 0), width=520, height=360)
    room.paint(Depth.NEAR, statues.guardian, (1000, 0), height=300, lit=True)
    room.mark("plinth", (560, 0))


def passage(room: Room) -> None:
    """From the first room's shelf down to the floor of the second."""
    room.carve(room.space)
    wear.vault(room, 0, 800, 560)
    pier(room, 0, 0, 500, 280, bays=3)
    room.treasure(43, (420, 324))
    page(room, 31, (300, 280))
    room.chart(5)
    room.dog_area(10, 490, 280)
    room.dog_area(510, 790)
    room.dog_crossing((470, 280), (540, 0), Way.SKIP)
    room.mark("passage_edge", (500, 280))
    room.checkpoint(2, (650, 0), menu=True, solved=solved(1), reset=["S5SecondRoom*group0"])
    room.paint(Depth.NEAR, statues.head, (650, 0), height=300, lit=True)
    room.paint(Depth.BACK, ornaments.urn, (250, 30), height=70)


def doors(room: Room) -> None:
    """Two doors that the lever or a plate opens, and that shut again behind the boy."""
    room.carve(room.space)
    wear.vault(room, 0, 1200, 420, clear=[(520, 700)])  # the doors rise into the vault
    wear.wall(room, 0, 1, 420)  # over the way in from the second room
    trap = room.group("S5TwoDoors")
    lever(trap, 380)
    gate = props.door(40, 220)
    motion = {"type": UP, "distance": 7, "speed": 3}
    trap.stand("leftdoor", (560, 0), gate, **motion)
    trap.stand("rightdoor", (660, 0), gate, **motion)
    trap.plate("pedal1", (240, 0), rises=True)
    trap.plate("pedal2", (880, 0), rises=True)
    trap.add("closedoor", Rect.standing((1000, 0), 40, 200))
    page(room, 32, (1120, 0))
    room.chart(8)
    room.dog_area(10, 1190)
    room.mark("lever_doors", (350, 0))
    room.paint(Depth.NEAR, buildings.gate, (610, 0), width=420, height=340)


def box_door(room: Room) -> None:
    """The door stays up while the dog sits on its plate; the box it lets through is the step up
    the wall beyond."""
    wall = 160
    room.carve(room.space)
    pier(room, 1100, 0, 400, wall, bays=2)
    trap = room.group("S5BoxDoor")
    trap.stand("leftdoor", (850, 0), props.door(44, 230), type=UP, distance=7.5, speed=2)
    trap.plate("pedal", (520, 0), rises=True)
    trap.stand("box1", (660, 0), props.crate(72), type=0, effect=PUSH_SOUND, volume=1)
    trap.add("boxTrigger", Rect.standing((1060, 0), 60, 60))
    trap.add("box1Break", Rect.standing((1064, 0), 72, 72))
    trap.add("dogTrigger", Rect.standing((1300, wall), 60, 120))
    room.dog_call(1, Rect.standing((520, 0), 40, 140))
    # Far enough in that the boy stands between the key pad's arrows, not under the left one.
    room.checkpoint(4, (250, 0), menu=True, solved=solved(3), reset=["S5BoxDoor"])
    hint(room, 507, (440, 0))
    hint(room, 508, (760, 0))
    page(room, 33, (1440, wall))
    room.treasure(44, (1380, wall + 44))
    room.chart(11, 12)
    room.frame((0, -20, 1500, 460))
    room.dog_area(10, 1090)
    room.dog_area(1110, 1490, wall)
    room.dog_crossing((1050, 0), (1140, wall), Way.SKIP)
    wear.vault(room, 0, 1500, 420, clear=[(800, 900)])  # the door rises into the vault
    room.clad((0, 340, 1500, 120), themes.WORN_MASONRY)
    room.mark("pedal", (520, 0))
    room.mark("door", (850, 0))
    room.mark("wall", (1100, 0))
    room.paint(Depth.NEAR, statues.guardian, (300, 0), height=320, lit=True)


def blades(room: Room) -> None:
    """Three saws rise and fall across the way. Pass each while it is up."""
    room.carve(room.space)
    wear.vault(room, 0, 1500, 480)
    trap = room.group("S5GlobleTable")
    for n, (x, radius, wait) in enumerate(((450, 38, 1.6), (800, 40, 1.4), (1150, 42, 1.8))):
        name = f"blade_{'abc'[n]}"
        saw = things.blade(radius).named(name)
        trap.add(
            f"table{n + 1}",
            (x, radius + 2),
            prop=saw,
            type=UP,
            table_skew=5.5,
            table_speed=2.5,
            table_rtime=0.5,
            table_odelay=1.8,
            table_ddelay=wait,
        )
        room.mark(f"before_{'abc'[n]}", (x - 130, 0))
    # The boy starts between the key pad's arrows, and the hint lies just past him.
    room.checkpoint(6, (220, 0), menu=True, solved=solved(4, True))
    hint(room, 510, (300, 0))
    page(room, 34, (1420, 0))
    room.treasure(45, (980, 40))
    room.chart(16, 17, 18)
    room.frame((0, -20, 1500, 520))
    # The saws hiss as they spin, faintly from the door and loudest among them.
    room.ambience("sound/blades_spin", (0, 0, 1500, 360), 0.9)
    room.dog_area(10, 1490)
    for x in (300, 980):
        room.paint(Depth.NEAR, buildings.column, (x, 0), height=480, width=50)


def gallery(room: Room) -> None:
    """A cave on the way to the last room: down into a hollow where a page lies, up again, and
    past a block with a hollow in it."""
    dip = -200
    room.carve(room.space)
    wear.vault(room, 0, 2000, 420)
    room.cave((0, 0), (220, 0), (470, dip + 40), (620, dip), (760, dip), (960, 0), height=300)
    hollow = (1150, 0, 250, 106)
    room.solid((1000, 0, 150, 120))
    room.solid((1150, 106, 250, 14))
    room.secret(hollow, entrance=(1380, 0))
    room.chart(25, area=hollow, secret=True)
    room.treasure(46, (1230, 44))
    page(room, 35, (690, dip))
    room.chart(19, 20)
    room.dog_area(10, 990, dip, 0)
    room.dog_area(1410, 1990)
    room.dog_crossing((970, 0), (1440, 0), Way.SKIP)
    room.mark("dip", (690, dip))
    room.mark("block", (1000, 0))
    room.mark("past_block", (1450, 0))
    for x in (300, 1800):
        room.paint(Depth.NEAR, statues.head, (x, 0), height=280, lit=True)


def way_out(room: Room) -> None:
    room.carve(room.space)
    wear.vault(room, 0, 1200, 420)
    page(room, 36, (300, 0))
    room.finish((900, 0, 100, 200))
    room.chart(23)
    room.dog_area(10, 1190)
    room.mark("finish", (950, 0))
    room.paint(Depth.NEAR, buildings.gate, (950, 0), width=480, height=380)
