"""The great well, the gallery of channels above it, the last door and the weir."""

from dataclasses import dataclass

from baker.art import buildings, ornaments, plants, props, statues, themes
from baker.art.strokes import lump
from baker.art.theme import Depth
from baker.geometry import Point, Rect
from baker.level.room import Room
from baker.level.site import Group
from baker.noise import seeded
from chapters.chapter4 import fittings, motifs, things
from chapters.chapter4.fittings import METRE, PUSH_SOUND, UP, cells
from chapters.chapter4.water import BEHIND_BOY, MOVEMENT, Waters
from chapters.waymarks import page

RISE = 630
PEDAL_CALL = 0
PUMPS = ("S4FirstWaterPump", "S4SecondWaterPump")
# The numbers of the game's flags of progress.
TREASURE_FREED, SECOND_PUMP_RUNS, CHANNELS_SOLVED, LIFT_RISES = 5, 18, 19, 21

GALLERY_HEIGHT, CATWALK = 660, 196
GATE_TRAVEL = 50  # either side of its middle
# Each gate's place, and the height of the gutter that it carries.
GATES = {
    "A": (440, 270),
    "B": (880, 300),
    "C": (1180, 390),
    "D": (1480, 500),
    "E": (1780, 446),
    "F": (2080, 392),
    "G": (2380, 338),
    "H": (2680, 284),
}
LEFT_VAT, RIGHT_VAT = 660, 2920


@dataclass(frozen=True)
class Channel:
    """Water that runs along a trough from `start`, if it has a run, and then drops."""

    start: Point
    run: float
    drop: float


def _stop(gate: str, side: int) -> float:
    return GATES[gate][0] + side * GATE_TRAVEL


def _spring(gate: str, side: int, above: float = 70) -> Channel:
    return Channel((_stop(gate, side), GATES[gate][1] + above), 0, above + 40)


def _trough(gate: str, side: int, to: float, down_to: float) -> Channel:
    """From beside the gate's gutter, when that stands on the side."""
    way = 1 if to > _stop(gate, side) else -1
    start = (_stop(gate, side) + way * 38, GATES[gate][1] - 14)
    return Channel(start, to - start[0], start[1] - down_to + 40)


def _feed(gate: str, side: int, next_gate: str, next_side: int) -> Channel:
    return _trough(gate, side, _stop(next_gate, next_side), GATES[next_gate][1])


# In the trap's order.
CHANNELS = (
    _trough("B", -1, LEFT_VAT, 110),
    _trough("C", 1, _stop("C", 1) + 100, 40),
    _feed("C", -1, "B", -1),
    _feed("D", -1, "C", -1),
    _spring("C", 1, above=46),
    _spring("D", -1),
    _spring("D", 1),
    _feed("D", 1, "E", 1),
    Channel((GATES["A"][0] - 110, 520), 0, 520),
    _feed("E", 1, "F", 1),
    _feed("F", 1, "G", -1),
    Channel((RIGHT_VAT + 150, 520), 0, 520),
    _feed("G", -1, "H", 1),
    _trough("H", 1, RIGHT_VAT, 110),
)


CEILING = 380  # of the room outside the well, under which its two small gears turn


