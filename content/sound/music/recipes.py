"""Has every score in this folder played."""

from pathlib import Path

from baker.recipe import Output, recipe
from baker.sound import bank, ensemble, score

SCORES = Path(__file__).parent
CHAPTER_BED = "music_chapter"


@recipe(each=sorted(path.stem for path in SCORES.glob("*.toml")))
def music(out: Output, name: str) -> None:
    file = SCORES / f"{name}.toml"
    bank.write(out, name, ensemble.perform(score.read(file.read_text(), file.name)))
    if name.startswith(CHAPTER_BED):
        out.preload(f"sound/{name}", stage=name.removeprefix(CHAPTER_BED))
