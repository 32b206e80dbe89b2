"""Holds the baked resources, in each language, against what the game's code asks for by name."""

import json
import plistlib
import re
import unittest
from collections import defaultdict
from collections.abc import Iterable
from functools import cache
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from baker.canvas import Canvas
from baker.rig import strips
from baker.sheets.stage import TileMap
from story.catalogue import ACHIEVEMENTS, CHAPTERS, PAGES, TREASURES, Condition
from text import LANGUAGES, localised

from . import CONTENT, RESOURCES

SOURCES = CONTENT.parent / "src"
WALKTHROUGHS = CONTENT.parent / "tests/walkthroughs"
STRING_OR_COMMENT = re.compile(r"""("(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)')|//.*|/\*.*?\*/""")
RESOURCE_NAME = r'"([^"\s:.]+\.(?:png|jpg|plist|json|ExportJson|csb|tmx|otf|ttf))"'
TEXT_KEY = r'"([A-Z][A-Za-z]+_(?!Child)[A-Z][a-z]\w*)"'  # "..._Child" names a node

# What the game writes for itself.
SAVE_FILE = re.compile(
    r".*_real(Read)?\.\w+|mySmallMapData_.*|sCaptureed\.jpg"
    r"|(gameData|treasureVersion|curNotesPos|newCount|mySecretRoomCountData|UserDefault)\.plist"
)
# What it only unloads, or reads if it is there.
OPTIONAL = {
    "LoginLayerAtlas.png",
    "UIScene/LoadingTips/UFts{:03}.png",
    "ResourseData/LangungeUIResourcePath_{}.plist",
}
# Rooms and secret rooms of each chapter's small map.
ROOMS = {
    1: (29, 2),
    2: (35, 3),
    3: (27, 2),
    4: (31, 3),
    5: (25, 2),
    6: (37, 2),
    7: (27, 2),
    8: (5, 0),
}
PAGES_GIVEN_BY_CODE = {1: {3, 6}}  # at the first call of the dog, and at the final trap
TREASURES_GIVEN_BY_CODE = {8: {73}}  # the whole of the fragments, when the heart's stones rest


@cache
def code(pattern: str = "**/*.[ch]*") -> str:
    """The game's sources without their comments and includes."""
    text = "".join(path.read_text() for path in sorted(SOURCES.glob(pattern)))
    return STRING_OR_COMMENT.sub(lambda match: match[1] or "", re.sub(r"#include.*", "", text))


def named(expression: str, pattern: str = "**/*.[ch]*") -> set[str]:
    found = set(re.findall(expression, code(pattern)))
    assert found, f"nothing in src/{pattern} matches {expression} any more"
    return found


@cache
def plist(name: str):
    return plistlib.loads((RESOURCES / name).read_bytes())


@cache
def files() -> list[str]:
    return [str(path.relative_to(RESOURCES)) for path in RESOURCES.rglob("*") if path.is_file()]


def frames(atlases: Iterable[str]) -> set[str]:
    tables = [plist(name) for name in atlases if name.endswith(".plist")]
    return {frame for table in tables if "frames" in table for frame in table["frames"]}


def own_files(language: int) -> list[str]:
    return [name for name in files() if name.startswith(localised(language, ""))]


@cache
def available(language: int) -> set[str]:
    """Frames, and files as seen from any folder above them, which may be a search path."""
    foreign = {name for other in LANGUAGES if other != language for name in own_files(other)}
    paths = [name for name in files() if name not in foreign]
    tails = {name.split("/", n)[-1] for name in paths for n in range(name.count("/") + 1)}
    return tails | frames(paths)


@cache
def armatures() -> dict[str, dict]:
    documents = [json.loads(path.read_bytes()) for path in RESOURCES.rglob("*.ExportJson")]
    return {name: each for made in documents for name, each in made.get("armatures", {}).items()}


def movements(*names: str) -> set[str]:
    return {movement["name"] for name in names for movement in armatures()[name]["movements"]}


def events(name: str) -> set[str]:
    return {event for each in armatures()[name]["movements"] for _, event in each["events"]}


def small_map(chapter: int) -> tuple[int, set[int], set[int]]:
    """The number of rooms by which a map's completeness is reckoned, and the open rooms and the
    secret ones that its triggers light."""
    path = RESOURCES / f"scene/middlescene/{chapter}M01.tmx"
    (data,) = ElementTree.parse(path).getroot().findall("objectgroup[@name='small_map_data']")
    count = int(data.find("properties/property[@name='_roomCount']").get("value"))
    plain, secret = set(), set()
    for thing in TileMap(path).things():
        if thing.layer == "small_map":
            lit = {int(number) for number in thing.keys["index"].split("*")[:-1]}
            (secret if thing.keys.get("isSecretRoom") == "true" else plain).update(lit)
    return count, plain, secret


def is_among(name: str, names: set[str]) -> bool:
    """A format, such as "title{}.png", must fit at least one."""
    expression = re.compile(".+".join(map(re.escape, re.split(r"\{.*?\}", name))))
    return name in names or any(map(expression.fullmatch, names))


