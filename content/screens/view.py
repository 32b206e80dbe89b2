"""The size of the screen, and the colour of each chapter's air."""

from baker.colour import rgb

WIDTH, HEIGHT = 1020, 573

HAZES = {
    1: rgb("#d5d8ac"),
    2: rgb("#a9bfd4"),
    3: rgb("#e6ac68"),
    4: rgb("#9fdcd8"),
    5: rgb("#c0a8e4"),
    6: rgb("#cfdacb"),
    7: rgb("#f08f55"),
    8: rgb("#eadfd2"),
}
