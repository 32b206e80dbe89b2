"""Round windows on the chapters: one for each checkpoint, and one for each chapter as a whole."""

from functools import cache
from typing import Any

from baker.art import buildings, land, ornaments, plants, statues
from baker.art.stamp import Motif, Stamp
from baker.art.theme import Depth
from baker.canvas import Canvas
from baker.colour import INK
from baker.geometry import Point
from baker.noise import fractal
from characters.cast import draw_boy, draw_dog
from menus.fittings import roundel
from screens import vistas

LAST_STAGE_WITH_DOG = 6
LAST_STAGE_CHECKPOINT = 4  # the only one that the last chapter offers

# A window shows a world of this radius, with the floor and the roof at these heights.
REACH, FLOOR, ROOF = 150, -84, 140

Landmark = tuple[Motif, Point, float, dict[str, Any]]


def _stands(motif: Motif, x: float = 46, **settings: Any) -> Landmark:
    return motif, (x, FLOOR), 0, settings


def _hangs(motif: Motif, x: float = 40, turn: float = 0, **settings: Any) -> Landmark:
    return motif, (x, ROOF), turn, settings


def _floats(motif: Motif, y: float = 10, **settings: Any) -> Landmark:
    return motif, (56, y), 0, settings


LANDMARKS = {
    1: (
        _stands(plants.tree, 70, height=190, lean=-8),
        _stands(plants.bamboo, 60, height=220),
        _stands(ornaments.lantern, height=130),
        _stands(buildings.pavilion, 50, width=130, height=110, vines=1),
        _stands(buildings.gate, 10, width=240, height=180, vines=2),
        _stands(statues.guardian, height=190),
        _stands(land.boulder, 66, size=120),
    ),
    2: (
        _stands(buildings.balustrade, 80, width=170, height=60),
        _stands(statues.lion, height=150, lit=True),
        _stands(plants.pine, 40, height=190),
        _stands(buildings.pagoda, 52, height=200),
        _stands(statues.tortoise, height=170),
        (statues.dragon_head, (-140, 50), 0, {"length": 190, "lit": True}),
        _stands(buildings.terrace, 80, width=190, height=80),
    ),
    3: (
        _stands(ornaments.brazier, height=100),
        _stands(statues.stele, height=170, lit=True),
        _hangs(ornaments.hanging_lamp, length=120),
        _floats(ornaments.medallion, radius=74, lit=True),
        _stands(ornaments.urns, 50, height=96),
        _stands(ornaments.coffin, 60, length=140),
        _stands(statues.head, 60, height=170, lit=True),
    ),
    4: (
        _stands(plants.reeds, height=140),
        _stands(plants.lotus, height=130),
        _floats(buildings.wheel, 0, radius=74),
        _stands(buildings.aqueduct, 60, height=160, span=130),
        _stands(statues.tortoise, 56, height=190, bears=False),
        _stands(plants.mushrooms, size=64),
        _stands(buildings.moon_wall, 76, width=190, height=160),
    ),
    5: (
        _stands(buildings.stairs, 70, width=170, height=130),
        _hangs(buildings.pagoda, turn=180, height=190),
        _hangs(ornaments.lantern, turn=180, height=150),
        _floats(ornaments.medallion, radius=70, lit=True),
        _hangs(buildings.pavilion, 30, turn=180, width=140, height=100, vines=0),
        _hangs(statues.guardian, turn=180, height=190),
        _hangs(plants.pine, turn=180, height=180),
    ),
    6: (
        _hangs(ornaments.banner, 10, turn=24, length=160),
        _stands(plants.pine, 20, height=190, lean=28),
        _stands(buildings.broken_column, height=150),
        _hangs(ornaments.bell, length=50),
        (ornaments.chain, (-150, 80), 0, {"length": 0, "span": 300, "sag": 50}),
        _stands(buildings.aqueduct, 70, height=150, span=130),
        _hangs(land.stalactites, 20, width=260, length=140),
    ),
    7: (
        _hangs(ornaments.chain, length=190, link=22),
        _stands(ornaments.cauldron, height=130),
        _floats(buildings.wheel, 20, radius=80, stand=False),
        _stands(ornaments.brazier, height=110),
        _stands(statues.stele, height=180, lit=True),
        _hangs(ornaments.bell, length=40, size=100),
        _stands(statues.guardian, height=200, lit=True),
    ),
    8: (_stands(plants.tree, 90, height=180, lean=-10, leaf=0),),
}

# The boy's movement and its frame, by checkpoint.
POSES = (
    ("stand", 0),
    ("run", 8),
    ("stand", 75),
    ("run", 2),
    ("stand", 30),
    ("run", 14),
    ("run", 8),
)


@cache
def vista(stage: int) -> Canvas:
    return vistas.paint(stage)


def checkpoints(stage: int) -> range:
    count = len(LANDMARKS[stage])
    first = 1 if count > 1 else LAST_STAGE_CHECKPOINT
    return range(first, first + count)


def chapter_window(stage: int, size: float) -> Canvas:
    canvas = Canvas.centred(size, size)
    with roundel(canvas, size / 2 - 4, max(2, size / 36)), canvas.at((0, 0), scale=size / 500):
        canvas.draw(vista(stage), (0, -270))
    return canvas


def checkpoint_window(stage: int, point: int, size: float) -> Canvas:
    palette = vistas.VISTAS[stage][0]
    index = checkpoints(stage).index(point)
    motif, at, turn, settings = LANDMARKS[stage][index]
    canvas = Canvas.centred(size, size)
    radius = size / 2 - 5
    with roundel(canvas, radius), canvas.at((0, 0), scale=radius / REACH):
        with canvas.at((0, FLOOR), scale=0.6):
            canvas.draw(vista(stage), (30 * (LAST_STAGE_CHECKPOINT - point), -vistas.FLOOR))
        canvas.glow((-30, -20), 1.5 * REACH, palette.light.alpha(0.65))
        with canvas.at(at):
            Stamp(motif, palette.tones(Depth.FRONT), settings, (stage, point), turn=turn).draw(
                canvas
            )
        edge = [(x, FLOOR + 3 + 4 * float(fractal(x / 40, point))) for x in range(-REACH, REACH, 6)]
        canvas.polygon([*edge, (REACH, -REACH), (-REACH, -REACH)], INK)
        draw_boy(canvas, (-52, FLOOR), *POSES[index])
        if stage <= LAST_STAGE_WITH_DOG and index % 2 == 0:
            draw_dog(canvas, (-98, FLOOR), "sitDown", 30, scale=0.85)
    return canvas
