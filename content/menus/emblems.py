"""The round buttons of the title, three of which also open the same things in play."""

from collections.abc import Callable

from baker import journal
from baker.art.strokes import spiral
from baker.canvas import Canvas, linear
from baker.colour import AMBER, INK, RED, rgb
from baker.geometry import Rect, arc, polar, ribbon, spline, symmetric
from baker.journal import BRASS, BRASS_DARK, BRASS_LIGHT, FADED, PAPER, SEPIA, VERMILION
from menus.bottle import soul_bottle
from menus.fittings import roundel

SIZE = 90  # at which the signs are drawn
HIDE, CLOTH = rgb("#8a4a2a"), rgb("#a68b58")
METAL = [(0, BRASS_DARK), (0.3, BRASS_LIGHT), (0.6, BRASS), (1, BRASS_DARK)]


def emblem(sign: Callable[[Canvas], None], size: float = SIZE) -> Canvas:
    canvas = Canvas.centred(size, size)
    with roundel(canvas, size / 2 - 5, size / 32), canvas.at((0, 0), scale=size / SIZE):
        canvas.glow((0, 0), 46, AMBER.alpha(0.3))
        sign(canvas)
    return canvas


def diary(c: Canvas) -> None:
    with c.at((0, 1), 8):
        c.polygon([(4, -18), (10, -18), (10, -32), (7, -29), (4, -32)], RED)
        c.polygon(journal.rounded(Rect(-18, -25, 39, 46), 3), HIDE.shade(0.5))
        c.rect((-16, -23, 35, 43), PAPER)
        c.polygon(journal.rounded(Rect(-20, -20, 37, 45), 3), HIDE)
        c.polygon(journal.rounded(Rect(-20, -24, 7, 49), 3), HIDE.shade(0.65))
        for y in (-14, 0, 16):
            c.line([(-19, y), (-14, y)], BRASS, 1.4)
        c.line(Rect(-9.5, -16, 23, 37).corners(), BRASS, 0.8, closed=True)
        c.line(spiral((1, 3), 12), BRASS_LIGHT, 1.3)
        c.rect((12, -1, 10, 7), BRASS)
        journal.rivet(c, (16, 2.5), 1.6)


def satchel(c: Canvas) -> None:
    c.line(arc((0, 17), 11, 0, 180), HIDE, 3.2)
    for x in (-27, 16):
        c.polygon(journal.rounded(Rect(x, -20, 11, 21), 4), CLOTH.shade(0.6))
    shading = linear((0, -24), (0, 12), [(0, CLOTH.shade(0.7)), (1, CLOTH)])
    c.polygon(journal.rounded(Rect(-21, -24, 42, 42), 8), shading)
    flap = spline(symmetric([(0, 20), (17, 19), (22, 11), (19, -1), (0, -5)])[:-1], closed=True)
    c.polygon([(x, y - 2) for x, y in flap], INK.alpha(0.4))
    c.polygon(flap, CLOTH.shade(1.2))
    for x in (-10, 10):
        c.rect((x - 2.5, -17, 5, 37), HIDE)
        c.line(Rect.around((x, -6), 7, 6).corners(), BRASS_LIGHT, 1.4, closed=True)


def chart(c: Canvas) -> None:
    with c.at((0, 0), -6):
        for index, x in enumerate((-26, -9, 8)):
            rise = 2.5 if index % 2 else -2.5
            leaf = [(x, -19 + rise), (x + 17.3, -19 - rise), (x + 17.3, 19 - rise), (x, 19 + rise)]
            c.polygon(leaf, PAPER.shade(0.8 if index % 2 else 1))
        c.line([(-22, 4), (-16, 13), (-12, 7), (-8, 14), (-1, 5)], FADED, 1.3)
        for dot in spline([(-20, -13), (-8, -5), (4, -12), (13, -5), (16, 3)], steps=3):
            c.circle(dot, 1, SEPIA)
        for lean in (-4, 4):
            c.line([(17 - lean, 6), (17 + lean, 14)], VERMILION, 2.2)


def gourd(c: Canvas) -> None:
    """The same bottle that leads to the chapters from the bag and the diary."""
    with c.at((0, 54), scale=0.56):
        c.draw(soul_bottle(phase=0.3, corded=False))


def bell(c: Canvas) -> None:
    c.ring((0, 23), 4, BRASS, 2)
    c.circle((0, -19), 4.5, BRASS)
    half = [(0, 20), (9, 17), (13, 5), (15, -8), (21, -17), (21, -17), (0, -17)]
    c.polygon(spline(symmetric(half)[:-1], closed=True), linear((-21, 0), (21, 0), METAL))
    journal.meander(c, (-12, -10), 3, 8, BRASS_DARK)
    for start in (0, 140):
        for radius in (22, 28):
            c.line(arc((0, 2), radius, start, start + 40), PAPER.alpha(0.7), 1.2)


def kite(c: Canvas) -> None:
    tail = spline([(-3, -8), (-4, -19), (-14, -22), (-24, -17)])
    c.polygon(ribbon(tail, [1.5, 3.5, 0.5]), RED)
    with c.at((4, 8), -24):
        c.polygon([(0, 21), (17, 5), (0, -19), (-17, 5)], PAPER)
        for side, end in ((17, 21), (-17, -19)):
            c.polygon([(0, 5), (side, 5), (0, end)], BRASS)
        c.line([(0, 21), (0, -19)], SEPIA, 0.9)
        c.line([(-17, 5), (17, 5)], SEPIA, 0.9)


def paw(c: Canvas) -> None:
    paint = linear((0, -22), (0, 24), [(0, AMBER), (1, BRASS_LIGHT)])
    pad = symmetric([(0, 2), (8, -2), (16, -13), (12, -21), (0, -18)])[:-1]
    c.polygon(spline(pad, closed=True), paint)
    for x, y in ((8, 16), (20, 3)):
        for side in (-1, 1):
            c.ellipse((side * x, y), 6, 8.6, paint, -side * 1.4 * x)


def cog(c: Canvas) -> None:
    profile = ((19, -14), (26, -8), (26, 8), (19, 14))
    teeth = [polar((0, 0), r, tooth + lean) for tooth in range(0, 360, 45) for r, lean in profile]
    c.polygon(teeth, linear((0, -26), (0, 26), [(0, BRASS), (1, BRASS_LIGHT)]))
    c.circle((0, 0), 8.5, INK)


def scripts(c: Canvas) -> None:
    c.text("A", (-13, -3), 38, BRASS_LIGHT, bold=True)
    c.text("文", (12, -20), 33, BRASS_LIGHT, bold=True)
