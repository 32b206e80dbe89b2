"""The default tables, which the game copies into each account's save files."""

import zlib
from typing import Any

from baker.errors import SourceError
from baker.recipe import Output, recipe
from story.catalogue import ACHIEVEMENTS, CHAPTERS, PAGES, TREASURES
from text import LANGUAGES, localised, strings

# Raising this wipes every player's times, checkpoints and continue point: nothing is carried over.
ADDITIONAL_VERSION = 1
NO_BEST_TIME = 360000.0  # seconds; the small map shows it as dashes
RUN_COUNTERS = 9  # deaths, deaths of five kinds, highest stage, last stage, last checkpoint
FLAGS = 63  # 56 checkpoints, then the tutorials and guides

SMALL_MAP_KEYS = (
    "completeness",
    "best_time",
    "hours_unit",
    "minutes_unit",
    "treasures",
    "deaths_unit",
    "treasures_unit",
    "achievements_unit",
)


def _version_of(content: Any) -> int:
    """A version that changes with the content, so that an edit reaches existing saves."""
    return zlib.crc32(repr(content).encode()) >> 1


def _versioned(records: dict[str, list]) -> dict[str, Any]:
    return {"version": _version_of(records), **records}


def _entry(language: int, topic: str, id: int) -> dict[str, str]:
    try:
        return strings(language, topic)[str(id)]
    except KeyError:
        raise SourceError(f"text/{LANGUAGES[language].folder}/{topic}.toml lacks {id}") from None


def _treasure_texts(language: int) -> list[dict[str, Any]]:
    entries = {treasure.id: _entry(language, "treasures", treasure.id) for treasure in TREASURES}
    return [
        {"id": id, "treasure_name_str": entry["name"], "treasure_describe_str": entry["note"]}
        for id, entry in entries.items()
    ]


@recipe
def treasures(out: Output) -> None:
    records = [
        {
            "id": treasure.id,
            "serial_Num": treasure.id,
            "treasure_filename": treasure.picture,
            "treasure_name_filename": treasure.name_picture,
            "treasure_get_way": 1,  # only carried: the map's object says how it is earned
            "treasure_level": treasure.level,
            "treasure_is_new_got": False,
            "treasure_is_got": False,
            "treasure_stage": treasure.chapter,
        }
        for treasure in TREASURES
    ]
    out.json("treasure_data.json", {"array": records})
    out.offers("treasure", [treasure.id for treasure in TREASURES])
    texts = {language: _treasure_texts(language) for language in LANGUAGES}
    for language, entries in texts.items():
        out.json(localised(language, "treasure_nameAndDescription.json"), {"array": entries})
    out.plist("treasureVersion_local.plist", {"version": _version_of(texts)})


@recipe
def achievements(out: Output) -> None:
    records = {}
    for order, each in enumerate(ACHIEVEMENTS, start=1):
        got = new = pending = False
        record = [each.id, each.picture, each.name_picture, got, new, order, pending]
        for language in LANGUAGES:
            entry = _entry(language, "achievements", each.id)
            record += [entry["name"], entry["note"]]
        records[str(each.id)] = record
    out.plist("international/myAchievementData.plist", _versioned(records))


@recipe
def diary(out: Output) -> None:
    records = {}
    for page in PAGES:
        for language in LANGUAGES:
            _entry(language, "diary", page.id)
        got = new = False
        records[str(page.id)] = [page.id, page.picture, page.figure, int(page.condition), got, new]
    out.plist("myScriptData.plist", _versioned(records))
    out.offers("page", records)


def _hint_key(name: str) -> str:
    """The game looks a two-digit id up behind a zero."""
    if not name.isdigit():
        raise SourceError(f'the hint "{name}" is not named by its number')
    return f"0{name}" if len(name) == 2 else name


@recipe
def hints(out: Output) -> None:
    """From hints.toml and each chapter's hints_N.toml, whose lines read `204 = "text"`."""
    tables = [strings(language, "hints") for language in LANGUAGES]
    topic, shown = "", False
    records = {
        _hint_key(name): [int(name), topic, shown, *(table[name] for table in tables)]
        for name in tables[0]
    }
    out.plist("international/BubbleData.plist", _versioned(records))
    out.offers("hint", map(int, tables[0]))


@recipe
def additional(out: Output) -> None:
    play_time, start_checkpoint, run_time = 0.0, 0, 0.0
    values = [play_time, *[NO_BEST_TIME] * len(CHAPTERS), start_checkpoint, run_time]
    values += [0] * RUN_COUNTERS + [False] * FLAGS
    out.plist("myAdditionalData.plist", {str(ADDITIONAL_VERSION): values})


@recipe
def languages(out: Output) -> None:
    offered, first = True, min(LANGUAGES)
    entries = [[number, each.caption, number == first] for number, each in LANGUAGES.items()]
    out.plist("SwitchLanguageModeConfig.plist", [offered, _version_of(entries), *entries])


@recipe(each=LANGUAGES)
def interface(out: Output, language: int) -> None:
    """The texts that the code asks for by key, from ui.toml and every ui_*.toml."""
    table = {
        key: value if isinstance(value, list) else [value]
        for key, value in strings(language, "ui").items()
    }
    chapters = strings(language, "chapters")
    table["Stage_Content_Count"] = [
        len(chapters[key]["lines"]) for key in sorted(chapters, key=int)
    ]
    out.plist(localised(language, "UIText.plist"), table)

    small_map = strings(language, "small_map")
    texts = [small_map[key] for key in SMALL_MAP_KEYS]
    out.plist(localised(language, "mySmallMapDataForText.plist"), texts)
