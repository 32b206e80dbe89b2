"""The builders' machines: the gear room, the rolling stone and the gallery under the well."""

from baker.art import buildings, ornaments, plants, props, statues, themes
from baker.art.theme import Depth
from baker.level.room import Room
from baker.level.site import Group
from chapters import waymarks
from chapters.chapter1 import machines, motifs, parts

BACK, NEAR = Depth.BACK, Depth.NEAR

LIFT_DOWN = 11  # the mover's type: down and back on command
REVEALED_BY_FLAG = 3  # a treasure's way
RAMP_DOG_NODE = 16


def gears(room: Room) -> None:
    """The dog holds the piston down, the boy seats the block on it, and the weight that would have
    crushed him becomes his step to the ladder."""
    room.carve(
        [(0, 0), (1300, 0), (1300, 620), (480, 620), (480, 510), (320, 510), (320, 400), (0, 400)]
    )
    room.checkpoint(5, (200, 0), menu=True, reset=["S1ThirdTrap"])
    waymarks.page(room, 5, (1020, 0))
    for x in (340, 590):  # once more at the block, in case something else was being said
        waymarks.hint(room, 109, (x, 0))
    # Where he comes back, and once more on his way to the weight: after a quick death the window
    # may still be showing the page that he took as he ran for it.
    for x in (170, 1060):
        room.hint(114, (x, 0, 60, 220), parameter=4)
    trap = room.group("trap3", "S1ThirdTrap")
    _piston(room, trap)
    _hanging_weight(room, trap)
    room.bare((380, -10, 920, 40))
    room.chart(147, 148)
    # From far enough back that the ladder shows while he stands by the plate, and he stands
    # right of the key pad's arrows.
    room.camera((300, 0, 1000, 440), zoom=680, look=(220, 160), within=(-100, -200, 1600, 900))

    room.dog_area(-226, 816)
    room.dog_area(908, 1296)
    waymarks.dog_jump(room, (820, 0), (904, 0))

    room.paint(NEAR, motifs.cogwheel, (860, 300), radius=170)
    room.paint(NEAR, motifs.cogwheel, (1078, 446), radius=96)
    room.paint(NEAR, buildings.column, (860, 0), height=300, width=30)
    room.paint(BACK, ornaments.hanging_lamp, (520, 620), length=300)
    room.light((860, 200), 380)


def _piston(room: Room, trap: Group) -> None:
    left, width, proud, height = 820, 84, 45, 140
    middle = left + width / 2
    room.carve((left, -70, width, 70))  # shallow, so that the piston's foot never shows
    parts.plate(trap, "pedal2", (430, 0), width=130, rises=True)
    room.dog_call(1, (394, 0, 82, 140))
    trap.stand("box1", (660, 1), props.crate(72), effect="sound/1Std01", volume=1)
    room.box_stop((530, 0))
    motion = {"Action_Type": LIFT_DOWN, "moveRange": proud / 32, "actionSpeed": 1.2, "multiple": 2}
    sound = {"need_playEffect": True, "effect_name": "sound/lift_grind", "effect_volum": 0.8}
    trap.stand("base", (middle, proud - height), machines.lift(width - 2, height), **motion | sound)
    trap.add("boxBlock", (left + width - 4, -20, 12, 110))
    room.treasure(10, (middle, 100), getway=REVEALED_BY_FLAG, specific_parameter=0)
    room.mark("lift_plate", (430, 0))
    room.mark("piston", (middle, 0))


def _hanging_weight(room: Room, trap: Group) -> None:
    x, ladder = 1233, (1263, 176, 30, 274)
    parts.plate(trap, "pedal1", (x + 10, 0))
    trap.stand("box2", (x, 240), machines.weight(130, 110), chain_png=props.chain(520))
    trap.add("ladder", ladder, type=1)
    room.decoration(props.ladder(ladder[3]), ladder)
    trap.add("gear", (x - 52, 510), sprite_filename=props.gear(54))
    room.decoration(props.chain(300), (x - 104, 560), tag_name="chain1")
    room.decoration(props.chain(420), (x - 130, 520), tag_name="chain2")
    parts.dust(trap, "dust1", (x - 220, 580))
    parts.dust(trap, "dust2", (x - 60, 460))
    room.mark("weight", (x, 0))
    room.paint(BACK, buildings.column, (x - 52, 510), turn=0, height=120, width=16)
    room.paint(BACK, ornaments.bones, (x - 90, 0))


