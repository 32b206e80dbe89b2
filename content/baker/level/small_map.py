"""The small map's pictures: the rooms inked on torn strips of the journal's paper."""

from typing import NamedTuple

from shapely.geometry import JOIN_STYLE
from shapely.ops import unary_union

from baker import journal
from baker.art import ground
from baker.canvas import ATOP, BEHIND, Canvas
from baker.colour import rgb
from baker.geometry import Outline, Point, Rect, lerp, moved, scaled
from baker.journal import BRASS, PAPER, SEPIA, STAIN, VERMILION, wavering
from baker.level.objects import Layer
from baker.level.plan import Cell, Plan
from baker.level.terrain import clip, polygon, rings
from baker.noise import fractal, smooth

CELL_SIZE = (104, 72)  # eight rows fill the screen
OVERLAP = 1  # of neighbouring pictures, so that no seam opens between them
SCALE = 2
VERSION = 1
# Shares of a room's width and height that are shown around it, so that its walls are seen.
MARGINS, SECRET_MARGINS = (0, 0.1), (0.22, 0.25)
TEAR = 3  # how far the paper stays inside the outer edges of its cells

UNKNOWN = rgb("#17110c")
SECRET_PAPER = rgb("#ecc478")


def data_layer(plan: Plan) -> Layer:
    # An empty row lets the lowest rooms be dragged clear of the figures along the screen's foot.
    # The first stage's map cannot be dragged up or down.
    rows = plan.grid.rows + (plan.stage != 1)
    keys = {"_numberOfLine": rows, "_numberOfColumn": plan.grid.columns}
    keys["_spriteSize_width"], keys["_spriteSiz_height"] = (side + OVERLAP for side in CELL_SIZE)
    return Layer("small_map_data", keys=keys | {"_roomCount": plan.grid.rooms, "_version": VERSION})


class Sketch(NamedTuple):
    """What one cell shows, in the pixels of the whole map."""

    place: Rect
    secret: bool
    paper: list[Outline]
    rock: list[Outline]
    ladders: list[Rect]
    dangers: list[Rect]
    checkpoints: list[Point]


def sketches(plan: Plan) -> dict[str, Sketch | None]:
    """By frame name. None is the picture of what has not been seen."""
    rooms = {f"{cell.number}.png": _sketch(plan, cell) for cell in plan.cells}
    return rooms | {"small_map_back.png": None}


def draw(sketch: Sketch | None) -> Canvas:
    if sketch is None:
        return _unknown()
    canvas = Canvas.over(sketch.place.grown(OVERLAP / 2), SCALE)
    torn = [wavering(edge, TEAR - 0.5, closed=True) for edge in sketch.paper]
    ground.fill(canvas, torn, SECRET_PAPER if sketch.secret else PAPER)
    x, y = canvas.grid()
    with canvas.blending(ATOP):
        canvas.wash(STAIN, 0.13 + 0.18 * fractal(x / 60, y / 60) + 0.04 * smooth(x, y / 2))
        _ink_rock(canvas, [wavering(outline, 1, closed=True) for outline in sketch.rock])
        for ladder in sketch.ladders:
            _ink_ladder(canvas, ladder)
        for danger in sketch.dangers:
            _ink_teeth(canvas, danger)
        if sketch.secret:
            _ink_cross(canvas, sketch.place.centre)
        for foot in sketch.checkpoints:
            _ink_flag(canvas, foot)
        for edge in torn:
            canvas.line(edge, STAIN.alpha(0.35), 5, closed=True)
            canvas.line(edge, PAPER, 1.6, closed=True)
    with canvas.blending(BEHIND):
        canvas.fill(UNKNOWN)
    return canvas


