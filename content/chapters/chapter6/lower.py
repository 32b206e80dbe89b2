"""The lower floor, heading right: the shaft down, the room of six jets, and the hall of beams
where the roof comes down."""

from baker.art import buildings, ornaments, statues
from baker.art.theme import Depth
from baker.geometry import Point, Rect
from baker.level.room import Room
from chapters import wear
from chapters.chapter6 import air, fittings, things
from chapters.chapter6.fittings import cells
from chapters.waymarks import hint, page

STAIR_LEDGE = 900  # the middle floor above the lower one
JETS_ROOM = (2200, 820)  # as high as the hall of beams beyond
BEAM_HALL = (2700, 820)
STAGE_HEIGHT = 100  # the two raised floors of the beam hall
GALLERY_HEIGHT = 330
LOW_ROOF = 380  # over the floor that gives way
ROOF_THICKNESS = 130
PIT_DEPTH = 190  # under the floor that gives way: a fall that he survives, to the end


def stair(room: Room) -> None:
    """A shaft from the middle floor down to the lower one."""
    room.carve(room.space)
    room.solid((300, STAIR_LEDGE - 40, 100, 40))
    room.ladder((272, 0), STAIR_LEDGE + 20)
    room.chart(*cells(1, 0), area=(0, STAIR_LEDGE, 400, 560))
    room.chart(*cells(2, 0), area=(0, 0, 400, STAIR_LEDGE))
    room.mark("stair_top", (300, STAIR_LEDGE))
    for bottom, height in ((160, 400), (STAIR_LEDGE + 60, 380)):
        fittings.window(room, -200, bottom, 100, height)
    room.paint(Depth.NEAR, ornaments.chain, (120, STAIR_LEDGE + 540), length=900)


def jets_room(room: Room) -> None:
    """Two jets sweep the floor from a wall; the right box, pushed before the boy, shields him and
    stops them from their plates. Beyond, three curtains of wind rest together only while the left
    box holds all three of their plates, and a last one keeps its own time."""
    height = JETS_ROOM[1]
    room.carve(room.space)
    wear.vault(room, 0, 2200, height, clear=[(1500, 1700), (1920, 2000)])  # the curtains' jets
    room.checkpoint(
        6,
        (140, 0),
        menu=True,
        reset=["S6Blow_Right"],
        solved=_BOTH_STONES,
        menu_solved=_BOTH_STONES,
    )
    hint(room, 606, (260, 0))
    page(room, 41, (2120, 0))
    room.chart(*cells(2, 1, 5))

    trap = room.group("S6Blow_Right")
    fittings.lamp(room, trap, "green_left", (1200, 320), red=True)
    fittings.lamp(room, trap, "green_mid", (1240, 320), red=True)
    fittings.lamp(room, trap, "green_right", (760, 320), red=True)
    # The wall from which the two low jets blow, and their plates before it.
    wall = 820
    room.solid((wall, 0, 60, 102))
    for name, y in (("blow_4", 30), ("blow_5", 80)):
        fittings.jet(trap, name, (wall - 4, y), 180, 380)
    fittings.pushable(trap, "box_right", (380, 0), 100, effect_volum=1)
    room.mark("jets_box_right", (380, 0))
    trap.add("trigger_4", Rect.standing((wall - 60, 0), 12, 40))
    trap.add("trigger_5", Rect.standing((wall - 30, 0), 12, 40))
    trap.add("special_pos", Rect.around((wall - 52, 51), 4, 4))
    trap.add("special_pos_left", Rect.around((380, 51), 4, 4))
    room.mark("jets_wall", (wall, 0))
    room.checkpoint(7, (wall + 160, 0), reset=["S6Blow_Right*group1"], solved=_BOTH_STONES)
    # The left box and its three plates, then the three curtains.
    fittings.pushable(trap, "box_left", (1060, 0), 100, effect_volum=1)
    for n, x in ((1, 1270), (2, 1300), (3, 1330)):
        trap.add(f"trigger_{n}", Rect.standing((x, 0), 12, 40))
    room.mark("plates", (1300, 0))
    curtains = (1540, 1600, 1660)
    for n, x in enumerate(curtains, start=1):
        fittings.jet(trap, f"blow_{n}", (x, height - 20), 270, height - 20)
    room.mark("curtains_left", (curtains[0] - 40, 0))
    room.mark("curtains_right", (curtains[-1] + 40, 0))
    fittings.jet(trap, "blow_6", (1960, height - 20), 270, height - 20)
    room.mark("last_curtain", (1960, 0))
    room.treasure(51, (1810, 46))
    for x in (*curtains, 1960):
        room.paint(Depth.BACK, ornaments.medallion, (x, height - 40), radius=26)
    room.camera()


