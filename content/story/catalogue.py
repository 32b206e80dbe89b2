"""Every treasure, achievement and diary page: where it belongs and what its pictures are called.

Their words are in `text/`, under the same numbers.
"""

from dataclasses import dataclass
from enum import IntEnum

CHAPTERS = range(1, 9)


def _span(first: int, last: int) -> range:
    return range(first, last + 1)


@dataclass(frozen=True)
class Treasure:
    id: int
    chapter: int

    @property
    def level(self) -> int:
        return next(level for level, ids in enumerate(_TREASURES_BY_LEVEL) if self.id in ids)

    @property
    def picture(self) -> str:
        return f"treasure_{self.id:02}.png"

    @property
    def name_picture(self) -> str:
        return f"treasure_name_{self.id:02}.png"


@dataclass(frozen=True)
class Achievement:
    id: int

    @property
    def picture(self) -> str:
        return f"achievement_{self.id:02}.png"

    @property
    def name_picture(self) -> str:
        return f"achievement_name_{self.id:02}.png"


class Condition(IntEnum):
    """When a page's trigger gives it up. The map object's "condition" is the number in question."""

    TOUCH = 1
    TRAP_FLAG_SET = 2
    TREASURE_GOT = 3
    DIED_AT_CHECKPOINT = 4


@dataclass(frozen=True)
class Page:
    id: int
    chapter: int
    sketch: str  # a key of SKETCHES
    condition: Condition

    @property
    def picture(self) -> str:
        """The game reads the chapter from the first character."""
        return f"{self.chapter}page_{self.id:02}.png"

    @property
    def figure(self) -> str:
        return f"sketch_{self.sketch}.png"


# Level 0 is the mirror: its eight fragments and the whole.
_TREASURES_BY_LEVEL = ([*_span(1, 8), 73], _span(9, 32), _span(33, 64), _span(65, 72))

_TREASURES_BY_CHAPTER = {
    1: [1, *_span(9, 13), 33, 34, 65],
    2: [*_span(2, 7), *_span(35, 37), 66],
    3: [*_span(14, 20), 38, 39, 67],
    4: [*_span(21, 27), 40, 41, 68],
    5: [*_span(28, 31), *_span(42, 46), 69],
    6: [32, *_span(47, 53), 70],
    7: [8, *_span(54, 61), 71],
    8: [*_span(62, 64), 72, 73],
}

_PAGES_BY_CHAPTER = {
    1: _span(1, 7),
    2: _span(8, 15),
    3: _span(16, 22),
    4: _span(23, 29),
    5: _span(30, 36),
    6: _span(37, 43),
    7: _span(44, 50),
    8: _span(51, 53),
}

# A page that is not listed is collected by touching its trigger.
_PAGE_CONDITIONS: dict[int, Condition] = {}

# What the diarist drew beside her pages, and beside which.
SKETCHES = {
    "mountain": ("Mount Umbrine over the village roofs, with a compass rose", (1, 2)),
    "dog": ("Huang sitting on a pressure plate, pleased with himself", (3, 4, 18, 26)),
    "gate": ("the tomb's gate among roots, with measurements", (5, 6, 7)),
    "terraces": ("stepped terraces in the rain, with dragon spouts", (8, 9, 13)),
    "tortoise": ("a stone tortoise with a glint in its mouth", (10, 11)),
    "shard": ("a wedge of bronze mirror, front and back", (12, 14, 15)),
    "runes": ("four rune dials", (16, 20, 22)),
    "jar": ("a corked jar of glowworms", (17, 44)),
    "princess": ("a mural: a small girl with a fish lantern, and a tall king", (19, 21, 32)),
    "wheel": ("a water wheel and its channels", (23, 24, 29)),
    "shadows": ("children's shadows drifting under duckweed", (25, 27, 28)),
    "hourglass": ("a room drawn inside an hourglass", (30, 31, 34)),
    "boy": ("Yuan asleep in the scarf, from memory", (33, 35, 36, 50)),
    "bridge": ("a thread of a bridge in mist", (37, 38, 39, 40)),
    "farewell": ("Huang walking away, looking back", (41, 42, 43)),
    "machine": ("great gears around a caged sun", (45, 46, 49)),
    "mirror": ("the mirror in eight wedges, seven of them dotted, and a ray", (47, 48)),
    "evening": ("a low sun, a seated king and a girl's shadow on a wall", (51, 52)),
    "home": ("a door with a boy's heights notched in its post", (53,)),
}

_SKETCH_OF_PAGE = {page: sketch for sketch, (_, pages) in SKETCHES.items() for page in pages}

TREASURES = sorted(
    (Treasure(id, chapter) for chapter, ids in _TREASURES_BY_CHAPTER.items() for id in ids),
    key=lambda treasure: treasure.id,
)
ACHIEVEMENTS = [Achievement(id) for id in _span(1, 44)]
PAGES = [
    Page(id, chapter, _SKETCH_OF_PAGE[id], _PAGE_CONDITIONS.get(id, Condition.TOUCH))
    for chapter, ids in _PAGES_BY_CHAPTER.items()
    for id in ids
]
