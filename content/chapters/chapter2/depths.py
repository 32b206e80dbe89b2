"""The bottom floor, from left to right: down through the mountain and out into the rain again."""

import math

from baker.art import buildings, land, ornaments, plants, props, statues, themes
from baker.art.theme import Depth
from baker.geometry import Rect
from baker.level.plan import Way
from baker.level.room import Room
from chapters.chapter2 import beasts, stonework, weather
from chapters.chapter2.fittings import PUSHING, Motion, Trail
from chapters.chapter2.fittings import armature, chart, hall, lightning, pool, rain, spout
from chapters.waymarks import page

BACK, NEAR = Depth.BACK, Depth.NEAR


def cascade(room: Room, dog: Trail) -> None:
    """Ledges lead down from the ladder's foot, beside falling water."""
    floor = [(190, 460), (520, 460), (520, 310), (700, 310), (900, 230), (980, 230), (980, 130)]
    floor += [(1200, 130), (1200, 0), (1400, 0)]
    roof = [
        (1400, 270),
        (1350, 270),
        (1320, 400),
        (1230, 510),
        (1000, 620),
        (700, 700),
        (420, 690),
        (330, 660),
        (190, 640),
    ]
    room.carve(floor + roof)
    room.camera((190, 0, 1090, 800), zoom=530, look=(170, 0))
    chart(room, 3, 0, 1)

    dog.through(room, (216, 460))
    dog.step(room, 520, 460, 310)
    dog.step(room, 980, 230, 130)
    dog.step(room, 1200, 130, 0)

    room.paint(NEAR, statues.head, (850, 200), height=400, lit=True)
    spout(room, (600, 420), 110)
    spout(room, (1280, 96), 96)
    room.ambience("sound/amb_waterfall", (300, -50, 1300, 750))
    for at in ((440, 460), (930, 230)):
        room.paint(BACK, plants.mushrooms, at, size=30)
    for at in ((380, 540), (600, 380), (1080, 220)):
        room.light(at, 300, themes.SLATE.light)


def mallet_hall(room: Room, dog: Trail) -> None:
    """The stone that leads up to the deer must be pushed past a turning mallet."""
    hub, reach, wall, top, ceiling = 640, 150, 1080, 200, 560
    hall(room, 0, 1700, ceiling)
    room.solid(Rect.between(wall, 0, 1700, top))
    room.checkpoint(9, (110, 0), menu=True, reset=["S2TrapColumn_RotationStone"])
    room.hint(210, (190, 0, 50, 260))
    room.mark("mallet", (hub, 0))
    room.mark("deer_wall", (wall, 0))

    trap = room.group("trap_rotationStone", node="S2TrapColumn_RotationStone")
    spin = {"Action_Type": int(Motion.SPIN_CLOCKWISE), "angleSpeed": 0.7}
    trap.add("column_1", (hub, reach + 42), prop=stonework.mallet(reach).named("mallet"), **spin)
    stone = props.crate(80).made_of(density=1.6)
    trap.stand("_box", (340, 1), stone, **PUSHING)
    trap.stand("_box_final", (wall - 41, 0), stone)
    room.box_stop((60, 0), 200)
    room.ambience("sound/ram_creak", (hub - 450, -50, 900, 500))
    # Shown from the hall's door, so that the boy waiting with the stone short of the mallet's
    # sweep stands right of the key pad's arrows.
    room.frame((10, -130, 1100, 600), area=(200, -50, wall - 200, 290))

    room.paint(BACK, beasts.deer, (1330, top), flip=True, height=320)
    room.treasure(5, (1246, top + 124))
    room.light((1330, top + 190), 330, themes.SLATE.light)
    chart(room, 3, 2, 3)

    dog.step(room, wall, 0, top)

    room.paint(NEAR, buildings.wheel, (hub, reach + 42), radius=190, stand=False)
    room.paint(BACK, stonework.gantry, (hub, 0), height=reach + 42, spread=80)
    room.light((hub, 190), 330, themes.SLATE.light)
    room.paint(BACK, ornaments.lantern, (240, 0), seed=0)


