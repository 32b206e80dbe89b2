"""Help and a mistaken option are answered at once, before anything is built."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPTS = ("play", "host/usage.txt", "tools/drive")
# Stands in for the real build, which would take minutes on a fresh checkout.
NO_BUILD = '#!/bin/sh\necho built >> "$(dirname "$0")/../built"\nexit 1\n'


class AnswersTest(unittest.TestCase):
    def setUp(self) -> None:
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        for name in SCRIPTS:
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(ROOT / name, self.root / name)
        build = self.root / "tools/build"
        build.write_text(NO_BUILD)
        build.chmod(0o755)

    def run_command(self, *words: str) -> subprocess.CompletedProcess:
        return subprocess.run(
            [self.root / words[0], *words[1:]], capture_output=True, text=True, timeout=10
        )

    def test_each_is_answered_without_a_build(self) -> None:
        cases = [
            (("play", "--help"), 0, "--data-dir DIR", ""),
            (("play", "-h"), 0, "--fullscreen", ""),
            (("play", "--fullscreen", "--wings"), 2, "", "unknown option: --wings"),
            (("play", "--server"), 2, "", "--server needs a value"),
            (("tools/drive", "--help"), 0, "--seed N", ""),
            (("tools/drive", "--seed", "3", "--help"), 0, "--seed N", ""),
            (("tools/drive", "--wings", "a.walk"), 2, "", "unknown option: --wings"),
            (("tools/drive", "a.walk", "--seed"), 2, "", "--seed needs a value"),
            (("tools/drive", "--from", "two", "a.walk"), 2, "", "--from needs a number"),
            (("tools/drive", "--dying"), 2, "", "no script is named"),
            (("tools/drive", "missing.walk"), 2, "", "no such script: missing.walk"),
        ]
        for words, code, out, err in cases:
            with self.subTest(words=words):
                answer = self.run_command(*words)
                self.assertEqual(answer.returncode, code, answer.stderr)
                self.assertIn(out, answer.stdout)
                self.assertIn(err, answer.stderr)
        self.assertFalse((self.root / "built").exists())

    def test_options_with_values_are_passed_to_the_build(self) -> None:
        script = self.root / "a.walk"
        script.write_text("wait 1\n")
        for words in (
            ("play", "--data-dir", "saves", "--fullscreen"),
            ("tools/drive", "--seed", "3", "--shots", "shots", "--dying", str(script)),
        ):
            with self.subTest(words=words):
                (self.root / "built").unlink(missing_ok=True)
                answer = self.run_command(*words)
                self.assertNotEqual(answer.returncode, 0)
                self.assertTrue((self.root / "built").exists())

    def test_the_build_answers_before_it_installs_anything(self) -> None:
        shutil.copy2(ROOT / "tools/build", self.root / "tools/build")
        tools = self.root / "bin"
        tools.mkdir()
        for name in ("dpkg-query", "apt-get", "sudo"):
            (tools / name).write_text(NO_BUILD)
            (tools / name).chmod(0o755)
        path = {"PATH": f"{tools}:/usr/bin:/bin"}
        for words, code, out in (
            (("--help",), 0, "--resources [PATTERN...]"),
            (("--preset", "sanitize", "-h"), 0, "--code [TARGET...]"),
            (("--wings",), 2, ""),
        ):
            with self.subTest(words=words):
                answer = subprocess.run(
                    [self.root / "tools/build", *words], capture_output=True, text=True, env=path
                )
                self.assertEqual(answer.returncode, code, answer.stderr)
                self.assertIn(out, answer.stdout)
        self.assertFalse((tools.parent / "built").exists())


if __name__ == "__main__":
    unittest.main()
