"""The pictures of what the boy collects, and the setting of their words."""

import unittest

from baker.colour import BLACK
from baker.errors import SourceError
from baker.forms import disc, join
from relics import writing
from relics.treasures import mirror


class WritingTest(unittest.TestCase):
    def test_wrapping_keeps_every_letter_and_starts_no_line_with_a_mark(self) -> None:
        texts = ("It says, “Tread softly.” Who would?", "听见“咔哒”一声，别站着（快跑）。11 米……好。")
        for text in texts:
            for width in range(4, 12):
                with self.subTest(text=text, width=width):
                    lines = ["".join(pieces) for pieces in writing.wrap(text, width)]
                    self.assertEqual("".join(lines), text)
                    self.assertGreater(len(lines), 1)
                    self.assertFalse([line for line in lines if line[0] in "，。”）…"])

    def test_words_that_do_not_fit_stop_the_bake(self) -> None:
        with self.assertRaisesRegex(SourceError, "page 7"):
            writing.page(7, "Day 1", "On and on. " * 60)
        with self.assertRaisesRegex(SourceError, "does not fit"):
            writing.label("A name that goes on for three lines or more", 150, 40, BLACK)


class MirrorTest(unittest.TestCase):
    def test_the_fragments_fit_together_and_each_holds_its_emblem(self) -> None:
        wedges = [mirror.wedge(index) for index in range(8)]
        for index, wedge in enumerate(wedges):
            self.assertTrue(wedge.contains(mirror.emblem(index)), index)
        whole = disc(0, 0, mirror.RADIUS).area
        self.assertAlmostEqual(sum(wedge.area for wedge in wedges), whole, delta=1)
        self.assertAlmostEqual(join(wedges).area, whole, delta=1)
