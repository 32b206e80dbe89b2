"""The driver's checks read the save files, and two runs never share a data folder."""

import plistlib
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

DRIVE = Path(__file__).resolve().parents[2] / "tools/drive"
LAST_STAGE = 18  # in the list of additional values


def last_stage(saves: Path) -> int:
    """The stage last entered, as the save says; 0 before it says any."""
    try:
        with Path(saves, "myAdditionalData_real.plist").open("rb") as additional:
            (values,) = plistlib.load(additional).values()
    except (FileNotFoundError, plistlib.InvalidFileException, ValueError):
        return 0
    return values[LAST_STAGE]


def drive(folder: str, script: str, *options: str) -> subprocess.CompletedProcess:
    walk = Path(folder, "run.walk")
    walk.write_text(script)
    return subprocess.run([DRIVE, *options, walk], capture_output=True, text=True, timeout=300)


class SavesTest(unittest.TestCase):
    def test_a_checkpoint_counts_only_once_it_is_on_the_disk(self) -> None:
        with tempfile.TemporaryDirectory() as folder:
            saved = drive(folder, "start 1 1\ncheckpoint 1\n")
            self.assertEqual(saved.returncode, 0, saved.stdout + saved.stderr)

            not_a_folder = Path(folder, "a file")
            not_a_folder.write_text("where the saves should go")
            unsaved = drive(folder, "start 1 1\ncheckpoint 1\n", "--data-dir", not_a_folder)
            self.assertNotEqual(unsaved.returncode, 0)
            self.assertIn("the checkpoint to be saved", unsaved.stdout + unsaved.stderr)

    def test_a_second_run_on_one_data_folder_is_refused_and_changes_nothing(self) -> None:
        with tempfile.TemporaryDirectory() as folder:
            saves = Path(folder, "saves")
            first_walk = Path(folder, "first.walk")
            first_walk.write_text("start 2 1\nwait 3000\n")
            first = subprocess.Popen(
                [DRIVE, "--data-dir", saves, first_walk],
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
            )
            try:
                # On a loaded machine the first run takes a while to enter its stage.
                while last_stage(saves) != 2:
                    self.assertIsNone(first.poll(), "the first run ended early")
                    time.sleep(0.1)
                second = drive(folder, "start 3 1\nwait 30\n", "--data-dir", saves)
                self.assertNotEqual(second.returncode, 0)
                self.assertIn("another copy", second.stdout + second.stderr)
            finally:
                first.kill()
                first.wait()
            self.assertEqual(last_stage(saves), 2, "the second run changed the save")


if __name__ == "__main__":
    unittest.main()
