"""How the chapter looks and sounds, room by room: the machine's landmarks, its lights, what the
camera shows of each puzzle, and the air of halls that the boy crosses with no one beside him.
Nothing here is touched or stood on, and the rock that it carves is out of the boy's reach."""

from baker.art.theme import Depth
from baker.level.room import Room
from chapters import wear
from chapters.chapter7 import motifs
from chapters.chapter7.lower import GALLERY, PANELS
from chapters.chapter7.pieces import EMBER
from chapters.chapter7.upper import HIGH_BEAM, LOW_BEAM

MACHINE = "sound/amb_machine"  # the machine breathing far off; rooms that have it do not touch
# The cameras look so far above the boy that the roof is in sight and the floor is a strip:
# beams and vents come from above.
LAMP_GLOW = 110
VENTS = (420, 680, 940, 1200, 1380)  # in the boiler's roof
BEAMS = (1000, 1150, 1500, 1700)  # from the laser room's roof


def dress(rooms: dict[str, Room]) -> None:
    """Each room is dressed by the function of its name."""
    for look in (threshold, dust_hall, door_hall, boiler, corridor, popup, shaft):
        look(rooms[look.__name__])
    for look in (laser_room, code_vault, grooves):
        look(rooms[look.__name__])


def _camera(
    room: Room,
    area: tuple,
    zoom: float,
    look: tuple,
    band: tuple[float, float],
    ends: tuple[float | None, float | None] = (None, None),
) -> None:
    """A camera that follows the boy, but shows no more than `band` of the heights (from, to) of
    the room: not the rock above its roof, nor much of its floor. Sideways it goes as far as the
    map does, or to `ends` (from, to) where the way ends in a wall."""
    bounds = room.plan.terrain.bounds
    left = room.local(bounds.corners()[0])[0] if ends[0] is None else ends[0]
    right = room.local(bounds.corners()[1])[0] if ends[1] is None else ends[1]
    within = (left, band[0], right - left, band[1] - band[0])
    room.camera(area, zoom=zoom, look=look, within=within)


def _lamps(room: Room, *places: tuple[float, float]) -> None:
    """A warm haze about the lamps, so that the eye finds them before it reads their colour."""
    for at in places:
        room.light(at, LAMP_GLOW, EMBER)


def threshold(room: Room) -> None:
    # The roof rises to the dust hall's in rough steps, instead of at one square corner.
    room.carve([(1150, 555), (1500, 555), (1500, 712), (1430, 694), (1340, 652), (1250, 606)])
    room.paint(Depth.NEAR, motifs.cog, (430, 330), radius=190, teeth=20)
    room.paint(Depth.NEAR, motifs.conduit, (0, 0), through=((0, 470), (820, 470), (820, 400)))
    room.light((430, 330), 260)
    # One camera for the room and the hollow behind its wall, so that going in does not swing it.
    _camera(room, (-260, 0, 1760, 560), 540, (200, 204), (-70, 570), (-300, None))
    room.ambience(MACHINE, (0, 0, 1500, 560), 0.7)


def dust_hall(room: Room) -> None:
    # A wheel that has fallen from the machine and sunk half into the floor.
    room.paint(Depth.NEAR, motifs.cog, (300, -60), radius=220, teeth=22, turn=12)
    room.paint(Depth.NEAR, motifs.conduit, (0, 0), through=((700, 520), (700, 380), (1300, 380)))
    _camera(room, (0, 0, 1300, 520), 520, (120, 190), (-70, 530))
    room.ambience("sound/amb_cave", (0, 0, 1300, 520), 0.6)


def door_hall(room: Room) -> None:
    # Pistons flank the door that shakes the mountain; pipes feed its frame.
    for x in (560, 880):
        room.paint(Depth.NEAR, motifs.piston, (x, 0), height=430, stroke=0.3 if x < 700 else 0.5)
    room.paint(Depth.NEAR, motifs.conduit, (0, 0), through=((0, 500), (720, 500), (720, 400)))
    room.light((300, 120), 220)
    wear.vault(room, 0, 1500, 560, clear=[(650, 790)])  # the door rises into the vault
    _camera(room, (0, 0, 1500, 560), 540, (120, 204), (-70, 570))
    room.ambience("sound/gears_turn", (500, 0, 500, 560), 0.3)


def boiler(room: Room) -> None:
    # The furnace that the vents breathe from, behind them.
    room.paint(Depth.NEAR, motifs.furnace, (810, 0), width=380, height=300)
    room.light((810, 110), 380)
    for x in VENTS:
        room.paint(Depth.NEAR, motifs.conduit, (0, 0), through=((x, 520), (x, 470)), width=30)
    _camera(room, (0, 0, 1500, 520), 520, (130, 190), (-70, 530))
    room.ambience("sound/amb_fire", (400, 0, 800, 520), 0.8)


