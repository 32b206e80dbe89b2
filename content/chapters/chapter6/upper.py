"""The upper floor, heading right: the threshold, the gulf of mist with its unseen bridge, the
falling pillar, and the shaft down."""

from baker.art import buildings, ornaments, statues, themes
from baker.art.theme import Depth
from baker.geometry import Rect
from baker.level.landscape import Death
from baker.level.room import Room
from chapters import wear
from chapters.chapter6 import air, fittings, things
from chapters.chapter6.fittings import UP, cells
from chapters.waymarks import hint, page

GULF = (300, 1000)  # the gap that the bridge spans
GULF_DEPTH = 340
# Halfway over, the bridge is broken: a running jump clears the break, and a walk falls into the
# mist. The line of dust that rests on the bridge breaks with it.
BREAK = (610, 690)
PILLAR_EDGE = 700  # where the first turning stone stands, on the edge of its gap
PILLAR_GAP = 360
SWITCH_STOP = 580  # the stop against which the switch is pushed
SHAFT_LEDGE = 900  # the height of the upper floor above the middle one
BEHIND_BOY = 41  # the layer of effects that he walks in front of


def threshold(room: Room) -> None:
    """Where the last chapter's fall ends. A chamber behind the left wall."""
    room.carve(room.space)
    room.checkpoint(1, (320, 0), menu=True)
    page(room, 37, (820, 0))
    room.chart(*cells(0, 1, 3))
    hidden = Rect(-fittings.SECRET_SIZE[0], 0, *fittings.SECRET_SIZE)
    room.carve(hidden)
    wear.wall(room, 0, 1, 520)
    room.clad((-40, 0, 120, 560), themes.MOSSY_ROCK)
    room.secret(hidden, entrance=(-30, 0))
    room.chart(*cells(0, 0), area=hidden, secret=True)
    room.treasure(47, (-160, 44))
    room.mark("threshold_secret", (-160, 0))

    room.paint(Depth.NEAR, buildings.gate, (600, 0), width=460, height=380)
    room.paint(Depth.BACK, ornaments.bones, (140, 0))
    room.shaft((760, 520), 560, 130)
    # The floor is the wind hall's roof, thick enough for clefts to open it to the mist.
    for x in (80, 420, 760):
        fittings.window(room, x, -270, 180, 190)


