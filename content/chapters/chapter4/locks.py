"""The middle of the way: the shy column, the ferry, the stair well and the sluices."""

from baker.art import buildings, ornaments, props, statues, themes
from baker.art.theme import Depth
from baker.geometry import Rect, points
from baker.level.landscape import Death
from baker.level.room import Room
from chapters.chapter4 import fittings, motifs, things
from chapters.chapter4.fittings import LEFT, METRE, PUSH_SOUND, RIGHT, UP, cells
from chapters.chapter4.water import Waters
from chapters.waymarks import page

COLUMN_LEDGE = 316
FAR_QUAY = -30
FAR_BANK = 116


def column_hall(room: Room, waters: Waters) -> None:
    """The column before the ledge stands 334 high once the boy is near, 94 when it is switched off,
    and 193 when it is switched on again. Only the last, with the crate before it, is a stair."""
    room.carve((0, 0, 1500, 620))
    room.solid((0, 0, 420, COLUMN_LEDGE))
    room.checkpoint(6, (1400, 0), reset=["S4DoorF"], dog=(1450, 0))
    room.chart(*cells(1, 4))
    room.frame((20, -150, 1340, 753), area=(400, 0, 860, 620))

    trap, crate, top, height = room.group("S4DoorF"), props.crate(94), 110, 360
    fittings.button(trap, "first", (880, 0), on=True)
    trap.add(
        "column",
        (480, top - height / 2),
        prop=things.column(124, height),
        Action_Type=10,
        moveRange=7,
        actionSpeed=4.5,
        need_playEffect=True,
        effect_name="sound/door_grind",
        effect_volum=1,
        is_loop=True,
        is_NeedPause=True,
    )
    trap.add("block", (430, top, 104, 70), cc=0)
    trap.stand("box", (1040, 1), crate.made_of(density=1.1), effect_name=PUSH_SOUND, effect_volum=1)
    trap.add("box_Pos", (591, 48))
    trap.add("trigger", (1130, 0, 30, 620))
    room.hint(403, (1110, 0, 30, 300))
    room.box_stop((1330, 0))
    room.mark("column", (542, 0))
    room.bare((420, -20, 240, 60))

    fittings.gong(room, (800, 360), radius=150, roof=620)
    room.paint(
        Depth.NEAR,
        motifs.pipe,
        (0, 0),
        through=((880, -20), (880, 170), (640, 170), (640, -20)),
        width=16,
    )
    room.paint(Depth.NEAR, statues.guardian, (250, COLUMN_LEDGE), height=250, lit=True)
    room.paint(Depth.NEAR, statues.guardian, (1260, 0), height=380, lit=True)


def harbour(room: Room, waters: Waters) -> None:
    """One slider raises the portcullis. The other, which only the deck reaches, starts the ferry."""
    left, right, line, bed = 500, 1500, -46, -192
    room.carve(
        [(0, FAR_QUAY), (left, FAR_QUAY), (left, bed), (right, bed), (right, 0)]
        + points("1960,0 1960,100 2120,100 2120,200 2300,200 2300,504 0,504")
    )
    fittings.overgrow(room, 504)
    room.clad((left, bed, right - left, 2), themes.MASONRY)
    room.solid([(880, 504), (880, 400), (910, 350), (990, 350), (1020, 400), (1020, 504)])
    room.checkpoint(7, (1800, 0), menu=True, reset=["S4ShipAndDoor"], dog=(1860, 0))
    room.checkpoint(8, (330, FAR_QUAY), dog=(380, FAR_QUAY))
    room.hint(404, (1690, 0, 40, 200))
    room.treasure(23, (760, 70))
    room.paint(Depth.BACK, motifs.dish, (760, 70), length=440)
    room.chart(*cells(1, 2, 2))
    # Seen from further back, the grating still shows at the left as he sets out, and he stands
    # short of the key pad's run button.
    room.camera(
        (left - 100, -240, 1500, 740), zoom=660, look=(-190, 130), within=(0, -190, 2300, 700)
    )

    trap, gap, moored = room.group("S4ShipAndDoor"), things.SHIP[0] + 30, 1362
    fittings.button(trap, "first", (1620, 0), on=True)
    fittings.button(trap, "second", (1310, -20), on=True, post=270)
    waters.pool(trap, "water", Rect.between(left, bed, right, line), shadows=3)
    trap.add("ship", (moored, line), prop=things.ship())
    gate = things.portcullis(420)
    lifted = {"type": UP, "distance": 230 / METRE, "speed": 3.5, "effect": "sound/door_grind"}
    trap.stand("firstDoor", (950, 16), gate, **lifted)
    voyage = {"type": LEFT, "skewing": 752 / METRE, "speed": 2.4}
    trap.add("secondDoor", (moored + 14, line - 52), prop=things.carriage(gap), **voyage)
    trap.add("sDAudio", (1000, 0), type="sound/ram_creak", sp=900)
    room.deadly(Rect.between(left, bed, right, line - 12), Death.DROWNED)
    room.mark("deck", (1300, -20))
    room.mark("far_quay", (left, FAR_QUAY))
    room.ambience("sound/amb_lapping", (300, -300, 1400, 800), 0.7)

    room.paint(
        Depth.NEAR, motifs.rail, (left - 20, line - 122), length=right - left + 40, posts=-80
    )
    room.paint(Depth.NEAR, buildings.gate, (950, bed), width=700, height=612)
    room.paint(Depth.NEAR, ornaments.bell, (1720, 510), length=190, size=110)
    room.paint(Depth.NEAR, buildings.pavilion, (260, FAR_QUAY), width=280, height=210)
    room.light((260, 60), 320)
    room.paint(Depth.BACK, ornaments.lantern, (450, FAR_QUAY), seed=0)


