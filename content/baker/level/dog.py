"""Completes the dog's graph from its areas and the crossings between them."""

from itertools import count

from baker.level.objects import MapObject
from baker.level.plan import Plan, Way

FIRST_FREE_NODE = 100  # lower numbers are for traps to name
NODE_MARGIN = 15


def connect(plan: Plan) -> None:
    """Gives each node its number, its area and its connections."""
    if not plan.crossings:
        return
    nodes, areas = plan.layer("dog").named("path"), plan.layer("dog").named("area")
    numbers = count(FIRST_FREE_NODE)
    for node in nodes:
        if "type" not in node.keys:
            node.keys["type"] = next(numbers)
        node.keys["area"] = _area_of(node, areas)

    ways = [(start, end, way) for start, end, way, _ in plan.crossings]
    ways += [(end, start, back) for start, end, _, back in plan.crossings if back is not None]
    for node in nodes:
        onward = [(end, way) for start, end, way in ways if start is node]
        if any(end.keys["area"] == node.keys["area"] for end, _ in onward):
            raise node.fault("both ends of the dog's crossing lie in one area")
        onward += [
            (other, Way.WALK)
            for other in nodes
            if other is not node and other.keys["area"] == node.keys["area"]
        ]
        is_open = int(node.keys.pop("open"))
        node.keys["connect"] = "|".join(
            f"{to.keys['type']}*{way:d}*{is_open}" for to, way in onward
        )


def _area_of(node: MapObject, areas: list[MapObject]) -> str:
    for area in areas:
        if area.rect.grown(-NODE_MARGIN, 0).contains(node.rect.centre):
            return area.keys["type"]
    raise node.fault(f"the dog's crossing must lie {NODE_MARGIN} or more inside a dog area")
