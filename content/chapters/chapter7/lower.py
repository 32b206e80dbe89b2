"""The lower vaults: the shaft that the battery drops down, the laser room with its chargers and
its gate, the code vault, and the two grooves that lead out."""

from baker.art import props
from baker.geometry import Rect
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter7 import things
from chapters.chapter7.things import ALWAYS, DOWN, PUSH_SOUND, UP
from chapters.chapter7.upper import SOLVED_EARLY, hollow
from chapters.waymarks import hint, page

SHELF = 250  # the laser room's switch stands on it, behind the gate
# The grooves' plates lie in the floor, 2 above it: the boy walks over them, the battery onto them.
GALLERY = 300  # the code vault's batteries and panels stand on galleries this high
PANELS = tuple(1800 + n * 200 for n in range(4))  # where the code panels begin, left to right
GLYPH_SPACE = 44  # between the middles of a panel's glyphs, which are 40 across
# A menu checkpoint gets the breaking list of the checkpoint that is as many places into the list
# of all of them, and then its own: these make up the difference.


def build(rooms: dict[str, Room], points: Group) -> None:
    shaft(rooms["shaft"])
    laser_room(rooms["laser_room"], points.within(rooms["laser_room"]))
    code_vault(rooms["code_vault"], points.within(rooms["code_vault"]))
    grooves(rooms["grooves"], points.within(rooms["grooves"]))


def shaft(room: Room) -> None:
    """A ledge at the top for the boy and a ladder down; the battery falls the whole way."""
    top = 1390
    room.carve((0, 0, 700, top + 520))
    room.solid((0, top - 44, 150, 44))
    room.ladder((172, 0), top + 20)
    # Spurs of rock break the walls' long straight edges, well clear of the ladder and of the
    # battery's fall.
    for y, reach in ((300, 46), (600, 64), (860, 40), (1080, 58)):
        room.solid(
            [(0, y), (reach * 0.7, y + 40), (reach, y + 120), (reach * 0.5, y + 190), (0, y + 230)]
        )
    for y, reach in ((820, 50), (1120, 66), (1480, 44), (1700, 56)):
        wall = [
            (700, y),
            (700 - reach * 0.6, y + 50),
            (700 - reach, y + 140),
            (700 - reach * 0.4, y + 200),
        ]
        room.solid([*wall, (700, y + 240)])
    room.chart(13, area=(0, 700, 700, top - 180))
    room.chart(37, area=(0, 0, 700, 700))
    hollow(room, 61, (-150, 60), 36)


def laser_room(room: Room, points: Group) -> None:
    """The battery charges standing a whole turn of the beams in a charger; full, on the plate
    before the gate, it opens the gate; behind it, on a shelf, the switch that the doors obey."""
    height = 700
    room.carve((0, 0, 2500, height))
    room.checkpoint(
        6,
        (120, 0),
        menu=True,
        reset=["S7BatteryLaser", "S7BatteryPopup*battery"],
        solved=SOLVED_EARLY,
        menu_solved=SOLVED_EARLY,
    )
    points.add("0", Rect.standing((420, 0), *things.BATTERY), type=6)
    # Once the battery is in the first charger, and again once it is through the beams, a death
    # leaves the room as it is: the boy comes back beside the battery, which keeps its place and its
    # charge. Neither lists the battery, so neither needs a place for it. Back at the room's door,
    # he is back at its first checkpoint, which starts the room again.
    for number, x in ((11, 729), (12, 1950)):
        room.checkpoint(number, (x, 0), near=True, solved=SOLVED_EARLY)
    trap = room.group("S7BatteryLaser")
    for prefix, x in (("bcheker1", 800), ("bcheker2", 1300)):
        trap.add(f"l{prefix}", (x - 40, 0, 20, 40))
        trap.add(f"r{prefix}", (x + 20, 0, 20, 40))
    for name, x in (("laser1u", 1000), ("laser1d", 1150), ("laser2u", 1500), ("laser2d", 1700)):
        things.beam(trap, name, (x, height - 5), 270, height - 5, False)
    for n, x in enumerate((1000, 1150, 1300, 1500, 1700, 1850), 1):
        trap.add(f"glight{n}", (x - 16, height - 90, 32, 40))
    trap.stand("btrig", (2020, -14), props.block(128, 16))
    trap.stand("groove", (2270, 0), props.door(60, 340), type=UP, distance=16, speed=4)
    things.lamp(trap, "light1", (2120, 420), 1)
    things.lamp(trap, "light2", (2290, 420), 1)

    # The shelf, with the switch's battery kept from its left block by the gate.
    room.solid((2150, SHELF - 30, 350, 30))
    room.solid((2480, SHELF, 20, height - SHELF))  # so that the doors are the only way on
    room.ladder((2128, 0), SHELF + 20)
    trap.stand("oBatty", (2345, SHELF), things.battery(), effect=PUSH_SOUND, volume=1)
    trap.add("oBLBlock", (2200, SHELF, 20, 100))  # leaves the ladder's top free
    # The right block keeps the switch's battery off the doors' columns: a door rises through
    # the shelf, and one that met the battery would shove it back onto its left block.
    trap.add("oBRBlock", (2390, SHELF, 20, 100))

    door = props.door(40, SHELF - 40)
    for number, x in ((1, 2432), (2, 2476)):
        trap.stand(f"door{number}", (x, 0), door, type=UP, distance=6, speed=3)
        trap.add(f"d{number}trig", (x - 30, 30, 10, 90), type=1)
        trap.add(f"pillar{number}", (x, 150, 4, 4), type=0)
    hint(room, 709, (260, 0))
    hint(room, 710, (1000, 0))  # met as he pushes on from the first charger
    hint(room, 711, (2200, SHELF), ALWAYS)
    hint(room, 712, (2320, 0), ALWAYS)
    page(room, 48, (600, 0))
    room.treasure(59, (2440, SHELF + 60))
    room.chart(38, 39, 40, 41)


