"""The hall of the stone egg: a toy that the king built for his daughter."""

from baker.art import buildings, ornaments, props
from baker.art.theme import Depth
from baker.colour import RED
from baker.geometry import Point, Rect, moved
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter3 import machines, motifs, parts
from chapters.chapter3.parts import CROSSBOW, RIDDLE, casket
from chapters.waymarks import dog_jump, hint, page

ROOF = 640
PLATES = (290, 575, 750)  # too far apart for a dog at his heels to press one by chance
SIGN_DEPTH = 48
PLATE_WIDTH = 114
CALL_WIDTH = 80  # the dog sits just outside the call, and must still be on the plate
BOX_START, BOX_TRAVEL = 900, 90
PLINTH = Rect(1270, 0, 84, 201)  # as high as the game lowers the guardian's treasure
DOOR = Rect(1460, 0, 40, 190)
DOOR_OPENED, DOOR_SHUT = 3, 17  # trap flags

# The game hinges the five flaps at fixed places from this one: at x = 0 and 460 on the top way, at
# 110 and 310 on the way 55 lower, and at 440 on the way 110 lower. The ways fill in between them.
TRACK = (560, 420)
WAYS = [(-150, 0, 0), (70, 460, 0), (530, 620, 0)]
WAYS += [(-30, 110, -55), (180, 310, -55), (380, 620, -55)]
WAYS += [(80, 440, -110), (510, 620, -110), (440, 620, -176)]
# In the order in which the game numbers them.
CUPS = {"again": (610, 18), "door": (610, -37), "guardian": (610, -158), "thorns": (610, -92)}
DRAGON_MOUTH = (-140, 26)


def hall(room: Room) -> None:
    """The guardian and the door both bar the way. The egg must drop through the first two flaps
    and then, with the box pulled back in time, through the last; else it ends among the thorns."""
    room.carve((0, 0, 1420, ROOF))
    room.carve((1420, 0, 120, DOOR.height))
    room.checkpoint(4, (110, 0), menu=True, reset=[RIDDLE, CROSSBOW], area=(0, -10, 200, 200))
    riddle = room.group(RIDDLE)
    _plates(room, riddle)
    _door(room, riddle)
    _track(room, riddle)
    _box_and_thorns(room, riddle)
    _guardian(room, riddle)
    _niche(room, riddle)

    page(room, 18, (PLINTH.right + 60, 0))
    room.dog_area(4, 2296)
    dog_jump(room, (0, 170), (30, 0), back=False)
    room.frame((240, -125, 1330, 748), area=(660, 0, 850, ROOF))
    room.frame((-40, -125, 1600, 900), area=(420, 0, 240, ROOF))
    # Wide enough that a tap on the boy at the first plate is clear of the key pad.
    room.frame((-370, -125, 1910, 1073), area=(0, 0, 420, ROOF))
    room.chart(56, 57)

    for x in (40, 1400):
        room.paint(Depth.NEAR, buildings.column, (x, 0), height=ROOF + 10, width=50)
    room.paint(Depth.MID, ornaments.medallion, (850, 340), radius=290)
    room.light((850, 330), 520)
    room.brazier((1200, 0))
    parts.corbels(room, ROOF, right=1420)
    parts.inscribe(room, (DOOR.centre[0], 400), rows=6)
    parts.embers(room, 400, 1050)


def _plates(room: Room, riddle: Group) -> None:
    sounds = {"tread_musicD": "sound/plate_down", "tread_musicU": "sound/plate_up"}
    for n, x in enumerate(PLATES):
        riddle.plate(f"pedal{n + 1}", (x, 0), PLATE_WIDTH, rises=True, **sounds)
        room.dog_call(n, Rect.standing((x, 0), CALL_WIDTH, 120))
        room.mark(f"plate{n + 1}", (x, 0))
    _signs(room)
    for x in (60, 662, DOOR.x + 60):
        room.dog_release(Rect.standing((x, 0), 20, 200))
    hint(room, 304, (PLATES[0] - 40, 0))
    hint(room, 306, (PLATES[2], 0))


def _signs(room: Room) -> None:
    """Two plates are joined to the door, and the third bears the egg."""
    for x, sign in zip(PLATES, ("door", "door", "egg")):
        room.paint(Depth.FRONT, motifs.plate_sign, (x, 0), sign=sign, drop=SIGN_DEPTH)
    top = -SIGN_DEPTH - motifs.SIGN_RADIUS
    low, door = top - 16, DOOR.centre[0]
    for course in (
        [(PLATES[0], top), (PLATES[0], low), (door, low), (door, -6)],
        [(PLATES[1], top), (PLATES[1], low)],
    ):
        room.paint(Depth.FRONT, motifs.conduit, (0, 0), course=course)


