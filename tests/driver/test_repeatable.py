"""One seed and one script give one run, however fast the machine is and whether it draws or not."""

import json
import subprocess
import tempfile
import unittest
from pathlib import Path

DRIVE = Path(__file__).resolve().parents[2] / "tools/drive"
MENUS = Path(__file__).resolve().parents[1] / "walkthroughs/menus"
COURSE_OF_THE_RUN = ("state_hash", "frames", "boy", "deaths", "treasures", "pages")


def play(script: str, *options: str) -> dict:
    """What the report says of the game, without its timings."""
    with tempfile.TemporaryDirectory() as folder:
        walk, report = Path(folder, "run.walk"), Path(folder, "report.json")
        walk.write_text(script)
        subprocess.run([DRIVE, "--report", report, *options, walk], check=True)
        figures = json.loads(report.read_text())
    return {key: figures[key] for key in COURSE_OF_THE_RUN}


class RepeatableTest(unittest.TestCase):
    def test_a_seed_decides_the_run(self) -> None:
        script = "".join(f"start {stage} 3\nmonkey 900\n" for stage in (1, 2, 3, 4))
        first = play(script, "--seed", "5")
        self.assertEqual(first, play(script, "--seed", "5"))
        self.assertNotEqual(first["state_hash"], play(script, "--seed", "6")["state_hash"])

    def test_from_launch(self) -> None:
        script = f"include {MENUS}/new_game.walk\nmonkey 600\n"
        self.assertEqual(play(script), play(script))

    def test_drawing_changes_nothing(self) -> None:
        for stage in (1, 2, 3, 4):
            with self.subTest(stage=stage):
                script = f"start {stage} 3\nmonkey 150\n"
                self.assertEqual(play(script), play(script, "--draw"))


if __name__ == "__main__":
    unittest.main()
