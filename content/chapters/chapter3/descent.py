"""The way down: the porch, the passage of braziers, the glowworms' grotto and the old quarry."""

from baker.art import buildings, land, light, ornaments, plants, statues, themes
from baker.art.theme import Depth
from baker.geometry import Point, Rect
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter3 import air, machines, motifs, parts
from chapters.chapter3.parts import ARCH, TIMBERS, casket
from chapters.waymarks import dog_jump, hint, page

BRAZIER_RIM = 104
BURIED = 10  # by which fallen timbers sink into the dust, so that the dog shows above them
# The game holds the arch's first three stones by these points of their pictures.
STONE_ANCHORS = [(0.5, 0.36), (0.6, 0.43), (0.5, 0.25), *[(0.5, 0.5)] * 3]
ARCH_DEPTHS = (44, 31, 24, 22, 24, 31, 44)


def porch(room: Room) -> None:
    """Rain falls down the well by which they came; ahead is the first firelight."""
    well = [(330, 470), (270, 560), (250, 900), (110, 900), (90, 520), (0, 400)]
    room.carve([(0, 110), (260, 96), (480, 0), (1000, 0), (1000, 380), (900, 470), *well])
    room.checkpoint(1, (200, 101), menu=True, dog=(150, 104))
    room.page(16, (500, 0, 60, 200))
    room.camera(within=(-160, -140, 2400, 900))
    room.dog_area(10, 1536, top=110)
    room.chart(25)

    room.shaft((170, 760), 760, 130, slant=3)
    room.particles(air.DRIPS, (170, 700), layer=41)
    room.ambience("sound/amb_rain", (-300, 0, 960, 500), 0.6)
    room.paint(Depth.BACK, plants.roots, (290, 520), length=170)
    room.paint(Depth.BACK, plants.fern, (60, 106), size=70)
    room.paint(Depth.NEAR, buildings.gate, (740, 0), width=460, height=400, vines=0)
    room.brazier((560, 0))
    room.brazier((920, 0))
    parts.embers(room, 760)


def passage(room: Room, fires: Group) -> None:
    """Dark until the braziers catch. A stone chest bars the way, and only the dog fits under it."""
    room.carve(room.space)
    for number, x in enumerate((130, 420, 740, 1020, 1420, 1700), start=101):
        _brazier(fires, number, x)
    hint(room, 301, (190, 0))
    room.darkness((-260, 0, 200, 400), 0)
    room.darkness((-40, 0, 1880, 400), 190, 1.25)

    parts.spike_pit(room, 540)
    room.mark("first_pit", (540, 0))
    room.box((860, 0))
    room.box_stop((770, 0))
    room.solid([(1130, 50), (1300, 50), (1300, 190), (1130, 190)], themes.MASONRY)
    room.paint(Depth.BACK, motifs.trestle, (1215, 0), width=170, height=50)
    room.paint(Depth.FRONT, ornaments.runes, (1215, 120), columns=4, rows=3)
    room.mark("chest", (1130, 0))
    casket(room, 19, (1230, 190))
    room.dog_area(644, 1996)
    room.camera(within=(-900, -170, 3400, 620))
    room.chart(26, 27)
    room.ambience("sound/amb_fire", room.area, 0.7, cr=700)


def _brazier(fires: Group, number: int, x: float) -> None:
    bowl = machines.fire_bowl(BRAZIER_RIM)
    fires.add("brazier", (x, BRAZIER_RIM - 24), prop=bowl, type=number, scale=1, layer=41)
    for lead, file, scale, layer in (
        (110, "effects/flame.plist", 1.7, 42),
        (80, air.FIRELIGHT, 1, 40),
    ):
        keys = {"type": number, "filename": file, "scale": scale, "layer": layer}
        fires.add("trigger", (x - lead, 0, 2 * lead, 360), **keys)


def grotto(room: Room, swarms: Group) -> None:
    """Terraces lead down under the glowworms. Some of them fly into the last terrace's foot."""
    terraces = [(0, 500), (200, 500), (200, 405), (360, 405), (600, 270), (700, 270), (700, 175)]
    room.cave(*terraces, (880, 175), (880, 0), (1250, 0), height=960, ends=380)
    room.darkness((60, 0, 1190, 960), 0, 1.25)
    page(room, 17, (310, 405))
    room.dog_area(204, 696, 270, 405)
    room.dog_area(704, 876, 175)
    room.dog_area(884, 1506)
    for x, upper, lower in ((200, 500, 405), (700, 270, 175)):
        dog_jump(room, (x, upper), (x + 10, lower))
    dog_jump(room, (880, 175), (930, 0), back=False)
    room.mark("grotto_floor", (960, 0))
    room.camera((0, 0, 1250, 960), zoom=600, look=(60, 70))
    room.chart(28, area=(0, 380, 1250, 580))
    room.chart(40, area=(600, 0, 650, 380))

    hidden = (400, 0, 480, 128)
    room.carve(hidden)
    room.secret(hidden, entrance=(862, 0))
    casket(room, 38, (500, 0))
    room.chart(39, area=hidden, secret=True)
    hint(room, 318, (1000, 0))
    for at in ((520, 60), (940, 70), (800, 230)):
        room.light(at, 240)
    for x in (450, 640, 770, 905):
        room.paint(Depth.BACK, plants.mushrooms, (x, 0), size=30)

    room.paint(Depth.NEAR, statues.head, (930, -10), height=640, lit=True)
    for x, y in ((180, 800), (420, 860), (680, 880), (940, 760), (1130, 600)):
        room.paint(Depth.LIGHT, light.glowworms, (x, y), width=300, drop=260)
    for at in ((140, 620), (480, 560), (800, 420), (1080, 300), (860, 70)):
        swarms.add("glowworm", at, type=air.GLOWWORMS, layer=41)
    room.ambience("sound/amb_cave", (0, -300, 3900, 1300), cr=1400)


