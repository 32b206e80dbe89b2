"""The rock that breaks a carved hall's straight vault: out of reach, off what must be kept clear,
and no dearer to draw than the vault itself where its cells leave room."""

import unittest

from baker.art import themes
from baker.level.level import Level
from baker.level.tmx import CELL
from chapters import wear

TOP = 520


def lumps(floor: float, clear=(), left=0, right=2400) -> list[tuple[float, float, float]]:
    """The (left, right, lowest) of each lump hung in a hall whose floor is at `floor`."""
    level = Level(7, (3000, 2000), themes.FOREST)
    level.rock(level.area)
    room = level.room("hall", (100, floor), (2400, TOP))
    room.carve(room.space)
    wear.vault(room, left, right, TOP, clear=clear)
    found = []
    for body in level.plan.terrain.built:
        x0, y0, x1, _ = body.bounds
        found.append((x0 - 100, x1 - 100, y0 - floor))
    return found


class VaultTest(unittest.TestCase):
    def test_lumps_fill_the_vault_out_of_reach_and_off_what_is_kept_clear(self):
        clear = [(300, 520), (1500, 1900)]
        hung = lumps(600, clear)
        self.assertGreaterEqual(len(hung), 4)
        for left, right, lowest in hung:
            self.assertTrue(40 <= left and right <= 2360, (left, right))
            self.assertGreaterEqual(lowest, TOP - wear.DEEPEST - 0.01)
            for a, b in clear:
                self.assertFalse(left < b and a < right, (left, right, a, b))
        # Every free stretch long enough for one is broken.
        for a, b in ((40, 300), (520, 1500), (1900, 2360)):
            self.assertTrue(any(a <= left and right <= b for left, right, _ in hung), (a, b))

    def test_lumps_stay_in_the_cells_that_the_vault_crosses_when_these_leave_room(self):
        for face_in_cell in (42, 60):  # pixels of the vault's cells below its face
            floor = 10 * CELL + face_in_cell - TOP
            row_bottom = (floor + TOP) // CELL * CELL - floor
            for _, _, lowest in lumps(floor):
                self.assertGreaterEqual(lowest, row_bottom + wear.RIM - 0.01, face_in_cell)
        # With too little room there, they hang as deep as they may all the same.
        floor = 10 * CELL + 8 - TOP
        self.assertLess(min(lowest for _, _, lowest in lumps(floor)), TOP - 24)


if __name__ == "__main__":
    unittest.main()