def ramp(room: Room) -> None:
    """The way up leads through a trench, which is the only shelter from the stone."""
    floor = [(0, 0), (420, 0), (420, -110), (760, -100), (1100, -74), (1180, -74), (1180, -200)]
    floor += [(1240, -200), (1300, -160), (1330, -160), (1330, -40), (1620, -40), (2200, 195)]
    roof = [
        (2500, 470),
        (2260, 460),
        (2150, 376),
        (2080, 372),
        (1900, 400),
        (1640, 360),
        (1400, 390),
        (1100, 320),
    ]
    roof += [(860, 350), (560, 280), (300, 290), (0, 200)]
    room.carve([*floor, (2500, 195), *roof])
    room.carve((2400, 195, 100, 445))
    room.ladder((2422, 195), top=670, kind=2)
    room.checkpoint(6, (760, -100), menu=True, reset=["S1RollingStonelTrap"])
    waymarks.hint(room, 110, (1060, -78))
    room.treasure(33, (1220, -160))

    trap = room.group("S1RollingStonelrap", "S1RollingStonelTrap")
    parts.plate(trap, "_step", (1500, -40), width=170)
    trap.add("_stone", (2130, 254), prop=machines.millstone(80))
    room.mark("trench", (1240, -200))
    room.mark("stone_plate", (1415, -40))
    room.mark("ramp_ladder", (2422, 195))
    room.chart(125, 126, 127)
    # From just past the checkpoint, so that the stone is in sight when the hint names it.
    room.frame((690, -390, 1650, 927), area=(770, -200, 1230, 600))
    room.camera((2000, 100, 500, 540), zoom=540, look=(-190, 70))

    room.dog_area(4, 416)
    room.dog_area(424, 1176, floor=-110, top=-74)
    room.dog_area(1184, 1326, floor=-200, top=-160)
    room.dog_area(1334, 2496, floor=-40, top=195)
    parts.dog_detour(room, (-190, -420), (940, -86))
    waymarks.dog_jump(room, (420, 0), (450, -109))
    waymarks.dog_jump(room, (1180, -74), (1190, -200))
    waymarks.dog_jump(
        room, (1300, -178), (1330, -40), nodes=(RAMP_DOG_NODE, None), closed=[RAMP_DOG_NODE]
    )

    room.paint(NEAR, statues.dragon_head, (2520, 310), flip=True, length=290, lit=True)
    room.light((2090, 260), 340)
    room.paint(BACK, ornaments.bones, (1700, -8), turn=22)
    room.paint(BACK, ornaments.bones, (520, -107))
    room.paint(NEAR, statues.guardian, (920, -90), turn=8, height=300)
    room.paint(BACK, plants.mushrooms, (1200, -200), size=28)
    room.light((1250, -140), 170)
    room.brazier((220, 0))


def gallery(room: Room) -> None:
    """Westwards to the well, whose ladder stops short. The block that reaches it also reaches a
    secret, if it is pushed on to the wall."""
    room.carve((300, 0, 1500, 420))
    room.checkpoint(7, (1560, 0), dog=(1610, 0))
    room.carve((1270, -150, 96, 150))
    room.spikes(1270, 1366, floor=-150)
    room.box((900, 0), size=90)
    room.box_stop((1120, 0))
    room.bare((300, -10, 840, 40))
    room.carve((480, 420, 100, 260))
    room.ladder((558, 172), top=710, kind=1)
    waymarks.hint(room, 111, (1120, 0))
    room.mark("gallery_pit", (1366, 0))
    room.mark("well", (558, 0))
    room.mark("gallery_wall", (300, 0))
    room.chart(103, 104, area=(300, -110, 1500, 560))
    room.ambience("sound/amb_waterfall", (300, -100, 1500, 520), 0.5)
    room.camera((1150, -150, 650, 500), zoom=540, look=(-170, 60))
    room.camera((300, 0, 260, 190), look=(130, 110))
    _shrine(room)

    room.dog_area(1370, 1696)
    room.dog_area(304, 1266)
    parts.dog_detour(room, (1620, -445), (780, 0))
    waymarks.dog_jump(room, (1270, 0), (1366, 0))

    room.shaft((530, 460), length=520, width=120, slant=6)
    room.paint(NEAR, ornaments.bell, (960, 430), length=110, size=130)
    room.paint(BACK, ornaments.urns, (1480, 0))


def _shrine(room: Room) -> None:
    """A secret high in the end wall. Its tree has put out a golden shoot at the sill."""
    hollow = (0, 200, 300, 170)
    room.carve(hollow)
    room.secret(hollow, entrance=(290, 200))
    waymarks.secret_view(room, hollow, 1)
    room.treasure(65, (110, 250), sprite_filename="bingo.png")
    room.chart(102, area=hollow, secret=True)
    room.paint(NEAR, motifs.ginkgo, (70, 200), height=170)
    room.light((120, 280), 240)
    room.paint(BACK, motifs.sprig, (292, 194), turn=26)
    room.paint(BACK, motifs.fallen_leaves, (350, 0))
    room.clad(hollow, themes.MASONRY)
