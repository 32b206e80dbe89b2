"""Lets one recipe spread its own work over the cores, and keep the pieces between bakes."""

import multiprocessing
import os
import pickle
import zlib
from collections.abc import Callable, Mapping
from concurrent.futures import ProcessPoolExecutor
from functools import cache
from pathlib import Path
from typing import Any

from baker.core.sources import Sources
from baker.core.store import Store

CONTENT = Path(__file__).resolve().parents[2]

# Workers inherit the tasks when they fork, so tasks need not be picklable.
_tasks: dict[str, Callable[[], Any]] = {}


@cache
def code_hash(module: str) -> str:
    """Changes when the module, or anything that it imports, does."""
    return _sources().fingerprint(module)


def memo(store: Store, key: str, task: Callable[[], Any]) -> Any:
    """The task's result, from the store if it is there under the key."""
    packed = store.memo(key, lambda: zlib.compress(pickle.dumps(task()), 1))
    return pickle.loads(zlib.decompress(packed))


def memo_all(store: Store, tasks: Mapping[str, Callable[[], Any]]) -> dict[str, Any]:
    """`memo` for many tasks by key; those that must run do so side by side."""
    prepare(store, tasks)
    return {key: memo(store, key, task) for key, task in tasks.items()}


def prepare(store: Store, tasks: Mapping[str, Callable[[], Any]]) -> None:
    """Runs the tasks whose results the store lacks, so that `memo` will find them."""
    missing = [key for key in tasks if not store.has(key)]
    if len(missing) < 2:
        return
    _tasks.update(tasks)
    workers = min(len(os.sched_getaffinity(0)), len(missing))
    with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
        list(pool.map(_run, [store] * len(missing), missing))
    _tasks.clear()


def _run(store: Store, key: str) -> None:
    memo(store, key, _tasks[key])


@cache
def _sources() -> Sources:
    return Sources(CONTENT, Store.shared())