def arch(room: Room) -> None:
    """It drops the boy onto the way on. Only if he runs does he reach the scroll beyond it."""
    left, right = 260, 560
    room.cave((0, 0), (940, 0), height=400, ends=300)
    lower = [(left, -180), (right, -180), (900, -270), (1000, -270), (1000, 0), (960, -44)]
    room.carve([(left, 0), *lower, (right, -44), (right, 0)])
    room.checkpoint(2, (60, 0), menu=True, reset=[ARCH])
    hint(room, 302, (150, 0))

    stones = room.group(ARCH, delay_time=1.9)
    stones.add("road", (left, -20, right - left, 20))
    width = (right - left) / len(STONE_ANCHORS)
    for n, anchor in enumerate(STONE_ANCHORS):
        stone = machines.arch_stone(width, ARCH_DEPTHS[n : n + 2], anchor, n)
        stones.add("stone", (left + width * (n + 0.5), 0), prop=stone, rotation=0)
    stones.add("_dust", (410, -20), animation_name="effect1", isVisible=False)
    room.mark("arch", (left, 0))
    casket(room, 18, (800, 0))
    room.light((800, 70), 200, themes.EMBER.glow)
    room.paint(Depth.NEAR, statues.tortoise, (820, 0), flip=True, height=270)

    room.dog_area(left + 4, 1996, -270, -180)
    dog_jump(room, (left, 0), (left + 50, -180), back=False)
    room.frame((-80, -310, 1120, 630), area=(100, -280, 850, 600))
    room.chart(41)


def quarry(room: Room) -> None:
    """The carvers left a colossus unfinished here, and their timbers to rot."""
    room.cave((0, 0), (1180, 0), (1290, 0), (1290, 84), (1600, 84), height=470, ends=270)
    room.checkpoint(3, (110, 0), reset=[TIMBERS])
    hint(room, 303, (230, 0))
    _timbers(room, room.group(TIMBERS, delay_time=0.7), 420)
    room.paint(Depth.BACK, ornaments.bones, (690, 0))

    parts.spike_pit(room, 1000)
    room.mark("quarry_pit", (1000, 0))
    room.dog_area(1104, 1286)
    dog_jump(room, (1290, 0), (1290, 84))
    room.frame((40, -190, 1160, 652), area=(200, -20, 640, 400))
    room.camera((840, -150, 450, 550), zoom=560, look=(60, 30))
    room.chart(42, 43)

    room.paint(Depth.NEAR, statues.guardian, (900, -30), height=470)
    room.paint(Depth.NEAR, motifs.scaffold, (900, 0), width=230, height=330)
    room.brazier((190, 0))
    room.brazier((1450, 84))
    room.light((620, 150), 380, themes.EMBER.glow.alpha(0.7))


def _timbers(room: Room, frame: Group, x: float) -> None:
    """A touch of the first post, at x, brings the beams down on whoever runs on under them."""

    def piece(at: Point, length: float, thickness: float, turn: float, deadly=False) -> None:
        prop = machines.timber(length, thickness, round(turn))
        frame.add("stone", at, prop=prop, rotation=turn, sprite_name="dead" if deadly else "")

    frame.add("road", (x - 6, 0, 12, 200))
    frame.add("basket", Rect.between(x - 260, -50, x + 570, -BURIED))
    for stone in (x + 60, x + 215, x + 330):  # the fallen beams lie askew across these
        frame.add("point", Rect.standing((stone, -BURIED), 14, 24))
        room.paint(Depth.BACK, land.boulder, (stone, 0), size=22)
    for post, lean in ((x, -10), (x + 190, 10), (x + 380, 11)):
        piece((post, 52), 106, 15, 90 + lean)
        piece((post, 154), 106, 13, 90 - lean)
    piece((x + 30, 213), 110, 16, 2)
    for beam in (x + 145, x + 255, x + 365):
        piece((beam, 215), 116, 20, (beam % 7) - 3, deadly=True)
    for brace, turn in ((x + 30, 48), (x + 158, 132), (x + 222, 46), (x + 348, 134)):
        piece((brace, 178), 84, 9, turn)
    for load, turn in ((x + 180, 5), (x + 300, -4)):
        piece((load, 237), 130, 20, turn, deadly=True)
    frame.add("_dust", (x + 200, 220), animation_name="effect1", isVisible=False)
    room.mark("timbers", (x, 0))


def chute(room: Room) -> None:
    """A slide to the ledge over the riddle's hall."""
    top, foot = (40, 464), (634, 0)
    room.carve([(0, 464), top, foot, (800, 0), (800, 320), (620, 380), (220, 700), (0, 734)])
    room.road([top, (top[0], 0), foot], slippery=True)
    room.dog_area(-306, 796, top=464)
    room.mark("chute", top)
    room.chart(55)
    room.light((700, 120), 360, themes.EMBER.glow)
