"""A picture to draw on, in design pixels with y up."""

import math
from collections.abc import Iterator, Sequence
from contextlib import contextmanager

import cairo
import numpy as np
from PIL import Image, ImageFilter

from baker.colour import Colour
from baker.geometry import Outline, Point, Rect

LATIN = "Linux Libertine O"
CHINESE = "LXGW WenKai"
FIRST_CHINESE = 0x2E80  # code point

Paint = Colour | cairo.Pattern
Stops = Sequence[tuple[float, Colour]]

# How new paint meets what is there.
OVER = cairo.OPERATOR_OVER
ADD = cairo.OPERATOR_ADD
ATOP = cairo.OPERATOR_ATOP  # only where there is paint already
BEHIND = cairo.OPERATOR_DEST_OVER
ERASE = cairo.OPERATOR_DEST_OUT


def linear(start: Point, end: Point, stops: Stops) -> cairo.Pattern:
    return _with_stops(cairo.LinearGradient(*start, *end), stops)


def radial(centre: Point, radius: float, stops: Stops) -> cairo.Pattern:
    return _with_stops(cairo.RadialGradient(*centre, 0, *centre, radius), stops)


def _with_stops(gradient: cairo.Gradient, stops: Stops) -> cairo.Pattern:
    for offset, colour in stops:
        gradient.add_color_stop_rgba(offset, *colour)
    return gradient


def set_font(
    ctx: cairo.Context, face: str, size: float, bold: bool = False, italic: bool = False
) -> None:
    """Always unhinted. Cairo keeps the hinting of a face's first use for the whole process, so any
    other choice would make a picture depend on the recipes that ran before it."""
    ctx.select_font_face(
        face,
        cairo.FONT_SLANT_ITALIC if italic else cairo.FONT_SLANT_NORMAL,
        cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL,
    )
    options = cairo.FontOptions()
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    ctx.set_font_options(options)
    ctx.set_font_size(size)