class ResourceTest(unittest.TestCase):
    def assertAllIn(self, wanted: Iterable[str], names: Iterable[str], language: object = None):
        names = set(names)
        missing = sorted(name for name in wanted if not is_among(name, names))
        self.assertFalse(missing, "" if language is None else f"in language {language}")

    def test_every_file_and_frame_that_the_code_names_is_baked(self):
        wanted = {name for name in named(RESOURCE_NAME) if not SAVE_FILE.fullmatch(name)} - OPTIONAL
        worded = named(r'Localised\("([^"]+)"') - OPTIONAL
        for language in LANGUAGES:
            self.assertAllIn(wanted, available(language), language)
            self.assertAllIn([localised(language, name) for name in worded], files(), language)

    def test_every_name_made_from_a_number_is_baked(self):
        wanted = [
            name.format(chapter)
            for name in (
                "UmbrineChapter{}.png",
                "mask_after_mid{}.png",
                "UIScene/LoadingScene/scene_{}.png",
            )
            for chapter in CHAPTERS
        ]
        wanted += [f"GameScene/Number/{digit}.png" for digit in range(10)]
        wanted += [f"bz0{level}.{kind}" for level in range(1, 5) for kind in ("png", "plist")]
        wanted += [
            p for each in TREASURES + ACHIEVEMENTS for p in (each.picture, each.name_picture)
        ]
        wanted += [p for page in PAGES for p in (page.picture, page.figure)]
        for language in LANGUAGES:
            counts = plist(localised(language, "UIText.plist"))["Stage_Content_Count"]
            self.assertEqual(len(counts), len(CHAPTERS) + 2, "chapters, and two endings")
            lines = [
                f"{c}Dgs{n + 1:03}.png" for c, size in enumerate(counts, 1) for n in range(size)
            ]
            panel = f"UIScene/Loginlayer/LoginmapLayer{language}.ExportJson"
            self.assertAllIn([*wanted, *lines, panel], available(language), language)

    def test_each_language_has_the_files_and_frames_of_every_other(self):
        def holdings(language: int) -> set[str]:
            own = own_files(language)
            return {name.removeprefix(localised(language, "")) for name in own} | frames(own)

        for language in LANGUAGES:
            self.assertEqual(holdings(language), holdings(min(LANGUAGES)))

    def test_the_texts_are_those_that_the_code_names(self):
        readers = [path for path in SOURCES.rglob("*.cpp") if "GetUIText" in path.read_text()]
        texts = "".join(code(str(path.relative_to(SOURCES))) for path in readers)
        wanted = set(re.findall(TEXT_KEY, texts))
        for language in LANGUAGES:
            self.assertEqual(set(plist(localised(language, "UIText.plist"))), wanted, language)

    def test_every_sound_that_the_code_names_is_baked(self):
        self.assertAllIn([f"{name}.ogg" for name in named(r'"(sound/[^"]+)"')], files())

    def test_every_armature_movement_and_event_that_the_code_names_is_baked(self):
        self.assertAllIn(named(r'(?:Armature|Anim)::create\("(\w+)"'), armatures())
        self.assertAllIn(named(r'animation\(\)\.play\("(\w+)"'), movements(*armatures()))

        boy = named(r'"(\w+)"', "roles/boy/BoyMovements.h")
        boy |= named(r'"(\w+)"', "roles/boy/JumpCombine.cpp")
        self.assertEqual(boy, movements("newRole3"))
        self.assertEqual(
            named(r'event == "(\w+)"', "roles/boy/BoyRoleAnim.cpp"), events("newRole3")
        )

        ends = ("Begin", "End")
        words = named(r'"(\w+)"', "roles/dog/DogHuangAnim.*") - {*ends}
        idles = words - movements("GG")
        self.assertEqual({idle + end for idle in idles for end in ends}, events("GG"))

    def test_a_chapter_with_a_map_has_its_treasures_pages_and_the_hints_that_code_names(self):
        (hint_ids,) = named(r"enum class HintId \{([^}]*)\}")
        sent = set(map(int, re.findall(r"= (\d+)", hint_ids)))
        worded = {int(key) for key in plist("international/BubbleData.plist") if key.isdigit()}
        for path in sorted(RESOURCES.glob("scene/middlescene/[1-8]M01.tmx")):
            chapter, placed, tiles = int(path.name[0]), defaultdict(set), TileMap(path)
            for thing in tiles.things():
                # A trap may carry a treasure of its own, in its group.
                layer = "treasure" if thing.keys.get("name") == "treasure" else thing.layer
                placed[layer].add(int(thing.keys["id"]))
            # The chapter's medal asks for every treasure that lies in its map.
            goal = int(tiles.layer_keys("achivement_data")["_treasureCount"])
            self.assertEqual(goal, len(placed["treasure"]), f"treasure goal of chapter {chapter}")
            placed["script"] |= PAGES_GIVEN_BY_CODE.get(chapter, set())
            placed["treasure"] |= TREASURES_GIVEN_BY_CODE.get(chapter, set())
            for layer, things in (("treasure", TREASURES), ("script", PAGES)):
                own = {thing.id for thing in things if thing.chapter == chapter}
                self.assertEqual(placed[layer], own, f"{layer} in chapter {chapter}")
            self.assertLessEqual({id for id in sent if id // 100 == chapter}, worded)

    def test_the_small_maps_light_every_room_that_the_statistics_and_the_medals_count(self):
        """Completeness reaches 100 when the last room is lit and not before, and the medal for the
        most secret rooms asks for all that the maps hold. A secret room counts as found only if no
        open trigger has lit it first."""
        thresholds = named(r"\{kSecretRooms\d+, (\d+)\}", "scene/StageAchievements.cpp")
        found = {}
        for chapter in CHAPTERS:
            count, plain, secret = small_map(chapter)
            with self.subTest(chapter=chapter):
                self.assertEqual(len(plain | secret), count)
                self.assertFalse(plain & secret)
            found[chapter] = (count, len(secret))
        self.assertEqual(found, ROOMS)
        self.assertEqual(sum(secrets for _, secrets in found.values()), max(map(int, thresholds)))

    def test_what_waits_for_a_death_names_a_checkpoint_of_its_map_and_a_walk_sees_it(self):
        """A hint or a page that comes once the boy has died at a checkpoint names it by its place
        among the map's checkpoints, in the order of their numbers. A walk of its chapter dies
        where it speaks, and sees it."""
        (listed,) = named(r"kOnceAfterDeath, \{([^}]*)\}")
        hints = set(map(int, re.findall(r"\d+", listed)))
        pages = {page.id for page in PAGES if page.condition == Condition.DIED_AT_CHECKPOINT}
        waiting = {"bubble": ("hint", hints, "parameter"), "script": ("page", pages, "condition")}
        for path in sorted(RESOURCES.glob("scene/middlescene/[1-8]M01.tmx")):
            chapter, things = int(path.name[0]), list(TileMap(path).things())
            areas = sum(t.layer == "revive" and t.keys.get("name") == "area" for t in things)
            walks = "".join(p.read_text() for p in WALKTHROUGHS.glob(f"chapter{chapter}/*.walk"))
            for thing in things:
                probe, ids, key = waiting.get(thing.layer, ("", (), ""))
                if int(thing.keys.get("id", 0)) in ids:
                    with self.subTest(chapter=chapter, thing=f"{probe} {thing.keys['id']}"):
                        self.assertIn(int(thing.keys.get(key, 0)), range(areas))
                        seen = f"expect {probe}:{thing.keys['id']}" in walks
                        self.assertTrue(seen, f"no walk of chapter {chapter} expects it")

    def test_every_armature_can_be_drawn_as_a_contact_sheet(self):
        for path in RESOURCES.rglob("*.ExportJson"):
            if b'"armatures"' in path.read_bytes():
                with self.subTest(path.name):
                    self.assertGreater(strips.sheet(path).height, 0)

    def test_nothing_would_be_taken_for_a_save(self):
        self.assertFalse([name for name in files() if SAVE_FILE.fullmatch(name.split("/")[-1])])

    def test_what_the_game_stretches_over_the_screen_has_the_size_that_it_assumes(self):
        with Image.open(RESOURCES / "UIScene/MapLayer/back_Ground.png") as picture:
            self.assertEqual(picture.size, (1, 1))
        atlases = [plist(name) for name in files() if name.endswith(".plist")]
        sizes = {
            tuple(side / atlas["scale"] for side in frame["size"])
            for atlas in atlases
            if "frames" in atlas
            for name, frame in atlas["frames"].items()
            if name.startswith("mask_after_mid")
        }
        self.assertEqual(sizes, {(1, 573)})

    def test_the_overlays_leave_the_world_to_be_seen(self):
        def cover(name: str, movement: dict, frame: int, scale: float) -> np.ndarray:
            baked = strips.BakedArmatures(RESOURCES / name)
            (armature,) = baked.armatures.values()
            canvas = Canvas(1020, 573)
            with canvas.at(canvas.bounds.centre, scale=scale):
                baked.draw(canvas, armature, movement, frame)
            return np.asarray(canvas.image())[..., 3] / 255

        # The grain lies over the whole screen at twice its size, so it must be thin.
        (grain,) = armatures()["zaobo"]["movements"]
        self.assertEqual([side * 2 for side in armatures()["zaobo"]["size"]], [1020, 573])
        for frame in range(0, grain["frames"], 25):
            self.assertLess(cover("effects/zaobo.ExportJson", grain, frame, 2).mean(), 0.01)
        # Footstep dust waits in a pool, unplayed, in front of the boy.
        self.assertEqual(cover("effects/effect1.ExportJson", {"tracks": {}}, 0, 1).max(), 0)
