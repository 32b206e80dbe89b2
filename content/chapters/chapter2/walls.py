"""What makes buildings of the chapter's two great walls: the garden's and the gatehouse's."""

from random import Random

from baker.art import buildings
from baker.art.stamp import Tones
from baker.canvas import ERASE, Canvas, Paint, linear
from baker.geometry import Rect, arc


def _lattice(c: Canvas, area: Rect, paint: Paint, pitch: float, width: float) -> None:
    """Upright and level bars, with a square about every other crossing."""
    columns, rows = round(area.width / pitch), round(area.height / pitch)
    xs = [area.x + area.width * n / columns for n in range(1, columns)]
    ys = [area.y + area.height * n / rows for n in range(1, rows)]
    for x in xs:
        c.line([(x, area.y), (x, area.top)], paint, width)
    for y in ys:
        c.line([(area.x, y), (area.right, y)], paint, width)
    for x in xs[::2]:
        for y in ys[::2]:
            c.line(Rect.around((x, y), pitch, pitch).corners(), paint, width, closed=True)


def garden_wall(c: Canvas, rng: Random, tones: Tones, width: float, height: float) -> None:
    """A round doorway between pierced windows, under a tiled roof."""
    radius = height * 0.095
    with c.group():
        buildings.moon_wall(c, rng, tones, width, height)
        for side in (-1, 1):
            for x, y in ((0.385, 0.83), (0.415, 0.56)):
                centre = (side * width * x, height * y)
                size = radius * (1 if y > 0.7 else 0.62)
                with c.blending(ERASE):
                    c.polygon(arc(centre, size, 0, 360, 8), tones.body)
                _lattice(c, Rect.around(centre, 2 * size, 2 * size), tones.body, size / 2, 3.4)
    with c.at((0, height - 4)):
        buildings.roof(c, rng, tones, width * 1.2, 104)


def lit_window(c: Canvas, rng: Random, tones: Tones, width: float = 64, height: float = 64) -> None:
    """Lamplight behind a lattice, about the origin."""
    pane = Rect.around((0, 0), width, height)
    c.glow((0, -6), width, tones.glow.alpha(0.22))
    lamp = [(0, tones.glow.shade(0.85)), (1, tones.glow.shade(0.3))]
    c.rect(pane, linear((0, pane.y), (0, pane.top), lamp))
    _lattice(c, pane, tones.body, 16, 2.6)
    c.line(pane.corners(), tones.body, 4, closed=True)
    c.line(pane.grown(6).corners(), tones.detail, 1.4, closed=True)