def dragon_hall(room: Room, dog: Trail) -> None:
    """The dragon keeps his fragment half way across the floor that his spouts guard."""
    left, right, ceiling = 460, 920, 400
    middle = (left + right) / 2
    hall(room, 0, 1400, ceiling)
    room.checkpoint(10, (230, 0), reset=["S2WaterDragon"])
    page(room, 13, (390, 0))
    room.hint(213, (290, 0, 50, 260))
    room.mark("arrows", (left, 0))
    room.mark("past_arrows", (right, 0))

    trap = room.group("trap_waterdragon", node="S2WaterDragon")
    trap.add(
        "senser_1", Rect.between(left, -24, right, 130), type=16, sprite_filename=props.spike(90)
    )
    trap.add("senser_2", Rect.between(left + 20, 0, right - 20, 200))
    room.bare(Rect.between(left, -20, right, 20))
    for name, side in (("waterdragon_left", -1), ("waterdragon_right", 1)):
        mouth = (middle + side * (weather.GUSH_REACH[0] + 70), weather.GUSH_REACH[1])
        trap.add(name, mouth, animation_name=weather.SPOUT, flipX=side > 0)
        neck = (mouth[0] + side * 120, mouth[1])
        room.paint(BACK, buildings.column, (neck[0], 0), seed=0, height=ceiling, width=50)
        room.paint(BACK, statues.dragon_head, neck, flip=side > 0, seed=0, length=140, lit=True)
    room.paint(Depth.FRONT, stonework.arrow_holes, (left, 0), width=right - left)
    # Both dragons, with the floor just short of their spouts right of the key pad's arrows.
    room.frame((left - 420, -130, 1120, 580), area=(260, -50, 860, 450))

    room.paint(BACK, beasts.dragon, (middle - 40, 0), height=330)
    room.treasure(6, (middle + 46, 132))
    room.light((middle, 190), 360, themes.SLATE.light)
    room.paint(BACK, ornaments.bones, (left + 30, 0))
    chart(room, 3, 4, 5)


def slipway(room: Room, dog: Trail) -> None:
    """The boy drops onto a stone sledge, which carries him down over a chasm. Under the far bank
    lives the white turtle."""
    top, edge, width, run, slope = 634, 400, 240, 1100, math.tan(math.radians(14.9))
    # The deck lies as low as a running jump onto it allows.
    deck, chasm, brink = top - 148, -126, 2100
    bank, bank_top = edge + run + width + 4, deck - round(run * slope)
    ground = [(0, top), (edge, top), (edge, chasm), (bank, chasm), (bank, bank_top)]
    ground += [(brink, bank_top), (brink, 0), (2600, 0)]
    roof = [(2600, 330), (2300, 500), (1900, 570), (1400, 720), (900, 840), (400, 894)]
    room.carve([*ground, *roof, (0, top + 270)])
    room.spikes(edge, bank, chasm, height=110)
    room.checkpoint(11, (170, top), menu=True, reset=["S2Trap_SliderStone"])
    for x in (20, 240):  # read well before the edge: on the way in, or just past the checkpoint
        room.hint(214, (x, top, 70, 240))
    page(room, 14, (360, top))
    room.mark("sledge_bank", (bank, bank_top))

    # Only the sledge can rest on the rail.
    rail = (edge, deck - 34)
    end = (bank, rail[1] - (bank - edge) * slope)
    room.add("basket", [rail, (edge, rail[1] - 60), (bank, end[1] - 60), end])
    trap = room.group("trap_sliderStone", node="S2Trap_SliderStone")
    sledge = stonework.sledge(width, width * slope).named("sledge")
    trap.add("sliderStone", (edge + 2 + width / 2, deck), prop=sledge)
    trap.add("trigger_1", (edge, deck, width, 20))
    trap.add("trigger_2", (bank - 8, bank_top - 120, 30, 200))
    room.camera((100, top, edge - 100, 260), zoom=600, look=(190, -120))
    room.camera((280, chasm, bank - 280, 1000), zoom=600, look=(170, -30))

    hollow = (1810, 0, brink - 1810, 140)
    room.carve(hollow)
    room.secret(hollow, entrance=(1960, 0))
    room.treasure(66, (1880, 44), sprite_filename="bingo.png")
    trap.add("white_turtle", (brink + 110, 14), sprite_filename=stonework.white_turtle())
    room.hint(207, (brink, 0, 300, 60))
    chart(room, 3, 6, 7, area=(0, chasm, bank, 1020))
    chart(room, 3, 8, area=(bank, bank_top - 40, 2600 - bank, 420))
    chart(room, 4, 8, area=Rect(*hollow).grown(20, 30), secret=True)

    dog.jump(room, (edge - 24, top), (2730, 0), Way.SKIP)
    dog.through(room, (brink + 24, 0), (brink + 24, bank_top))

    reach = (bank - edge, end[1] - rail[1])
    room.paint(NEAR, land.waterfall, (760, 880), height=960, width=90)
    room.paint(NEAR, statues.guardian, (1200, chasm + 60), height=720, lit=True)
    room.paint(BACK, stonework.trestle, rail, run=reach, drop=rail[1] - chasm)
    room.paint(BACK, land.boulder, (brink + 130, 0), size=90)  # the turtle shows against it
    room.ambience("sound/amb_waterfall", (200, chasm, 1400, 1000))
    for foot in ((100, top), (1900, bank_top)):
        room.paint(BACK, ornaments.lantern, foot, seed=0)
    for at in (
        (100, top + 60),
        (330, top + 70),
        (560, deck + 60),
        (1950, 60),
        (1900, bank_top + 60),
    ):
        room.light(at, 340, themes.SLATE.light)
    room.shaft((1560, 750), 900, 200)


