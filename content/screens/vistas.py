"""A view of each chapter, shown while it loads. The middle is left clear for the running dog."""

from dataclasses import dataclass
from typing import Any, NamedTuple

from baker.art import air, buildings, land, light, ornaments, plants, statues, themes
from baker.art.stamp import Motif, Stamp
from baker.art.theme import Depth, Palette
from baker.canvas import Canvas, radial
from baker.colour import BLACK, CLEAR, INK, RED
from baker.geometry import Point
from baker.noise import fractal
from baker.recipe import Output, recipe
from screens.loading import FOLDER
from screens.view import HEIGHT, WIDTH

FAR, MID, NEAR, LIGHT, FRONT = Depth.FAR, Depth.MID, Depth.NEAR, Depth.LIGHT, Depth.FRONT
FLOOR = 78  # under the dog's paws
DOG_X = 530  # the painting's origin, since the air is brightest there
TOP = HEIGHT + 8 - FLOOR


@dataclass(frozen=True)
class Thing:
    depth: Depth
    motif: Motif
    at: Point
    flip: bool
    turn: float
    settings: dict[str, Any]


class Placed(NamedTuple):
    stamp: Stamp
    at: Point
    whole: None = None


def put(
    depth: Depth, motif: Motif, *xs: float, y: float = 0, turn: float = 0, **settings: Any
) -> list[Thing]:
    """One at each x, `y` above the floor; a negative x mirrors it."""
    return [Thing(depth, motif, (abs(x) - DOG_X, FLOOR + y), x < 0, turn, settings) for x in xs]


def _bays(depth: Depth, motif: Motif, span: int, **settings: Any) -> list[Thing]:
    return put(depth, motif, *range(DOG_X % span, WIDTH + span, span), span=span, **settings)


FOREST_GATE = (
    put(FAR, land.peak, 130, 900, height=400, width=280),
    put(FAR, land.peak, 690, height=470, width=300),
    put(MID, buildings.gate, 530, width=420, height=320),
    put(MID, plants.bamboo, 230, 850),
    put(NEAR, ornaments.lantern, 300, 760),
    put(NEAR, plants.bush, 180, 880),
    put(LIGHT, light.shaft, 620, 860, y=TOP),
    put(FRONT, plants.tree, 50, height=480, lean=14),
    put(FRONT, plants.trunk, 985, width=56),
    put(FRONT, plants.fern, 130, 200, 900),
    put(FRONT, plants.grass, *range(10, 440, 27), *range(620, WIDTH, 27), height=17),
)
TERRACES = (
    put(FAR, land.peak, 150, 400, 930, height=460),
    put(FAR, buildings.pagoda, 740, y=60, height=340),
    put(FAR, light.drizzle, 200, 600, 900),
    put(MID, buildings.terrace, 500, width=600, height=190),
    put(MID, plants.pine, 130, height=380, lean=18),
    put(NEAR, buildings.balustrade, 250, 820),
    put(FRONT, statues.lion, 130, -910, height=220, lit=True),
)
RUNE_HALLS = (
    put(FAR, statues.head, 530, height=400, lit=True),
    put(MID, buildings.column, 250, 810, height=TOP, width=44),
    put(NEAR, statues.stele, 170, 890, height=230, lit=True),
    put(NEAR, ornaments.hanging_lamp, 350, 710, y=TOP, length=190),
    put(FRONT, buildings.column, 40, 990, height=TOP, width=66),
    put(FRONT, ornaments.brazier, 290, 770),
)
CISTERNS = (
    _bays(FAR, buildings.arcade, 170, height=260, vines=0),
    put(MID, buildings.wheel, 790, y=170, radius=170),
    put(MID, land.waterfall, 290, 660, y=TOP, height=TOP),
    put(LIGHT, light.shaft, 560, y=TOP),
    put(FRONT, buildings.column, 50, height=TOP, width=70, vines=4),
    put(FRONT, ornaments.chain, 90, y=TOP, length=0, span=420, sag=110),
    put(FRONT, plants.reeds, 150, 960),
    put(FRONT, plants.lotus, 240, 860),
)
TURNING_ROOMS = (
    put(FAR, ornaments.medallion, 530, y=250, radius=200, lit=True),
    put(MID, buildings.stairs, 110, -950, height=200),
    put(MID, buildings.stairs, 880, y=TOP, turn=180, height=220),
    put(NEAR, buildings.pagoda, 250, y=TOP, turn=180, height=290),
    put(FRONT, buildings.pavilion, 900, y=TOP, turn=180, vines=0),
    put(FRONT, ornaments.lantern, 120),
    put(FRONT, ornaments.urns, 860),
)
BRIDGE_OF_WINDS = (
    put(FAR, land.peak, 100, 330, 880, height=440, width=220),
    _bays(FAR, buildings.aqueduct, 200, height=200),
    put(MID, plants.pine, 760, height=330, lean=28),
    put(NEAR, ornaments.banner, 300, 420, y=TOP, turn=26, length=230),
    put(LIGHT, light.shaft, 800, y=TOP, slant=-34),
    put(FRONT, buildings.broken_column, 70, 960, height=250, width=46),
    put(FRONT, ornaments.chain, 70, y=220, length=0, span=890, sag=90),
)
MACHINE_VAULTS = (
    put(FAR, buildings.wheel, 530, y=270, radius=230, stand=False),
    put(MID, buildings.wheel, 190, y=110, radius=160),
    put(MID, buildings.wheel, 880, y=380, radius=150, stand=False),
    put(NEAR, ornaments.chain, 330, 720, y=TOP, length=300, link=20),
    put(FRONT, ornaments.bell, 130, y=TOP),
    put(FRONT, ornaments.cauldron, 880, height=150),
    put(FRONT, ornaments.brazier, 200),
)
LAST_EVENING = (
    put(LIGHT, light.glow, 530, 530, y=230, radius=240, colour=RED),
    put(FAR, ornaments.medallion, 530, y=230, radius=120, lit=True),
    put(MID, statues.guardian, 250, 810, height=330),
    put(NEAR, buildings.broken_column, 150, 690, 900),
    put(FRONT, plants.tree, 50, -980, height=440, lean=14, leaf=0),
    put(FRONT, land.stalactites, 300, 760, y=TOP, length=110),
)