def corridor(room: Room) -> None:
    # Each beam leaves a post with a red eye, seen from where the boy comes in.
    for x in (1150, 1750, 2580):
        room.paint(Depth.BACK, motifs.emitter, (x, 0), seed=0, heights=(LOW_BEAM, HIGH_BEAM))
    for x in (600, 1450, 2300):
        room.paint(Depth.NEAR, motifs.cog, (x, 400), radius=120, teeth=14, turn=x / 40)
    room.paint(Depth.NEAR, motifs.conduit, (0, 0), through=((0, 480), (2600, 480)), width=26)
    wear.vault(room, 0, 2600, 520)
    _lamps(room, *((x, 450) for x in (900, 1150, 1500, 1750)))
    # Ahead of him as he comes, so that a beam is on the screen before it is near, but not so far
    # that his scarf reaches the key pad's right arrow.
    _camera(room, (0, 0, 1750, 520), 560, (160, 215), (-120, 530))
    room.ambience(MACHINE, (0, 0, 2600, 520), 0.6)


def popup(room: Room) -> None:
    # The lift under the battery's cell, and the slot it answers to, are seen together.
    room.paint(Depth.NEAR, motifs.piston, (450, -110), height=520, stroke=0.45)
    room.paint(Depth.NEAR, motifs.conduit, (0, 0), through=((-800, 470), (450, 470)))
    wear.vault(room, 0, 900, 520)
    _lamps(room, (360, 220), (540, 220))
    room.frame((-900, -150, 1500, 820), area=(-850, -120, 1450, 640))
    room.ambience("sound/gears_turn", (200, -110, 500, 630), 0.3)


def shaft(room: Room) -> None:
    room.paint(Depth.NEAR, motifs.conduit, (0, 0), through=((520, 1900), (520, 300), (700, 300)))
    room.paint(Depth.NEAR, motifs.cog, (470, 900), radius=150, teeth=16)
    room.light((470, 900), 240)
    room.ambience("sound/amb_cave", (0, 0, 700, 1910), 0.7)


def laser_room(room: Room) -> None:
    height = 700
    for x in BEAMS:
        room.paint(Depth.BACK, motifs.lens, (x, height - 5), seed=0)
    # Clear of the beams from the roof, and of the gate and the doors that rise into it.
    wear.vault(room, 0, 2500, height, clear=[*((x - 45, x + 45) for x in BEAMS), (2200, 2500)])
    for x in (800, 1300):
        room.paint(Depth.BACK, motifs.cradle, (x, 0), seed=0, width=84)
        room.paint(Depth.BACK, motifs.conduit, (x, 0), seed=0, through=((0, height), (0, 196)))
    room.paint(Depth.NEAR, motifs.cog, (380, 420), radius=210, teeth=20)
    _lamps(room, (2120, 420), (2290, 420), *((x, height - 70) for x in (1000, 1150, 1300, 1500)))
    # The whole height: the beams from the roof, the chargers and their lamps at once.
    _camera(room, (0, 0, 2500, height), 680, (120, 284), (-85, height + 15))
    room.ambience(MACHINE, (0, 0, 2500, height), 0.7)


def code_vault(room: Room) -> None:
    height = 760
    room.carve([(0, 695), (0, height + 2), (160, height + 2), (70, 730)])
    beams = (1000, 1100, 1200, 1450)
    wear.vault(room, 160, 2600, height, clear=[(x - 45, x + 45) for x in beams])
    for x in beams:
        room.paint(Depth.BACK, motifs.lens, (x, height - 5), seed=0)
    for x in (620, 1350):
        room.paint(Depth.BACK, motifs.cradle, (x, GALLERY), seed=0, width=84)
    room.paint(Depth.NEAR, motifs.reckoner, (470, GALLERY + 250), radius=170)
    room.light((470, GALLERY + 250), 260)
    room.paint(Depth.NEAR, motifs.furnace, (900, 0), width=300, height=240)
    _lamps(room, (250, GALLERY + 200), (1670, GALLERY + 200))
    _lamps(room, *((x + 65, GALLERY + 130) for x in PANELS))
    # Up on the panels' gallery, their digits and the writing above them in one still view.
    room.frame((1690, GALLERY - 40, 910, 480), area=(1740, GALLERY - 10, 860, 470))
    _camera(
        room, (100, GALLERY - 10, 1640, height - GALLERY + 10), 540, (0, 190), (150, height + 20)
    )
    # Little ahead of him on the floor: running back to the battery, the camera trailing him,
    # he stays clear of the key pad's right arrow.
    _camera(room, (0, 0, 2600, GALLERY - 10), 560, (40, 215), (-80, height + 20))


def grooves(room: Room) -> None:
    # The code vault's higher roof comes down to this one in rough steps.
    room.carve([(0, 615), (300, 615), (210, 640), (120, 690), (0, 762)])
    wear.vault(room, 300, 1900, 620, clear=[(740, 1060), (1540, 1780)])  # the doors rise to it
    room.paint(Depth.NEAR, motifs.cog, (1850, 380), radius=260, teeth=24)
    # The grooves' pipes run on to the doors that they open.
    for groove, doors in ((520, (800, 1000)), (1420, (1600, 1720))):
        way = ((groove, 380), (groove, 560), (doors[1], 560))
        room.paint(Depth.NEAR, motifs.conduit, (0, 0), through=way)
        for x in doors:
            room.paint(Depth.NEAR, motifs.conduit, (0, 0), through=((x, 560), (x, 330)), width=16)
    _lamps(room, (520, 300), (600, 300), (1420, 300))
    room.light((1850, 380), 320)
    _camera(room, (0, 0, 1900, 620), 600, (150, 238), (-70, 630))
    room.ambience(MACHINE, (0, 0, 1900, 620), 0.7)
