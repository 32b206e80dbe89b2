"""Paints the backgrounds: the air of each place, and silhouettes paled by it."""

import math
from collections.abc import Sequence
from dataclasses import replace
from itertools import groupby
from typing import NamedTuple, Protocol

import numpy as np
from PIL import Image

from baker.art import land
from baker.art.ground import Face
from baker.art.stamp import Stamp
from baker.art.theme import Depth, Palette
from baker.canvas import ATOP, BEHIND, ERASE, Canvas, linear
from baker.colour import BLACK, CLEAR, INK, WHITE
from baker.geometry import Point, Rect
from baker.noise import fractal, lattice, smooth, smoothstep

REACH = 1400  # beyond this a place has no say in the air
BLEND = (70, 45)  # across and up, over about which one place's air gives way to the next's
FIELD_STEP = 4  # texels to a sample of the air, which changes slowly
GLOW_EVERY = 1150  # so that about one bright patch is in view
FADE = 170  # over which a room's silhouettes vanish below its floor and above its ceiling
# Perspective shifts the nearest background against the ground. Its edges are rooted that deep in
# the ground, and stop that far short of a brink, so that neither a gap nor a ghost shows.
RECESS_ROOT = 22
BRINK_INSET = 44
BRINK_BEND = 35


class Haze(NamedTuple):
    share: float  # of air in a silhouette's colour
    mist_height: float
    blur: float
    rim: float
    glow: float = 0  # of the sky's bright patches; only what scrolls with them can share them


HAZES = {
    Depth.FAR: Haze(0.7, 180, 2.2, 0, glow=0.75),
    Depth.MID: Haze(0.5, 130, 1.3, 0.13),
    Depth.NEAR: Haze(0.27, 70, 0.5, 0.15),
}


class Climate(NamedTuple):
    """A place, in the coordinates of one background."""

    bounds: Rect
    floor: float
    palette: Palette
    fog: float


class Silhouette(Protocol):
    stamp: Stamp
    at: Point
    whole: Rect | None


class Scene(NamedTuple):
    """What shows in one part of a background."""

    climates: Sequence[Climate]
    silhouettes: Sequence[Silhouette]
    lights: Sequence[Silhouette]
    faces: Sequence[Face] = ()


def paint(canvas: Canvas, depth: Depth, scene: Scene) -> None:
    haze = HAZES[depth]
    air = _Air(canvas, scene.climates, haze, seed=list(HAZES).index(depth))
    if scene.faces:
        for face in scene.faces:
            _recess(canvas, face)
        with canvas.blending(ATOP):
            canvas.draw(air.shade())
    _draw(canvas, scene.silhouettes)
    if haze.rim:
        canvas.rim(WHITE.alpha(haze.rim), (2, 2))
    with canvas.blending(ATOP):
        canvas.draw(air.veil())
    _draw(canvas, scene.lights)
    canvas.blur(haze.blur)
    if depth is Depth.FAR:
        with canvas.blending(BEHIND):
            canvas.draw(air.sky())
        _dither(canvas)


def _draw(canvas: Canvas, silhouettes: Sequence[Silhouette]) -> None:
    for whole, group in groupby(silhouettes, key=lambda silhouette: silhouette.whole):
        with canvas.group():
            for silhouette in group:
                with canvas.at(silhouette.at):
                    silhouette.stamp.draw(canvas)
            if whole:
                _fade_beyond(canvas, whole)


def _fade_beyond(canvas: Canvas, whole: Rect) -> None:
    near = canvas.bounds.grown(2 * FADE)  # cairo's gradients go wrong far from the canvas
    x, y = near.centre
    left, right = (min(max(edge, near.x), near.right) for edge in (whole.x, whole.right))
    bottom, top = (min(max(edge, near.y), near.top) for edge in (whole.y, whole.top))
    ways = [((left, y), (left - FADE, y)), ((right, y), (right + FADE, y))]
    ways += [((x, bottom), (x, bottom - FADE)), ((x, top), (x, top + FADE))]
    with canvas.blending(ERASE):
        for start, end in ways:
            canvas.fill(linear(start, end, [(0.1, CLEAR), (1, BLACK)]))


def _recess(canvas: Canvas, face: Face) -> None:
    """Floors and ceilings go on into the picture: a paler edge behind the sharp one."""
    insets = [BRINK_INSET / face.length * (bend > BRINK_BEND) for bend in face.bends]
    if face.secret or not (face.is_floor or face.is_ceiling) or sum(insets) >= 1:
        return
    face = replace(face, start=face.at(insets[0]), end=face.at(1 - insets[1]))
    is_built = face.material.pattern in ("blocks", "planks")
    if is_built and face.is_ceiling:
        beam = [face.at(-0.01, out) for out in (-RECESS_ROOT, 14)]
        canvas.polygon(beam + [face.at(1.01, out) for out in (14, -RECESS_ROOT)], INK)
        if face.length > 60:
            canvas.polygon([face.at(0.3), face.at(0.38, 27), face.at(0.62, 27), face.at(0.7)], INK)
    else:
        outline = face.bulge(30 if face.is_ceiling else 2 if is_built else 8, 90, 9, RECESS_ROOT)
        for end, inset, way in zip((0, -1), insets, (-1, 1)):
            if inset:
                outline[end] = face.at(-end + way * inset * 0.5, -RECESS_ROOT)
        canvas.polygon(outline, INK)
    rng, tones = face.random("recess"), face.palette.tones(Depth.NEAR)
    for spot in face.spots(rng, 50, face.material.stalactites if face.is_ceiling else 0):
        with canvas.at(spot):
            land.spike(canvas, rng, tones, rng.uniform(40, 130))


