"""What the chapter's rooms share: its look, its small map, and the pieces of its puzzles."""

from baker.art import buildings, land, ornaments, themes
from baker.art.theme import Depth, Scatter, Tall
from baker.geometry import Point, Rect
from baker.level.plan import Grid
from baker.level.room import Room
from baker.level.site import Group
from chapters.chapter6 import air, things

GRID = Grid(columns=13, rows=3, rooms=37)
METRE = 32
UP, DOWN, LEFT, RIGHT, CLOCKWISE, ANTICLOCKWISE = range(6)
PUSH_SOUND = "sound/4Stmt01"
LAMP, RED_LAMP = "Glight.png", "Rlight.png"
LAMP_SIZE = 16
SECRET_SIZE = (300, 180)

# Pale grey-green: sky, air, mist, light, shade and glow.
MIST = themes.palette("#3a4a43", "#8da497", "#c3d4c4", "#eef5e9", "#0f1b16", "#f4e8b4")
GORGE = themes.cavern(MIST, themes.ROCK).plus(
    Scatter(Depth.FAR, land.peak, 520, height=Tall(0.7, 0.95), width=(180, 320)),
    Scatter(Depth.MID, buildings.broken_column, 700, height=Tall(0.6, 0.9)),
    themes.shafts(640, strength=0.8),
)
HALL = themes.hall(MIST, themes.RUINS).plus(
    Scatter(Depth.NEAR, ornaments.chain, 760, level=1.05, length=Tall(0.3, 0.6)),
    themes.shafts(720, strength=0.7),
)
VAULT = themes.hall(MIST, themes.MASONRY).without(Depth.NEAR).plus(themes.shafts(900, 0.6))


def window(room: Room, left: float, bottom: float, width: float, height: float) -> None:
    """A cleft in a thick wall, shut in on every side, where the mist beyond shows through."""
    room.carve((left, bottom, width, height))
    room.light((left + width / 2, bottom + height * 0.6), max(width, height) * 0.6)


def cells(row: int, column: int, count: int = 1) -> range:
    """Neighbouring cells of the small map."""
    first = row * GRID.columns + column + 1
    return range(first, first + count)


def lamp(room: Room, trap: Group, name: str, at: Point, red: bool = False) -> None:
    """A lamp set into a bronze boss on the wall behind."""
    trap.add(name, Rect.around(at, LAMP_SIZE, LAMP_SIZE), sprite_filename=RED_LAMP if red else LAMP)
    room.paint(Depth.BACK, ornaments.medallion, at, radius=15)


def button(trap: Group, foot: Point) -> None:
    """The bridge's switch: a pedestal and its slider, which starts on."""
    x, y = foot[0], foot[1] + 92
    trap.add("OPedestal", (x, y), sprite_filename=things.pedestal())
    trap.add("OSwitch", (x + 17, y + 40), sprite_filename=things.handle(), distance=34, time=0.3)


def jet(trap: Group, name: str, at: Point, angle: float, reach: float, on: bool = True) -> None:
    """A jet of wind that kills along its reach, and shows all of it."""
    life = reach / air.BLOW_SPEED
    keys = {"particleFimeName": air.BLOW, "LaunchAngle": angle, "rayDistance": reach}
    trap.add(name, Rect.around(at, 2, 2), isActive=on, percentLifeTime=life, **keys)


def pushable(trap: Group, name: str, foot: Point, size: float, **keys) -> None:
    """A box that the trap builds from its rectangle, standing on the point."""
    rect = Rect.standing((foot[0], foot[1] + 1), size, size)
    usual = {"sprite_filename": things.crate(size), "effect_name": PUSH_SOUND, "effect_volum": 1}
    trap.add(name, rect, **usual | keys)


def push_switch(room: Room, trap: Group, mark: str, at: float, stop: float, back: float) -> None:
    """The block that the boy pushes against its stop to turn a great stone, and that slides back
    after two seconds; the block at `back`, which boy and dog pass, ends its way back."""
    trap.add(
        "_pushSwich",
        Rect.standing((at, 1), things.SWITCH, things.SWITCH),
        sprite_filename=things.switch(),
        effect_name=PUSH_SOUND,
        effect_volum=1,
        backTime=2,
    )
    room.mark(mark, (at, 0))
    trap.add("_blockSwichPush", Rect.standing((stop, 0), 20, 50))
    room.decoration(things.shelf_stop(50), Rect.standing((stop, 0), 20, 54))
    trap.add("_blockSwichPush_front", Rect.standing((back, 0), 16, 120))


def turning_stone(trap: Group, name: str, foot: Point, falls_right: bool, angles: Point) -> None:
    """A great stone that each push of the switch turns on to its next station, towards the side
    that it falls to: from where it stands to each of `angles` in turn, in degrees, and back."""
    trap.add(
        name,
        foot,
        prop=things.pillar(falls_right=falls_right),
        type=CLOCKWISE if falls_right else ANTICLOCKWISE,
        speed=40,
        skewOne=angles[0],
        skewTwo=angles[1],
    )
