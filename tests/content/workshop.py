"""A scratch copy of the baker with sources of a test's own."""

import os
import plistlib
import re
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

from . import CONTENT


class WorkshopCase(unittest.TestCase):
    def setUp(self) -> None:
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "resources"
        shutil.copytree(CONTENT / "baker", self.folder / "content/baker")
        shutil.copy(CONTENT / "bake.py", self.folder / "content")

    def write(self, name: str, text: str) -> None:
        path = self.folder / "content" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text))

    def run_bake(self, *arguments: str) -> subprocess.CompletedProcess:
        command = [sys.executable, self.folder / "content/bake.py", "--out", self.out, *arguments]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.folder / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True)

    def bake(self, *arguments: str) -> list[str]:
        """Bakes, which must succeed, and gives the names of the recipes that ran."""
        run = self.run_bake(*arguments)
        self.assertEqual(run.returncode, 0, run.stderr)
        return sorted(re.findall(r"^\[\d+/\d+\] (\S+)", run.stdout, re.MULTILINE))

    def errors(self) -> str:
        """Bakes, which must fail, and gives what was said."""
        run = self.run_bake()
        self.assertEqual(run.returncode, 1, run.stdout)
        return run.stderr

    def plist(self, name: str):
        return plistlib.loads((self.out / name).read_bytes())
