"""A cache of baked results by content hash, shared by every checkout of one user."""

import hashlib
import json
import os
import time
from collections.abc import Callable
from pathlib import Path
from typing import Any

KEEP_SECONDS = 14 * 24 * 3600
SWEEP_EVERY_SECONDS = 24 * 3600


def digest(*parts: bytes | str) -> str:
    """A short hash of the parts, in order."""
    state = hashlib.blake2b(digest_size=16)
    for part in parts:
        data = part.encode() if isinstance(part, str) else part
        state.update(len(data).to_bytes(8, "little"))
        state.update(data)
    return state.hexdigest()


def write_whole(path: Path, data: bytes) -> None:
    """Writes a file so that no reader ever sees half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(path)


class Store:
    """Byte strings under hash keys. What goes unused for two weeks is forgotten."""

    def __init__(self, folder: Path):
        self.folder = folder

    @staticmethod
    def shared() -> "Store":
        return Store(Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "umbrine")

    def has(self, key: str) -> bool:
        return self._path(key).exists()

    def get(self, key: str) -> bytes | None:
        try:
            os.utime(self._path(key))
            return self._path(key).read_bytes()
        except FileNotFoundError:
            return None

    def put(self, key: str, data: bytes) -> None:
        write_whole(self._path(key), data)

    def add(self, data: bytes) -> str:
        """Keeps the data under its own hash, which it returns."""
        key = digest(data)
        if not self.has(key):
            self.put(key, data)
        return key

    def memo(self, key: str, make: Callable[[], bytes]) -> bytes:
        """What is kept under the key, made first if need be."""
        data = self.get(key)
        if data is None:
            data = make()
            self.put(key, data)
        return data

    def get_json(self, key: str) -> Any:
        data = self.get(key)
        return None if data is None else json.loads(data)

    def put_json(self, key: str, value: Any) -> None:
        self.put(key, json.dumps(value).encode())

    def sweep(self) -> None:
        """Forgets old entries; looks at most once a day."""
        stamp, now = self.folder / "swept", time.time()
        if stamp.exists() and now - stamp.stat().st_mtime < SWEEP_EVERY_SECONDS:
            return
        write_whole(stamp, b"")
        for path in self.folder.glob("??/[0-9a-f]*"):
            if now - path.stat().st_mtime > KEEP_SECONDS:
                path.unlink(missing_ok=True)

    def _path(self, key: str) -> Path:
        return self.folder / key[:2] / key[2:]
