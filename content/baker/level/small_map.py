"""The small map's pictures: each room's outline, inked on a scrap of the journal's paper."""

from typing import NamedTuple

from baker.art import ground
from baker.canvas import Canvas, radial
from baker.colour import RED, rgb
from baker.geometry import Outline, Point, Rect, lerp, moved, scaled
from baker.level.objects import Layer
from baker.level.plan import Cell, Plan
from baker.level.terrain import clip, polygon, rings
from baker.noise import fractal

CELL_SIZE = (104, 71)  # eight rows fit the screen
SCALE = 2
VERSION = 1
MARGIN = 0.07  # of a room's size, shown around it so that its walls are seen

PAPER = rgb("#e4d3a8")
STAIN = rgb("#a9854f")
SEPIA = rgb("#3a2a1a")
UNKNOWN = rgb("#15110d")
SECRET_PAPER = rgb("#ecc478")


def data_layer(plan: Plan) -> Layer:
    keys = {"_numberOfLine": plan.grid.rows, "_numberOfColumn": plan.grid.columns}
    keys |= {"_spriteSize_width": CELL_SIZE[0] + 1, "_spriteSiz_height": CELL_SIZE[1] + 1}
    return Layer("small_map_data", keys=keys | {"_roomCount": plan.grid.rooms, "_version": VERSION})


class Sketch(NamedTuple):
    """What one cell shows, in its own pixels."""

    number: int
    secret: bool
    rock: list[list[Point]]
    ladders: list[Rect]
    dangers: list[Rect]


def sketches(plan: Plan) -> dict[str, Sketch | None]:
    """By frame name. None is the picture of what has not been seen."""
    rooms = {f"{cell.number}.png": _sketch(plan, cell) for cell in plan.cells}
    return rooms | {"small_map_back.png": None}


def draw(sketch: Sketch | None) -> Canvas:
    canvas = Canvas(*CELL_SIZE, SCALE)
    if sketch is None:
        canvas.fill(UNKNOWN)
        canvas.line(canvas.bounds.corners(), STAIN.alpha(0.14), 1, closed=True)
        return canvas
    canvas.fill(SECRET_PAPER if sketch.secret else PAPER)
    canvas.fill(radial(canvas.bounds.centre, 80, [(0.3, STAIN.alpha(0)), (1, STAIN.alpha(0.4))]))
    x, y = canvas.grid()
    canvas.wash(STAIN, fractal(x / 14, y / 14, sketch.number, octaves=2) * 0.22)
    _ink_rock(canvas, sketch.rock)
    for ladder in sketch.ladders:
        _ink_ladder(canvas, ladder)
    for rect in sketch.dangers:
        teeth = range(max(round(rect.width / 2), 2) + 1)
        canvas.line(
            [(rect.x + 2 * n, rect.top + 2.5 * (n % 2)) for n in teeth], RED.shade(0.8), 0.9
        )
    canvas.line(canvas.bounds.corners(), SEPIA.alpha(0.35), 1, closed=True)
    return canvas


def _sketch(plan: Plan, cell: Cell) -> Sketch:
    shown = cell.area.grown(0, cell.area.height * MARGIN)

    def fitted(outline: Outline) -> list[Point]:
        within = moved(outline, -shown.x, -shown.y)
        return scaled(within, CELL_SIZE[0] / shown.width, CELL_SIZE[1] / shown.height)

    def things(layer: str) -> list[Rect]:
        rects = (thing.rect for thing in plan.objects(layer) if thing.rect.overlaps(shown))
        return [Rect.bounding(fitted(rect.corners())) for rect in rects]

    rock = clip(plan.terrain.visible, shown.grown(60))
    for area in () if cell.secret else filter(shown.overlaps, plan.secrets):
        rock = rock.union(polygon(area))  # an ordinary cell gives no secret away
    outlines = [fitted(ring) for ring in rings(rock)]
    return Sketch(cell.number, cell.secret, outlines, things("ladder"), things("dead"))


def _ink_rock(canvas: Canvas, outlines: list) -> None:
    ground.fill(canvas, outlines, SEPIA.alpha(0.5))
    if outlines:
        with canvas.clipped(*outlines):
            for x in range(-CELL_SIZE[1], CELL_SIZE[0], 3):
                canvas.line([(x, 0), (x + CELL_SIZE[1], CELL_SIZE[1])], SEPIA.alpha(0.6), 0.6)
    for outline in outlines:
        canvas.line(outline, SEPIA, 1.3, closed=True)


def _ink_ladder(canvas: Canvas, rect: Rect) -> None:
    foot, top = (rect.centre[0], rect.y), (rect.centre[0], rect.top)
    for side in (-1.6, 1.6):
        canvas.line([(foot[0] + side, foot[1]), (top[0] + side, top[1])], SEPIA, 0.6)
    rungs = max(round(rect.height / 3), 1)
    for x, y in (lerp(foot, top, (n + 0.5) / rungs) for n in range(rungs)):
        canvas.line([(x - 1.6, y), (x + 1.6, y)], SEPIA, 0.6)