def stair_well(room: Room, waters: Waters) -> None:
    """A ladder, a shelf, and a stair of drops round a wheel."""
    top, shelf = 1236, 820
    stair = fittings.stair(640, 165, 160)
    room.carve([*stair, (800, 0), (800, top + 330), (300, top + 330), (0, top + 100)])
    room.solid([(800, top), (560, top), (560, top - 120), (800, top - 260)])
    room.solid((780, 400, 60, top - 400))
    room.ladder((540, shelf), top + 20, kind=1)
    room.ledge(110, 820, shelf)
    fittings.overgrow(room, top + 330, left=300)
    room.mark("shelf", (540, shelf))
    room.chart(*cells(1, 1), area=(0, 760, 800, 800))
    room.chart(*cells(2, 1), area=(0, 0, 800, 760))
    room.camera((0, shelf, 800, 760), zoom=580, look=(-110, 0))
    room.camera(zoom=580, look=(130, 0))

    waters.dragon(room, (-10, 1270), 1, length=190, drop=1270 - shelf)
    waters.wheel(room, (290, 1060), 140, floor=shelf, clockwise=False)
    room.paint(Depth.NEAR, ornaments.bell, (600, shelf - 40), length=170, size=120)
    room.ambience("sound/amb_waterfall", (-200, 700, 1000, 900), 0.5)
    room.shaft((520, top + 320), 1100, 170)
    for at in ((660, top + 60), (480, shelf + 150), (160, 700), (400, 430)):
        room.light(at, 340)


def sluices(room: Room, waters: Waters) -> None:
    """One sluice floats the raft high enough to reach the pier; the second, worked from there,
    swings the plate up as a bridge to the far bank."""
    left, pier, right, bed = 700, Rect(1000, -120, 200, 120), 1500, -398
    low, levels = -310, (-84, -12)
    undercut = 70  # or a boy could jam between the wall and the end of the sinking plate
    room.carve(
        [
            (0, 0),
            (left, 0),
            (left, bed),
            (right + undercut, bed),
            (right + undercut, -110),
            (right, -36),
            (right, FAR_BANK),
            (2000, FAR_BANK),
            (2000, 520),
            (0, 520),
        ]
    )
    room.solid(
        [
            (pier.x, 0),
            (pier.x, bed),
            (pier.right - 50, bed),
            (pier.right - 50, -190),
            (pier.right - 12, pier.y),
            (pier.right, -20),
            (pier.right, 0),
        ]
    )
    fittings.overgrow(room, 520, left=40)
    room.checkpoint(9, (120, 0), reset=["S4SpilingWater"])
    room.hint(406, (200, 0, 40, 200))
    room.treasure(22, (1036, 44), sprite_filename="bingo.png")
    page(room, 27, (1090, 0))
    room.chart(*cells(2, 2, 2))
    room.frame((330, -400, 1350, 760), area=(400, bed, 1140, 900))

    trap = room.group("S4SpilingWater")
    fittings.button(trap, "first", (600, 0), on=False)
    fittings.button(trap, "second", (1140, 0), on=False)
    rises = {f"skew{n}": (level - low) / METRE for n, level in enumerate(levels)}
    water = Rect.between(left, low - 430, right + undercut, low)
    waters.pool(trap, "water", water, type=UP, speed=1.7, **rises)
    trap.add("dead", Rect.between(left, water.y, water.right, low - 72))
    splash = {"effectWater": "sound/4Smtls01", "volumeWater": 3, "dropEffect0": "sound/Sdcld01"}
    trap.stand("spiling", (400, 1), things.raft(), effect=PUSH_SOUND, **splash)
    trap.add("floatingPlate", (pier.right - 3, -22), prop=things.plate())
    opening = {"distance": 70 / METRE, "speed": 1.2}
    trap.add("door1", (left, -220), prop=things.sluice(1), type=LEFT, **opening)
    trap.add(
        "door3",
        (water.right, -220),
        prop=things.sluice(-1),
        type=RIGHT,
        effect="sound/sluice_rush",
        **opening,
    )
    for x in (left + 24, water.right - 24):
        room.effect(waters.stream((0, 0), 0, 150, 50), "flow", (x, -145), z=41)
    room.box_stop((220, 0))
    room.mark("basin", (left, 0))
    room.mark("pier", (pier.x, 0))
    room.mark("far_bank", (right, FAR_BANK))

    runnel = Rect(1740, FAR_BANK - 60, 96, 60)
    room.carve(runnel)
    waters.pool(trap, "water1", Rect.between(runnel.x, runnel.y, runnel.right, runnel.top - 12))
    waters.fall(room, (runnel.centre[0], 520), 420, 26)

    room.paint(Depth.NEAR, motifs.plinth, (1100, -20), width=400, height=430)
    room.paint(Depth.NEAR, motifs.frog, (1100, 0), height=330)
    room.paint(Depth.BACK, motifs.gauge, (pier.x - 22, 0), marks=levels)
    room.clad((left - 10, bed - 10, right - left + 20, -bed + 5), themes.MASONRY)
    room.ambience("sound/amb_lapping", (400, -400, 1400, 900), 0.7)