class _Air:
    """The colour of the air and the thickness of its mist, over one canvas."""

    def __init__(self, canvas: Canvas, climates: Sequence[Climate], haze: Haze, seed: int):
        self._canvas, self._haze = canvas, haze
        x, y = Canvas.over(canvas.bounds, canvas.scale / FIELD_STEP).grid()
        self._x, self._y = x, y
        wisps = fractal(x / 420, y / 90, seed, 3)
        shape = wisps.shape

        total = np.full(shape, 1e-30)
        self._colour, self._light, self._shade = np.zeros((3, *shape, 3))
        self._mist, self._glow = np.zeros((2, *shape))
        self._colour += np.array(INK[:3]) * 1e-30
        for climate in climates:
            weight = self._weight(climate.bounds)
            above = y - climate.floor + wisps * 46
            mist = smoothstep(haze.mist_height * climate.fog, -50, above)
            total += weight
            self._mist += weight * mist
            self._colour += weight[..., None] * self._gradient(climate, above)
            self._light += weight[..., None] * np.array(climate.palette.light[:3])
            self._shade += weight[..., None] * np.array(climate.palette.shade[:3])
            self._glow += weight * self._brightness(climate)
        for colours in (self._colour, self._light, self._shade):
            colours /= total[..., None]
        self._mist, self._glow = self._mist / total, self._glow / total

    def sky(self) -> Canvas:
        """Opaque, with its bright patches and slow clouds."""
        clouds = fractal(self._x / 520, self._y / 170, 77, 4)
        glow = np.clip(self._glow * (1 + 0.35 * clouds), 0, 1)[..., None]
        colour = self._colour * (1 + 0.07 * clouds[..., None])
        return self._picture(colour + (self._light - colour) * glow, np.ones_like(self._mist))

    def shade(self) -> Canvas:
        return self._picture(self._shade, np.ones_like(self._mist))

    def veil(self) -> Canvas:
        """What lies between the viewer and the silhouettes."""
        glow = (self._glow * self._haze.glow)[..., None]
        share = self._haze.share + (1 - self._haze.share) * self._mist * self._haze.share**0.4
        return self._picture(self._colour + (self._light - self._colour) * glow, share)

    def _weight(self, bounds: Rect) -> np.ndarray:
        across = np.maximum(np.maximum(bounds.x - self._x, self._x - bounds.right), 0).astype(float)
        up = np.maximum(np.maximum(bounds.y - self._y, self._y - bounds.top), 0).astype(float)
        nearness = 1 / (1 + (across / BLEND[0]) ** 2 + (up / BLEND[1]) ** 2) ** 2
        return nearness * smoothstep(REACH, REACH * 0.6, np.maximum(across, up))

    @staticmethod
    def _gradient(climate: Climate, above: np.ndarray) -> np.ndarray:
        palette, height = climate.palette, max(climate.bounds.top - climate.floor, 380)
        heights = (-420, -30, 20, 150 * climate.fog + 30, height * 1.05 + 60)
        colours = (
            palette.sky.mix(palette.air, 0.35),
            palette.mist,
            palette.mist,
            palette.air,
            palette.sky,
        )
        return np.stack([np.interp(above, heights, [c[n] for c in colours]) for n in range(3)], -1)

    def _brightness(self, climate: Climate) -> np.ndarray:
        height = climate.bounds.top - climate.floor
        phase = self._x / GLOW_EVERY + 0.25 * smooth(self._x / 1700, 0, 3) + climate.floor / 1900
        across = (0.5 + 0.5 * np.cos(phase * math.tau)) ** 1.6
        up = np.exp(
            -(((self._y - climate.floor - min(height * 0.42, 270)) / (height * 0.26 + 60)) ** 2)
        )
        return across * up * 0.9

    def _picture(self, colour: np.ndarray, opacity: np.ndarray) -> Canvas:
        size = (self._canvas.surface.get_width(), self._canvas.surface.get_height())
        bands = [
            Image.fromarray((band * 255 + 0.5).astype(np.float32))
            .resize(size, Image.BILINEAR)
            .convert("L")
            for band in (*np.moveaxis(colour, -1, 0), opacity)
        ]
        return Canvas.of(Image.merge("RGBA", bands), self._canvas.scale, self._canvas.bounds[:2])


def _dither(canvas: Canvas) -> None:
    """A faint grain, without which slow gradients would show bands."""
    x, y = canvas.grid()
    grain = (lattice(np.floor(x * canvas.scale), np.floor(y * canvas.scale)) * 3).astype(
        np.int16
    ) - 1
    with canvas.texels() as texels:
        texels[..., :3] = np.clip(texels[..., :3] + grain[..., None], 0, 255)
