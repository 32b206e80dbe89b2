"""The bake as a whole: what runs when, what is left behind, and how mistakes are told."""

import shutil

from .workshop import WorkshopCase

HEAD = """
from pathlib import Path
from baker.canvas import Canvas
from baker.errors import SourceError
from baker.recipe import recipe
from baker.shapes import Circle, Fixture
"""


class BakeryTest(WorkshopCase):
    def recipe(self, module: str, *lines: str, imports: str = "") -> None:
        body = "".join(f"    {line}\n" for line in lines)
        self.write(f"{module}.py", f"{HEAD}{imports}\n@recipe\ndef make(out):\n{body}")

    def test_only_what_a_change_reaches_is_baked_again(self):
        self.write("one/words.py", "WORD = 'old'")
        self.write("two/data/word.txt", "old")
        self.recipe("one/a", "out.file('a.txt', WORD)", imports="from .words import WORD")
        self.recipe(
            "two/b", "out.file('b.txt', Path(__file__, '../data/word.txt').resolve().read_text())"
        )
        self.assertEqual(self.bake(), ["one.a:make", "two.b:make"])
        self.assertEqual(self.bake(), [])

        self.write("one/words.py", "WORD = 'newer'")
        self.assertEqual(self.bake(), ["one.a:make"])
        self.write("two/data/word.txt", "newer")
        self.assertEqual(self.bake("one"), [])
        self.assertEqual((self.out / "b.txt").read_text(), "old")
        self.assertEqual(self.bake(), ["two.b:make"])

        shutil.rmtree(self.out)
        self.assertEqual(self.bake(), [])
        self.assertEqual([path.read_text() for path in self.out.glob("*.txt")], ["newer"] * 2)

    def test_outputs_go_with_their_recipe_but_outlive_its_failure(self):
        self.recipe("a", "out.file('a.txt', 'a')")
        self.recipe("b", "out.file('b.txt', 'b')")
        self.bake()
        self.recipe("a", "raise SourceError('too wide')")
        self.assertIn("content/a.py:10: too wide", self.errors())
        self.assertTrue((self.out / "a.txt").exists())
        (self.folder / "content/a.py").unlink()
        self.bake()
        self.assertEqual([path.name for path in self.out.glob("*.txt")], ["b.txt"])

    def test_shapes_and_loading_lists_are_merged(self):
        atlas = "out.atlas('{0}.plist', {{'{0}.png': Canvas(2, 2)}})"
        self.recipe(
            "a", atlas.format("a"), "out.preload('a.plist')", "out.shape('a', Fixture(Circle(3)))"
        )
        self.recipe("b", atlas.format("b"), "out.shape('b', Fixture([(0, 0), (0, 9), (9, 0)]))")
        self.recipe("c", "out.needs('frame', 'a.png', 2)", "out.needs('frame', 'b.png', 2)")
        self.bake()
        self.assertEqual(list(self.plist("config/peconfig.plist")["bodies"]), ["a", "b"])
        self.assertEqual(self.plist("ResourseData/gameResourse_common.plist"), ["a.plist"])
        self.assertEqual(self.plist("ResourseData/gameResourse_stage_2.plist"), ["b.plist"])

    def test_clashes_and_unknown_names_fail_every_time(self):
        self.recipe("a", "out.file('x', 'a')", "out.needs('shape', 'gate', asker='the gate')")
        self.recipe("b", "out.file('x', 'b')")
        for errors in (self.errors(), self.errors()):
            self.assertIn('a:make and b:make both make the file "x"', errors)
            self.assertIn('the gate: there is no shape "gate"', errors)
