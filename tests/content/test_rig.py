"""The rig library: curves, limbs, and what is written for the game to play."""

import tempfile
import unittest
from pathlib import Path

from baker.canvas import Canvas
from baker.colour import WHITE
from baker.core.store import Store
from baker.errors import SourceError
from baker.recipe import Output
from baker.rig import Armature, Bone, Curve, Movement, Place, reach, write_armatures
from baker.rig.strips import BakedArmatures


def _bake(folder: str, bones: list[Bone], movement: Movement) -> BakedArmatures:
    armature = Armature("thing", (40, 40), bones, [movement])
    out = Output("thing", Store(Path(folder, "store")))
    write_armatures(out, "thing.ExportJson", armature)
    for name, key in out.result.files.items():
        Path(folder, name).write_bytes(out.store.get(key))
    return BakedArmatures(Path(folder, "thing.ExportJson"))


class MotionTest(unittest.TestCase):
    def test_a_curve_keeps_still_between_equal_keys_and_holds_its_ends(self):
        curve = Curve({0: Place(0j), 4: Place(5 + 1j), 8: Place(5 + 1j, 30), 12: Place(20 + 0j)})
        self.assertEqual([curve(t).at for t in (-3, 5, 7, 99)], [0, 5 + 1j, 5 + 1j, 20])

    def test_a_limb_keeps_its_lengths_and_bends_to_the_side_asked_for(self):
        for target, bend in ((-25j, 1), (-25j, -1), (-90j, 1), (-0.5j, 1)):
            with self.subTest(target=target, bend=bend):
                joint, end = reach(0j, target, 20, 15, bend)
                self.assertAlmostEqual(abs(joint), 20)
                self.assertAlmostEqual(abs(end - joint), 15)
                self.assertGreater(joint.real * bend, 0)
                self.assertAlmostEqual(end, -1j * min(max(abs(target), 5), 35), places=2)


class WriterTest(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())

    def test_a_baked_picture_shows_where_its_bones_put_it(self):
        mark = Canvas(8, 4, 2, corner=(2, -1))
        mark.rect((4, 0, 4, 2), WHITE)
        bones = [Bone("arm"), Bone("hand", [mark], "arm", Place(10 + 0j))]
        swing = Movement("swing", 20, lambda t: {"arm": Place(angle=9 * min(t, 10))})
        file = _bake(self.folder, bones, swing)
        armature = file.armatures["thing"]
        movement = armature["movements"][0]
        canvas = Canvas.centred(40, 40)
        file.draw(canvas, armature, movement, 15)
        opaque = canvas.image().getchannel("A").point(lambda alpha: alpha > 127)
        self.assertEqual(opaque.getbbox(), (18, 2, 20, 6))
        self.assertEqual(movement["tracks"], {"arm": {"rotation": [[0, 0], [10, -90], [20, -90]]}})

    def test_mistakes_are_named(self):
        still = Movement("m", 5, lambda t: {})
        cases = {
            "before its parent": ([Bone("a", parent="b"), Bone("b")], still),
            "two bones": ([Bone("a"), Bone("a")], still),
            "lacks": ([Bone("a")], Movement("m", 5, lambda t: {"b": Place()})),
            "event outside": ([Bone("a")], Movement("m", 5, lambda t: {}, events={5: "late"})),
        }
        for message, (bones, movement) in cases.items():
            with self.subTest(message), self.assertRaisesRegex(SourceError, message):
                _bake(self.folder, bones, movement)
