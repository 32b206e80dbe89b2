"""The two pump halls, and the stairs that follow each."""

from baker.art import ornaments, statues
from baker.art.theme import Depth
from baker.geometry import Point, Rect
from baker.level.landscape import Death
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter4 import fittings, motifs, things
from chapters.chapter4.fittings import DOWN, METRE, RIGHT, UP, cells
from chapters.chapter4.water import Waters

STROKE, PISTON_SPEED = 240, 2.2  # pixels; metres a second
SUMP_BED, SUMP_LINE = -194, -76
BOARDING = -44  # the first piston dips below the floor, so that the boy can step onto it
FIRST_LEDGE, SECOND_LEDGE = 380, 252
TREADLE_CALL = 2


def _piston(room: Room, trap: Group, number: int, top: Point, way: int) -> None:
    at = (top[0], top[1] - things.PISTON_REACH)
    motion = {"type": way, "skewing": STROKE / METRE, "speed": PISTON_SPEED}
    trap.add(f"platform{number}", at, prop=things.piston(), **motion)
    room.paint(Depth.FRONT, motifs.fulcrum, (top[0], SUMP_BED), seed=0, height=70)


def _sump(room: Room, waters: Waters, left: float, right: float) -> None:
    room.carve(Rect.between(left, SUMP_BED, right, 0))
    room.deadly(Rect.between(left, SUMP_BED, right, SUMP_LINE - 40), Death.DROWNED)
    waters.still(room, Rect.between(left, SUMP_BED, right, SUMP_LINE), shadows=2)


def first_pump(room: Room, waters: Waters) -> None:
    """Both weights pushed towards the pump start its pistons, all but the second."""
    edge, ledge = 1350, 2200
    room.carve(
        [
            (0, 0),
            (ledge, 0),
            (ledge, FIRST_LEDGE),
            (2500, FIRST_LEDGE),
            (2500, 700),
            (1250, 700),
            (1100, 520),
            (0, 520),
        ]
    )
    _sump(room, waters, edge, ledge)
    room.checkpoint(10, (110, 0), menu=True, reset=["S4FirstWaterPump"])
    room.checkpoint(11, (1280, 0), area=(1240, -10, 110, 260))
    room.hint(408, (190, 0, 40, 200))
    room.treasure(21, (2380, FIRST_LEDGE + 44), sprite_filename="bingo.png")
    room.chart(*cells(2, 4, 2))
    room.frame((220, -130, 1380, 776), area=(240, 0, 1040, 520))
    room.camera((1280, -200, 1000, 900), zoom=600, look=(120, -30))

    trap = room.group("S4FirstWaterPump")
    for side, x in (("left", 440), ("right", 980)):
        fittings.seesaw(room, trap, side, (x, 0))
        room.mark(f"first_{side}", (x, 0))
    for number, (top, way) in enumerate(
        ((BOARDING, UP), (170, UP), (270, DOWN), (50, UP), (410, DOWN)), 1
    ):
        x = edge + 64 + (number - 1) * 176
        _piston(room, trap, number, (x, top), way)
        room.mark(f"piston{number}", (x, top))
    trap.add("sDAudio1", (710, 100), type="sound/pump_beat", sp=1100)
    trap.add("sDAudio2", (1770, 100), type="sound/pump_flow", sp=900)

    room.paint(Depth.NEAR, motifs.boiler, (710, 0), height=440)
    for side in (-1, 1):
        pipe = ((side * 260, -20), (side * 260, 300), (0, 300))
        room.paint(Depth.NEAR, motifs.pipe, (710, 0), through=pipe, width=18)
    main = ((710, 440), (1180, 440), (1180, 600), (2300, 600), (2300, 380))
    room.paint(Depth.NEAR, motifs.pipe, (0, 0), through=main, width=34)
    room.paint(Depth.BACK, ornaments.urns, (2460, FIRST_LEDGE), seed=0)


def mill_stair(room: Room, waters: Waters) -> None:
    room.carve([*fittings.stair(285, 160, 95), (700, 0), (700, 520), (400, 700), (0, 700)])
    room.chart(*cells(2, 6))
    waters.wheel(room, (420, 380), 150, floor=95)
    waters.fall(room, (560, 620), 620, 34)
    room.light((200, 420), 360)
    room.ambience("sound/amb_waterfall", (100, -100, 900, 900), 0.5)


