"""Every word that the game shows: a folder for each language, and in it a TOML file for each topic."""

import tomllib
from collections.abc import Iterator
from functools import cache
from pathlib import Path
from typing import Any

from baker.errors import SourceError

FOLDERS = {0: "en", 1: "zh"}  # by the game's number for the language
LANGUAGES = tuple(FOLDERS)


def table(topic: str, language: int) -> dict[str, Any]:
    """One topic in one language. A text that only some languages have stops the bake."""
    keys = {other: set(_keys(_read(topic, other))) for other in LANGUAGES}
    for other, own in keys.items():
        if missing := set().union(*keys.values()) - own:
            raise SourceError(
                f"texts/{FOLDERS[other]}/{topic}.toml lacks {', '.join(sorted(missing))}"
            )
    return _read(topic, language)


def localised(language: int, name: str) -> str:
    """The path of a resource in that language."""
    return f"international/{language}/{name}"


@cache
def _read(topic: str, language: int) -> dict[str, Any]:
    name = f"{FOLDERS[language]}/{topic}.toml"
    try:
        return tomllib.loads((Path(__file__).parent / name).read_text(encoding="utf-8"))
    except (OSError, tomllib.TOMLDecodeError) as error:
        raise SourceError(f"texts/{name}: {error}") from error


def _keys(value: Any, path: str = "") -> Iterator[str]:
    """The dotted path of every text, through tables and lists."""
    if isinstance(value, (dict, list)):
        for key, inner in value.items() if isinstance(value, dict) else enumerate(value):
            yield from _keys(inner, f"{path}.{key}" if path else str(key))
    else:
        yield path