def code_vault(room: Room, points: Group) -> None:
    """Its battery half charged in the first charger and pushed left shows a digit on each panel;
    the panels whose digit leads the writing are to be thrown right; then a full charge, and right.
    """
    height = 760
    room.carve((0, 0, 2600, height))
    room.checkpoint(
        7,
        (120, 0),
        menu=True,
        reset=["S7ForthBattery", "S7BatteryPopup*battery"],
        solved=[*SOLVED_EARLY, "S7BatteryLaser"],
        menu_solved=[*SOLVED_EARLY, "S7BatteryLaser"],
    )
    points.add("2", Rect.standing((420, 0), *things.BATTERY), type=7)
    trap = room.group("S7ForthBattery")

    # The first gallery: the code's battery between its blocks, its two chargers and the beam.
    room.solid((160, GALLERY - 30, 1540, 30))
    room.ladder((140, 0), GALLERY + 20)
    trap.stand("oB0", (450, GALLERY), things.battery(), effect=PUSH_SOUND, volume=1)
    trap.add("oB0LBlock", (240, GALLERY, 20, 100))
    trap.add("oB0RBlock", (1660, GALLERY, 20, 100))
    things.lamp(trap, "oB0LLight", (250, GALLERY + 200), 1)
    things.lamp(trap, "oB0RLight", (1670, GALLERY + 200), 1)
    for prefix, x in (("bcheker1", 620), ("bcheker2", 1350)):
        trap.add(f"l{prefix}", (x - 40, GALLERY, 20, 40))
        trap.add(f"r{prefix}", (x + 20, GALLERY, 20, 40))
    for name, x, on in (
        ("laser1u", 1000, False),
        ("laser1d", 1100, False),
        ("laser2u", 1200, False),
        ("laser2d", 1450, False),
    ):
        things.beam(trap, name, (x, height - 5), 270, height - 5 - GALLERY, on)
    for n, x in enumerate((1000, 1100, 1200, 1350, 1450, 1550), 1):
        trap.add(f"glight{n}", (x - 16, height - 90, 32, 40))
    room.ambience("sound/7Sqxfh01", (150, GALLERY, 300, 300), 0.8, cr=300, dise=1)

    # The second gallery: the four panels, each a battery of its own between two blocks, its
    # lamp above it, then its eight glyphs, two columns of four that do not overlap, and on top
    # its digit.
    room.solid((1760, GALLERY - 30, 820, 30))
    room.ladder((1738, 0), GALLERY + 20)
    room.ladder((2602, 0), GALLERY + 20)  # and down again at the far end
    # A thrown battery leaves room enough beside it for the boy to drop in and reach the next.
    for n, x in enumerate(PANELS, 1):
        trap.stand(f"oB{n}", (x + 46, GALLERY), things.battery(), effect=PUSH_SOUND, volume=1)
        trap.add(f"oB{n}LBlock", (x - 20, GALLERY, 20, 100))
        trap.add(f"oB{n}RBlock", (x + 130, GALLERY, 20, 100))
        things.lamp(trap, f"oB{n}Light", (x + 65, GALLERY + 130), 1)
        digit, words = (x + 65, GALLERY + 360), (x + 63, GALLERY + 235)
        trap.add(f"number{n}", Rect.around(digit, 4, 4))
        trap.add(f"oB{n}Word", Rect.around(words, 4, 4), xspace=GLYPH_SPACE, yspace=GLYPH_SPACE)
        # Where a player reads the code: the digit, and the glyph at the writing's bottom left.
        room.mark(f"panel{n}_digit", digit)
        room.mark(f"panel{n}_lead", (words[0] - GLYPH_SPACE / 2, words[1] - 1.5 * GLYPH_SPACE))
    # Once the panels are thrown, a death brings the boy back beside the code's battery with the
    # vault as he left it. He reaches this checkpoint at the panels' far end, on his way back.
    room.checkpoint(
        8,
        (175, GALLERY),
        reset=["S7BatteryPopup*battery"],
        solved=[*SOLVED_EARLY, "S7BatteryLaser"],
        area=Rect(PANELS[-1] + 150, GALLERY - 160, 110, 260),
    )
    points.add("2", Rect.standing((420, 0), *things.BATTERY), type=8)
    hint(room, 713, (400, GALLERY))
    # On the floor before the panels, so that it has gone when they are set and the next one shows.
    hint(room, 714, (1300, 0))
    room.hint(715)
    page(room, 49, (260, 0))
    room.treasure(60, (2400, 60))
    room.treasure(71, (2165, GALLERY + 60))  # between the second and the third panel
    room.chart(42, 43, 44, 45)