def seesaw(room: Room, dog: Trail) -> None:
    """Moving the first box frees the long stone, which tips off the plank and stands in the pool."""
    first, second, near, pivot, far, top = 330, 650, 828, 960, 1340, 60
    room.ground((0, 0), (far, 0), (far, top), (1600, top))
    room.rock([(0, 330), (70, 400), (60, 560), (170, 900), (420, 1500), (330, 2500), (0, 3040)])
    bed = Rect.between(738, -44, near, -20)  # the plank lies on it, flush with the bank
    room.carve((bed.x, bed.y, bed.width, -bed.y))
    room.road(bed, painted=False)
    room.decoration(props.block(bed.width, bed.height), bed)
    pool(room, near, far, level=-110, bed=-200)
    room.checkpoint(12, (130, 0), menu=True, reset=["S2TrapSeesaw*group2"])
    room.hint(215, (210, 0, 40, 240))
    room.mark("pivot", (pivot, 0))
    room.mark("first_box", (first, 0))

    trap = room.group("trap_water_box", node="S2TrapSeesaw")
    trap.add("pivot", Rect.around((pivot, -10), 8, 8))
    trap.add("seesaw", (940, -10), prop=props.plank(400, 20).made_of(density=1.5))
    room.road(Rect(1086, -200, 24, 116), cc=0)  # stops the plank at 24 degrees
    trap.stand("box_1", (first, 1), props.crate(72), **PUSHING)
    trap.add("trigger_1", Rect.standing((first, 0), 20, 30))
    for x in (first - 150, first + 150):
        room.box_stop((x, 0))
    stone = stonework.long_stone(130, 72).named("long_stone")
    trap.stand("box_2", (second, 0.5), stone, **PUSHING)
    trap.add("box_2_final", (1210, -80), rotation=90)
    trap.add("trigger_3", (1060, -40, 40, 80))
    trap.add("trigger_2", Rect.between(near, -200, far, -150))
    room.frame((210, -290, 1270, 710), area=(200, -200, far - 200, 600))

    room.paint(Depth.FRONT, stonework.socket, (first, 0))
    room.paint(Depth.FRONT, stonework.conduit, (first, 0), length=second - first)
    room.paint(BACK, stonework.gantry, (pivot, -200), height=184, spread=56)
    room.paint(BACK, statues.dragon_head, (far + 70, 290), flip=True, length=130, lit=True)
    room.paint(BACK, buildings.column, (far + 70, top), seed=0, height=300, width=46)
    water = armature(weather.SPOUT, weather.POUR, 40, flipX=True)
    trap.add("_right_Water", (far - 44, 290), **water)
    room.paint(NEAR, buildings.gate, (1080, -190), width=640, height=520)
    room.paint(BACK, plants.pine, (70, 0), height=400, lean=24)
    chart(room, 3, 9, 10)

    dog.drain(room, (bed.x, 0), (far, top), floor=-380)
    lightning(room, (640, 400), delay=6)


def last_steps(room: Room, dog: Trail) -> None:
    """Steps go down to a doorway with firelight in it."""
    room.ground(
        (0, 0),
        (260, 0),
        (260, -80),
        (420, -80),
        (420, -160),
        (1000, -160),
        (1000, 110),
        (1040, 200),
        (1020, 300),
        (1110, 520),
        (1640, 700),
    )
    room.carve((1000, -160, 560, 210))
    room.checkpoint(13, (60, 0))
    page(room, 15, (520, -160))
    room.finish((1130, -160, 80, 210))
    room.camera((500, -160, 1100, 500), within=(0, -330, 1400, 800))
    room.mark("doorway", (1000, -160))
    chart(room, 3, 11, 12, area=(0, -260, 1300, 760))

    dog.step(room, 260, 0, -80)
    dog.step(room, 420, -80, -160)
    dog.through(room, (1380, -160))

    room.paint(BACK, buildings.gate, (860, -160), width=380, height=300)
    room.paint(NEAR, statues.lion, (620, -160), height=170, lit=True)
    room.paint(BACK, plants.bamboo, (170, 0), height=400)
    room.brazier((1090, -160))
    room.light((1220, -80), 380, themes.EMBER.light)
    rain(room, -1600, 1000, floor=-160)
