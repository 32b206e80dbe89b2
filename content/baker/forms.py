"""Flat shapes that join with `|`, cut with `-` and overlap with `&`.

Points are written as text, "0,10 20,30! 40,0". A curve runs smoothly through them, but for a corner
at each "!".
"""

from collections.abc import Iterable, Iterator

import cairo
from shapely import affinity
from shapely.geometry import LineString, Point, Polygon
from shapely.geometry import box as box_between
from shapely.geometry.base import BaseGeometry
from shapely.ops import unary_union

from baker import geometry
from baker.art import strokes
from baker.canvas import CHINESE, Canvas, Paint, set_font
from baker.geometry import points

Shape = BaseGeometry


def join(shapes: Iterable[Shape]) -> Shape:
    return unary_union(list(shapes))


def area(outline: geometry.Outline) -> Shape:
    return Polygon(outline).buffer(0)


def blob(text: str) -> Shape:
    return area(geometry.spline(points(text), closed=True))


def poly(text: str) -> Shape:
    return area(points(text))


def sym(right_half: str) -> Shape:
    """A smooth shape that is the same on both sides of x = 0."""
    half = points(right_half)
    return area(geometry.spline(geometry.symmetric(half), closed=True))


def disc(x: float, y: float, radius: float) -> Shape:
    return Point(x, y).buffer(radius)


def oval(x: float, y: float, rx: float, ry: float, turn: float = 0) -> Shape:
    return put(affinity.scale(disc(0, 0, 1), rx, ry), x, y, turn)


def box(x: float, y: float, width: float, height: float, corner: float = 0) -> Shape:
    """A rectangle by its centre."""
    dx, dy = width / 2 - corner, height / 2 - corner
    return box_between(x - dx, y - dy, x + dx, y + dy).buffer(corner)


def hoop(shape: Shape, width: float) -> Shape:
    """A band along the shape's edge."""
    return shape.boundary.buffer(width / 2)


def line(text: str) -> Shape:
    """Curves without width, parted by ";"."""
    return join(LineString(geometry.spline(points(each))) for each in text.split(";"))


def rod(text: str, *widths: float) -> Shape:
    """Curves with round ends, parted by ";", whose width runs evenly through the widths."""
    if len(widths) == 1:
        return line(text).buffer(widths[0] / 2)
    pieces = []
    for spine in (geometry.spline(points(each)) for each in text.split(";")):
        ends = disc(*spine[0], widths[0] / 2), disc(*spine[-1], widths[-1] / 2)
        pieces += [area(geometry.ribbon(spine, widths)), *ends]
    return join(pieces)


def coil(x: float, y: float, radius: float, start: float = 0, turns: float = 1.6) -> Shape:
    return LineString(geometry.spline(strokes.coil((x, y), radius, start, turns), steps=3))


def fret(y: float, width: float, size: float) -> Shape:
    """A band of the tomb builders' square spirals."""
    sign = LineString(strokes.spiral((0, y), size, turns=1) + [(0, y)])
    return row(sign, int(width / (size * 1.35)), size * 1.35)


def gear(x: float, y: float, radius: float, teeth: int) -> Shape:
    tooth = put(poly("-.2,-.2 -.13,.19 .13,.19 .2,-.2"), 0, radius, scale=radius * 11 / teeth)
    return put(disc(0, 0, radius) | around(tooth, teeth), x, y)


def star(x: float, y: float, radius: float, rays: int = 4, waist: float = 0.25) -> Shape:
    lengths = [radius, radius * waist] * rays
    return area([geometry.polar((x, y), r, 90 + 180 * n / rays) for n, r in enumerate(lengths)])


def sign(character: str, x: float, y: float, size: float) -> Shape:
    """One written character, by its centre."""
    ctx = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    set_font(ctx, CHINESE, 100)
    ctx.text_path(character)
    shape, contour = Polygon(), []
    for step, point in ctx.copy_path_flat():
        if step == cairo.PATH_CLOSE_PATH:
            piece = area(contour)
            shape, contour = shape - piece if shape.contains(piece) else shape | piece, []
        else:
            contour.append((point[0] - 50, -point[1] - 35))
    return put(shape, x, y, scale=size / 100)


def put(shape: Shape, x: float = 0, y: float = 0, turn: float = 0, scale: float = 1) -> Shape:
    """Scaled and turned about the origin, then moved."""
    shape = affinity.scale(shape, scale, scale, origin=(0, 0))
    return affinity.translate(affinity.rotate(shape, turn, origin=(0, 0)), x, y)


def flip(shape: Shape) -> Shape:
    return affinity.scale(shape, -1, 1, origin=(0, 0))


def twin(shape: Shape) -> Shape:
    return shape | flip(shape)


def around(shape: Shape, count: int, start: float = 0) -> Shape:
    return join(put(shape, turn=start + 360 * n / count) for n in range(count))


def row(shape: Shape, count: int, dx: float, dy: float = 0) -> Shape:
    """Copies at even steps, to both sides of the shape."""
    steps = (n - (count - 1) / 2 for n in range(count))
    return join(put(shape, dx * step, dy * step) for step in steps)


def grid(shape: Shape, count: int, dx: float, dy: float) -> Shape:
    """Rows of copies, every other one shifted by half a step, as scales and bricks lie."""
    rank = row(shape, count, dx)
    return join(put(rank, dx / 2 * (n % 2), dy * (n - count // 2)) for n in range(count))


def contours(shape: Shape) -> Iterator[list[geometry.Point]]:
    """Every edge of an area, and every line."""
    if hasattr(shape, "geoms"):
        for part in shape.geoms:
            yield from contours(part)
    elif isinstance(shape, Polygon) and not shape.is_empty:
        yield from (list(ring.coords) for ring in (shape.exterior, *shape.interiors))
    elif isinstance(shape, LineString) and not shape.is_empty:
        yield list(shape.coords)


def fill(canvas: Canvas, shape: Shape, paint: Paint) -> None:
    for contour in contours(shape):
        canvas.trace(contour)
    canvas.use(paint)
    canvas.ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    canvas.ctx.fill()
    canvas.ctx.set_fill_rule(cairo.FILL_RULE_WINDING)


def stroke(canvas: Canvas, shape: Shape, paint: Paint, width: float) -> None:
    for contour in contours(shape):
        canvas.line(contour, paint, width)