def grooves(room: Room, points: Group) -> None:
    """The chapter's battery opens the first pair of doors, once the code has opened its groove;
    the second groove has a battery of its own. Then the way out."""
    room.carve((0, 0, 1900, 620))
    room.checkpoint(
        9,
        (120, 0),
        menu=True,
        reset=["S7BatteryGroove1", "S7BatteryPopup*battery"],
        solved=[*SOLVED_EARLY, "S7BatteryLaser", "S7ForthBattery", "S7BatteryGroove1"],
        menu_solved=["S7BatteryLaser", "S7ForthBattery", "S7BatteryGroove1"],
        saved_after=["S7ForthBattery"],
    )
    points.add("2", Rect.standing((300, 0), *things.BATTERY), type=9)
    first = room.group("S7BatteryGroove1")
    first.stand("btrig", (520, -14), props.block(128, 16))
    first.stand("groove1", (520, 2), props.block(140, 40), type=DOWN, distance=2, speed=1)
    first.stand("groove2", (610, 0), props.block(20, 60))
    things.lamp(first, "light1", (520, 300), 1)
    things.lamp(first, "light2", (600, 300), 2)
    first.stand("door1", (800, 0), props.door(50, 300), type=UP, distance=10, speed=3)
    first.add("d1trig", (765, 30, 10, 90), type=1)
    first.add("pillar1", (800, 230, 4, 4), type=0)
    first.stand("door2", (1000, 0), props.door(50, 300), type=UP, skewOne=3, skewTwo=10, speed=3)
    first.add("pillar2", (1000, 230, 4, 4), type=0)
    first.add("d2trig", (965, 30, 10, 90), type=1)
    hint(room, 716, (380, 0))
    page(room, 50, (200, 0))

    room.checkpoint(
        10,
        (1100, 0),
        menu=True,
        solved=[*SOLVED_EARLY, "S7BatteryLaser", "S7ForthBattery", "S7BatteryGroove1"],
        menu_solved=["S7ForthBattery", "S7BatteryGroove1"],
    )
    points.add("2", Rect.standing((300, 0), *things.BATTERY), type=10)
    second = room.group("S7BatteryGroove2")
    second.stand("battery", (1230, 0), things.battery(), type=0, effect=PUSH_SOUND, volume=1)
    second.stand("btrig", (1420, -14), props.block(128, 16))
    things.lamp(second, "light", (1420, 300), 1)
    second.stand("door1", (1600, 0), props.door(50, 300), type=UP, distance=10, speed=3)
    second.add("d1trig", (1565, 30, 10, 90), type=1)
    second.add("pillar1", (1600, 230, 4, 4), type=0)
    second.stand("door2", (1720, 0), props.door(50, 300), type=UP, distance=10, speed=3)
    second.add("d2trig", (1685, 30, 10, 90), type=1)
    second.add("pillar2", (1720, 230, 4, 4), type=0)
    room.treasure(8, (1800, 70))
    room.finish((1860, 0, 40, 220))
    room.chart(46, 47, 48)
