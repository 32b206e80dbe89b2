"""Bakes the sources in this folder into the resources that the game loads."""

import argparse
import os
import sys
from pathlib import Path

# Recipes run side by side, one to a core; this must be said before NumPy loads.
os.environ["OPENBLAS_NUM_THREADS"] = os.environ["OMP_NUM_THREADS"] = "1"


def main() -> int:
    from baker.core.bakery import Bakery
    from baker.core.store import Store

    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the resource folder")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("patterns", nargs="*", help="bake only recipes whose name holds one")
    args = parser.parse_args()

    bakery = Bakery(Path(__file__).resolve().parent, args.out, Store.shared(), args.jobs)
    problems = bakery.bake(args.patterns)
    for problem in problems:
        print(f"error: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