def gulf(room: Room) -> None:
    """A gulf of mist with a bridge that cannot be seen, broken halfway over. Across it a switch
    raises a column out of the mist, and the bridge lights up."""
    left, right = GULF
    room.carve(room.space)
    room.carve((left, -GULF_DEPTH, right - left, GULF_DEPTH))
    room.deadly((left, -GULF_DEPTH, right - left, 60), Death.LOST_FOOTING)
    stretches = ((left, BREAK[0]), (BREAK[1], right))
    # The bridge is too thin to hang from: a boy who runs off the break without a jump is lost.
    room.road((left - 10, -14, BREAK[0] - left + 10, 14), painted=False, cc=0)
    room.road((BREAK[1], -14, right - BREAK[1] + 10, 14), painted=False, cc=0)
    room.checkpoint(2, (1160, 0), menu=True)
    hint(room, 601, (200, 0))
    page(room, 39, (1420, 0))
    room.chart(*cells(0, 4, 4))
    room.mark("gulf_edge", (left, 0))
    room.mark("bridge_break", (BREAK[0], 0))
    room.mark("bridge_far", (right + 40, 0))

    trap = room.group("TransparentBridge_left")
    fittings.button(trap, (1240, 0))
    room.mark("bridge_switch", (1240, 0))
    column = Rect(right - 90, -GULF_DEPTH + 60, 70, 200)
    trap.add(
        "column_up_down",
        column,
        sprite_filename=things.column(70, 200),
        body_type="kinematic",
        type=UP,
        distance=2,
        speed=1,
    )
    # Past the break, so that only a boy who has jumped it in the dark has crossed in the dark.
    trap.add("trigger", (BREAK[1] + 60, 0, 80, 160))
    # A glow along each stretch, and none over the break.
    glow = {"animation_name": "6glow", "layerindex": 2, "Scale_X": 1, "Scale_Y": 1}
    for start, end in stretches:
        trap.add("_light", ((start + end) / 2, 0), **glow)
    for x in (left + 200, right - 260):
        trap.add("_dust", (x, -8), animation_name="effect1", isVisible=False)
    room.treasure(32, (1340, 46), getway=2)

    room.paint(Depth.NEAR, statues.guardian, (120, 0), height=300)
    room.paint(Depth.NEAR, statues.guardian, (1380, 0), height=300)
    # A lamp stands at each end of the bridge, so that the edge reads as a crossing and not as
    # the end of the way.
    for foot in (left - 34, right + 34):
        room.paint(Depth.BACK, ornaments.lantern, (foot, 0), seed=0)
    room.shaft((650, 700), 700, 180)
    # Over the gulf the camera draws back and looks lower, so that the whole line of dust and its
    # break lie on screen above the key pad from the moment that he reaches the edge.
    room.camera((0, -GULF_DEPTH, right + 100, GULF_DEPTH + 500), zoom=560, look=(0, 40))
    # Dust settles out of the mist onto the bridge, so that a line of motes lies across the gulf at
    # the height of the floor: the clue that something spans it, while the bridge stays unseen.
    # Over the break nothing holds the dust, and it sifts on down into the gulf.
    for start, end in stretches:
        room.particles(air.SETTLING, ((start + end) / 2, air.SETTLE_FALL), layer=BEHIND_BOY)
    room.particles(air.SIFTING, (sum(BREAK) / 2, air.SETTLE_FALL), layer=BEHIND_BOY)
    # Air moves in the depth of the gulf, loudest over its middle.
    room.ambience("sound/amb_wind", (left - 200, -GULF_DEPTH, right - left + 400, 700), 0.45)


def pillar_gap(room: Room) -> None:
    """A slab stands on the edge of a gap. Each time the switch is pushed home, it leans further
    over, until it lies across."""
    room.carve(room.space)
    room.carve((PILLAR_EDGE, -300, PILLAR_GAP, 300))
    wear.vault(room, 0, 1400, 620)
    room.deadly((PILLAR_EDGE, -300, PILLAR_GAP, 60), Death.LOST_FOOTING)
    room.checkpoint(3, (150, 0), menu=True, reset=["S6RotationBodyAndPushSwitch"])
    hint(room, 602, (250, 0))
    room.treasure(48, (1250, 46))
    room.chart(*cells(0, 8, 3))
    room.mark("pillar_edge", (PILLAR_EDGE, 0))

    trap = room.group("S6RotationBodyAndPushSwitch")
    fittings.push_switch(room, trap, "pillar_switch", 330, SWITCH_STOP, 262)
    fittings.turning_stone(trap, "_rotationL", (PILLAR_EDGE, 0), falls_right=True, angles=(45, 90))
    fittings.lamp(room, trap, "green_left", (560, 240), red=True)
    room.paint(Depth.BACK, buildings.column, (470, 0), height=300, width=40)
    room.camera()


def shaft(room: Room) -> None:
    """Down from the upper floor to the middle one."""
    room.carve(room.space)
    room.solid((0, SHAFT_LEDGE - 40, 300, 40))
    room.ladder((320, 0), SHAFT_LEDGE + 20)
    room.chart(*cells(0, 11), area=(0, SHAFT_LEDGE, 600, 520))
    room.chart(*cells(1, 11), area=(0, 0, 600, 520))
    room.mark("shaft_top", (300, SHAFT_LEDGE))
    # The outer wall is thick: clefts open it to the mist beyond.
    for bottom, height in ((140, 380), (SHAFT_LEDGE - 260, 420)):
        fittings.window(room, 660, bottom, 110, height)
    room.paint(Depth.NEAR, ornaments.chain, (460, SHAFT_LEDGE + 500), length=700)