def well(room: Room, waters: Waters) -> Rect:
    """The dog holds the pedal outside; the boy's lies on the lift. The way back down is a ladder
    that ends too high to reach, and is under water until the channels drain the well. Gives
    the place of the great leaf, in the map."""
    left, right, low, pedal, lift = 620, 1400, -70, 380, 826
    room.carve((0, 0, left, CEILING))
    room.carve([(left, 0), (right, 0), (right, 1100), (1200, 1240), (820, 1240), (left, 1100)])
    room.carve((left - 260, RISE, 260, 260))
    room.solid((left - 30, 230, 30, 160))
    for x in (left + 10, 1080):
        room.carve((x, -200, 430 if x < 1000 else 310, 160))
    room.ladder((right - 20, 186), RISE + 20, kind=1)
    lists = {"reset": ["S4RisablePlatform"], "menu_solved": PUMPS, "saved_after": PUMPS}
    room.checkpoint(13, (160, 0), menu=True, area=(80, -10, 960, 260), **lists)
    room.hint(407, (-160, 0, 40, 200), parameter=SECOND_PUMP_RUNS)
    room.hint(405, parameter=LIFT_RISES)
    room.treasure(40, (left - 170, RISE + 44), sprite_filename="bingo.png")
    page(room, 28, (left - 70, RISE))
    room.chart(*cells(2, 10), area=(0, -200, right, 700))
    room.chart(*cells(1, 10), area=(left - 260, 500, right - left + 260, 740))
    room.camera((0, -200, right, 1440), zoom=620, look=(60, 150), within=(-400, -170, 2100, 1500))

    trap, leaf = room.group("S4RisablePlatform"), Rect(1090, RISE - 84, 306, 20)
    sounds = {"tread_musicD": "sound/plate_down", "tread_musicU": "sound/plate_up"}
    trap.plate("leftPedal", (pedal, 0), 150, rises=True, **sounds)
    trap.plate("rightPedal", (lift, 0), 90, rises=True, **sounds)
    room.dog_call(PEDAL_CALL, Rect.standing((pedal, 0), 120, 140), enabled=False)
    for name, at, radius, seconds in (
        ("gearA", (470, 290), 62, 2.5),
        ("gearB", (362, 322), 54, 2.2),
        ("gearBig", (1190, 370), 150, 8),
    ):
        trap.add(name, at, sprite_filename=props.gear(radius), time=seconds)
        if at[0] < left:  # each turns on a shaft that comes down from the ceiling
            room.paint(Depth.BACK, motifs.spindle, at, height=CEILING + 10 - at[1])
    motion = {"type": UP, "speed": 2.2}
    trap.add(
        "platform",
        (lift, -1),
        prop=things.lift(),
        skewOne=RISE / METRE,
        effect="sound/well_lift",
        **motion,
    )
    water = Rect.between(left, low - 720, right, low)
    waters.pool(trap, "water", water, shadows=3, walled=True, skew0=RISE / METRE, **motion)
    trap.add("dead", Rect.between(left, water.y, right, low - 60))
    for name, at in (
        ("pedal", (pedal, 0)),
        ("well", (lift, 0)),
        ("leaf", (leaf.x + 150, leaf.top)),
    ):
        room.mark(name, at)

    for x in (left + 30, lift + 176):
        room.paint(Depth.NEAR, motifs.rail, (x, -100), turn=90, length=1300)
    room.paint(
        Depth.NEAR,
        motifs.pipe,
        (0, 0),
        through=((60, 420), (60, 290), (620, 290), (620, 370), (1190, 370)),
        width=22,
    )
    fittings.gong(room, (1010, 960), radius=170, roof=1240)
    room.shaft((1100, 1240), 1200, 220, slant=-8)
    room.light((left - 150, RISE + 80), 260)
    return leaf.moved(*room.origin)


