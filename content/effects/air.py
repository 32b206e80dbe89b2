"""Air made visible: the streak that wind, jets and hot air are drawn with."""

from baker.canvas import Canvas, linear
from baker.colour import WHITE


def streak(width: float, length: float, peak: float) -> Canvas:
    """A white stroke along its length, clear at both ends and at `peak` opacity past its middle."""
    canvas = Canvas.centred(width, length, 2)
    stops = [(0, WHITE.alpha(0)), (0.6, WHITE.alpha(peak)), (1, WHITE.alpha(0))]
    canvas.fill(linear((0, -length / 2), (0, length / 2), stops))
    return canvas