class Canvas:
    """Covers `bounds` with `scale` texels to a pixel. `ctx` is there for all else cairo can do."""

    def __init__(self, width: float, height: float, scale: float = 1, corner: Point = (0, 0)):
        self.bounds = Rect(*corner, width, height)
        self.scale = scale
        self.surface = cairo.ImageSurface(
            cairo.FORMAT_ARGB32, max(round(width * scale), 1), max(round(height * scale), 1)
        )
        self.ctx = cairo.Context(self.surface)
        self.ctx.scale(scale, -scale)
        self.ctx.translate(-corner[0], -corner[1] - height)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)

    @staticmethod
    def centred(width: float, height: float, scale: float = 1) -> "Canvas":
        """A canvas with the origin in its middle, where a sprite has its anchor."""
        return Canvas(width, height, scale, (-width / 2, -height / 2))

    @staticmethod
    def over(bounds: Rect, scale: float = 1) -> "Canvas":
        return Canvas(bounds.width, bounds.height, scale, (bounds.x, bounds.y))

    @staticmethod
    def of(image: Image.Image, scale: float = 1, corner: Point = (0, 0)) -> "Canvas":
        canvas = Canvas(image.width / scale, image.height / scale, scale, corner)
        with canvas.texels() as texels:
            texels[:] = np.asarray(image.convert("RGBA").convert("RGBa"))[..., [2, 1, 0, 3]]
        return canvas

    def blank(self) -> "Canvas":
        """An empty canvas over the same bounds: a layer to blur or fade before drawing it here."""
        return Canvas.over(self.bounds, self.scale)

    # Drawing

    def fill(self, paint: Paint) -> None:
        self.use(paint)
        self.ctx.paint()

    def polygon(self, points: Outline, paint: Paint) -> None:
        self.trace(points)
        self._fill_path(paint)

    def rect(self, rect: Sequence[float], paint: Paint) -> None:
        self.ctx.rectangle(*rect)
        self._fill_path(paint)

    def circle(self, centre: Point, radius: float, paint: Paint) -> None:
        self.ctx.arc(*centre, radius, 0, math.tau)
        self._fill_path(paint)

    def ellipse(self, centre: Point, rx: float, ry: float, paint: Paint, turn: float = 0) -> None:
        with self.at(centre, turn, (rx, ry)):
            self.ctx.arc(0, 0, 1, 0, math.tau)
        self._fill_path(paint)

    def line(self, points: Outline, paint: Paint, width: float = 1, closed: bool = False) -> None:
        self.trace(points, closed)
        self._stroke_path(paint, width)

    def ring(self, centre: Point, radius: float, paint: Paint, width: float = 1) -> None:
        self.ctx.arc(*centre, radius, 0, math.tau)
        self._stroke_path(paint, width)

    def glow(self, centre: Point, radius: float, colour: Colour) -> None:
        """A soft light that has faded to nothing at the radius."""
        stops = [(i / 10, colour.alpha(colour.a * (1 - i / 10) ** 2.2)) for i in range(11)]
        self.circle(centre, radius, radial(centre, radius, stops))

    def text(
        self,
        words: str,
        at: Point,
        size: float,
        paint: Paint,
        align: float = 0.5,
        face: str | None = None,
        bold: bool = False,
        italic: bool = False,
    ) -> float:
        """One line on its baseline; align 0 starts at the point, 1 ends there. Gives its width."""
        self.use(paint)
        with self.at(at, scale=(1, -1)):
            usual = CHINESE if any(ord(letter) >= FIRST_CHINESE for letter in words) else LATIN
            set_font(self.ctx, face or usual, size, bold, italic)
            width = self.ctx.text_extents(words).x_advance
            self.ctx.move_to(-width * align, 0)
            self.ctx.text_path(words)
        self.ctx.fill()
        return width

    def draw(self, other: "Canvas", at: Point = (0, 0), opacity: float = 1) -> None:
        """Draws another canvas with its origin at the point."""
        with self._in_texels_of(other, at):
            self.ctx.set_source_surface(other.surface)
            self.ctx.get_source().set_filter(cairo.FILTER_GOOD)
            self.ctx.paint_with_alpha(opacity)

    def stencil(self, other: "Canvas", paint: Paint, at: Point = (0, 0)) -> None:
        """Paints through the shape of another canvas: a shadow, a halo, a silhouette."""
        self.use(paint)
        with self._in_texels_of(other, at):
            self.ctx.mask_surface(other.surface)

    def trace(self, points: Outline, closed: bool = True) -> None:
        """Adds the points to cairo's path."""
        self.ctx.new_sub_path()
        for x, y in points:
            self.ctx.line_to(x, y)
        if closed:
            self.ctx.close_path()

    def use(self, paint: Paint) -> None:
        if isinstance(paint, cairo.Pattern):
            self.ctx.set_source(paint)
        else:
            self.ctx.set_source_rgba(*paint)

    # State, for the length of a `with`

    @contextmanager
    def at(self, origin: Point, turn: float = 0, scale: float | Point = 1) -> Iterator[None]:
        """Moves the origin, turns anticlockwise about it and scales."""
        with self._saved():
            self.ctx.translate(*origin)
            self.ctx.rotate(math.radians(turn))
            self.ctx.scale(*(scale if isinstance(scale, tuple) else (scale, scale)))
            yield

    @contextmanager
    def clipped(self, *outlines: Outline) -> Iterator[None]:
        with self._saved():
            for outline in outlines:
                self.trace(outline)
            self.ctx.clip()
            yield

    @contextmanager
    def blending(self, operator: cairo.Operator) -> Iterator[None]:
        with self._saved():
            self.ctx.set_operator(operator)
            yield

    @contextmanager
    def group(self, opacity: float = 1) -> Iterator[None]:
        """Draws apart and lays the outcome down as one, so ATOP and ERASE stay within it."""
        self.ctx.push_group()
        self.ctx.set_operator(OVER)
        yield
        self.ctx.pop_group_to_source()
        self.ctx.paint_with_alpha(opacity)

    # Whole-picture effects

    def blur(self, radius: float) -> "Canvas":
        with self.texels() as texels:
            soft = Image.fromarray(texels, "CMYK")  # four bands that Pillow treats alike
            texels[:] = np.asarray(soft.filter(ImageFilter.GaussianBlur(radius * self.scale)))
        return self

    def rim(self, colour: Colour, towards: Point = (0.8, 1.4)) -> "Canvas":
        """Lights the edges that face the given way, as deep as that vector is long."""
        edge = self.blank()
        edge.fill(colour)
        with edge.blending(ERASE):
            edge.draw(self, (-towards[0], -towards[1]))
        with self.blending(ATOP):
            self.draw(edge)
        return self

    def wash(self, colour: Colour, strength: np.ndarray) -> None:
        """Lays a colour on with a strength (0 to 1) for each texel; see `grid`."""
        mask = self.blank()
        with mask.texels() as texels:
            texels[..., 3] = np.clip(strength, 0, 1) * 255 + 0.5
        self.stencil(mask, colour)

    def grid(self) -> tuple[np.ndarray, np.ndarray]:
        """The texels' centres: x as one row and y as one column, ready to broadcast."""
        across = (np.arange(self.surface.get_width(), dtype=np.float32) + 0.5) / self.scale
        down = (np.arange(self.surface.get_height(), dtype=np.float32) + 0.5) / self.scale
        return self.bounds.x + across[None, :], self.bounds.top - down[:, None]

    @contextmanager
    def texels(self) -> Iterator[np.ndarray]:
        """The bytes themselves: rows from the top, premultiplied blue, green, red, alpha."""
        self.surface.flush()
        shape = (self.surface.get_height(), self.surface.get_width(), 4)
        yield np.ndarray(shape, np.uint8, self.surface.get_data())
        self.surface.mark_dirty()

    def image(self) -> Image.Image:
        with self.texels() as texels:
            size = (texels.shape[1], texels.shape[0])
            return Image.frombytes("RGBA", size, texels.tobytes(), "raw", "BGRa")

    def _fill_path(self, paint: Paint) -> None:
        self.use(paint)
        self.ctx.fill()

    def _stroke_path(self, paint: Paint, width: float) -> None:
        self.use(paint)
        self.ctx.set_line_width(width)
        self.ctx.stroke()

    def _in_texels_of(self, other: "Canvas", at: Point):
        top_left = (at[0] + other.bounds.x, at[1] + other.bounds.top)
        return self.at(top_left, scale=(1 / other.scale, -1 / other.scale))

    @contextmanager
    def _saved(self) -> Iterator[None]:
        self.ctx.save()
        try:
            yield
        finally:
            self.ctx.restore()
