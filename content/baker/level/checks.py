"""What the game takes for granted about a map. Each check yields what is wrong."""

from collections import Counter
from collections.abc import Iterator
from itertools import combinations

from baker.errors import SourceError
from baker.geometry import edges
from baker.level.objects import MapObject
from baker.level.plan import Plan
from baker.level.terrain import rings

Faults = Iterator[SourceError]

SHORTEST_LADDER = 100
BOX_SIZES = (64, 170)
NARROWEST_CHECKPOINT = 60  # a running boy covers 52 between two looks at the checkpoints
SNAG = (5, 41)
RESERVED_TAGS = {*map(str, range(7)), "20086"}
TRAP_LISTS = ("refers", "strike", "fileStrike", "uiStrike")


def check(plan: Plan) -> None:
    """Raises one error that tells every fault."""
    rules = [_checkpoints, _trap_lists, _overlaps, _ladders_and_boxes]
    rules += [_keys, _names, _treasure_hints, _small_map]
    faults = [str(fault) for rule in rules for fault in rule(plan)]
    if faults:
        raise SourceError("\n  ".join([f"stage {plan.stage} is unsound:", *faults]))


def doubts(plan: Plan) -> Iterator[str]:
    """What is legal but probably not meant: steps too high to walk up and too low to climb."""
    for ring in rings(plan.terrain.visible):
        sides = edges(ring)
        for before, (start, end), after in zip([sides[-1], *sides], sides, [*sides[1:], sides[0]]):
            height, is_upright = abs(end[1] - start[1]), abs(end[0] - start[0]) < 2
            between_floors = all(b[0] < a[0] - 8 for a, b in (before, after))
            if is_upright and between_floors and SNAG[0] <= height <= SNAG[1]:
                place = f"({start[0]:.0f}, {start[1]:.0f})"
                yield f"stage {plan.stage}: the boy snags on the step of {height:.0f} at {place}"


def _checkpoints(plan: Plan) -> Faults:
    revive = plan.layer("revive")
    if not any("file" in area.keys for area in revive.named("area")):
        yield SourceError("it needs a checkpoint with menu=True to start from")
    for area in revive.named("area"):
        if area.rect.width < NARROWEST_CHECKPOINT:
            yield area.fault("the boy could run through so narrow a checkpoint unnoticed")
    for figure in revive.named("boy") + revive.named("dog"):
        x, _ = figure.rect.centre
        if any(plan.terrain.is_solid((x, y)) for y in (figure.rect.y, figure.rect.top)):
            yield figure.fault(f"the {figure.name} would come back inside the ground")


def _trap_lists(plan: Plan) -> Faults:
    for thing in plan.objects("revive"):
        for key in TRAP_LISTS:
            for entry in filter(None, thing.keys.get(key, "").split("|")):
                node = entry.split("*")[0].split("/")[0]
                if node not in plan.trap_nodes:
                    yield thing.fault(f'no group has the node "{node}"')


def _overlaps(plan: Plan) -> Faults:
    kinds = {
        "ladders": plan.objects("ladder"),
        "zones of darkness": plan.objects("aperture"),
        "near checkpoints": [area for area in plan.objects("revive") if "near" in area.keys],
    }
    for kind, things in kinds.items():
        for first, second in combinations(things, 2):
            if first.rect.overlaps(second.rect):
                yield second.fault(f"{kind} may not overlap (the other is at {first.source})")


def _ladders_and_boxes(plan: Plan) -> Faults:
    for ladder in plan.objects("ladder"):
        if ladder.rect.height <= SHORTEST_LADDER:
            yield ladder.fault(f"a ladder must be over {SHORTEST_LADDER} tall")
    for box in plan.objects("box"):
        if box.keys["type"] != 1 and not BOX_SIZES[0] <= box.rect.width <= BOX_SIZES[1]:
            yield box.fault("the boy can only grab boxes of {} to {}".format(*BOX_SIZES))
        if any(map(plan.terrain.is_solid, box.rect.grown(-4).corners())):
            yield box.fault("the box starts inside the ground")
    for thing in plan.objects("ladder", "dead"):
        if thing.keys.get("fixture_sensor") in (True, "true"):
            yield thing.fault("ladders and deadly areas must not be sensors")


def _keys(plan: Plan) -> Faults:
    for thing in (thing for layer in plan.layers for thing in layer.objects):
        for key in ("tag_name", "sprite_tag"):
            if str(thing.keys.get(key)) in RESERVED_TAGS:
                yield thing.fault(f'"{key}" {thing.keys[key]} is a tag of the scene\'s own')
        if not plan.terrain.bounds.contains(thing.rect.centre):
            yield thing.fault("the object lies off the map")
    for camera in plan.objects("camera"):
        if camera.keys.get("type") != "camera_detect" or camera.keys.get("zoom", 0) < 100:
            yield camera.fault('a camera needs the type "camera_detect" and a real zoom')


def _names(plan: Plan) -> Faults:
    yield from _repeats("mark", plan.objects("marks"), "name")
    yield from _repeats("small-map cell", [cell.sensor for cell in plan.cells], "target_index")


def _repeats(kind: str, things: list[MapObject], key: str) -> Faults:
    seen: Counter = Counter()
    for thing in things:
        seen[thing.keys[key]] += 1
        if seen[thing.keys[key]] == 2:
            yield thing.fault(f"there is a {kind} {thing.keys[key]} already")


def _treasure_hints(plan: Plan) -> Faults:
    placed = {bubble.keys["id"] for bubble in plan.objects("bubble")}
    for treasure in plan.objects("treasure"):
        hint = treasure.keys.get("relate_bubble")
        if hint and hint not in placed:
            yield treasure.fault(f"the treasure's hint {hint} will not show unless it is placed")


def _small_map(plan: Plan) -> Faults:
    columns, rows, rooms = plan.grid or (0, 0, 0)
    if len(plan.cells) != rooms:
        yield SourceError(f"the small map has {len(plan.cells)} rooms, and its grid says {rooms}")
    for cell in plan.cells:
        if not 1 <= cell.number <= columns * rows:
            yield cell.sensor.fault(f"cell {cell.number} lies outside the small map's grid")
