"""The text tables: how topics are gathered, and how mistakes in them are told."""

import tempfile
import unittest
from pathlib import Path

from baker.errors import SourceError
from story.catalogue import ACHIEVEMENTS, PAGES, TREASURES
from text import LANGUAGES, load_topic, strings


def load(files: dict[str, str]) -> dict:
    with tempfile.TemporaryDirectory() as folder:
        for name, content in files.items():
            path = Path(folder, name)
            path.parent.mkdir(exist_ok=True)
            path.write_text(content)
        return load_topic(Path(folder), "hints")


class TextTest(unittest.TestCase):
    def test_a_topic_gathers_the_files_of_all_chapters(self):
        tables = load(
            {
                "en/hints.toml": '1 = "a"',
                "en/hints_2.toml": '204 = "b"',
                "zh/hints.toml": '1 = "c"\n204 = "d"',
                "zh/ui.toml": 'other = "e"',
            }
        )
        self.assertEqual(tables, {0: {"1": "a", "204": "b"}, 1: {"1": "c", "204": "d"}})

    def test_mistakes_name_the_file_and_the_key(self):
        whole = '[7]\nlines = ["a", "b"]'
        cases = {
            r"zh/hints\*.toml lacks 7.lines.1": {"zh/hints.toml": '[7]\nlines = ["a"]'},
            r"en/hints\*.toml lacks 8": {"zh/hints.toml": f'8 = "c"\n{whole}'},
            r"en/hints_1.toml repeats 7": {"en/hints_1.toml": '7 = "again"'},
            r"zh/hints.toml: .*line 1": {"zh/hints.toml": "7 = oops"},
        }
        for message, files in cases.items():
            with self.subTest(message), self.assertRaisesRegex(SourceError, message):
                load({"en/hints.toml": whole, "zh/hints.toml": whole} | files)

    def test_everything_to_collect_is_numbered_without_gaps_and_has_words_of_its_own(self):
        for topic, things, key in (
            ("treasures", TREASURES, "name"),
            ("achievements", ACHIEVEMENTS, "name"),
            ("diary", PAGES, "body"),
        ):
            self.assertEqual([thing.id for thing in things], list(range(1, len(things) + 1)))
            for language in LANGUAGES:
                words = {entry[key] for entry in strings(language, topic).values()}
                self.assertEqual(len(words), len(things), topic)
