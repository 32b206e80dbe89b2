"""The last step of a bake: merges what recipes share and checks what they ask of each other."""

import plistlib
from collections import defaultdict
from dataclasses import dataclass, field
from pathlib import PurePosixPath

from baker.core.result import COMMON, Result

SHAPES_FILE = "config/peconfig.plist"
LOCALISED_LIST_FILE = "ResourseData/LangungeUIResourcePath.plist"
PIXELS_PER_METRE = 32


@dataclass
class Linked:
    files: dict[str, bytes] = field(default_factory=dict)
    errors: list[str] = field(default_factory=list)
    warnings: list[str] = field(default_factory=list)


def link(results: dict[str, Result]) -> Linked:
    """Makes the shape file and the resource lists from the results, by recipe name."""
    linked = Linked()
    _check_unique(results, linked)
    lists = _loading_lists(results)
    _meet_needs(results, lists, linked)

    shapes = {name: shape for result in results.values() for name, shape in result.shapes.items()}
    metadata = {"format": 1, "ptm_ratio": PIXELS_PER_METRE}
    linked.files[SHAPES_FILE] = plistlib.dumps({"metadata": metadata, "bodies": shapes})
    for key, names in lists.items():
        title = key if key == COMMON else f"stage_{key}"
        own = [name for name in dict.fromkeys(names) if key == COMMON or name not in lists[COMMON]]
        linked.files[f"ResourseData/gameResourse_{title}.plist"] = plistlib.dumps(own)
    linked.files[LOCALISED_LIST_FILE] = plistlib.dumps(_localised_pictures(results))
    return linked


def _localised_pictures(results: dict[str, Result]) -> list[str]:
    """What a change of language must unload, named from a language's folder."""
    files = {PurePosixPath(file) for result in results.values() for file in result.files}
    pictures = {
        PurePosixPath(*file.parts[2:])
        for file in files
        if file.parts[0] == "international" and file.with_suffix(".png") in files
    }
    return sorted(map(str, pictures))


def _check_unique(results: dict[str, Result], linked: Linked) -> None:
    makers: dict[str, str] = {}
    for recipe, result in results.items():
        for thing in [f'file "{f}"' for f in result.files] + [
            f'shape "{s}"' for s in result.shapes
        ]:
            if makers.setdefault(thing, recipe) != recipe:
                linked.errors.append(f"{makers[thing]} and {recipe} both make the {thing}")


def _loading_lists(results: dict[str, Result]) -> dict[str, list[str]]:
    lists: dict[str, list[str]] = defaultdict(list, {COMMON: []})
    for result in results.values():
        for key, names in result.preloads.items():
            lists[key] += names
    return lists


def _catalogue(results: dict[str, Result]) -> dict[tuple[str, str], list[str]]:
    """(kind, name) -> the files that bring the thing; "" where nothing has to be loaded."""
    catalogue: dict[tuple[str, str], list[str]] = defaultdict(list)
    for result in results.values():
        for kind, name, file in result.offers:
            catalogue[kind, name].append(file)
        for name in result.shapes:
            catalogue["shape", name].append("")
        for file in map(PurePosixPath, result.files):
            catalogue["file", str(file)].append("")
            if file.suffix == ".ogg":
                catalogue["sound", str(file.with_suffix(""))].append("")
    return catalogue


def _meet_needs(results: dict[str, Result], lists: dict[str, list[str]], linked: Linked) -> None:
    """Reports what nobody makes, and adds to each stage's list what its maps ask for."""
    catalogue = _catalogue(results)
    for result in results.values():
        for kind, name, key, asker in result.needs:
            files = catalogue.get((kind, name))
            if not files:
                linked.errors.append(f'{asker}: there is no {kind} "{name}"')
            elif key and all(files) and not set(files) & {*lists[key], *lists[COMMON]}:
                lists[key].append(files[0])
