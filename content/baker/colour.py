"""Colours, and the few that mean something everywhere in the game."""

from typing import NamedTuple


class Colour(NamedTuple):
    """Red, green, blue and opacity, each from 0 to 1."""

    r: float
    g: float
    b: float
    a: float = 1.0

    def alpha(self, opacity: float) -> "Colour":
        return self._replace(a=opacity)

    def mix(self, other: "Colour", share: float) -> "Colour":
        """This colour moved the given share of the way to the other."""
        return Colour(*(mine + (theirs - mine) * share for mine, theirs in zip(self, other)))

    def bytes(self) -> list[int]:
        """The four channels from 0 to 255, as resource files have them."""
        return [round(channel * 255) for channel in self]

    def shade(self, factor: float) -> "Colour":
        """Darker below 1, lighter above."""
        return Colour(*(min(channel * factor, 1.0) for channel in self[:3]), self.a)


def rgb(code: str, opacity: float = 1.0) -> Colour:
    """The colour written as "#rrggbb"."""
    return Colour(*(channel / 255 for channel in bytes.fromhex(code.lstrip("#"))), opacity)


BLACK = rgb("#000000")
WHITE = rgb("#ffffff")
CLEAR = BLACK.alpha(0)
INK = rgb("#06090c")  # whatever the boy can stand on or touch
AMBER = rgb("#f2a93b")  # whatever can be pushed, pressed or tapped
RED = rgb("#d8402c")  # the scarf, and danger