def _door(room: Room, riddle: Group) -> None:
    half = DOOR.height / 2
    keys = {"sprite_filename": machines.slab(DOOR.width, half), "distance": 3.05, "speed": 2}
    riddle.add("bridge1", (DOOR.x, half, DOOR.width, half), trap_type=0, **keys)
    riddle.add("bridge2", (DOOR.x, 0, DOOR.width, half), trap_type=1, **keys)
    room.mark("door", (DOOR.x, 0))
    room.hint(305, (PLATES[2] + 60, 0, 60, 200), parameter=DOOR_SHUT)
    casket(room, 15, ((PLATES[0] + PLATES[1]) / 2, 0), getway=3, specific_parameter=DOOR_OPENED)


def _track(room: Room, riddle: Group) -> None:
    mouth = _on_track(DRAGON_MOUTH)
    dx, dy = DRAGON_MOUTH
    head = machines.spout([(left - dx, right - dx, y - dy) for left, right, y in WAYS])
    coils = machines.dragon(ROOF - mouth[1] + 56)
    riddle.add("backSpout", mouth, prop=head, dragon_filename=coils)
    egg = (mouth[0] + 14, mouth[1])
    riddle.add("eggBall", egg, prop=machines.egg(), speed=2.2, rotate_angle=3.9)
    riddle.add("eggDoor", TRACK, prop=machines.flap(), type=4, rotate_angle=0.5, rotate_speed=3)
    room.paint(Depth.BACK, motifs.egg_run, TRACK, ways=WAYS, roof=ROOF - TRACK[1])
    room.mark("track", TRACK)

    for n, (sign, place) in enumerate(CUPS.items()):
        x, y = _on_track(place)
        riddle.add(f"ballTrigger{n + 1}", Rect.around((x + 24, y), 12, 36))
        room.paint(Depth.FRONT, motifs.cup, (x, y), sign=sign, chain=ROOF - y if n == 0 else 50)
    # An egg that a closing flap has flung off the track starts again too.
    riddle.add("ballTrigger1", Rect.between(300, 170, PLINTH.x, 180))


def _on_track(place: Point) -> Point:
    return moved([place], *TRACK)[0]


def _box_and_thorns(room: Room, riddle: Group) -> None:
    names = ("pushBox", "leftBlock", "rightBlock")
    reach = parts.BOX / 2 + 22  # the game measures from a block to the box's middle
    parts.railed_box(room, riddle, names, (BOX_START, 0), BOX_TRAVEL, slack=reach)
    room.mark("rail", (BOX_START, 0))
    hint(room, 309, (BOX_START + 50, 0))  # where he stands once the box is pushed
    # The game sets each thorn's middle some 31 above the strip's corner: their tips just show.
    thorn = props.spike(110, 13)
    riddle.add("thorns", (790, -66, 340, 10), sprite_filename=thorn, type=17, move_distance=84)
    room.paint(Depth.BACK, ornaments.bones, (1090, 0))
    for x in (850, 960, 1070):
        room.light((x, 0), 120, RED.alpha(0.7))


def _guardian(room: Room, riddle: Group) -> None:
    x, height = PLINTH.centre[0], 230
    picture = machines.slab(PLINTH.width, PLINTH.height)
    riddle.add("statuary", PLINTH, sprite_filename=picture, trap_type=1, distance=6.35, speed=6.28)
    statue = machines.guardian(height)
    riddle.add("rightStatuary", (x, PLINTH.top + height / 2), prop=statue, type=PLINTH.height)
    riddle.add("dust", (x, 120), jsonName="effect1", playName="hc")
    room.treasure(17, (x, PLINTH.top + 110))


def _niche(room: Room, riddle: Group) -> None:
    """Walled up, until the guardian's fall shakes the stones loose."""
    room.carve((-200, 0, 200, 126))
    for n in range(3):
        riddle.add("stone", (-24, 21 + 42 * n), prop=props.block(48, 42, seed=n), type=0)
    riddle.add("dust", (-10, 130), jsonName="effect1", playName="hc")
    casket(room, 20, (-150, 0))
    room.light((-130, 60), 150)
    room.frame((-620, -125, 1100, 618), area=(-200, 0, 190, 126))
