"""The canvas, the atlas packer and the cutting of outlines."""

import subprocess
import sys
import unittest

import numpy as np
from PIL import Image
from shapely.geometry import Polygon
from shapely.ops import unary_union

from baker import atlas, convex
from baker.canvas import Canvas
from baker.colour import RED, WHITE
from baker.geometry import Rect, arc, is_convex, polar, signed_area
from baker.noise import seeded

from . import CONTENT


class CanvasTest(unittest.TestCase):
    def test_y_points_up_whatever_the_scale_and_origin(self):
        stamp = Canvas.centred(4, 4, scale=2)
        stamp.rect((0, 0, 2, 2), WHITE)
        page = Canvas(10, 10, corner=(100, 50))
        page.draw(stamp, (103, 51))
        self.assertEqual(page.image().getchannel("A").getbbox(), (3, 7, 5, 9))

    def test_blur_keeps_the_colour_of_a_fading_edge(self):
        canvas = Canvas(20, 20)
        canvas.rect((0, 0, 10, 20), RED)
        *colour, alpha = canvas.blur(3).image().getpixel((11, 10))
        self.assertTrue(20 < alpha < 128)
        np.testing.assert_allclose(colour, RED.bytes()[:3], atol=6)

    def test_letters_do_not_depend_on_what_the_process_drew_before(self):
        text = "print(text.text('黄', (0, 0), 21, WHITE), crc32(text.image().tobytes()))"
        sign = "print(forms.sign('黄', 0, 0, 40).area)"
        head = "from zlib import crc32; from baker import forms; from baker.canvas import Canvas;"
        head += "from baker.colour import WHITE; text = Canvas.centred(60, 60)"
        printed = [
            subprocess.check_output([sys.executable, "-c", ";".join(steps)], cwd=CONTENT)
            for steps in ((head, text, sign), (head, sign, text))
        ]
        self.assertCountEqual(*(output.splitlines() for output in printed))


class AtlasTest(unittest.TestCase):
    def test_every_frame_comes_back_as_it_went_in(self):
        rng = seeded("atlas")
        images = {"empty": Image.new("RGBA", (5, 5))}
        for n in range(40):
            image = Image.new("RGBA", (rng.randint(12, 90), rng.randint(12, 90)))
            image.paste((n, 9, 9, 255), (rng.randint(0, 5), rng.randint(0, 5), 11, image.height))
            images[f"{n}"] = images[f"twin of {n}"] = image
        texture, frames = atlas.pack(images)
        for name, frame in frames.items():
            x, y, width, height = frame["rect"]
            restored = Image.new("RGBA", frame["size"])
            restored.paste(texture.crop((x, y, x + width, y + height)), frame["offset"])
            self.assertEqual(restored.tobytes(), images[name].tobytes(), name)
        self.assertEqual(frames["7"]["rect"], frames["twin of 7"]["rect"])

    def test_colour_bleeds_into_clear_neighbours(self):
        image = Image.new("RGBA", (3, 3))
        image.putpixel((1, 1), (200, 100, 50, 255))
        self.assertEqual(atlas.bleed(image).getpixel((0, 2)), (200, 100, 50, 0))


class ConvexTest(unittest.TestCase):
    def test_pieces_are_convex_and_cover_the_outline_once(self):
        cases = {
            "star": [[polar((0, 0), 90 if n % 2 else 35, n * 30 + 7) for n in range(12)]],
            "disc": [arc((0, 0), 80, 0, 345, 23)],
            "frame": [Rect(0, 0, 100, 100).corners(), Rect(20, 30, 40, 40).corners()],
        }
        for name, rings in cases.items():
            with self.subTest(name):
                pieces, whole = convex.split(rings), Polygon(rings[0], rings[1:])
                self.assertTrue(all(is_convex(p) and 3 <= len(p) <= 8 for p in pieces))
                self.assertAlmostEqual(sum(map(signed_area, pieces)), whole.area, delta=5)
                union = unary_union([Polygon(piece) for piece in pieces])
                self.assertLess(union.symmetric_difference(whole).area, 5)
