"""Opens every baked map in the Tiled editor that Debian ships, where it is installed."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from . import RESOURCES

RASTERIZER = shutil.which("tmxrasterizer")
SECONDS_ALLOWED = 60


@unittest.skipUnless(RASTERIZER, "the editor's tmxrasterizer is not installed")
class EditorTest(unittest.TestCase):
    def test_every_baked_map_opens_without_a_word_and_draws(self):
        maps = sorted(RESOURCES.glob("scene/*/*.tmx"))
        self.assertTrue(maps, "no map is baked")
        with tempfile.TemporaryDirectory() as folder:
            # With no display, and with a folder of its own for what Qt keeps at run time.
            runtime = Path(folder) / "runtime"
            runtime.mkdir(mode=0o700)
            quiet = os.environ | {"QT_QPA_PLATFORM": "offscreen", "XDG_RUNTIME_DIR": str(runtime)}
            for path in maps:
                with self.subTest(map=path.name):
                    picture = Path(folder) / f"{path.stem}.png"
                    done = subprocess.run(
                        [RASTERIZER, "--size", "400", path, picture],
                        env=quiet,
                        capture_output=True,
                        text=True,
                        timeout=SECONDS_ALLOWED,
                    )
                    self.assertEqual(done.returncode, 0, done.stderr)
                    self.assertEqual(done.stderr, "")
                    with Image.open(picture) as drawn:
                        self.assertIsNotNone(drawn.getchannel("A").getbbox(), "nothing is drawn")


if __name__ == "__main__":
    unittest.main()
