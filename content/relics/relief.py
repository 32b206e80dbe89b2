"""Turns flat shapes into a lit, solid-looking object."""

import numpy as np
from scipy import ndimage

from baker import noise
from baker import forms
from baker.canvas import ATOP, BEHIND, Canvas
from baker.colour import BLACK, WHITE, Colour
from baker.forms import Shape
from baker.geometry import Rect
from relics.materials import Material

REACH = 120  # of the drawing area from its centre; an object keeps within about 105
TEXELS = 1.5
LIGHT = np.array([-0.48, 0.62, 0.62])  # towards the lamp: left, up and in front
HALFWAY = (LIGHT + (0, 0, 1)) / np.linalg.norm(LIGHT + (0, 0, 1))
SHADOW_DROP = (4, 2)  # texels down and right that a part's shadow falls on those under it
REFLECTED = np.array([0.30, 0.26, 0.18])  # blue, green, red of the cool light on the far edge


class Relief:
    """Parts are laid on from back to front, then decorated; `picture` lights them all."""

    def __init__(self) -> None:
        self.tilt = 0.0  # turns whatever is laid on from now on, but not the light
        self._colours = Canvas.centred(2 * REACH, 2 * REACH, TEXELS)
        self._glows = self._colours.blank()
        side = self._colours.surface.get_width()
        self._diffuse, self._shine, self._edge = np.zeros((3, side, side), np.float32)
        self._parts = 0

    def solid(self, material: Material, shape: Shape, bevel: float | None = None) -> None:
        """A part, plump all over, or flat with its edge rounded as deep as the bevel."""
        mask, window = self._mask(shape)
        depth = ndimage.distance_transform_edt(_cover(mask) > 0.5) / TEXELS
        radius = min(bevel or REACH, max(depth.max(), 0.5))
        height = np.sqrt(radius**2 - (radius - np.minimum(depth, radius)) ** 2)
        self._lay(material, mask, window, ndimage.gaussian_filter(height, 0.9 + radius / 7))

    def turned(self, material: Material, shape: Shape) -> None:
        """A part from the lathe or the wheel, round about its upright axis."""
        mask, window = self._mask(shape)
        half_widths = _cover(mask).sum(axis=1, keepdims=True) / TEXELS / 2
        across = mask.grid()[0] - shape.centroid.x
        inside = np.minimum((across / np.maximum(half_widths, 0.1)) ** 2, 1)
        girths = ndimage.median_filter(half_widths, (7, 1))
        self._lay(material, mask, window, ndimage.gaussian_filter(girths * np.sqrt(1 - inside), 1))

    def paint(self, colour: Colour, shape: Shape, width: float = 2) -> None:
        """Colours an area, or a line of that width, on what is there already."""
        with self._colours.blending(ATOP), self._colours.at((0, 0), self.tilt):
            forms.fill(self._colours, shape if shape.area else shape.buffer(width / 2), colour)

    def engrave(self, shape: Shape, width: float = 1.6) -> None:
        """Cuts lines, or the edges of areas, into what is there already."""
        for offset, colour in (((0.6, -0.9), WHITE.alpha(0.3)), ((0, 0), BLACK.alpha(0.55))):
            with self._colours.blending(ATOP), self._colours.at(offset, self.tilt):
                forms.stroke(self._colours, shape, colour, width)

    def hollow(self, shape: Shape) -> None:
        """A hole or a mouth: darkness with a lit lip."""
        self.engrave(shape)
        self.paint(BLACK.alpha(0.72), shape)

    def shine(self, colour: Colour, x: float, y: float, radius: float) -> None:
        """A light of the object's own."""
        self._glows.glow((x, y), radius, colour)

    def glint(self, x: float, y: float, size: float = 16) -> None:
        self.shine(WHITE.alpha(0.7), x, y, size)
        forms.fill(self._glows, forms.star(x, y, size, waist=0.1), WHITE)

    def picture(self) -> Canvas:
        lit = self._colours.blank()
        with self._colours.texels() as flat, lit.texels() as texels:
            alpha = flat[..., 3:] / np.float32(255)
            colour = flat[..., :3] / np.maximum(alpha * 255, 1)
            diffuse = self._diffuse[..., None]
            # Shade deepens a colour as well as darkening it.
            colour = colour ** np.clip(1.55 - 0.6 * diffuse, 0.7, 2) * (0.2 + 0.86 * diffuse)
            colour += self._shine[..., None] * (0.8, 0.95, 1) + self._edge[..., None] * REFLECTED
            texels[..., :3] = np.clip(colour, 0, 1) * alpha * 255
            texels[..., 3] = flat[..., 3]
        shadow = lit.blank()
        shadow.stencil(lit, BLACK.alpha(0.55), (1, -2))
        with lit.blending(BEHIND):
            lit.draw(shadow.blur(1.6))
        lit.draw(self._glows)
        return lit

    def _mask(self, shape: Shape) -> tuple[Canvas, tuple[slice, slice]]:
        """The shape on a canvas just large enough for it and its shadow, and where that lies."""
        shape = forms.put(shape, turn=self.tilt)
        margins = (-10, -10, 10, 10)
        left, bottom, right, top = (
            min(max(2 * round((edge + margin) / 2), -REACH), REACH)
            for edge, margin in zip(shape.bounds, margins)
        )
        mask = Canvas.over(Rect.between(left, bottom, right, top), TEXELS)
        forms.fill(mask, shape, WHITE)
        rows = slice(round((REACH - top) * TEXELS), round((REACH - bottom) * TEXELS))
        return mask, (rows, slice(round((REACH + left) * TEXELS), round((REACH + right) * TEXELS)))

    def _lay(self, material: Material, mask: Canvas, window: tuple, height: np.ndarray) -> None:
        self._parts += 1
        cover, (x, y) = _cover(mask), mask.grid()
        blotches = noise.fractal(x / material.grain[0], y / material.grain[1], self._parts)
        skin = mask.blank()
        skin.fill(material.colour)
        skin.wash(material.stain, material.stained * noise.smoothstep(-0.15, 0.5, blotches))
        self._colours.stencil(mask, WHITE)
        with mask.blending(ATOP):
            mask.draw(skin)
        self._colours.draw(mask)

        wear = noise.fractal(x / 9, y / 9, self._parts, 3) * 0.45 * (1.1 - material.gloss)
        diffuse, shine, edge = _lighting(material, height + wear, (y - x) / REACH)
        shadow = ndimage.gaussian_filter(np.roll(cover, SHADOW_DROP, (0, 1)), 3.2)
        # Against empty space a part's fringe takes its own light whole.
        share = np.where(self._diffuse[window] == 0, cover > 0, cover)
        for layer, new in ((self._diffuse, diffuse), (self._shine, shine), (self._edge, edge)):
            layer[window] = layer[window] * (1 - 0.62 * shadow) * (1 - share) + new * share


def _cover(mask: Canvas) -> np.ndarray:
    with mask.texels() as texels:
        return texels[..., 3] / np.float32(255)


def _lighting(material: Material, height: np.ndarray, nearness: np.ndarray) -> tuple:
    """The diffuse light, the highlights and the light on the far edge of a surface."""
    down, across = np.gradient(height, 1 / TEXELS)
    normal = np.stack([-across, down, np.ones_like(height)], axis=-1)
    normal /= np.linalg.norm(normal, axis=-1, keepdims=True)
    facing = normal @ LIGHT
    mirrored = 0.2 * np.sin(7.5 * facing + 2.6 * nearness + 1.6)
    diffuse = 0.36 + 0.74 * np.maximum(facing, 0) + 0.1 * nearness + material.metal * mirrored
    glare = np.maximum(normal @ HALFWAY, 0)
    shine = material.gloss * (0.62 * glare**70 + 0.14 * glare**12)
    edge = noise.smoothstep(0.15, -0.5, facing) * (0.3 + 0.5 * material.gloss)
    return np.maximum(diffuse, 0.05), shine, edge
