"""The real thing: the Java host opens a window, draws the title, takes input and quits.

It needs a display of its own, at least as large as the window: run it under xvfb-run.
"""

import os
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

HERE = Path(__file__).resolve().parent
TOOLS = HERE.parent.parent / "tools"
WIDTH, HEIGHT = 1020, 573
PATIENCE_SECONDS = 90
LIKENESS = 4  # the mean difference, in levels of 255, that moving motes and birds may make

# In design coordinates, from the bottom left.
BACK_ARROW = (48, 525)
SKIP_BUTTON = (940, 510)
GUEST_BUTTON = (817, 305)
QUIT_BUTTON = (371, 263)


def xdotool(*arguments: object) -> str:
    command = ["xdotool", *map(str, arguments)]
    return subprocess.check_output(command, text=True, timeout=PATIENCE_SECONDS).strip()


class WindowTest(unittest.TestCase):
    def setUp(self) -> None:
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.host = [TOOLS / "host", "--data-dir", self.scratch / "data"]

    def screenshot(self) -> Image.Image:
        lines = xdotool("getwindowgeometry", "--shell", self.window).splitlines()
        place = dict(line.split("=") for line in lines)
        x, y = int(place["X"]), int(place["Y"])
        return ImageGrab.grab((x, y, x + WIDTH, y + HEIGHT)).convert("RGB")

    def click(self, x: int, y: int) -> None:
        xdotool("mousemove", "--window", self.window, x, HEIGHT - y, "click", 1)

    def await_picture(self, name: str, clicking: tuple[int, int] | None = None) -> None:
        expected = Image.open(self.scratch / f"{name}.png").convert("RGB")
        deadline = time.monotonic() + PATIENCE_SECONDS
        while time.monotonic() < deadline:
            difference = ImageStat.Stat(ImageChops.difference(self.screenshot(), expected))
            if max(difference.mean) < LIKENESS:
                return
            if clicking:
                self.click(*clicking)
            time.sleep(0.5)
        self.fail(f'the window never showed "{name}"')

    def test_it_draws_what_the_driver_draws_and_ends_cleanly(self) -> None:
        drive = [TOOLS / "drive", "--shots", self.scratch, HERE / "window.steps"]
        subprocess.run(drive, check=True)
        host = self.enterContext(subprocess.Popen(self.host))
        self.addCleanup(host.kill)
        self.window = xdotool("search", "--sync", "--onlyvisible", "--class", "umbrine")

        self.await_picture("language")
        self.click(*BACK_ARROW)
        self.await_picture("title", clicking=SKIP_BUTTON)
        self.await_picture("logged_in", clicking=GUEST_BUTTON)
        xdotool("windowfocus", "--sync", self.window, "key", "Escape")
        self.await_picture("quit")
        self.click(*QUIT_BUTTON)
        self.assertEqual(host.wait(PATIENCE_SECONDS), 0)

    def test_with_no_display_it_says_so_in_one_line(self) -> None:
        environment = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
        host = subprocess.run(self.host, env=environment, capture_output=True, text=True)
        self.assertNotEqual(host.returncode, 0)
        self.assertRegex(host.stderr, r"\A[^\n]*needs a display[^\n]*\n\Z")

    def test_told_to_end_it_ends_as_when_its_window_is_closed(self) -> None:
        environment = os.environ | {"UMBRINE_LOG": "info"}
        host = subprocess.Popen(self.host, env=environment, stderr=subprocess.PIPE, text=True)
        self.enterContext(host)
        self.addCleanup(host.kill)
        for line in host.stderr:  # the loop runs
            if "first frame" in line:
                break
        host.send_signal(signal.SIGTERM)
        _, log = host.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual(host.returncode, 0)
        self.assertIn(f"ended by signal {signal.SIGTERM.value}", log)

    def test_killed_it_leaves_nothing_outside_its_data_folder(self) -> None:
        host = self.enterContext(subprocess.Popen(self.host))
        self.addCleanup(host.kill)
        self.window = xdotool("search", "--sync", "--onlyvisible", "--class", "umbrine")
        host.kill()
        host.wait(PATIENCE_SECONDS)
        # tools/host becomes the VM, which would otherwise open a socket here for debuggers.
        self.assertFalse(Path(f"/tmp/.java_pid{host.pid}").exists())


if __name__ == "__main__":
    unittest.main()
