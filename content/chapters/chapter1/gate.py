"""The outer wall, the tomb's gate, and the first steps inside it."""

from baker.art import buildings, ornaments, plants, props, statues, themes
from baker.art.theme import Depth
from baker.colour import rgb
from baker.geometry import Rect
from baker.level.room import Room
from baker.level.site import Group
from chapters import waymarks
from chapters.chapter1 import machines, motifs, parts

BACK, NEAR = Depth.BACK, Depth.NEAR

TERRACE = 268
WALL = 1400
LINTEL = 540
SLAB_FALL = (5.8 * 32, 5.95 * 32)  # how far the game moves the slab, left and down
SLAB_DOG_NODE = 34
BUTTON_PRESSED_FLAG = 27


def rampart(room: Room) -> None:
    """The block that reaches the wall's gallery lies under it, and can only be pulled out."""
    gallery, wall = 190, 1080
    room.ground(
        (0, 0), (wall, 0), (wall, 300), (1400, 300), (1400, 200), (1520, 200), (1520, 100),
        (1640, 100), (1640, 0), (2000, 0),
    )  # fmt: skip
    room.ledge(480, wall + 20, top=gallery)
    room.box((wall - 38, 0))
    room.box_stop((120, 0))
    room.bare((380, -10, wall - 380, 40))
    room.hint(108, (730, 0, 60, 120))
    room.checkpoint(11, (1200, 300))
    room.treasure(13, (1830, 62))
    room.mark("gallery_end", (480, 0))
    room.chart(107)
    room.camera((300, 0, wall - 300, 140), zoom=560, look=(120, 130))

    room.dog_area(4, wall - 4)
    room.dog_area(484, wall - 4, floor=gallery)
    room.dog_area(wall + 4, 1396, floor=300)
    waymarks.dog_jump(room, (410, 0), (480, gallery))
    waymarks.dog_jump(room, (wall - 20, gallery), (wall, 300))
    for x, top in ((1400, 300), (1520, 200), (1640, 100)):
        waymarks.dog_jump(room, (x, top), (x + 14, top - 100))
    room.dog_area(1404, 1516, floor=200)
    room.dog_area(1524, 1636, floor=100)
    room.dog_area(1644, room.area.right + WALL - 4)

    room.clad((480, 0, 1160, 300), themes.RUINS)
    for x in (540, 740, 940):
        room.paint(NEAR, buildings.column, (x, 0), height=gallery - 30, width=24)
    room.paint(NEAR, buildings.balustrade, (780, gallery), width=560)
    room.paint(NEAR, buildings.pagoda, (1240, 300), height=460, storeys=3)
    room.paint(BACK, ornaments.hanging_lamp, (1000, gallery - 40), length=30)
    room.light((wall - 80, 70), 240)
    room.paint(BACK, motifs.stump, (1830, 0))


def court(room: Room) -> None:
    """Three stones hang in the gate. The button drops one, and each plate another, just beyond
    itself: the boy must stop on the plate."""
    room.ground((0, 0), (WALL, 0), (WALL, TERRACE), (1900, TERRACE))
    room.rock([(1800, 500), (1900, 500), (1900, 1300), (1830, 900), (1760, 700), (1790, 600)])
    room.checkpoint(12, (80, 0), menu=True, reset=["S1FinalTrap", "m_pRupturePileFinal"])
    waymarks.hint(room, 123, (200, 0))
    for x in (500, 660, 860):  # on the ways from the button to the plates
        room.hint(113, Rect.standing((x, 0), 20, 220), parameter=BUTTON_PRESSED_FLAG)
    trap = room.group("S1FinalTrap")
    _stones(room, trap)
    _way_up(room, trap)
    room.checkpoint(13, (1640, TERRACE))
    room.treasure(1, (1600, TERRACE + 44), sprite_filename="bingo.png")
    room.treasure(34, (1850, TERRACE + 115))
    room.chart(108)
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
    trap.add("_treasures", (590, 100), sprite_filename=props.button(32))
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
    room.dog_area(x - 62, x + 62, floor=top)
    room.dog_area(WALL + 4, 2456, floor=TERRACE)
    room.dog_crossing(
        (x - 120, 0), (x - 36, top), nodes=(SLAB_DOG_NODE, None), closed=[SLAB_DOG_NODE]
    )
    room.dog_crossing((x + 36, top), (WALL + 40, TERRACE))


def threshold(room: Room) -> None:
    """The stones' fall has cracked the floor before the King's mask."""
    room.ground((0, 1032), (1100, 1100))
    room.carve([(0, 0), (820, 0), (820, 460), (120, 460), (120, 300), (0, 232)])
    pile = room.group("S1FinalCollapse", "m_pRupturePileFinal")
    parts.pitfall(room, pile, 560, 820, drop=560)
    parts.dust(pile, "_dust", (690, -30))
    room.mark("last_floor", (560, 0))
    room.chart(109, area=(0, 0, 900, 460))
    room.ambience("sound/amb_cave", (-700, -760, 1600, 1220), 0.6, cr=1500)
    waymarks.dog_jump(room, (560, 0), (590, -parts.PITFALL_DEPTH), back=False)

    room.paint(NEAR, statues.head, (670, 0), height=400, lit=True)
    room.paint(NEAR, buildings.arcade, (690, -parts.PITFALL_DEPTH), height=130, span=260, above=40)
    for x, roof in ((400, -50), (200, -170), (0, -300)):
        room.paint(BACK, ornaments.hanging_lamp, (x, roof), seed=0, length=90)
        room.light((x, roof - 100), 200)
    for x, slope in ((330, -330), (70, -530)):
        room.paint(NEAR, statues.guardian, (x, slope), height=230, lit=True)
    room.paint(BACK, ornaments.banner, (300, 460), length=220)
    room.brazier((200, 0))
    room.brazier((490, 0))


def passage(room: Room) -> None:
    """The foot of the slide, and the light of the terraces ahead."""
    room.carve((0, 0, 453, 280))
    room.finish((250, 0, 80, 280))
    room.mark("way_on", (250, 0))
    room.chart(132, area=(380, 0, 1100, 600))
    room.dog_area(200, 1456, top=560)
    room.paint(NEAR, buildings.moon_wall, (170, 0), width=340, height=280)
    room.light((170, 110), 320, rgb("#cfe2f4"))
