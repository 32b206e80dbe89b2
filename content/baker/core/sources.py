"""Tells, without importing anything, what each module's results depend on."""

import ast
import os
import re
from functools import cache
from pathlib import Path

from baker.core.store import Store, digest

DECLARES_RECIPES = re.compile(rb"^@recipe\b", re.MULTILINE)
# An environment variable that a module names may steer it, so its value counts as source.
OPTION = re.compile(rb"UMBRINE_BAKE_\w+")


class Sources:
    """The Python modules under one folder, their imports and the data files beside them."""

    def __init__(self, root: Path, store: Store):
        self.root = root
        self._store = store
        self._paths = {self._name(path): path for path in sorted(root.rglob("*.py"))}
        self._texts = {name: path.read_bytes() for name, path in self._paths.items()}
        self._imports = cache(self._find_imports)
        self._own_hash = cache(self._hash_module)
        self._data_hash = cache(self._hash_data)

    def recipe_modules(self) -> list[str]:
        return [name for name, text in self._texts.items() if DECLARES_RECIPES.search(text)]

    def fingerprint(self, module: str) -> str:
        """A hash of the module, of all that it imports and of their data files."""
        reached, frontier = set(), [module]
        while frontier:
            name = frontier.pop()
            if name in self._paths and name not in reached:
                reached.add(name)
                frontier += [name.rpartition(".")[0], *self._imports(name)]
        return digest(*map(self._own_hash, sorted(reached)))

    def _hash_module(self, module: str) -> str:
        text = self._texts[module]
        options = [os.environb.get(name, b"") for name in OPTION.findall(text)]
        return digest(module, text, self._data_hash(self._paths[module].parent), *options)

    def _name(self, path: Path) -> str:
        return ".".join(path.relative_to(self.root).with_suffix("").parts).removesuffix(".__init__")

    def _find_imports(self, module: str) -> list[str]:
        package = ".".join(self._paths[module].parent.relative_to(self.root).parts)
        key = digest("imports", package, self._texts[module])
        names = self._store.get_json(key)
        if names is None:
            names = _imported_names(self._texts[module], package)
            self._store.put_json(key, names)
        return names

    def _hash_data(self, folder: Path) -> str:
        """Data files are the ones in the folder and in its subfolders that hold no Python."""
        parts: list[bytes | str] = []
        for path in sorted(folder.iterdir()):
            if path.name.startswith((".", "__pycache__")) or path.suffix in (".py", ".md"):
                continue
            if path.is_file():
                parts += [path.name, path.read_bytes()]
            elif not any(path.rglob("*.py")):
                parts += [path.name, self._hash_data(path)]
        return digest(*parts)


def _imported_names(text: bytes, package: str) -> list[str]:
    """Every dotted name that the text's imports may mean as a module."""
    try:
        tree = ast.parse(text)
    except SyntaxError:
        return []  # importing the module reports it
    names = []
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            names += [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            anchor = package.rsplit(".", node.level - 1)[0] if node.level else ""
            base = ".".join(filter(None, (anchor, node.module)))
            names += [base, *(f"{base}.{alias.name}".lstrip(".") for alias in node.names)]
    return names
