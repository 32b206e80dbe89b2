"""Nodes of widget layouts, with the keys of docs/formats.md."""

from typing import Any

from baker.colour import Colour
from baker.errors import SourceError

KINDS = ("node", "sprite", "image", "button", "text", "panel", "scroll", "list")


def node(kind: str, name: str, *children: dict, **keys: Any) -> dict:
    """One node with its children. Colours may be given as `Colour`."""
    if kind not in KINDS:
        raise SourceError(f'"{name}" is a "{kind}", which is no kind of layout node')
    keys = {
        key: value.bytes() if isinstance(value, Colour) else value for key, value in keys.items()
    }
    return {
        "type": kind,
        "name": name,
        **keys,
        **({"children": list(children)} if children else {}),
    }
