"""What several rooms of the chapter are fitted with."""

from baker.art import ornaments, plants, props, themes
from baker.art.stamp import Motif
from baker.art.theme import Depth
from baker.geometry import Point, Rect
from baker.level.plan import Grid
from baker.level.room import Room
from baker.level.site import Group
from baker.noise import seeded
from chapters.chapter4 import motifs, things
from chapters.waymarks import secret_view

GRID = Grid(columns=15, rows=3, rooms=31)
METRE = 32
UP, DOWN, LEFT, RIGHT = range(4)  # the ways of a mover

PUSH_SOUND = "sound/4Stmt01"
BUTTON_HEIGHT = 84
SEESAW_TOP = 62
SEESAW_BOX, SEESAW_TRAVEL = 68, 78  # the box goes this far either side of the pivot
SECRET_SIZE = (320, 190)
CREEPER_LENGTHS, CREEPER_SPACING = (140, 190, 240), 170


def cells(row: int, column: int, count: int = 1) -> range:
    """Neighbouring cells of the small map."""
    first = row * GRID.columns + column + 1
    return range(first, first + count)


def stair(top: float, run: float, drop: float) -> list[Point]:
    """A floor that steps down to the right from (0, top), until it reaches y = 0."""
    treads = range(round(top / drop))
    return [(0, top), *((run * (n + 1), top - drop * (n + k)) for n in treads for k in (0, 1))]


def button(trap: Group, ordinal: str, foot: Point, on: bool, post: float = 120) -> None:
    """A slider on a post. Walkthroughs find it as the trap's name, "_" and the ordinal."""
    x, y = foot[0], foot[1] + BUTTON_HEIGHT
    trap.add(f"{ordinal}OPedestal", (x, y), prop=things.pedestal(post))
    at = (x + (1 if on else -1) * things.SLIDE / 2, y)
    trap.add(f"{ordinal}OSwitch", at, prop=things.handle(), distance=things.SLIDE, time=0.3)


def seesaw(room: Room, trap: Group, side: str, foot: Point) -> None:
    """The "left" or "right" seesaw of a pump, with its box at the outer stop."""
    (x, floor), name = foot, f"{side}Seesaw"
    top, outwards = floor + SEESAW_TOP, -1 if side == "left" else 1
    pivot = top - things.SEESAW_THICKNESS / 2
    trap.add(name, (x, pivot), prop=things.seesaw())
    box = props.crate(SEESAW_BOX).made_of(density=1.6)
    trap.stand(f"{name}Box", (x + outwards * (SEESAW_TRAVEL - 5), top), box, effect=PUSH_SOUND)
    for stop, way in (("BL", -1), ("BR", 1)):
        area = Rect.standing((x + way * (SEESAW_TRAVEL + SEESAW_BOX / 2 + 6), top + 12), 12, 44)
        trap.add(f"{name}{stop}Block", area, type=14, effect="sound/stone_knock")
    room.paint(Depth.BACK, motifs.fulcrum, foot, seed=0, height=pivot - floor)
    room.bare(Rect.standing(foot, things.SEESAW_LENGTH + 60, 40).moved(0, -10))


def gong(room: Room, centre: Point, radius: float, roof: float) -> None:
    """A great disc on two chains."""
    for side in (-1, 1):
        top = (centre[0] + side * radius * 0.7, roof)
        room.paint(Depth.NEAR, ornaments.chain, top, length=roof - centre[1], link=20)
    room.paint(Depth.NEAR, ornaments.medallion, centre, radius=radius, lit=True)


def overgrow(room: Room, roof: float, left: float = 0) -> None:
    """Hangs a flat roof with creepers. They share a few pictures, as the ground's own cannot."""
    right, rng = room.area.right, seeded("creepers", room.origin)
    room.clad(Rect.between(left, roof - 2, right, roof + 2), themes.MASONRY)
    for x in range(round(left) + 90, round(right) - 80, CREEPER_SPACING):
        length = rng.choice(CREEPER_LENGTHS)
        room.paint(
            Depth.BACK,
            motifs.creepers,
            (x + rng.randint(-55, 55), roof),
            seed=length,
            length=length,
        )


def secret(room: Room, mouth: Point, way: int, treasure: int, cell: range, idol: Motif) -> None:
    """A chamber to the left (-1) or right of `mouth`. Glowing caps before it are the clue."""
    (x, y), (width, height) = mouth, SECRET_SIZE
    hollow = Rect(x if way > 0 else x - width, y, width, height)
    vault = [
        (width, 0),
        (width, 110),
        (width - 36, 164),
        (width - 100, height),
        (90, height),
        (0, 140),
    ]
    room.carve([(x + way * dx, y + dy) for dx, dy in [(0, 0), *vault]])
    room.secret(hollow, entrance=(x + way * 20, y))
    secret_view(room, hollow, -way)
    room.chart(*cell, area=hollow, secret=True)
    room.treasure(treasure, (x + way * 170, y + 44), sprite_filename="bingo.png")
    room.light((x + way * 180, y + 70), 300)
    room.paint(Depth.NEAR, idol, (x + way * 170, y), height=150)
    room.paint(Depth.BACK, plants.mushrooms, (x - way * 22, y), seed=0, size=30)
