"""The way up again: the painted hall, the stair, and the guarded rooms on the road to the lift."""

from baker.art import buildings, ornaments, statues, themes
from baker.art.theme import Depth
from baker.colour import RED
from baker.geometry import Rect
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter3 import machines, motifs, parts
from chapters.chapter3.parts import CROSSBOW, RIDDLE, THORNS, TRIPWIRE, casket
from chapters.waymarks import dog_jump, hint, page

LEFT, RIGHT = 2, 3  # the ways in which a mover can go
ARROW_FLAG = 2
ARROW_HEIGHT = 75
THORN_BED = -246
TUNNEL = -146


def painted_hall(room: Room) -> None:
    """The painter's brush still lies on his scaffold."""
    floor = [(0, 0), (760, 0), (760, 110), (900, 110), (1160, 230), (1300, 230)]
    room.carve([*floor, (1300, 630), (1000, 520), (0, 520)])
    page(room, 19, (590, 0))
    room.solid((-20, 172, 150, 28), themes.TIMBER)
    room.ladder((150, 0), top=230, kind=2)
    room.mark("scaffold", (150, 0))
    room.treasure(16, (60, 236))
    room.dog_area(764, 1436, 110, 230)
    dog_jump(room, (760, 0), (760, 110))
    room.frame((-300, -100, 1200, 674), area=(0, 0, 740, 520))
    room.chart(58)

    room.paint(Depth.BACK, motifs.scaffold, (60, 0), width=100, height=176)
    for x in (236, 804):
        room.paint(Depth.BACK, buildings.column, (x, 0), seed=0, height=526, width=22)
    room.paint(Depth.BACK, motifs.mural, (520, 300))
    room.brazier((350, 0))
    room.brazier((690, 0))
    room.paint(Depth.NEAR, ornaments.cauldron, (1220, 230))
    parts.embers(room, 520)


def stair(room: Room) -> None:
    """One flight up to the right and one back to the left, round a great bell."""
    first = [(0, 0), (140, 0), (140, 100), (200, 100), (420, 200), (620, 200), (620, 310)]
    roof = [(760, 310), (760, 1000), (420, 1260), (-410, 1260)]
    second = [(-410, 953), (-250, 953), (-250, 843), (-150, 843), (-150, 733), (-90, 733)]
    room.carve([*first, *roof, *second, (400, 420), (500, 420), (500, 376), (380, 376), (0, 400)])
    room.ladder((520, 200), top=450, kind=2)
    room.mark("stair_ladder", (520, 200))
    room.checkpoint(5, (570, 200), reset=[TRIPWIRE], area=(430, 190, 190, 170))

    room.dog_area(144, 616, 100, 200)
    room.dog_area(624, 760, 310)
    room.dog_area(-246, -154, 843)
    room.dog_area(-406, -254, 953)
    room.dog_area(-146, 496, 420, 733)
    dog_jump(room, (140, 0), (140, 100))
    dog_jump(room, (620, 200), (620, 310))
    dog_jump(room, (500, 420), (640, 310))
    dog_jump(room, (-150, 843), (-150, 733))
    dog_jump(room, (-250, 953), (-250, 843))
    room.camera((-250, 0, 1010, 1260), zoom=580)
    room.chart(59, area=(0, 0, 760, 420))
    room.chart(47, area=(-250, 420, 1010, 840))

    room.paint(Depth.NEAR, ornaments.bell, (330, 1270), length=330, size=230)
    room.light((230, 620), 420)
    room.brazier((690, 310))
    room.brazier((-200, 843))
    parts.embers(room, 300, y=600)


def armoury(room: Room) -> None:
    """Each touch of the cord looses an arrow; the foot of the ramp lies under their flight."""
    floor, lintel, far_wall = 70, 120, 900
    ramp = [(0, 0), (210, 0), (320, floor), (far_wall, floor)]
    room.carve([*ramp, (far_wall, 420), (lintel, 420), (lintel, 122), (0, 122)])
    arrows = room.group(TRIPWIRE)
    arrows.add("trigger", (356, floor, 6, 340))
    room.paint(Depth.BACK, motifs.tripwire, (359, floor), height=350)
    start = far_wall - 30
    flight = {"type": LEFT, "speed": 10, "skewing": (start - lintel - 30) / 32}
    for height in (88, 75, 62):
        arrows.add("arrow", (start, floor + height), prop=machines.arrow(180), **flight)
    room.paint(Depth.FRONT, motifs.crossbow, (far_wall, floor + 75), flip=True, scale=1.4)
    room.paint(Depth.BACK, motifs.spent_arrows, (lintel, floor + 84))
    room.paint(Depth.BACK, ornaments.bones, (450, floor))
    casket(room, 14, (760, floor), getway=3, specific_parameter=ARROW_FLAG)
    hint(room, 307, (150, 0))
    room.mark("cord", (359, floor))
    room.mark("shelter", (190, 0))
    room.frame((-40, -100, 1020, 573), area=(20, 0, 880, 420))
    room.chart(60)
    parts.corbels(room, 420, lintel, far_wall)
    parts.inscribe(room, (lintel / 2, 290), rows=6)

    room.paint(Depth.NEAR, motifs.weapon_rack, (600, floor), width=220)
    for x in (190, 820):
        room.light((x, 130), 240)


