"""Physics shapes: what a body is made of, in pixels from its origin."""

from dataclasses import dataclass

from baker import convex
from baker.errors import SourceError
from baker.geometry import Outline, Point, is_convex, signed_area


@dataclass(frozen=True)
class Circle:
    radius: float
    centre: Point = (0, 0)


@dataclass(frozen=True)
class Fixture:
    """A circle or an outline with its material. A concave outline is cut into convex pieces."""

    form: Outline | Circle
    density: float = 1.0
    friction: float = 1.0
    restitution: float = 0.0
    sensor: bool = False
    category: int = 1
    mask: int = 0xFFFF
    group: int = 0

    def entry(self) -> dict:
        """The fixture as the shape file has it."""
        return self._form_entry() | {
            "density": float(self.density),
            "friction": float(self.friction),
            "restitution": float(self.restitution),
            "isSensor": self.sensor,
            "filter_categoryBits": self.category,
            "filter_maskBits": self.mask,
            "filter_groupIndex": self.group,
        }

    def _form_entry(self) -> dict:
        if isinstance(self.form, Circle):
            circle = {"radius": float(self.form.radius), "position": _text(self.form.centre)}
            return {"fixture_type": "CIRCLE", "circle": circle}
        polygons = [[_text(point) for point in piece] for piece in _pieces(self.form)]
        return {"fixture_type": "POLYGON", "polygons": polygons}


def body_entry(fixtures: tuple[Fixture, ...], anchor: Point) -> dict:
    return {"anchorpoint": _text(anchor), "fixtures": [fixture.entry() for fixture in fixtures]}


def _pieces(outline: Outline) -> list[Outline]:
    if len(outline) < 3 or not convex.is_sturdy(outline):
        raise SourceError(f"the outline {list(outline)} has no area")
    if len(outline) <= convex.MAX_POINTS and is_convex(outline):
        return [outline if signed_area(outline) > 0 else outline[::-1]]
    return convex.split([outline])


def _text(point: Point) -> str:
    return f"{{{round(point[0], 3):g}, {round(point[1], 3):g}}}"
