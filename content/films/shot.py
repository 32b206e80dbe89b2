"""One shot: a moving camera, pictures at several depths, and performances.

The floor is at y = 0, and times are seconds from the shot's start.
"""

from collections.abc import Callable, Mapping, Sequence
from dataclasses import dataclass, field
from typing import Any

from baker.canvas import Canvas
from baker.colour import BLACK, Colour
from baker.geometry import Rect
from baker.rig import Curve, Place
from films.cast import Performance, Role
from screens.view import HEIGHT, WIDTH

HOME = 185j  # where the camera looks when all depths line up
CENTRE = complex(WIDTH, -HEIGHT) / 2  # a film's origin is the screen's top left corner
SHARPEST = 1.5  # texels to a pixel of scenery

Motion = Callable[[float], Place]


@dataclass(frozen=True)
class View:
    at: complex = HOME
    zoom: float = 1.0


@dataclass(frozen=True)
class Prop:
    pictures: Sequence[Canvas]
    motion: Motion
    parallax: float
    front: bool  # of the actors
    additive: bool


@dataclass
class Shot:
    seconds: float
    views: Mapping[float, View]
    fades_to: Colour = BLACK  # and the next shot comes out of it
    props: list[Prop] = field(default_factory=list)
    performances: dict[str, Performance] = field(default_factory=dict)

    def __post_init__(self) -> None:
        self._camera = Curve(self.views)

    def show(
        self,
        pictures: Canvas | Sequence[Canvas],
        motion: Motion | Place = Place(),
        parallax: float = 1,
        front: bool = False,
        additive: bool = False,
    ) -> None:
        """Adds a picture, or a flip book, over those before it."""
        book = [pictures] if isinstance(pictures, Canvas) else pictures
        moving = motion if callable(motion) else lambda _: motion
        self.props.append(Prop(book, moving, parallax, front, additive))

    def enter(
        self, role: Role, x: float, size: float, facing: int = 1, pose: Any = None
    ) -> Performance:
        self.performances[role.name] = Performance(role, x, size, facing, pose)
        return self.performances[role.name]

    def plane(self, parallax: float, time: float) -> Place:
        """Where the origin of one depth is on the screen."""
        view = self._view(parallax, time)
        return Place(CENTRE - view.at * view.zoom, scale=view.zoom)

    def seen(self, parallax: float = 1) -> Rect:
        """All that the camera ever sees of one depth, and a margin."""
        views = [self._view(parallax, self.seconds * step / 20) for step in range(21)]
        corners = [view.at + side * CENTRE / view.zoom for view in views for side in (-1, 1)]
        bounds = Rect.bounding((corner.real, corner.imag) for corner in corners).grown(14)
        return Rect(*(4 * round(value / 4) for value in bounds))

    def canvas(self) -> Canvas:
        """For sharp scenery in the actors' plane."""
        close = min(view.zoom for view in self.views.values()) > 1.2
        return Canvas.over(self.seen(), SHARPEST if close else 1)

    def _view(self, parallax: float, time: float) -> View:
        view = self._camera(time)
        return View(HOME + (view.at - HOME) * parallax, 1 + (view.zoom - 1) * parallax)