_BOTH_STONES = ["S6RotationBodyAndPushSwitch", "S6RotationBodyAndPushSwitchAndThreePushBox"]


def beam_hall(room: Room) -> None:
    """Beams guard the hall. A box on each side's lit slot frees that side's upper block, which
    the boy moves only while he holds its plate down. With all six in place the platform sinks;
    past it, the roof comes down and the floor gives way."""
    width, height = BEAM_HALL
    room.carve(room.space)
    # Clear of where the shelves' gap opens into the roof, the top beams, a loose stone, and the
    # platform and the low roof at the far end.
    clear = [(250, 670), (880, 980), (1030, 1170), (1330, 1430)]
    wear.vault(room, 0, 2180, height, clear=clear)
    room.checkpoint(
        8,
        (100, 0),
        menu=True,
        reset=["S6Laser"],
        solved=_BOTH_STONES,
        menu_solved=_BOTH_STONES,
    )
    hint(room, 608, (200, 0))
    page(room, 42, (140, 0))
    room.chart(*cells(2, 6, 6))
    trap = room.group("S6Laser")

    # The left side: a box for its slot, and the stage with the upper block and its plate.
    fittings.pushable(trap, "box_left", (260, 0), 80)
    trap.add("trigger_2", Rect.standing((480, 0), 16, 60))
    room.mark("slot_left", (480, 0))
    left_stage = (600, 1080)
    room.solid((left_stage[0], 0, left_stage[1] - left_stage[0], STAGE_HEIGHT))
    # The trench of the lower beams between the stages: a jump, and death below.
    trench = (1080, 1170)
    room.carve((trench[0], -140, trench[1] - trench[0], 140))
    trap.add("trigger_4", (trench[0], -140, trench[1] - trench[0], 120))
    right_stage = (1170, 1680)
    room.solid((right_stage[0], 0, right_stage[1] - right_stage[0], STAGE_HEIGHT))
    for name, x in (("laser_bottom_left", trench[0] + 25), ("laser_bottom_right", trench[1] - 25)):
        trap.add(name, Rect.around((x, -130), 2, 2), particleFimeName=air.LASER, LaunchAngle=90)
    room.mark("trench", (trench[0], STAGE_HEIGHT))

    # The upper ways along the gallery, each crossed by a top beam.
    gallery = (700, 1600)
    room.solid((gallery[0], GALLERY_HEIGHT - 30, gallery[1] - gallery[0], 30))
    room.ladder((680, STAGE_HEIGHT), GALLERY_HEIGHT + 20)
    for name, n, x in (("laser_top_left", 1, 930), ("laser_top_right", 5, 1380)):
        beam = {"particleFimeName": air.TOP_LASER, "LaunchAngle": 270}
        trap.add(name, Rect.around((x, height - 40), 2, 2), **beam)
        trap.add(f"trigger_{n}", Rect.standing((x, GALLERY_HEIGHT), 50, 140))
    room.mark("beam_left", (930, GALLERY_HEIGHT))
    room.treasure(70, (1150, GALLERY_HEIGHT + 46))
    page(room, 43, (1250, GALLERY_HEIGHT))
    room.mark("beam_ladder", (680, STAGE_HEIGHT))

    upper_start, upper_end = 770, 960
    fittings.pushable(trap, "box_top_left", (upper_start, STAGE_HEIGHT), 80)
    room.mark("upper_left", (upper_start, STAGE_HEIGHT))
    room.mark("upper_left_end", (upper_end, STAGE_HEIGHT))
    trap.plate(
        "step_left", (upper_start + (upper_end - upper_start) / 2 - 70, STAGE_HEIGHT), width=280
    )
    for n, x in ((6, upper_end - 15), (7, upper_end + 15)):
        trap.add(f"trigger_{n}", Rect.standing((x, STAGE_HEIGHT), 10, 30))

    # The right side, mirrored: the block is pushed left.
    upper_start, upper_end = 1560, 1360
    fittings.pushable(trap, "box_top_right", (upper_start, STAGE_HEIGHT), 80)
    room.mark("upper_right", (upper_start, STAGE_HEIGHT))
    room.mark("upper_right_end", (upper_end, STAGE_HEIGHT))
    trap.plate("step_right", ((upper_start + upper_end) / 2 + 70, STAGE_HEIGHT), width=280)
    for n, x in ((8, upper_end - 15), (9, upper_end + 15)):
        trap.add(f"trigger_{n}", Rect.standing((x, STAGE_HEIGHT), 10, 30))
    fittings.pushable(trap, "box_right", (2060, 0), 80)
    trap.add("trigger_3", Rect.standing((1860, 0), 16, 60))
    room.mark("slot_right", (1860, 0))
    room.mark("beam_box_right", (2060, 0))

    for name, x in (("green_left", 480), ("green_left_mid", 640), ("green_left_top", 900)):
        fittings.lamp(room, trap, name, (x, 240 if name != "green_left_top" else 520), red=True)
    for name, x in (("green_right", 1860), ("green_right_mid", 1640), ("green_right_top", 1360)):
        fittings.lamp(room, trap, name, (x, 240 if name != "green_right_top" else 520), red=True)

    # The way out: the platform hangs over it, and the floor past it gives way.
    floor = (2300, 2540)
    room.carve((floor[0], -PIT_DEPTH, floor[1] - floor[0], PIT_DEPTH))
    trap.add("fallBodyPlateform", (floor[0], -16, floor[1] - floor[0], 16))
    trap.add("trigger_10", Rect.standing((floor[0] + 160, 0), 60, 160))
    trap.add(
        "platform", Rect.around((2200, 230), *things.PLATFORM), sprite_filename=things.platform()
    )
    treasure = {"getway": 1, "specific_parameter": 0, "tag": 0, "relate_bubble": 0}
    treasure |= {"isButton": False, "sprite_filename": "", "sprite_tag": 1053}
    trap.add("treasure", Rect.around((2200, 240), 60, 60), id=53, **treasure)
    room.mark("platform", (2200, 0))
    room.mark("fall_floor", (floor[0] + 190, 0))
    # The floor's slabs, and the loose stones over it, are what falls.
    for n, x in enumerate(range(floor[0] + 20, floor[1], 40)):
        slab = Rect(x - 20, -22, 40, 22)
        trap.add("fallBody", slab, rotation=0, sprite_filename=things.slab(40, 22, n))
    # Over it the roof hangs low, in sight, and its loose stones sit in the roof's underside.
    room.solid((floor[0] - 60, LOW_ROOF, width - floor[0] + 60, ROOF_THICKNESS))
    for n, x in enumerate(range(floor[0] - 30, floor[1] + 60, 62)):
        stone = Rect.around((x, LOW_ROOF - 23), 50, 40)
        tilt = 0.08 * ((n % 3) - 1)
        trap.add("fallBody", stone, rotation=tilt, sprite_filename=things.rubble(50, n))
    room.finish((floor[0], -PIT_DEPTH + 10, floor[1] - floor[0], PIT_DEPTH - 30))
    _secret(room, (width, 0))
    room.camera()
    room.paint(Depth.NEAR, statues.guardian, (2620, 0), height=320)
    room.paint(Depth.BACK, buildings.column, (2000, 0), height=500, width=50)


def _secret(room: Room, mouth: Point) -> None:
    """A chamber behind the hall's far wall, past the floor that will give way."""
    x, y = mouth
    hollow = Rect(x, y, *fittings.SECRET_SIZE)
    room.carve(hollow)
    room.secret(hollow, entrance=(x + 20, y))
    room.chart(*cells(0, 12), area=hollow, secret=True)
    room.treasure(50, (x + 170, y + 44))
    room.light((x + 180, y + 70), 260)
    room.mark("beam_secret", (x + 170, y))