def gallery(room: Room, waters: Waters, leaf: Rect) -> None:
    """Each gate carries a piece of gutter that joins one trough to the next. The middle one serves
    both branches, the left first. A catwalk leads back over the gates."""
    room.carve((0, 0, 3200, GALLERY_HEIGHT))
    room.road((300, CATWALK - 18, 2700, 18))
    room.ladder((280, 0), CATWALK + 20, kind=1)
    room.ladder((3020, 0), CATWALK + 20, kind=2)
    lifted = (*PUMPS, "S4RisablePlatform*water")
    room.checkpoint(14, (150, 0), menu=True, menu_solved=lifted)
    room.hint(410, (600, 0, 40, 170))
    room.hint(413, (GATES["D"][0] - 150, 0, 30, 170))
    room.hint(411, (2780, 0, 220, 170), parameter=CHANNELS_SOLVED)
    room.treasure(
        24, (GATES["D"][0] - 10, CATWALK + 60), getway=3, specific_parameter=TREASURE_FREED
    )
    room.paint(Depth.BACK, motifs.dish, (GATES["D"][0] - 10, CATWALK + 60), length=310)
    fittings.secret(room, (3200, 0), 1, treasure=68, cell=cells(1, 14), idol=statues.stele)
    room.chart(*cells(1, 11, 3))
    # The view stops just past the gallery's end wall: the hollow beyond it has a camera of its own.
    room.camera(zoom=730, within=(-400, -130, 3760, 844))
    room.mark("catwalk_near", (280, 0))
    room.mark("catwalk_far", (3020, 0))
    room.bare((300, -10, 2700, CATWALK + 40))

    trap = room.group("S4TopTrap")
    for letter in GATES:
        _gate(room, trap, letter)
    for number, channel in enumerate(CHANNELS, start=1):
        _channel(room, trap, waters, number, channel)
    trap.add("floatingLeaf", leaf.moved(*room.local((0, 0))), **things.great_leaf(leaf.width))
    trap.add("top_trigger", (0, 0, 3200, GALLERY_HEIGHT))

    for x in (LEFT_VAT, RIGHT_VAT):
        room.paint(Depth.BACK, motifs.vat, (x, 0), seed=0)
        room.light((x, 110), 170)
    for x in range(330, 3000, 300):
        room.paint(
            Depth.NEAR,
            buildings.column,
            (x + 100 * (x < 700), 0),
            seed=0,
            height=CATWALK - 14,
            width=15,
        )
    room.ambience("sound/amb_waterfall", (0, -200, 3200, 1000), 0.4, cr=1200)


def _gate(room: Room, trap: Group, letter: str) -> None:
    (x, mast), name = GATES[letter], f"pushBox{letter}"
    gate = things.gate(mast, broken=letter == "A")
    trap.stand(name, (x, 1), gate, effect_name=PUSH_SOUND, effect_volum=1)
    reach = GATE_TRAVEL + things.GATE_SIZE / 2 + 6
    for ending, side in (("Left", -1), ("Right", 1)):
        stop = Rect.standing((x + side * reach, 0), 12, 50)
        trap.add(f"{name}_{ending}", stop, type=12, effect="sound/stone_knock")
        room.paint(Depth.BACK, motifs.stop, (x + side * (reach + 3), 0), seed=0)
    room.mark(f"gate{letter}", (x, 0))


def _channel(room: Room, trap: Group, waters: Waters, number: int, channel: Channel) -> None:
    """The game sets a channel's spout above and a little right of its armature's origin."""
    spout = things.lip() if channel.run else things.spout()
    shift = (0.076 * spout.size[0], 1.1 * spout.size[1] - (0 if channel.run else 6))
    x, y = channel.start
    trap.add(
        f"water{number}",
        (x - shift[0], y - shift[1]),
        animation_name=waters.stream(shift, channel.run, channel.drop),
        action_name=MOVEMENT,
        sprite_filename=spout,
        global_layer=BEHIND_BOY,
        opacity=255,
        isVisible=True,
        scaleX=1,
        scaleY=1,
    )
    if channel.run:
        room.paint(Depth.BACK, motifs.trough, channel.start, run=channel.run)
        for share in (0.18, 0.7):
            hook = (x + channel.run * share, GALLERY_HEIGHT)
            room.paint(Depth.BACK, ornaments.chain, hook, seed=0, length=hook[1] - y + 4, link=8)
    else:
        room.paint(Depth.BACK, motifs.spindle, channel.start, seed=0, height=GALLERY_HEIGHT - y)