def _sketch(plan: Plan, cell: Cell) -> Sketch:
    across, up = SECRET_MARGINS if cell.secret else MARGINS
    shown = cell.area.grown(cell.area.width * across, cell.area.height * up)
    place = _place(plan, cell)

    def fitted(outline: Outline) -> list[Point]:
        within = moved(outline, -shown.x, -shown.y)
        shrunk = scaled(within, place.width / shown.width, place.height / shown.height)
        return moved(shrunk, place.x, place.y)

    def things(layer: str) -> list[Rect]:
        rects = (thing.rect for thing in plan.objects(layer) if thing.rect.overlaps(shown))
        return [Rect.bounding(fitted(rect.corners())) for rect in rects]

    rock = clip(plan.terrain.visible, shown.grown(60))
    for area in () if cell.secret else filter(shown.overlaps, plan.secrets):
        rock = rock.union(polygon(area))  # an ordinary cell gives no secret away
    marks = (mark for mark in plan.objects("marks") if mark.name.startswith("checkpoint"))
    checkpoints = [mark.rect.centre for mark in marks if cell.area.contains(mark.rect.centre)]
    return Sketch(
        place,
        cell.secret,
        _paper(plan, cell),
        [fitted(ring) for ring in rings(rock)],
        things("ladder"),
        things("dead"),
        fitted(checkpoints),
    )


def _place(plan: Plan, cell: Cell) -> Rect:
    """Where the cell lies on the whole map."""
    row, column = divmod(cell.number - 1, plan.grid.columns)
    return Rect(column * CELL_SIZE[0], -row * CELL_SIZE[1], *CELL_SIZE)


def _paper(plan: Plan, cell: Cell) -> list[Outline]:
    """The edges of the cell's piece. Ordinary rooms share one; a secret room has its own."""
    cells = [cell] if cell.secret else [other for other in plan.cells if not other.secret]
    whole = unary_union([polygon(_place(plan, each)) for each in cells])
    return rings(whole.buffer(-TEAR, join_style=JOIN_STYLE.bevel))


def _unknown() -> Canvas:
    canvas = Canvas.over(Rect.around((0, 0), *CELL_SIZE).grown(OVERLAP / 2), SCALE)
    canvas.fill(UNKNOWN)
    for arm in ((3, 0), (0, 3)):
        canvas.line([arm, (-arm[0], -arm[1])], BRASS.alpha(0.2), 0.7)
    return canvas


def _ink_rock(canvas: Canvas, outlines: list[Outline]) -> None:
    """Washed and hatched, more darkly along its edge."""
    if not outlines:
        return
    box = canvas.bounds
    with canvas.clipped(*outlines):
        canvas.fill(STAIN.alpha(0.3))
        for left in range(round(box.x - box.height), round(box.right), 4):
            stroke = [(left, box.y), (left + box.height, box.top)]
            journal.pen(canvas, stroke, 0.7, SEPIA.alpha(0.55))
        for outline in outlines:
            canvas.line(outline, SEPIA.alpha(0.22), 7, closed=True)
    for outline in outlines:
        canvas.line(outline, SEPIA, 1.3, closed=True)


def _ink_teeth(canvas: Canvas, rect: Rect) -> None:
    teeth = range(max(round(rect.width / 2), 2) + 1)
    canvas.line([(rect.x + 2 * n, rect.top + 2.5 * (n % 2)) for n in teeth], VERMILION, 0.9)


def _ink_cross(canvas: Canvas, centre: Point) -> None:
    for lean in (-6, 6):
        journal.pen(canvas, moved([(-lean, 6), (lean, -6)], *centre), 2.6, VERMILION)


def _ink_flag(canvas: Canvas, foot: Point) -> None:
    with canvas.at(foot):
        canvas.polygon([(0, 13), (8, 10), (0, 7)], VERMILION)
        canvas.line([(0, 0), (0, 13)], SEPIA, 0.9)


def _ink_ladder(canvas: Canvas, rect: Rect) -> None:
    foot, top = (rect.centre[0], rect.y), (rect.centre[0], rect.top)
    for side in (-1.6, 1.6):
        canvas.line([(foot[0] + side, foot[1]), (top[0] + side, top[1])], SEPIA, 0.6)
    rungs = max(round(rect.height / 3), 1)
    for x, y in (lerp(foot, top, (n + 0.5) / rungs) for n in range(rungs)):
        canvas.line([(x - 1.6, y), (x + 1.6, y)], SEPIA, 0.6)
