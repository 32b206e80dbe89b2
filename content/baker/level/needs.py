"""The resources that a map names, which some recipe must make."""

from collections.abc import Iterator
from typing import Any

from baker.level.plan import Plan
from baker.recipe import Output

Need = tuple[str, str]  # a kind and a name

# What a key names: on any layer, and on one layer only.
KINDS = {
    **dict.fromkeys(("sprite_filename", "res", "chain_png"), "frame"),
    **dict.fromkeys(("animation_name", "jsonName", "water_json"), "armature"),
    "shape_name": "shape",
    "relate_bubble": "hint",
}
LAYER_KINDS = {
    **dict.fromkeys(("back_above", "front_below", "ladder", "box"), {"name": "frame"}),
    "effect": {"name": "armature"},
    "particle": {"name": "file"},
    "bubble": {"id": "hint"},
    "script": {"id": "page"},
    "treasure": {"id": "treasure"},
}


class Unchecked(str):
    """A name that the bake need not find, such as the stem of several shapes' names."""


def declare(plan: Plan, out: Output) -> None:
    for layer in plan.layers:
        for kind, name in _needs(layer.name, layer.keys):
            out.needs(kind, name, plan.stage, f'stage {plan.stage}, group "{layer.name}"')
        for thing in layer.objects:
            for kind, name in _needs(layer.name, thing.keys):
                out.needs(kind, name, plan.stage, thing.label)


def _needs(layer: str, keys: dict[str, Any]) -> Iterator[Need]:
    given = {key: str(v) for key, v in keys.items() if v and not isinstance(v, Unchecked)}
    kinds = KINDS | LAYER_KINDS.get(layer, {})
    if layer == "command" and given.get("name", "").endswith("music"):
        kinds["type"] = "sound"
    for key, value in given.items():
        if kind := kinds.get(key) or _kind_by_form(value):
            yield kind, value

    pair = ("name", "type") if layer == "effect" else ("animation_name", "action_name")
    if all(key in given for key in pair):
        yield "movement", "/".join(given[key] for key in pair)


def _kind_by_form(value: str) -> str | None:
    """Traps have keys of their own, so these are known by their values."""
    if value.startswith("sound/"):
        return "sound"
    if value.endswith(".png"):
        return "file" if "/" in value else "frame"
    return None
