"""One seed and one script give one run, however fast the machine is and whether it draws or not."""

import json
import re
import subprocess
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DRIVE = ROOT / "tools/drive"
WALKTHROUGHS = Path(__file__).resolve().parents[1] / "walkthroughs"
MENUS = WALKTHROUGHS / "menus"
COURSE_OF_THE_RUN = ("state_hash", "frames", "boy", "deaths", "treasures", "pages")

# Every chapter that is in the game and won in a walkthrough, and the checkpoints that its menu
# offers.
LISTED = {
    int(stage)
    for stage in re.findall(r"\{(\d+), Stage", (ROOT / "src/app/StageFactories.cpp").read_text())
}
CHAPTERS = sorted(
    chapter
    for chapter in (
        int(walk.stem[len("chapter") :]) for walk in WALKTHROUGHS.glob("chapter[0-9].walk")
    )
    if chapter in LISTED
)
LAST_CHAPTER = 8
CHECKPOINTS = 7
RUNS_AT_ONCE = 4


def random_play(chapter: int) -> list[str]:
    """Scripts of random play, one from each checkpoint of the chapter, and in the last from the hall,
    where the fog wakes."""
    if chapter == LAST_CHAPTER:
        return [
            "start 8 1\nmonkey 900\n",
            f"start 8 1\ninclude {WALKTHROUGHS}/chapter8/to-the-hall.steps\nrun-to fog_start-30\n"
            "monkey 900\n",
        ]
    return [
        f"start {chapter} {checkpoint}\nmonkey 900\n" for checkpoint in range(1, CHECKPOINTS + 1)
    ]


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

    def test_every_checkpoint_of_every_chapter(self) -> None:
        scripts = [script for chapter in CHAPTERS for script in random_play(chapter)]
        with ThreadPoolExecutor(RUNS_AT_ONCE) as pool:
            first = list(pool.map(lambda script: play(script, "--seed", "9"), scripts))
            second = list(pool.map(lambda script: play(script, "--seed", "9"), scripts))
        self.assertIn(LAST_CHAPTER, CHAPTERS)
        for script, one, other in zip(scripts, first, second):
            with self.subTest(script=script):
                self.assertEqual(one, other)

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
