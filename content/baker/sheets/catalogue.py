"""Samples of what the art library offers: its backdrops, its motifs and its props."""

import inspect
import tempfile
from collections.abc import Iterator
from pathlib import Path

from baker.art import buildings, land, light, ornaments, plants, props, statues, themes
from baker.art.stamp import Stamp
from baker.art.theme import Backdrop, Depth
from baker.canvas import Canvas, linear
from baker.colour import INK
from baker.core.linker import link
from baker.core.store import Store, write_whole
from baker.geometry import Rect
from baker.level.level import Level
from baker.recipe import Output
from baker.sheets.stage import Stage

CARD = 250
SAMPLE_STAGE = 0
SAMPLE_PROPS = {
    "crate": props.crate(),
    "block": props.block(160, 90),
    "stone(usable)": props.stone([(-70, -20), (70, -20), (56, 20), (-56, 20)], usable=True),
    "door": props.door(),
    "plank": props.plank(120),
    "plank(rotten)": props.plank(120, rotten=True),
    "ball": props.ball(70),
    "gear": props.gear(60),
    "plate": props.plate(),
    "button": props.button(),
    "lever": props.lever(),
    "ladder": props.ladder(180),
    "spike": props.spike(),
    "chain": props.chain(160),
}


def backdrops(pattern: str = "") -> Iterator[Canvas]:
    for name, backdrop in vars(themes).items():
        if isinstance(backdrop, Backdrop) and any(p in name for p in pattern.split(",")):
            view = _sample_view(backdrop)
            view.text(name, (view.bounds.x + 12, view.bounds.y + 12), 18, backdrop.palette.air, 0)
            yield view


def motifs() -> Iterator[Canvas]:
    tones = themes.DAWN.tones(Depth.BACK)
    for module in (plants, land, buildings, statues, ornaments, light):
        for name, motif in vars(module).items():
            is_own = inspect.isfunction(motif) and motif.__module__ == module.__name__
            if (
                is_own
                and name[0] != "_"
                and list(inspect.signature(motif).parameters)[2:3] == ["tones"]
            ):
                stamp = Stamp(motif, tones, {})
                yield _card(f"{module.__name__.split('.')[-1]}.{name}", stamp, stamp.measure())
    for name, prop in SAMPLE_PROPS.items():
        stamp = Stamp(prop.motif, themes.DAWN.tones(Depth.FRONT), prop.settings)
        yield _card(f"props.{name}", stamp, Rect.around((0, 0), *prop.size))


def _card(title: str, stamp: Stamp, extent: Rect) -> Canvas:
    card = Canvas.centred(CARD, CARD)
    card.fill(linear((0, -CARD / 2), (0, CARD / 2), [(0, themes.DAWN.mist), (1, themes.DAWN.air)]))
    scale = min((CARD - 26) / max(extent[2:]), 1.5)
    with card.at((-extent.centre[0] * scale, 9 - extent.centre[1] * scale), scale=scale):
        stamp.draw(card)
    card.text(title, (0, 6 - CARD / 2), 15, INK)
    return card


def _sample_view(backdrop: Backdrop) -> Canvas:
    level = Level(SAMPLE_STAGE, (2304, 1408), backdrop)
    room = level.room("sample", (200, 600), (1900, 430 if backdrop.enclosed else 600), below=130)
    floor = [(0, 40), (460, 30), (760, 0), (1330, 0), (1330, 120), (1900, 120)]
    if not backdrop.enclosed:
        room.ground(*floor)
    else:
        level.rock(level.area)
        if backdrop.material.pattern == "blocks":
            room.carve([*floor, (1900, 400), (520, 400), (520, 330), (0, 330)])
        else:
            room.cave((420, 30), *floor[2:-1], (1560, 120), height=430)
    room.carve((1090, -110, 100, 110))
    room.spikes(1090, 1190, floor=-110)
    room.box((990, 0))
    room.ladder((1310, 0), top=150)
    room.group("trap").plate("plate", (1245, 0))
    room.checkpoint(1, (880, 0), menu=True)

    store = Store.shared()
    out = Output("sample", store)
    level.bake(out)
    files = {name: store.get(key) for name, key in out.result.files.items()}
    with tempfile.TemporaryDirectory() as folder:
        for name, data in (files | link({"sample": out.result}).files).items():
            write_whole(Path(folder, name), data)
        return Stage(Path(folder), SAMPLE_STAGE).view((1150, 740), boy=(1080, 600))
