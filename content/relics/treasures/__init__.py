"""A picture for each treasure. Each module draws those of one level, and lists them by id."""

from baker.canvas import Canvas
from relics.relief import Relief
from relics.treasures import common, mirror, precious, rare

DRAWINGS = mirror.DRAWINGS | common.DRAWINGS | rare.DRAWINGS | precious.DRAWINGS


def picture(treasure: int) -> Canvas:
    relief = Relief()
    DRAWINGS[treasure](relief)
    return relief.picture()
