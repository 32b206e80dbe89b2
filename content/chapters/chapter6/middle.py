"""The middle floor, heading left: three boxes on their shelves and a slab that falls the other
way, a gallery of loose stones, and the hall of the great blower."""

from baker.art import buildings, ornaments, statues
from baker.art.theme import Depth
from baker.geometry import Rect
from baker.level.landscape import Death
from baker.level.room import Room
from chapters import wear
from chapters.chapter6 import air, fittings, things
from chapters.chapter6.fittings import cells
from chapters.waymarks import hint, page

SHELF_LEFT, SHELF_RIGHT = 860, 1380  # the shelves' span; the boxes' stops stand inside it
SHELF_STOPS = (920, 1280)
MID_SHELF, TOP_SHELF, SHELF_THICKNESS = 220, 440, 30
SHELF_BOX = 72
GAP = (80, 440)  # the second slab stands on its right edge
CORRIDOR = (560, 860)  # where the blower's wind kills
BLOWER_X = 880
SECOND_LADDER = 1358
SWITCH_STOP = 510  # the stop against which the switch is pushed
GALLERY_HEIGHT = 460
PAIRED_BOXES_SOLVED = 9  # the flag that the shelves set once the boxes are home


def shelves(room: Room) -> None:
    """Three boxes on three shelves. The top and bottom ones move as mirror images of each other
    until the middle one is home; with all three home, the switch fells the slab."""
    room.carve(room.space)
    room.carve((GAP[0], -300, GAP[1] - GAP[0], 300))
    room.deadly((GAP[0], -300, GAP[1] - GAP[0], 60), Death.LOST_FOOTING)
    room.checkpoint(
        4,
        (1530, 0),
        menu=True,
        reset=["S6RotationBodyAndPushSwitchAndThreePushBox"],
        solved=["S6RotationBodyAndPushSwitch"],
        menu_solved=["S6RotationBodyAndPushSwitch"],
    )
    hint(room, 603, (1480, 0))
    hint(room, 604, (1400, MID_SHELF), PAIRED_BOXES_SOLVED)  # until the boxes are home
    room.chart(*cells(1, 7, 4))
    for shelf, right in ((MID_SHELF, SHELF_RIGHT + 40), (TOP_SHELF, SECOND_LADDER - 26)):
        room.solid((SHELF_LEFT, shelf - SHELF_THICKNESS, right - SHELF_LEFT, SHELF_THICKNESS))
    room.ladder((SHELF_RIGHT + 60, 0), MID_SHELF + 20)
    room.ladder((SECOND_LADDER, MID_SHELF), TOP_SHELF + 20, kind=2)
    room.treasure(49, (SHELF_LEFT + 220, TOP_SHELF + 44))
    for name, y in (("shelf_mid", MID_SHELF), ("shelf_top", TOP_SHELF), ("shelf_bottom", 0)):
        room.mark(name, (SHELF_STOPS[0] + SHELF_BOX / 2 + 2, y))

    trap = room.group("S6RotationBodyAndPushSwitchAndThreePushBox")
    left, right = SHELF_STOPS
    for row, y in (("top", TOP_SHELF), ("mid", MID_SHELF), ("buttom", 0)):
        start = left + SHELF_BOX / 2 + 2 if row == "buttom" else right - SHELF_BOX / 2 - 2
        box = things.crate(SHELF_BOX).named(f"6shelfbox_{row}")
        trap.stand(
            f"_pushBox_{row}", (start, y + 1), box, effect_name=fittings.PUSH_SOUND, effect_volum=1
        )
        trap.add(
            f"_pushBox_{row}_left",
            Rect.standing((left - 8, y), 16, 110),
            sprite_filename=things.shelf_stop(110),
        )
        trap.add(
            f"_pushBox_{row}_right",
            Rect.standing((right + 8, y), 16, 110),
            sprite_filename=things.shelf_stop(110),
        )
    for name, y in (("green_top", TOP_SHELF), ("green_mid", MID_SHELF), ("green_bottom", 0)):
        fittings.lamp(room, trap, name, (left - 30, y + 130), red=name != "green_bottom")
    fittings.push_switch(room, trap, "shelves_switch", 700, SWITCH_STOP, 766)
    fittings.turning_stone(trap, "_rotationOne", (GAP[1], 0), falls_right=False, angles=(90, 45))
    fittings.lamp(room, trap, "green_left", (600, 250), red=True)
    room.mark("slab_edge", (GAP[1], 0))
    room.camera()
    room.paint(Depth.BACK, ornaments.chain, (700, 720), length=200)


def gallery(room: Room) -> None:
    """A long hall where stones hang loose in the walls, and the mist lies thick."""
    room.carve(room.space)
    page(room, 40, (560, 0))
    room.chart(*cells(1, 4, 3))
    room.paint(Depth.NEAR, statues.stele, (300, 0), height=180)
    room.paint(Depth.BACK, buildings.column, (150, 0), height=420, width=50)
    room.paint(Depth.BACK, buildings.column, (820, 0), height=420, width=50)


def wind_hall(room: Room) -> None:
    """The great blower fills the corridor with wind. It rests for four seconds at a time while
    something weighs on its plate."""
    room.carve(room.space)
    wear.vault(room, 0, 1400, 560)
    # The boy starts just inside the gallery, where the camera follows him: at the hall's right
    # wall, held still, he would stand under the key pad's buttons.
    room.checkpoint(
        5,
        (1400 + 80, 0),
        menu=True,
        reset=["S6Blow_Left"],
        solved=["S6RotationBodyAndPushSwitch", "S6RotationBodyAndPushSwitchAndThreePushBox"],
        menu_solved=["S6RotationBodyAndPushSwitch", "S6RotationBodyAndPushSwitchAndThreePushBox"],
    )
    hint(room, 605, (1180, 0))
    page(room, 38, (200, 0))
    room.treasure(52, (470, 46))
    room.chart(*cells(1, 1, 3))
    left, right = CORRIDOR

    trap = room.group("S6Blow_Left")
    trap.plate("step", (1010, 0), width=96)
    room.mark("step", (1010, 0))
    room.mark("wind_wait", (935, 0))
    fittings.pushable(trap, "box", (1130, 0), 72)
    reach = BLOWER_X - left + 40
    for name, y in (("blow_left", 40), ("blow_mid", 110), ("blow_right", 180)):
        trap.add(
            name,
            Rect.around((BLOWER_X, y), 2, 2),
            particleFimeName=air.BLOW,
            life=reach / air.BLOW_SPEED,
        )
    for name, (x0, x1) in (
        ("trigger_left", (left, left + 140)),
        ("trigger_mid", (left + 140, left + 280)),
        ("trigger_right", (left + 280, right)),
    ):
        trap.add(name, (x0, 0, x1 - x0, 220))
    for name, y in (
        ("blow_bottom_left", 20),
        ("blow_bottom_right", 70),
        ("blow_bottom_left_bottom", 120),
    ):
        fittings.jet(trap, name, (BLOWER_X, y), 180, reach)
    room.mark("corridor_left", (left, 0))
    room.mark("corridor_right", (right, 0))
    for y in (40, 110, 180):
        room.paint(
            Depth.BACK, statues.dragon_head, (BLOWER_X + 70, y), flip=True, length=80, lit=True
        )
    room.frame((0, -100, 1400, 700))
