"""The baked default tables, read as the game reads them: a saved copy never gains a record later."""

import json
import plistlib
import unittest

from text import LANGUAGES, localised

from . import RESOURCES

TREASURES, ACHIEVEMENTS, PAGES, CHAPTERS = 73, 44, 53, 8
TREASURE_MEMBERS = [
    "id",
    "serial_Num",
    "treasure_filename",
    "treasure_name_filename",
    "treasure_get_way",
    "treasure_level",
    "treasure_is_new_got",
    "treasure_is_got",
    "treasure_stage",
]


def plist(name: str):
    return plistlib.loads((RESOURCES / name).read_bytes())


def records(table: dict) -> dict[int, list]:
    """The numbered records of a versioned table, after checking its version."""
    if type(table.get("version")) is not int:
        raise AssertionError("the table has no integer version")
    return {int(key): value for key, value in table.items() if key != "version"}


def worded(values: list) -> bool:
    return all(isinstance(value, str) and value.strip() for value in values)


class TablesTest(unittest.TestCase):
    def test_every_treasure_is_there_unfound_with_its_words_in_each_language(self):
        table = json.loads((RESOURCES / "treasure_data.json").read_bytes())["array"]
        self.assertEqual([each["id"] for each in table], list(range(1, TREASURES + 1)))
        for each in table:
            self.assertEqual(list(each), TREASURE_MEMBERS)
            self.assertIn(each["treasure_level"], range(4))
            self.assertIn(each["treasure_stage"], range(1, CHAPTERS + 1))
            self.assertEqual((each["treasure_is_got"], each["treasure_is_new_got"]), (False, False))
        self.assertEqual({each["treasure_stage"] for each in table}, set(range(1, CHAPTERS + 1)))
        for language in LANGUAGES:
            words = json.loads(
                (RESOURCES / localised(language, "treasure_nameAndDescription.json")).read_bytes()
            )["array"]
            self.assertEqual([each["id"] for each in words], list(range(1, TREASURES + 1)))
            for each in words:
                for key in ("treasure_name_str", "treasure_describe_str"):
                    self.assertTrue(each[key].strip(), (language, each["id"], key))
        self.assertIs(type(plist("treasureVersion_local.plist")["version"]), int)

    def test_achievements_are_shown_in_the_order_one_to_the_last_and_none_is_got(self):
        table = records(plist("international/myAchievementData.plist"))
        self.assertEqual(sorted(table), list(range(1, ACHIEVEMENTS + 1)))
        orders = []
        for id, record in table.items():
            self.assertEqual(len(record), 7 + 2 * len(LANGUAGES), id)
            self.assertEqual(record[0], id)
            self.assertEqual([record[3], record[4], record[6]], [False, False, False], id)
            self.assertIs(type(record[5]), int)
            orders.append(record[5])
            self.assertTrue(worded(record[7:]), f"achievement {id} lacks a word")
        self.assertEqual(sorted(orders), list(range(1, ACHIEVEMENTS + 1)))
        for language in LANGUAGES:
            names = {record[7 + 2 * language] for record in table.values()}
            self.assertEqual(
                len(names), ACHIEVEMENTS, f"two achievements share a name in {language}"
            )

    def test_each_diary_page_tells_its_chapter_by_its_first_character(self):
        table = records(plist("myScriptData.plist"))
        self.assertEqual(sorted(table), list(range(1, PAGES + 1)))
        chapters = []
        for id, record in sorted(table.items()):
            self.assertEqual(len(record), 6)
            self.assertEqual(record[0], id)
            self.assertIn(record[1][0], "12345678", record[1])
            self.assertIs(type(record[3]), int)
            self.assertEqual(record[4:], [False, False], id)
            chapters.append(int(record[1][0]))
        self.assertEqual(chapters, sorted(chapters), "pages go chapter by chapter")
        self.assertEqual(set(chapters), set(range(1, CHAPTERS + 1)))

    def test_a_new_account_starts_with_no_time_no_stage_and_no_flag(self):
        ((version, values),) = plist("myAdditionalData.plist").items()
        self.assertTrue(version.isdigit())
        self.assertEqual(len(values), 83)
        for index, value in enumerate(values):
            kind = float if index <= 8 or index == 10 else int if index <= 19 else bool
            self.assertIs(type(value), kind, index)
        self.assertEqual(values[1:9], [360000.0] * CHAPTERS, "best times")
        self.assertEqual(values[17:20], [0, 0, 0], "nothing unlocked and nothing to continue")
        self.assertFalse(any(values[0:1] + values[9:17] + values[20:]))

    def test_hints_and_interface_texts_are_whole_in_every_language(self):
        hints = records(plist("international/BubbleData.plist"))
        self.assertTrue(hints)
        for id, record in hints.items():
            self.assertEqual(len(record), 3 + len(LANGUAGES), id)
            self.assertIs(record[2], False, id)
            self.assertTrue(worded(record[3:]), f"hint {id} lacks a word")
        for language in LANGUAGES:
            table = plist(localised(language, "UIText.plist"))
            counts = table["Stage_Content_Count"]
            self.assertEqual(len(counts), CHAPTERS + 2)
            self.assertTrue(all(type(count) is int and count > 0 for count in counts), counts)
            for key, value in table.items():
                self.assertTrue(value and str(value[0]).strip(), (language, key))
            small_map = plist(localised(language, "mySmallMapDataForText.plist"))
            self.assertEqual(len(small_map), 8)  # some units are set beside numbers, or left out
            self.assertTrue(all(map(str.strip, small_map[:5])), language)

    def test_the_language_configuration_selects_exactly_one_offered_language(self):
        offered, version, *entries = plist("SwitchLanguageModeConfig.plist")
        self.assertIs(type(offered), bool)
        self.assertIs(type(version), int)
        self.assertEqual([entry[0] for entry in entries], list(LANGUAGES))
        self.assertEqual([entry[2] for entry in entries].count(True), 1)
        self.assertTrue(all(entry[1].strip() for entry in entries))
