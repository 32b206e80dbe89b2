"""The upper vaults: the box that falls, the dust, the door that shakes the mountain, the hot air,
the corridor of beams and the battery's cell."""

from baker.art import props
from baker.geometry import Point, Rect
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter7 import things
from chapters.chapter7.things import ALWAYS, DOWN, PUSH_SOUND, UP
from chapters.waymarks import hint, page

LEDGE = 190  # too high to climb without the box that falls
SLOT_DEPTH = 100  # the corridor's slot takes two boxes side by side
CELL_DEPTH = 110  # the battery's cell under the floor
VENT_CLEARANCE = 115  # hot air ends this far above the floor: a boy walks under it, not jumps
HIGH_BEAM, LOW_BEAM = 170, 40  # over a jumping boy, and at his knees
SOLVED_EARLY = ["S7ShakingDoor"]  # what later checkpoints break, whatever else they do
HOLLOW = (-260, 0, 260, 170)  # a chamber behind a room's left wall
HOLLOW_ENTRANCE = (-30, 0)


def build(rooms: dict[str, Room], points: Group) -> None:
    spots = rooms["threshold"].group("S7ShakingPlayer")
    threshold(rooms["threshold"])
    dust_hall(rooms["dust_hall"], spots.within(rooms["dust_hall"]))
    door_hall(rooms["door_hall"])
    boiler(rooms["boiler"], spots.within(rooms["boiler"]))
    popup = rooms["popup"].group("S7BatteryPopup")
    corridor(rooms["corridor"], popup.within(rooms["corridor"]))
    cell(rooms["popup"], popup, points.within(rooms["popup"]))


def threshold(room: Room) -> None:
    """The box hangs over the way, and falls a moment after the boy sets off."""
    room.carve((0, 0, 1500, 560))
    room.solid((1200, 0, 300, LEDGE))
    room.checkpoint(1, (150, 0), menu=True, reset=["S7DroppingBox"])
    trap = room.group("S7DroppingBox")
    trap.stand("box1", (820, 330), things.crate(), drop=1, effect=PUSH_SOUND, volume=1)
    hint(room, 701, (250, 0))  # in his first steps, before the box falls
    hint(room, 702, (1170, 0), ALWAYS)  # at the foot of the ledge
    page(room, 44, (330, 0))
    room.brazier((60, 0))
    room.brazier((1420, LEDGE))
    room.chart(1, 2)
    hollow(room, 57, (-150, 60), 25)


def hollow(room: Room, treasure: int, foot: Point, cell: int) -> None:
    """A chamber behind the room's left wall, hidden until the boy walks in, with a treasure and
    a cell of the small map of its own."""
    room.carve(HOLLOW)
    room.secret(HOLLOW, entrance=HOLLOW_ENTRANCE)
    room.treasure(treasure, foot)
    room.chart(cell, area=HOLLOW, secret=True)


def dust_hall(room: Room, spots: Group) -> None:
    """Dust comes down as the boy walks in: the machine is waking."""
    room.carve((0, 0, 1300, 520))
    room.ledge(880, 1100, 140)
    room.treasure(55, (990, 200))
    page(room, 45, (300, 0))
    spots.add("shake0", (560, 480), s_time=1.5)
    for x in (420, 620, 820):
        spots.add("shake0D", (x, 500), d_prob=100, d_scale=1.4)
    spots.add("shake0T", (500, 0, 80, 220), t_times=1)
    room.brazier((1220, 0))
    room.chart(3, 4)


def door_hall(room: Room) -> None:
    """A plate on the door's own face opens it; the dark behind it thins as the boy comes."""
    room.carve((0, 0, 1500, 560))
    room.checkpoint(2, (150, 0), menu=True, reset=["S7ShakingDoor"])
    trap = room.group("S7ShakingDoor")
    trap.stand("door", (720, 0), props.door(60, 320), type=UP, distance=11, speed=2.5)
    trap.add("trigger", (680, 30, 10, 90), type=2)
    trap.add("pillar", (720, 250, 4, 4), type=1)
    for x, y in ((950, 200), (1200, 280)):
        trap.add(
            "mask", (x, y), type=things.MASK, scaleX=7, scaleY=5, opacity=235, maxO=255, minO=0
        )
    hint(room, 703, (520, 0), ALWAYS)
    room.treasure(54, (1300, 70))
    room.brazier((300, 0))
    room.chart(5, 6)