VISTAS = {
    1: (themes.DAWN, FOREST_GATE),
    2: (themes.RAIN, TERRACES),
    3: (themes.EMBER, RUNE_HALLS),
    4: (themes.TEAL, CISTERNS),
    5: (
        themes.palette("#1e1636", "#6a559c", "#a893cf", "#e6d6ff", "#120c24", "#f0c8ff"),
        TURNING_ROOMS,
    ),
    6: (
        themes.palette("#55665e", "#a3b3a5", "#d5ddcf", "#f5f7e8", "#222e29", "#fff2c4"),
        BRIDGE_OF_WINDS,
    ),
    7: (
        themes.palette("#200a08", "#8a331c", "#d56c34", "#ffb46a", "#170605", "#ffc060"),
        MACHINE_VAULTS,
    ),
    8: (
        themes.palette("#4a161c", "#b99c90", "#e6dacb", "#fff4e2", "#240b10", "#e0302c"),
        LAST_EVENING,
    ),
}


def _placed(things: list[Thing], palette: Palette, depth: Depth) -> list[Placed]:
    tones = palette.tones(depth)
    return [
        Placed(Stamp(t.motif, tones, t.settings, seed=t.at, flip=t.flip, turn=t.turn), t.at)
        for t in things
        if t.depth is depth
    ]


def _layer(canvas: Canvas) -> Canvas:
    """Larger than the picture, or the light on edges would run along its border too."""
    return Canvas.over(canvas.bounds.grown(8))


def _foreground(canvas: Canvas, placed: list[Placed], palette: Palette) -> None:
    layer = _layer(canvas)
    for stamp, at, _ in placed:
        with layer.at(at):
            stamp.draw(layer)
    edge = [(x, FLOOR + 1 + 2 * float(fractal(x / 40))) for x in range(-DOG_X, WIDTH, 5)]
    layer.polygon([*edge, (WIDTH, 0), (-DOG_X, 0)], INK)
    canvas.draw(layer.rim(palette.light.alpha(0.3)))


def paint(stage: int) -> Canvas:
    """The whole view, with x = 0 under the dog."""
    palette, groups = VISTAS[stage]
    things = [thing for group in groups for thing in group]
    canvas = Canvas(WIDTH, HEIGHT, corner=(-DOG_X, 0))
    climate = air.Climate(canvas.bounds, FLOOR, palette, fog=1)
    for depth in (FAR, MID, NEAR):
        layer = _layer(canvas)
        lights = _placed(things, palette, LIGHT) if depth is NEAR else []
        air.paint(layer, depth, air.Scene([climate], _placed(things, palette, depth), lights))
        canvas.draw(layer)
    _foreground(canvas, _placed(things, palette, FRONT), palette)
    canvas.fill(radial((0, HEIGHT * 0.45), WIDTH * 0.62, [(0.5, CLEAR), (1, BLACK.alpha(0.5))]))
    return canvas


@recipe(each=VISTAS)
def vista(out: Output, stage: int) -> None:
    out.png(f"{FOLDER}/scene_{stage}.png", paint(stage))
