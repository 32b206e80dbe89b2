"""A room: a part of a level with its own origin, and all that can be put into it."""

from collections.abc import Sequence
from typing import Any

from baker.art import props
from baker.art.theme import Backdrop
from baker.errors import SourceError
from baker.geometry import Point, Rect
from baker.level.landscape import Landscape
from baker.level.objects import MapObject
from baker.level.plan import LIFE_SIZE, VIEW, Cell, Crossing, Plan, Way
from baker.level.site import Where

BOY_CENTRE = 56  # above the floor, with a few pixels to drop
DOG_CENTRE = 22
DOG_NODE_CENTRE = 19
DOG_NODE_SIZE = 16
LADDER_WIDTH = 30
CAMERA_LIFT = 90  # the camera looks this far above the boy, at life size
EDGE_MARGIN = 48  # backgrounds, being further off, end this much sooner than the ground
SENSOR_INSET = 40  # keeps a boy on the other side of a wall from lighting a cell
SECRET_FADE = 100  # distance over which a secret room's cover clears


class Room(Landscape):
    """Its origin is the left end of its main floor. A `foot` is a point on a floor."""

    def __init__(self, plan: Plan, origin: Point, area: Rect, backdrop: Backdrop):
        super().__init__(plan, origin, backdrop.palette)
        self.area = area

    @property
    def space(self) -> Rect:
        """What the room reaches above its main floor: its area without the reach below."""
        return Rect(0, 0, self.area.right, self.area.top)

    def beyond(self, dy: float = 0) -> Point:
        """The origin for the next room to the right, whose floor is that much higher."""
        return self.point((self.area.right, dy))

    # Things to climb and push

    def ladder(self, foot: Point, top: float, kind: int = 0, **keys: Any) -> MapObject:
        """Kind 1 turns the boy to the right and 2 to the left; 3 to 5 cannot be left at the top."""
        rect = Rect.standing(foot, LADDER_WIDTH, top - foot[1])
        usual = {"name": props.ladder(rect.height, LADDER_WIDTH), "type": kind}
        return self.add("ladder", rect, **usual | keys)

    def box(self, foot: Point, size: float = 72, **keys: Any) -> MapObject:
        usual = {"name": props.crate(size), "type": 0}
        return self.add("box", Rect.standing((foot[0], foot[1] + 1), size, size), **usual | keys)

    def box_stop(self, foot: Point, height: float = 60) -> MapObject:
        """An unseen post that only boxes run into."""
        return self.add("block", Rect.standing(foot, 12, height))

    # Progress

    def checkpoint(
        self,
        number: int,
        foot: Point,
        menu: bool = False,
        reset: Sequence[str] = (),
        solved: Sequence[str] = (),
        menu_solved: Sequence[str] = (),
        saved_after: Sequence[str] = (),
        near: bool = False,
        area: Where | None = None,
        dog: Point | None = None,
    ) -> None:
        """Where the boy comes back, with the traps in `reset` at their start and those in `solved`
        at their end. A `menu` checkpoint is saved once the traps in `saved_after` are solved, and
        entering it from the menu also solves `menu_solved`. Entries are "Node/Child*arg/arg"."""
        x, y = foot
        dog_x, dog_y = dog or (x - 44, y)
        self.add(
            "revive",
            area or Rect.standing((x, y - 10), 160, 260),
            name="area",
            type=number,
            file=1 if menu else None,
            near=1 if near else None,
            uiStrike="|".join(menu_solved) or None,
            fileStrike="|".join(saved_after) or None,
        )
        lists = {"refers": "|".join(reset), "strike": "|".join(solved)}
        self.add(
            "revive", Rect.around((x, y + BOY_CENTRE), 32, 100), name="boy", type=number, **lists
        )
        self.add(
            "revive", Rect.around((dog_x, dog_y + DOG_CENTRE), 36, 36), name="dog", type=number
        )
        self.mark(f"checkpoint{number}", foot)

    def finish(self, area: Where, true_end: bool = False) -> None:
        self.add("command", area, name="ascene", type=int(true_end))

    def treasure(self, number: int, at: Point, size: Point = (60, 60), **keys: Any) -> MapObject:
        """Free to take unless `getway` and `specific_parameter` say otherwise. Marked "treasureN"."""
        usual = {"getway": 1, "specific_parameter": 0, "tag": 0, "relate_bubble": 0}
        usual |= {"isButton": False, "sprite_filename": "", "sprite_tag": 1000 + number}
        self.mark(f"treasure{number}", at)
        return self.add("treasure", Rect.around(at, *size), id=number, **usual | keys)

    def hint(self, number: int, area: Where | None = None, parameter: int = 0) -> None:
        """Without an area the hint lies out of reach, for code to show by its number."""
        area = area or Rect(*self.local((0, 0)), 4, 4)
        self.add("bubble", area, id=number, isTrigger=False, parameter=parameter)

    def page(self, number: int, area: Where, condition: int = 0) -> None:
        self.add("script", area, id=number, condition=condition)

    def portal(self, number: int, area: Where, target: int = 0) -> None:
        self.add("portal", area, self_target=number, target=target)

    def chart(self, *numbers: int, area: Where | None = None, secret: bool = False) -> None:
        """Puts the room, or an area of it, on the small map: cut left to right into these cells."""
        whole = Rect(*(area or self.area))
        width = whole.width / len(numbers)
        for n, number in enumerate(numbers):
            part = Rect(whole.x + n * width, whole.y, width, whole.height)
            keys = {"target_index": number, "isMoveToTarget": True, "isSecretRoom": secret}
            sensor = self.add("small_map", part.grown(-SENSOR_INSET), index=f"{number}*", **keys)
            self.plan.cells.append(Cell(number, self.rect(part), secret, sensor))

    def secret(self, area: Where, entrance: Point, **keys: Any) -> None:
        """Covers a hollow with rock that clears for good as the boy comes to `entrance`, a foot
        just inside. The area should be the hollow's own, flush with the wall that it hides in."""
        centre = (entrance[0], entrance[1] + BOY_CENTRE - 4)
        cover = props.cover(Rect(*area).moved(-centre[0], -centre[1]))
        usual = {"opacity": 255, "min_opacity": 0, "scaleX": props.COVER_STRETCH}
        usual |= {"scaleY": props.COVER_STRETCH, "fx_distance": SECRET_FADE, "is_disposable": True}
        self.add("mask", centre, res=cover, **usual | keys)
        self.plan.secrets.append(self.rect(area))

    # The camera. Where areas overlap, the first one holds.

    def camera(
        self,
        area: Where | None = None,
        zoom: float = LIFE_SIZE,
        look: Point | None = None,
        within: Where | None = None,
    ) -> None:
        """Follows the boy, looking `look` beyond him and showing nothing outside `within`."""
        scale = zoom / LIFE_SIZE
        look = look or (0, CAMERA_LIFT * scale)
        limits = self.rect(within) if within else self.plan.terrain.bounds.grown(0, -EDGE_MARGIN)
        low_x, high_x = _travel(limits.x, limits.right, VIEW[0] * scale)
        low_y, high_y = _travel(limits.y, limits.top, VIEW[1] * scale)
        keys = {"min_x": low_x, "max_x": high_x, "min_y": low_y, "max_y": high_y}
        keys |= {"offset_x": -look[0], "offset_y": -look[1], "zoom": zoom}
        self.add("camera", area or self.area, type="camera_detect", **keys)

    def frame(self, shown: Where, area: Where | None = None) -> None:
        """Holds still on all of `shown` while the boy is in the area, by default the same."""
        shown = Rect(*shown)
        scale = max(shown.width / VIEW[0], shown.height / VIEW[1])
        self.camera(area or shown, LIFE_SIZE * scale, within=shown)

    # Sound and pace

    def music(self, sound: str, area: Where | None = None, volume: float = 1.0) -> None:
        fades = {"in": 0.02, "out": 0.02}
        self.add("command", area or self.area, name="bmusic", type=sound, mv=volume, **fades)

    def ambience(self, sound: str, area: Where, volume: float = 1.0, **keys: Any) -> None:
        """A loop that is loudest at the area's centre; with `cr`, within that size of it."""
        name = "cmusic" if "cr" in keys else "amusic"
        self.add("command", area, name=name, type=sound, mv=volume, **keys)

    def sound(self, sound: str, area: Where, chance: float = 100, **keys: Any) -> None:
        """Played, so many times in a hundred, as the boy enters; with oc=1 only the first time."""
        self.add("command", area, name="rmusic", type=sound, rd=chance, **keys)

    def slow(self, area: Where) -> None:
        self.add("command", area, name="rmove", type=0)

    # The dog

    def dog_area(
        self, left: float, right: float, floor: float = 0, top: float | None = None
    ) -> None:
        """A stretch that the dog walks freely, from its lowest floor to its highest (`top`). The
        ends are walls to it. It may reach into other rooms."""
        rect = Rect.between(left, floor - 10, right, (floor if top is None else top) + 110)
        self.add("dog", rect, name="area", type=f"area{len(self.plan.layer('dog').named('area'))}")

    def dog_crossing(
        self,
        start: Point,
        end: Point,
        way: Way = Way.JUMP,
        back: Way | bool = True,
        nodes: tuple[int | None, int | None] = (None, None),
        closed: Sequence[int] = (),
    ) -> None:
        """Joins two areas at two feet, each some 20 inside its own. `nodes` numbers the two ends
        for traps, and the dog will not leave by the `closed` ones until a trap opens them."""
        ends = []
        for (x, y), number in zip((start, end), nodes):
            rect = Rect.around((x, y + DOG_NODE_CENTRE), DOG_NODE_SIZE, DOG_NODE_SIZE)
            ends.append(self.add("dog", rect, name="path", type=number, open=number not in closed))
        back = way if back is True else None if back is False else back
        self.plan.crossings.append(Crossing(*ends, way, back))

    def dog_call(self, number: int, area: Where, enabled: bool = True) -> None:
        """Where a tap on the boy calls the dog to sit, at the area's centre."""
        self.add("callDog", area, name="s", type=number, enable=int(enabled))

    def dog_release(self, area: Where, disables: Sequence[int] = (), once: bool = False) -> None:
        """Where a sitting dog is let go, and the calls in `disables` stop working."""
        if disables and once:
            raise SourceError("a release that disables calls acts once anyway")
        calls = "*".join(map(str, disables))
        self.add("callDog", area, name="c", type=calls, disable=int(bool(disables)), once=int(once))


def _travel(low: float, high: float, shown: float) -> tuple[float, float]:
    """The camera's range on one axis if it is to show nothing beyond low and high."""
    middle = (low + high) / 2
    return min(low + shown / 2, middle), max(high - shown / 2, middle)