def second_pump(room: Room, waters: Waters) -> None:
    """The far weight lies beyond the sump. With the near one thrown, the dog on the treadle keeps
    the platforms going; no position at which they could be stopped bridges the middle gap."""
    edge, ledge, piers, treadle = 1000, 2480, 170, 840
    room.carve(
        [
            (0, 0),
            (ledge, 0),
            (ledge, SECOND_LEDGE),
            (3200, SECOND_LEDGE),
            (3200, 620),
            (900, 620),
            (780, 520),
            (0, 520),
        ]
    )
    _sump(room, waters, edge, ledge)
    for left in (1180, 1950):
        room.solid(
            [
                (left, piers),
                (left, piers - 116),
                (left + 30, 20),
                (left + 30, SUMP_BED),
                (left + 100, SUMP_BED),
                (left + 100, 20),
                (left + 130, piers - 116),
                (left + 130, piers),
            ]
        )
    room.checkpoint(12, (150, 0), reset=["S4SecondWaterPump"])
    room.hint(409, (treadle - 60, 0, 40, 200))
    room.chart(*cells(2, 7, 2))
    room.frame((250, -130, 1280, 720), area=(260, 0, 700, 520))
    room.camera((960, -200, 1560, 820), zoom=600, look=(150, -10))

    trap = room.group("S4SecondWaterPump")
    for side, foot in (("left", (470, 0)), ("right", (2820, SECOND_LEDGE))):
        fittings.seesaw(room, trap, side, foot)
        room.mark(f"second_{side}", foot)
    thrown = (2820 - fittings.SEESAW_TRAVEL + 4, SECOND_LEDGE + fittings.SEESAW_TOP + 40)
    trap.add("rightSeesawBox2", thrown)
    trap.add("onceTrigger", Rect.standing((treadle, 0), 150, 30))
    trap.add("dogTrigger", (20, 0, 30, 500))
    room.dog_call(TREADLE_CALL, Rect.standing((treadle, 0), 140, 140))
    room.mark("treadle", (treadle, 0))
    _piston(room, trap, 1, (edge + 64, BOARDING), UP)
    shuttle = {"type": RIGHT, "skewing": 580 / METRE, "speed": 2.6}
    trap.add("platform2", (1340, piers), prop=things.cradle(240), **shuttle)
    _piston(room, trap, 3, (2194, 270), DOWN)
    _piston(room, trap, 4, (2370, 50), UP)
    for name, at in (
        ("lift", (1064, 0)),
        ("near_pier", (1245, piers)),
        ("far_pier", (2015, piers)),
    ):
        room.mark(name, at)
    trap.add("sDAudio1", (treadle, 100), type="sound/pump_beat2", sp=1100)
    trap.add("sDAudio2", (2200, 200), type="sound/pump_flow2", sp=1100)

    room.paint(Depth.BACK, motifs.treadle, (treadle, 0))
    room.bare((treadle - 90, -10, 180, 40))
    room.paint(Depth.BACK, motifs.rail, (1270, piers + 226), length=720)
    for x in (1276, 1984):
        room.paint(Depth.BACK, ornaments.chain, (x, 624), seed=0, length=226)
    main = (
        (470, -20),
        (470, 330),
        (treadle, 330),
        (treadle, 220),
        (treadle, 540),
        (2820, 540),
        (2820, 240),
    )
    room.paint(
        Depth.NEAR, motifs.pipe, (1600, 0), through=tuple((x - 1600, y) for x, y in main), width=24
    )
    room.paint(Depth.NEAR, motifs.boiler, (1630, SUMP_BED), height=560)
    room.light((2820, SECOND_LEDGE + 110), 420)
    room.paint(Depth.NEAR, motifs.carp, (3080, SECOND_LEDGE), flip=True, height=280)


def lion_stair(room: Room, waters: Waters) -> None:
    room.carve([*fittings.stair(168, 170, 84), (600, 0), (600, 380), (300, 620), (0, 620)])
    room.chart(*cells(2, 9))
    room.paint(Depth.NEAR, statues.lion, (255, 84), height=220, lit=True)
