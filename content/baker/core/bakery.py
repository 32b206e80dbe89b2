"""Runs a bake from the sources to the resource folder."""

import importlib
import json
import multiprocessing
import sys
import time
import traceback
from collections.abc import Iterator, Sequence
from concurrent.futures import ProcessPoolExecutor, as_completed
from dataclasses import asdict, dataclass
from pathlib import Path

from baker.core.linker import link
from baker.core.result import Result
from baker.core.sources import Sources
from baker.core.store import Store, digest, write_whole
from baker.errors import SourceError


@dataclass(frozen=True)
class Job:
    module: str
    recipe: str
    key: str

    @property
    def name(self) -> str:
        return f"{self.module}:{self.recipe}"


class Bakery:
    """Brings one resource folder up to date with one folder of sources."""

    def __init__(self, root: Path, out: Path, store: Store, workers: int):
        self._root, self._out, self._store, self._workers = root, out, store, workers
        self._ledger = out.with_name(f"{out.name}.baked.json")
        self._errors: list[str] = []

    def bake(self, patterns: Sequence[str] = ()) -> list[str]:
        """Bakes all recipes, or those whose name holds a pattern. Returns what went wrong."""
        self._errors = []
        placed, earlier = self._read_ledger()
        jobs = list(self._find_jobs())
        wanted = [job for job in jobs if not patterns or any(p in job.name for p in patterns)]
        if patterns and not wanted:
            self._errors.append(f"no recipe's name holds {' or '.join(patterns)}")
        self._run([job for job in wanted if self._stored(job) is None])

        # A recipe that was not asked for, or that failed, keeps what it made last time.
        results = {job.name: self._stored(job) or earlier.get(job.name) for job in jobs}
        if self._errors:
            results = earlier | {name: result for name, result in results.items() if result}
        complete = all(results.values())
        results = {name: result for name, result in results.items() if result}

        linked = link(results)
        files = {name: key for result in results.values() for name, key in result.files.items()}
        files |= {name: self._store.add(data) for name, data in linked.files.items()}
        self._place(files, placed)
        self._write_ledger(files, results)
        self._store.sweep()

        # What a recipe asks for may be the work of one that has not been baked yet.
        (self._errors if complete else linked.warnings).extend(linked.errors)
        for warning in linked.warnings:
            print(f"warning: {warning}", file=sys.stderr)
        return self._errors

    def _find_jobs(self) -> Iterator[Job]:
        sources = Sources(self._root, self._store)
        for module in sources.recipe_modules():
            fingerprint = digest(module, sources.fingerprint(module))
            for recipe in self._recipes_of(module, fingerprint):
                yield Job(module, recipe, digest(fingerprint, recipe))

    def _recipes_of(self, module: str, fingerprint: str) -> list[str]:
        names = self._store.get_json(fingerprint)
        if names is None:
            try:
                names = list(_load_recipes(module))
            except Exception as error:
                self._errors.append(_describe(error, module, self._root))
                return []
            self._store.put_json(fingerprint, names)
        return names

    def _stored(self, job: Job) -> Result | None:
        fields = self._store.get_json(job.key)
        if fields is None or not all(map(self._store.has, fields["files"].values())):
            return None
        return Result(**fields)

    def _run(self, jobs: list[Job]) -> None:
        if not jobs:
            return
        fork = multiprocessing.get_context("fork")
        with ProcessPoolExecutor(min(self._workers, len(jobs)), fork) as pool:
            running = {pool.submit(_run_job, job, self._root, self._store): job for job in jobs}
            for count, future in enumerate(as_completed(running), 1):
                seconds, error = future.result()
                outcome = "failed" if error else f"{seconds:.1f} s"
                print(f"[{count}/{len(jobs)}] {running[future].name} ({outcome})", flush=True)
                if error:
                    self._errors.append(error)

    def _place(self, files: dict[str, str], placed: dict[str, str]) -> None:
        for name in placed.keys() - files.keys():
            (self._out / name).unlink(missing_ok=True)
        for name, key in files.items():
            if placed.get(name) != key or not (self._out / name).exists():
                data = self._store.get(key)
                if data is not None:
                    write_whole(self._out / name, data)

    def _read_ledger(self) -> tuple[dict[str, str], dict[str, Result]]:
        if not self._ledger.exists():
            return {}, {}
        ledger = json.loads(self._ledger.read_bytes())
        return ledger["files"], {name: Result(**made) for name, made in ledger["results"].items()}

    def _write_ledger(self, files: dict[str, str], results: dict[str, Result]) -> None:
        ledger = {"files": files, "results": {name: vars(made) for name, made in results.items()}}
        write_whole(self._ledger, json.dumps(ledger).encode())


def _load_recipes(module: str) -> dict:
    from baker.recipe import recipes_of  # heavy, and a bake with nothing to do needs none of it

    return recipes_of(importlib.import_module(module))


def _run_job(job: Job, root: Path, store: Store) -> tuple[float, str | None]:
    """Runs in a worker. Returns the seconds taken and the error, if any."""
    from baker.recipe import Output

    started = time.monotonic()
    try:
        output = Output(job.name, store)
        _load_recipes(job.module)[job.recipe](output)
    except Exception as error:
        return 0.0, _describe(error, job.name, root)
    for warning in output.result.warnings:
        print(f"warning: {warning}", file=sys.stderr)
    store.put_json(job.key, asdict(output.result))
    return time.monotonic() - started, None


def _describe(error: Exception, name: str, root: Path) -> str:
    """A mistake in a source is told by its place there; any other error by its traceback."""
    if not isinstance(error, SourceError):
        return f"{name}\n" + "".join(traceback.format_exception(error))
    for frame in reversed(traceback.extract_tb(error.__traceback__)):
        path = Path(frame.filename)
        if path.is_relative_to(root) and not path.is_relative_to(root / "baker"):
            return f"{path.relative_to(root.parent)}:{frame.lineno}: {error}"
    return f"{name}: {error}"