def guardroom(room: Room) -> None:
    """Once the riddle's door has opened, a crossbow sweeps this floor. Two hollows give shelter."""
    length, floor = 940, []
    for n, x in enumerate((250, 660)):
        floor += [(x - 105, 0), (x - 35, -50), (x + 35, -50), (x + 105, 0)]
        room.mark(f"hollow{2 - n}", (x, -50))
    roof = 407
    ends = [(length, 0), (length, roof), (-150, roof), (-150, 100), (0, 100), (0, 0)]
    room.carve([*floor, *ends])
    # The long roof is carried at its walls, and lamps hang from it over the two hollows.
    parts.corbels(room, roof, left=-150, right=length)
    for n, x in enumerate((250, 660)):
        room.paint(Depth.BACK, ornaments.hanging_lamp, (x, roof), seed=n, length=130)
    room.checkpoint(6, (length + 70, 100), menu=True, menu_solved=[RIDDLE], dog=(length + 120, 100))
    hint(room, 310, (length + 40, 100))

    flight = {"type": RIGHT, "speed": 22, "skewing": (length - 60) / 32}
    # The game turns this arrow a quarter anticlockwise.
    room.group(CROSSBOW, delay_time=2.1).add(
        "arrow", (20, ARROW_HEIGHT), prop=machines.arrow(270), **flight
    )
    room.paint(Depth.FRONT, motifs.crossbow, (0, ARROW_HEIGHT - 4), scale=0.9)
    room.paint(Depth.BACK, motifs.spent_arrows, (length, ARROW_HEIGHT - 8), flip=True)
    room.paint(Depth.BACK, ornaments.bones, (470, 0))
    room.paint(Depth.NEAR, statues.guardian, (-60, 100), height=290, lit=True)
    room.light((455, 70), 420)

    room.dog_area(4, length - 4, -50, 0)
    dog_jump(room, (length, 0), (length, 100))
    dog_jump(room, (0, 100), (0, 0))
    room.frame((-130, -190, 1230, 690), area=(-40, -50, 1100, 450))
    room.chart(34, 35)
    parts.embers(room, 470)


def thorn_gallery(room: Room) -> None:
    """The way on lies under the sound bridge. The rock breaks that, and covers the thorns."""
    hole, rotten = Rect(400, -40, 130, 40), Rect(830, -40, 102, 40)
    floor = [(20, 46), (hole.x, 46), (hole.x, 0), (1150, 0), (1540, -233)]
    room.carve([*floor, (1540, 74), (1200, 380), (20, 380)])
    room.carve(hole)
    room.carve(rotten)
    room.carve(Rect.between(hole.x, THORN_BED, 980, -40))
    room.carve(Rect.between(-200, TUNNEL, hole.x, -18))
    room.checkpoint(7, (1060, 0), reset=[THORNS], dog=(1110, 0))

    trap = room.group(THORNS, delay_time=0.1, effect="sound/3Smjdt01")
    _planks(trap, hole, rotten=False)
    _planks(room.group("S3HoleRightCollapse", delay_time=0.1, effect="sound/3Smjdt01"), rotten)
    trap.stand("boxRock", (250, 47), machines.boulder(96), **parts.PUSHING)
    trap.add("pedal", (hole.x, TUNNEL - 20, hole.width, 19))
    trap.add("dead", Rect.between(hole.x, THORN_BED, 980, THORN_BED + 40))
    room.paint(Depth.FRONT, ornaments.spikes, (690, THORN_BED), width=580, height=70)
    room.light((700, THORN_BED + 40), 300, RED.alpha(0.6))
    # Wherever the rock tumbles, it ends in the slot under the hole.
    room.box_stop((110, 46))
    room.box_stop((hole.right + 6, THORN_BED), height=400)
    room.box_stop((hole.x - 6, TUNNEL), height=128)
    room.mark("rotten_bridge", (rotten.right, 0))
    room.mark("rock_ledge", (hole.x, 46))
    hint(room, 311, (640, 0))

    room.dog_area(rotten.right + 4, 1686, -233, 0)
    room.dog_area(hole.right + 4, rotten.x - 4)
    room.dog_area(-80, hole.x - 4, TUNNEL)
    dog_jump(room, (rotten.x, 0), (rotten.right, 0))
    room.dog_crossing((hole.right + 24, 0), (hole.x - 24, TUNNEL), back=False)
    dog_jump(room, (-82, TUNNEL), (-82, TUNNEL))
    room.frame((-20, -320, 1200, 675), area=(20, -250, 1100, 630))
    room.chart(33)
    parts.corbels(room, 380, left=20)
    parts.inscribe(room, (-90, 170), rows=7)

    room.paint(Depth.NEAR, statues.lion, (110, 46), height=210, lit=True)
    room.brazier((680, 0))
    for x in (590, 770):
        room.paint(Depth.BACK, buildings.column, (x, THORN_BED), seed=0, height=208, width=24)
    room.light((120, -80), 260)


def _planks(bridge: Group, gap: Rect, rotten: bool = True) -> None:
    bridge.add("road", (gap.x, -14, gap.width, 14))
    for n, sag in enumerate((4, 0, -4)):  # from the right
        at = (gap.right - gap.width * (n + 0.5) / 3, -8 - 2 * (rotten and not sag))
        plank = machines.falling_plank(gap.width / 3 + 2, rotten, n)
        bridge.add("stone", at, prop=plank, rotation=sag * rotten)