def last_door(room: Room, waters: Waters) -> None:
    """The stone behind the door rolls the length of the hall, faster than the boy, and jams in the
    arch to the well. It crosses the ditch on rails."""
    arch, ditch, door, radius = 120, Rect(840, -118, 100, 118), 1230, 90
    room.carve(
        [
            (0, 0),
            (1750, 0),
            (1750, 230),
            (door - 30, 230),
            (door - 30, 300),
            (door - 150, 420),
            (arch + 160, 420),
            (arch, 240),
            (arch, 168),
            (0, 168),
        ]
    )
    room.carve(ditch)
    room.add("block", (ditch.x - 4, -12, ditch.width + 8, 12))
    drained = (*PUMPS, "S4RisablePlatform*group1", "S4TopTrap")
    lists = {"reset": ["S4DoorH", "S4RisablePlatform"], "saved_after": ["S4TopTrap"]}
    room.checkpoint(15, (560, 0), menu=True, near=True, menu_solved=drained, **lists)
    page(room, 29, (1690, 0))
    room.hint(414, (700, 0, 40, 200))
    room.hint(415)
    room.chart(*cells(2, 11))
    room.frame((600, -170, 1060, 596), area=(720, -120, 800, 540))
    room.mark("ditch", ditch.corners()[3])
    room.mark("last_slider", (1050, 0))
    room.bare((arch, -10, 1500, 40))

    trap = room.group("S4DoorH")
    fittings.button(trap, "first", (1050, 0), on=False)
    sound = {"effect_name": "sound/door_grind", "effect_volum": 1, "is_loop": True}
    trap.add(
        "column",
        (door, 280),
        prop=things.last_door(60, 280),
        Action_Type=10,
        moveRange=260 / METRE,
        actionSpeed=2.8,
        need_playEffect=True,
        is_NeedPause=True,
        **sound,
    )
    stone = door + 60 + 90 + radius
    trap.stand("stone_1", (stone, 0), props.ball(radius).made_of(density=410))
    for n, (dx, y, size) in enumerate(((-74, 15, 20), (-104, 10, 14), (-88, 38, 13), (80, 14, 18))):
        chock = props.stone(lump(seeded("chock", n), (0, 0), size * 1.2, size, 6), seed=n)
        trap.add("stone", (stone + dx, y), prop=chock)
    trap.add("trigger", (arch - 60, 0, 34, 160))

    room.paint(Depth.BACK, motifs.ditch_rail, (ditch.x - 6, 0), length=ditch.width + 12)
    room.paint(Depth.BACK, motifs.roller_warning, (ditch.centre[0], 250))
    for side in (-1, 1):
        room.paint(
            Depth.BACK,
            ornaments.chain,
            (ditch.centre[0] + side * 46, 424),
            seed=0,
            length=130,
            link=10,
        )
    room.paint(Depth.BACK, ornaments.bones, (660, 0))
    room.paint(Depth.NEAR, statues.guardian, (300, 0), height=330, lit=True)
    room.light((stone, 110), 280)
    room.paint(Depth.NEAR, buildings.balustrade, (1520, 0), width=420)
    for x in (1340, 1620):
        room.paint(Depth.NEAR, ornaments.chain, (x, 236), length=0, span=200, sag=80)


def weir(room: Room, waters: Waters) -> None:
    """The black water, where the chapter ends."""
    shore, bed = 620, -130
    room.cave((0, 0), (shore, 0), (shore + 1, bed), (1500, bed), height=500, ends=230)
    waters.still(room, Rect.between(shore, bed, 1500, -14), shadows=6)
    room.finish((shore - 110, 0, 200, 400))
    room.slow((shore - 300, 0, 300, 300))
    room.chart(*cells(2, 12), area=(0, -150, 1000, 650))
    room.camera((100, bed, 1400, 650), zoom=560, look=(190, 130))
    room.mark("shore", (shore - 80, 0))
    room.clad((shore, bed, 1500 - shore, 110), themes.ROCK)

    room.paint(Depth.NEAR, motifs.weir, (1000, -14), radius=180)
    room.light((1000, 130), 380)
    for x, width in ((930, 44), (1000, 70), (1070, 44)):
        waters.fall(room, (x, 306 - abs(x - 1000) / 5), 326, width)
    room.paint(Depth.BACK, plants.reeds, (shore - 10, 0), seed=0, width=50, height=96)
    room.paint(Depth.BACK, ornaments.lantern, (380, 0), seed=0)
    room.ambience("sound/amb_waterfall", (200, -300, 1600, 900), 0.5)
