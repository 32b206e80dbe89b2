"""The strokes from which the boy and the dog are both drawn."""

from collections.abc import Sequence

from baker.canvas import Canvas
from baker.colour import INK, Colour, rgb
from baker.geometry import Outline, ribbon, spline
from baker.rig import Place, heading

NEAR, FAR = INK, rgb("#141b20")  # the far limbs catch a little of the fog
EYE = rgb("#f6f0dc")


def sheet(scale: float) -> Canvas:
    """Room for any one part, with its joint at the origin."""
    return Canvas.centred(60, 60, scale)


def blob(canvas: Canvas, points: Outline, colour: Colour = NEAR) -> Canvas:
    canvas.polygon(spline(points, closed=True), colour)
    return canvas


def limb(scale: float, length: float, widths: Sequence[float], colour: Colour) -> Canvas:
    """A bone with round ends that hangs from its joint."""
    canvas = sheet(scale)
    canvas.polygon(ribbon([(0, -length * i / 12) for i in range(13)], widths), colour)
    canvas.circle((0, 0), widths[0] / 2, colour)
    canvas.circle((0, -length), widths[-1] / 2, colour)
    return canvas


def tufts(canvas: Canvas, locks: list[tuple], colour: Colour = NEAR) -> Canvas:
    """Pointed locks of hair, each given as its root, middle, tip and width."""
    for *spine, width in locks:
        canvas.polygon(ribbon(spline(spine), [width, width * 0.7, 0.2]), colour)
    return canvas


def eye(scale: float, half_width: float, half_height: float) -> Canvas:
    canvas = sheet(scale)
    canvas.ellipse((0, 0), half_width, half_height, EYE)
    return canvas


def hanging(start: complex, end: complex) -> Place:
    """The place of a limb that runs between two joints."""
    return Place(start, heading(end - start) + 90)
