"""The game's words: a folder for each language, and in it a TOML file for each topic.

    strings(language, "treasures")["14"]["name"]

A topic may be spread over several files: "hints" is hints.toml and every hints_*.toml. All
languages must have the same keys, or the bake stops.
"""

import tomllib
from collections.abc import Iterator
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from typing import Any

from baker.errors import SourceError

ROOT = Path(__file__).parent


@dataclass(frozen=True)
class Language:
    folder: str
    caption: str


# By the game's language number. The first is selected until the player chooses.
LANGUAGES = {0: Language("en", "English"), 1: Language("zh", "简体中文")}


def localised(language: int, name: str) -> str:
    """Where the game looks for that language's copy of a resource."""
    return f"international/{language}/{name}"


def strings(language: int, topic: str) -> dict[str, Any]:
    """One topic's table in one language."""
    return load_topic(ROOT, topic)[language]


@cache
def load_topic(root: Path, topic: str) -> dict[int, dict[str, Any]]:
    """One topic's tables by language number, checked against each other."""
    tables = {number: _read(root / each.folder, topic) for number, each in LANGUAGES.items()}
    keys = {number: set(_key_paths(table)) for number, table in tables.items()}
    every_key = set().union(*keys.values())
    if not every_key:
        raise SourceError(f'there is no text on the topic "{topic}"')
    for number, language in LANGUAGES.items():
        if missing := sorted(every_key - keys[number]):
            raise SourceError(f"text/{language.folder}/{topic}*.toml lacks {', '.join(missing)}")
    return tables


def _read(folder: Path, topic: str) -> dict[str, Any]:
    table: dict[str, Any] = {}
    for path in sorted([*folder.glob(f"{topic}.toml"), *folder.glob(f"{topic}_*.toml")]):
        where = f"text/{folder.name}/{path.name}"
        try:
            entries = tomllib.loads(path.read_text(encoding="utf-8"))
        except tomllib.TOMLDecodeError as error:
            raise SourceError(f"{where}: {error}") from error
        if repeated := sorted(table.keys() & entries.keys()):
            raise SourceError(f"{where} repeats {', '.join(repeated)} from another file")
        table |= entries
    return table


def _key_paths(value: Any, path: str = "") -> Iterator[str]:
    """The dotted path of every text; a list's items count, so lists must be equally long."""
    if not isinstance(value, (dict, list)):
        yield path
        return
    for key, item in value.items() if isinstance(value, dict) else enumerate(value):
        yield from _key_paths(item, f"{path}.{key}" if path else key)
