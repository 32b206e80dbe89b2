"""The tomb's gate, and the first steps inside it."""

from baker.art import buildings, ornaments, plants, props, statues
from baker.art.theme import Depth
from baker.colour import rgb
from baker.geometry import Rect
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter1 import machines, motifs, parts

BACK, NEAR = Depth.BACK, Depth.NEAR

TERRACE = 268
WALL = 1400
LINTEL = 540
SLAB_FALL = (5.8 * 32, 5.95 * 32)  # how far the game moves the slab, left and down
SLAB_DOG_NODE = 34
BUTTON_PRESSED_FLAG = 27


def court(room: Room) -> None:
    """Three stones hang in the gate. The button drops one, and each plate another, just beyond
    itself: the boy must stop on the plate."""
    room.ground((0, 0), (WALL, 0), (WALL, TERRACE), (1900, TERRACE))
    room.rock([(1800, 500), (1900, 500), (1900, 1300), (1830, 900), (1760, 700), (1790, 600)])
    room.checkpoint(11, (80, 0), menu=True, reset=["S1FinalTrap", "m_pRupturePileFinal"])
    parts.hint(room, 123, (200, 0))
    room.hint(113, (450, 0, 500, 220), parameter=BUTTON_PRESSED_FLAG)
    trap = room.group("S1FinalTrap")
    _stones(room, trap)
    _way_up(room, trap)
    room.checkpoint(12, (1640, TERRACE))
    room.treasure(1, (1600, TERRACE + 44), sprite_filename="bingo.png")
    room.treasure(34, (1850, TERRACE + 115))
    room.chart(107, 108)
    room.camera((150, 0, WALL - 150, 400), zoom=760, look=(0, 210), within=(-300, -170, 2100, 1300))

    room.paint(NEAR, motifs.great_gate, (700, 0), width=1020, lintel=LINTEL)
    room.paint(NEAR, motifs.door_leaf, (1850, TERRACE))
    room.paint(NEAR, statues.guardian, (1710, TERRACE), height=300)
    room.paint(Depth.FRONT, buildings.roof, (1850, TERRACE + 228), width=300)
    room.paint(BACK, statues.lion, (110, 0), height=140)
    room.paint(Depth.FRONT, plants.canopy, (1760, 760), width=360)
    room.light((700, 260), 520)
    parts.leaves(room, (900, 480))


def _stones(room: Room, trap: Group) -> None:
    hung, size = 430, (100, 88)
    for name, x, seed in (("_stone1", 340, 1), ("_stone2", 1066, 2), ("_stone3", 770, 3)):
        trap.stand(name, (x, hung), machines.weight(*size, seed))
        room.paint(BACK, ornaments.chain, (x, LINTEL + 10), seed=0, length=40)
    for name, x in (("_step1", 426), ("_step2", 980)):
        parts.plate(trap, name, (x, 0), rises=True)
    trap.add("_treasures", (590, 100), sprite_filename=props.button(26))
    trap.add("trigger_first", (180, 0, 40, 300))
    dusts = {"_dust_first": 340, "_dust_1": 770, "_dust_2": 620, "_dust_1_left": 340}
    for name, x in (dusts | {"_dust_1_mid": 1066, "_dust_2_mid": 900, "_dust_2_left": 480}).items():
        parts.dust(trap, name, (x, LINTEL))
    room.bare((260, -10, 900, 40))
    room.mark("button", (590, 100))
    room.mark("west_plate", (426, 0))
    room.mark("east_plate", (980, 0))
    room.paint(NEAR, statues.stele, (590, 0), height=180)


def _way_up(room: Room, trap: Group) -> None:
    """The ladder comes down for the boy, and a slab topples onto two stumps for the dog."""
    ladder = Rect.standing((WALL - 20, 0), 30, TERRACE + 30)
    signs = [machines.hoisted_ladder(step, ladder.height) for step in range(4)]
    for sign in signs:
        room.use(sign)
    trap.add("_ladder", ladder, type=1, sprite_filename=signs[0])
    room.mark("gate_ladder", (WALL - 20, 0))

    x, y, length, thickness = 1280, 128, 130, 22
    start = (x + SLAB_FALL[0], y + SLAB_FALL[1])
    trap.add("stampBox", start, prop=props.plank(length, thickness), rotation=-40)
    room.paint(BACK, buildings.broken_column, (start[0] + 44, TERRACE), height=74, width=26)
    for side in (-1, 1):
        room.paint(BACK, buildings.column, (x + side * 40, 0), height=y - 10, width=16)

    top = y + thickness / 2
    room.dog_area(4, WALL - 4)
    room.dog_area(x - 62, x + 62, floor=top)
    room.dog_area(WALL + 4, 2456, floor=TERRACE)
    room.dog_crossing(
        (x - 120, 0), (x - 36, top), nodes=(SLAB_DOG_NODE, None), closed=[SLAB_DOG_NODE]
    )
    room.dog_crossing((x + 36, top), (WALL + 40, TERRACE))


def threshold(room: Room) -> None:
    """The stones' fall has cracked the floor before the King's mask."""
    room.ground((0, 1032), (1040, 1100))
    room.carve([(0, 0), (820, 0), (820, 460), (120, 460), (120, 300), (0, 232)])
    pile = room.group("S1FinalCollapse", "m_pRupturePileFinal")
    parts.pitfall(room, pile, 560, 820, drop=560)
    parts.dust(pile, "_dust", (690, -30))
    room.mark("last_floor", (560, 0))
    room.chart(109)
    room.ambience("sound/amb_cave", (-700, -760, 1600, 1220), 0.6, cr=1500)
    parts.dog_jump(room, (560, 0), (590, -parts.PITFALL_DEPTH), back=False)

    room.paint(NEAR, statues.head, (670, 0), height=400, lit=True)
    room.paint(BACK, ornaments.banner, (300, 460), length=220)
    room.brazier((200, 0))
    room.brazier((490, 0))


def passage(room: Room) -> None:
    """The foot of the slide, and the light of the terraces ahead."""
    room.carve((0, 0, 453, 280))
    room.finish((250, 0, 80, 280))
    room.mark("way_on", (250, 0))
    room.chart(132, area=(0, 0, 1480, 600))
    room.dog_area(200, 1456, top=560)
    room.paint(NEAR, buildings.moon_wall, (170, 0), width=340, height=280)
    room.light((170, 110), 320, rgb("#cfe2f4"))