def boiler(room: Room, spots: Group) -> None:
    """The machine breathes through vents in the roof: walk under them, never jump."""
    height = 520
    room.carve((0, 0, 1500, height))
    room.checkpoint(3, (120, 0), solved=SOLVED_EARLY)
    trap = room.group("S7HotAirSpray")
    reach = height - 5 - VENT_CLEARANCE
    for n, x in enumerate((420, 680, 940, 1200), 1):
        things.vent(trap, f"air{n}", (x, height - 5), 270, reach)
    things.vent(trap, "air5", (1380, height - 5), 270, reach, on=False)
    hint(room, 704, (260, 0))
    spots.add("shake1", (800, 480), s_time=0.8)
    spots.add("shake1D", (800, 500), d_prob=80)
    spots.add("shake1T", (1300, 0, 60, 220), t_times=1, t_prob=60)
    room.treasure(56, (1450, 60))
    room.chart(7, 8)


def corridor(room: Room, popup: Group) -> None:
    """Beams sweep the corridor from its far end; only a box pushed ahead shields the boy. The boxes
    drop into a slot at the end, onto the plate that lifts the battery out of its cell."""
    slot = (2000, 2210)  # two boxes; with one in it, what is left can be jumped
    room.carve((0, 0, 2600, 520))
    room.carve((slot[0], -SLOT_DEPTH, slot[1] - slot[0], SLOT_DEPTH))
    room.checkpoint(
        4,
        (120, 0),
        menu=True,
        reset=["S7TwoPushableBoxs", "S7BatteryPopup*group0"],
        solved=SOLVED_EARLY,
        menu_solved=SOLVED_EARLY,
    )
    trap = room.group("S7TwoPushableBoxs")
    # The first is pushed into the slot from this side, and falls to its near end; the second
    # waits beyond, to be pushed back into the rest of it.
    for name, x in (("box1", 620), ("box2", 2400)):
        trap.stand(
            name, (x, 0), things.crate(), effect=PUSH_SOUND, volume=1, dropEffect0="sound/Sdcld01"
        )
    trap.add("trigger", (slot[0] + 5, -SLOT_DEPTH + 5, slot[1] - slot[0] - 10, SLOT_DEPTH - 20))
    trap.add("trigger1", (slot[0] - 40, 0, 30, 40))
    # The sweeping beams, each from a post and reaching back to where the boy comes in.
    for name, x, y, on in (
        ("laser1u", 1150, HIGH_BEAM, True),
        ("laser1d", 1150, LOW_BEAM, False),
        ("laser2u", 1750, HIGH_BEAM, False),
        ("laser2d", 1750, LOW_BEAM, True),
        ("laser3u", 2580, HIGH_BEAM, True),
        ("laser3d", 2580, LOW_BEAM, False),
    ):
        things.beam(trap, name, (x, y), 180, x - 420, on)
    for n, x in enumerate((900, 1150, 1500, 1750), 1):
        trap.add(f"glight{n}", (x - 16, 430, 32, 40))
    popup.stand(
        "trigger",
        ((slot[0] + slot[1]) / 2, -SLOT_DEPTH),
        props.block(slot[1] - slot[0] - 4, 16),
        type=DOWN,
        distance=0.3,
        speed=1,
    )
    # Once a box has brought him through the beams to the slot, a death leaves the corridor as it
    # is and brings him back beside the slot. Back at the corridor's door he is back at its first
    # checkpoint, which starts it again.
    room.checkpoint(13, (slot[0] - 33, 0), near=True, solved=SOLVED_EARLY)
    # A hint that comes while another, or a page just taken, is on the screen is lost: the first here
    # is the one that keeps him alive, and the lamps are read where the beams begin.
    hint(room, 706, (220, 0), ALWAYS)
    page(room, 46, (300, 0))
    hint(room, 705, (1300, 0))
    hint(room, 707, (1850, 0))
    room.treasure(58, (2540, 60))
    room.chart(9, 10, 11)


def cell(room: Room, popup: Group, points: Group) -> None:
    """The battery waits in a cell under the floor, on a lift that the corridor's plate starts."""
    left = 400
    room.carve((0, 0, 900, 520))
    room.carve((left, -CELL_DEPTH, things.BATTERY[0] + 10, CELL_DEPTH))
    lift_top = -CELL_DEPTH + 16
    popup.stand(
        "groove",
        (left + 50, -CELL_DEPTH),
        props.block(96, 16),
        type=UP,
        distance=(CELL_DEPTH - 14) / things.METRE,
        speed=1,
    )
    popup.stand(
        "battery",
        (left + 50, lift_top),
        things.battery(),
        type=0,
        effect=PUSH_SOUND,
        volume=1,
        UState=3,
        DState=3,
        LState=3,
        RState=3,
    )
    things.lamp(popup, "light0", (left - 40, 220), 1)
    things.lamp(popup, "light1", (left + 140, 220), 0)
    room.checkpoint(5, (780, 0), reset=["S7BatteryPopup*battery"], solved=SOLVED_EARLY)
    points.add("0", Rect.standing((640, 0), *things.BATTERY), type=5)
    hint(room, 708, (120, 0))
    page(room, 47, (250, 0))
    room.chart(12)
