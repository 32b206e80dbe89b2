"""Paints the ground from its outline: rough edges, what grows on them, and the stone within."""

import math
from collections.abc import Iterator, Sequence
from dataclasses import dataclass
from functools import cache, cached_property
from random import Random

import cairo
import numpy as np

from baker.art import land, plants
from baker.art.stamp import Stamp, Tones
from baker.art.strokes import blade, crack, lump, taper, wander, worn
from baker.art.theme import Depth, Material, Palette
from baker.canvas import ATOP, Canvas, Paint
from baker.colour import INK, WHITE, Colour, rgb
from baker.core.store import digest
from baker.geometry import Outline, Point, Rect, lerp
from baker.noise import fractal, seeded, smooth, smoothstep

REACH = 190  # nothing that belongs to a face shows further from it
RIM = (0.6, 1.3)
UNDER_RIM = (0.25, -1.0)  # the fog's faint light on faces that look down
UNDER_RIM_STRENGTH = 0.16
COURSE = 30  # height of a row of blocks
COVER_MARGIN = (
    10  # by which a secret hollow's cover overlaps the rock around it, and what leaks into it
)
PATCH = 96  # patterns are seeded patch by patch, so that chunks join up

# Light soaks into the ground in steps of (depth, strength), which a blur then melts together.
FLOOR_LIGHT = ((84, 0.26), (52, 0.34), (22, 0.6))
WALL_LIGHT = ((48, 0.24), (18, 0.42))
CEILING_LIGHT = ((40, 0.24), (16, 0.38))
LIGHT_SCALE = 1 / 4

# Walls and ceilings are also bent on a larger scale, and cracked, so that no cliff or vault runs
# ruler-straight and black. Walls stay within a few pixels of where a body touches them.
BROAD_GRAIN = 170
BROAD_BULGE = {"wall": 3.5, "ceiling": 8.0}
CRACK_EVERY = 150

# Far from any face the rock shows its stone faintly, from a few pictures of one cell each. What
# they show keeps off their edges, where any of them may meet any other, so they join without a
# seam, and each costs one small tile in a strip however large the mass.
DEEP_CELL = 64  # pixels; the ground's cell
DEEP_PICTURES = 3
DEEP_INSET = 5  # pixels
DEEP_EDGE = 2  # pixels along each edge that are the same in every picture, as a tile's gutter shows
DEEP_TONES = (0.3, 0.65)  # stone and its lit edges, of the way from black to the lit tone
DEEP_STEP = 3  # levels
DEEP_BRIGHTEST = 48 / 255  # of the lit tone: more, and the deep rock's tiles could not be halved


@dataclass(frozen=True)
class Face:
    """A short length of the ground's boundary, with the solid on its left."""

    start: Point
    end: Point
    material: Material
    palette: Palette
    bends: tuple[float, float]  # degrees by which the boundary turns left at its start and its end
    bare: tuple[Rect, ...]
    secret: bool  # no light may give it away

    @cached_property
    def key(self) -> str:
        return digest(repr(self))

    @cached_property
    def length(self) -> float:
        return math.dist(self.start, self.end)

    @cached_property
    def normal(self) -> Point:
        """Points into the air."""
        (ax, ay), (bx, by) = self.start, self.end
        return ((by - ay) / self.length, (ax - bx) / self.length)

    @property
    def is_floor(self) -> bool:
        return self.normal[1] > 0.5

    @property
    def is_ceiling(self) -> bool:
        return self.normal[1] < -0.5

    @property
    def kind(self) -> str:
        return "floor" if self.is_floor else "ceiling" if self.is_ceiling else "wall"

    def at(self, share: float, out: float = 0) -> Point:
        x, y = lerp(self.start, self.end, share)
        return (x + self.normal[0] * out, y + self.normal[1] * out)

    def random(self, purpose: str) -> Random:
        return seeded(purpose, round(self.start[0]), round(self.start[1]))

    def spots(self, rng: Random, every: float, share: float) -> Iterator[Point]:
        """Chance places along it, about `every` apart where the share is 1."""
        for _ in range(int(self.length / every * share + rng.random())):
            spot = self.at(rng.random())
            if not any(rect.contains(spot) for rect in self.bare):
                yield spot

    def bulge(self, amount: float, grain: float, seed: int = 0, root: float = 2) -> list[Point]:
        """The outline of an uneven swelling on the face, which meets those of its neighbours."""
        shares = np.linspace(0, 1, max(round(self.length / (grain / 6)), 2) + 1)
        xs, ys = lerp(self.start, self.end, shares)
        outs = np.clip(0.45 + fractal(xs / grain, ys / grain, seed, 3), 0, None) * amount
        for bend, distances in zip(self.bends, (shares, 1 - shares)):
            if bend:
                outs *= smoothstep(0, amount * 1.5 + 1, distances * self.length)
        crest = [self.at(share, out) for share, out in zip(shares.tolist(), outs.tolist())]
        overlap = 0.4 / self.length  # or a hairline would show between neighbours
        crest[0], crest[-1] = self.at(-overlap, outs[0]), self.at(1 + overlap, outs[-1])
        return [self.at(-overlap, -root), *crest, self.at(1 + overlap, -root)]


def fill(canvas: Canvas, outlines: Sequence[Outline], paint: Paint) -> None:
    """Fills outlines whose holes run the other way round."""
    for outline in outlines:
        canvas.trace(outline)
    canvas.use(paint)
    canvas.ctx.fill()


@dataclass(frozen=True)
class Deep:
    """The stone of the rock in one cell, far from its faces."""

    corner: Point  # the cell's bottom left
    material: Material
    palette: Palette

    @property
    def picture(self) -> int:
        return seeded("deep", *self.corner).randrange(DEEP_PICTURES)


def paint(
    canvas: Canvas,
    outlines: Sequence[Outline],
    faces: Sequence[Face],
    stamps: Sequence[tuple[Stamp, Point]],
    deep: Sequence[Deep] = (),
) -> None:
    fill(canvas, outlines, _deep_rock(canvas, deep) if deep else INK)
    for face in faces:
        _roughen(canvas, face)
    for material, palette in dict.fromkeys((face.material, face.palette) for face in faces):
        own = [f for f in faces if f.material == material and f.palette == palette and not f.secret]
        _light_within(canvas, own, material, palette)
    for face in faces:
        _dress(canvas, face, face.palette.tones(Depth.FRONT))
    for stamp, at in stamps:
        with canvas.at(at):
            stamp.draw(canvas)
    canvas.rim(WHITE.alpha(0.2), RIM)
    canvas.rim(WHITE.alpha(UNDER_RIM_STRENGTH), UNDER_RIM)


def cover(
    c: Canvas,
    rng: Random,
    tones: Tones,
    centre: Point,
    window: Sequence[Outline],
    outlines: Sequence[Outline],
    faces: Sequence[Face],
    shrink: float = 1,
    deep: Sequence[Deep] = (),
) -> None:
    """Rock over a hollow, drawn about `centre` within the window as the ground around it would
    be if it were solid (see `Painter.cover`), and `shrink` times smaller, as the game stretches
    it again."""
    scale = c.scale / shrink
    # Its texels line up with the cells of the deep rock, whose pictures would otherwise be set
    # part of a texel off, with seams between them.
    shown = Rect.bounding(point for outline in window for point in outline).grown(8)
    left, bottom = (math.floor(n * scale) / scale for n in (shown.x, shown.y))
    right, top = (math.ceil(n * scale) / scale for n in (shown.right, shown.top))
    rock = Canvas.over(Rect.between(left, bottom, right, top), scale)
    paint(rock, outlines, faces, [], deep)
    with c.at((0, 0), scale=1 / shrink):
        moved = [[(x - centre[0], y - centre[1]) for x, y in outline] for outline in window]
        with c.clipped(*moved):
            c.draw(rock, (-centre[0], -centre[1]))


def _roughen(c: Canvas, face: Face) -> None:
    """Floors stay within a pixel or two of where the feet go."""
    roughness = face.material.roughness
    if face.material.pattern == "blocks":
        _jut_blocks(c, face)
    elif face.is_floor:
        c.polygon(face.bulge(min(roughness, 2), 26), INK)
    else:
        c.polygon(face.bulge(roughness * (1.8 if face.is_ceiling else 1), 44), INK)
    if not face.is_floor:
        c.polygon(face.bulge(BROAD_BULGE[face.kind], BROAD_GRAIN, seed=1), INK)


def _jut_blocks(c: Canvas, face: Face) -> None:
    rng = face.random("blocks")
    is_wall = not (face.is_floor or face.is_ceiling)
    count = max(round(face.length / (COURSE if is_wall else COURSE * 1.7)), 1)
    joint = 1.2 / face.length
    for n in range(count):
        first, last = n / count + joint, (n + 1) / count - joint
        out = rng.uniform(0.3, 1) * (1.6 if face.is_floor else face.material.roughness)
        edge = [face.at(first + joint, out), face.at(last - joint, out + rng.uniform(-0.5, 0.5))]
        c.polygon(
            [face.at(first, -2), face.at(first), *edge, face.at(last), face.at(last, -2)], INK
        )


def _dress(c: Canvas, face: Face, tones: Tones) -> None:
    rng, material = face.random("dress"), face.material

    def grow(motif, every: float, share: float, low: float, high: float) -> None:
        for spot in face.spots(rng, every, share):
            with c.at(spot):
                motif(c, rng, tones, rng.uniform(low, high))

    if face.is_floor:
        _turf(c, rng, face)
        grow(plants.grass, 120, material.grass, 10, 34)
        grow(plants.fern, 260, material.ferns, 24, 44)
        for x, y in face.spots(rng, 34, material.rubble):
            size = 1.5 + 5 * rng.random() ** 3
            c.polygon(lump(rng, (x, y + size * 0.3), size * 1.4, size, 6), INK)
    elif not face.secret:  # a hollow's cracks would run out into the rock that hides it
        _crack_inwards(c, face)
    if face.is_ceiling:
        grow(land.spike, 26, material.stalactites, 6, 26)
        grow(land.spike, 110, material.stalactites, 30, 80)
        grow(plants.roots, 90, material.roots, 30, 110)
        grow(plants.vine, 70, material.vines, 30, 150)
    elif not face.is_floor:
        for spot in face.spots(rng, 70, max(material.roots, material.vines)):
            sprig = wander(
                rng,
                spot,
                90 - face.normal[0] * 95,
                rng.uniform(14, 36),
                16,
                -face.normal[0] * 85,
                4,
            )
            taper(c, sprig, INK, 2.8, 1.4, 0.4)


def _crack_inwards(c: Canvas, face: Face) -> None:
    """Cracks that run from a wall or ceiling into the rock, where its light shows them."""
    rng, inwards = face.random("cracks"), math.degrees(math.atan2(-face.normal[1], -face.normal[0]))
    for spot in face.spots(rng, CRACK_EVERY, 1):
        start = (spot[0] - face.normal[0] * 2, spot[1] - face.normal[1] * 2)
        crack(c, rng, start, inwards + rng.uniform(-35, 35), rng.uniform(18, 46), INK)


def _turf(c: Canvas, rng: Random, face: Face) -> None:
    """Short grass, in drifts."""
    ends = [float(smooth(x / 70, y / 70, 5)) for x, y in (face.start, face.end)]
    for x, y in face.spots(rng, 1.5, face.material.grass):
        lush = ends[0] + (ends[1] - ends[0]) * math.dist((x, y), face.start) / face.length
        if rng.random() < face.material.grass + lush:
            tall = rng.uniform(4, 11 + 7 * lush)
            blade(
                c, (x, y - 2), tall + 2, rng.uniform(-0.5, 0.7) * tall, rng.uniform(1.3, 2.4), INK
            )


def _light_within(
    canvas: Canvas, faces: Sequence[Face], material: Material, palette: Palette
) -> None:
    """Shows the material near the faces, over the faint stone of the deep rock."""
    if not faces:
        return
    reach = Canvas.over(canvas.bounds.grown(64), LIGHT_SCALE)
    for kind, steps in (("floor", FLOOR_LIGHT), ("wall", WALL_LIGHT), ("ceiling", CEILING_LIGHT)):
        for depth, strength in steps:
            for face in (face for face in faces if face.kind == kind):
                reach.trace([face.at(0, -depth * 0.4), face.at(1, -depth * 0.4)], closed=False)
            reach.use(WHITE.alpha(strength))
            reach.ctx.set_line_width(depth * 1.2)
            reach.ctx.stroke()
    reach.blur(11)

    lit = _lit(palette)
    pattern = canvas.blank()
    pattern.fill(INK.mix(lit, 0.36))
    PATTERNS[material.pattern](pattern, lit)
    with canvas.blending(ATOP):
        canvas.stencil(reach, _as_paint(pattern))


def _lit(palette: Palette) -> Colour:
    """The tone of the ground's stone where the light reaches it."""
    return INK.mix(palette.shade.mix(palette.air, 0.5), 0.46)


def _deep_rock(canvas: Canvas, cells: Sequence[Deep]) -> Paint:
    """The deep rock over the canvas, each cell's picture set on whole texels where the canvas
    allows, so that like cells come out alike to the byte."""
    rock = canvas.blank()
    ctx, (left, _, _, _), scale = cairo.Context(rock.surface), canvas.bounds, canvas.scale
    ctx.set_source_rgba(*INK)
    ctx.paint()
    for cell in cells:
        source = _deep_picture(
            cell.material.pattern, _deep_tones(cell.palette), scale, cell.picture
        )
        x = (cell.corner[0] - left) * scale
        y = (canvas.bounds.top - cell.corner[1] - DEEP_CELL) * scale
        ctx.set_source_surface(source, x, y)
        ctx.get_source().set_filter(cairo.FILTER_NEAREST)
        ctx.rectangle(x, y, source.get_width(), source.get_height())
        ctx.fill()
    return _as_paint(rock)


def _deep_tones(palette: Palette) -> tuple[tuple[int, ...], ...]:
    """The bytes of the deep stone and its edges, in coarse steps too small to see in so dark a
    tone, so that the rooms of a chapter share their deep rock."""
    lit = _lit(palette)
    lit = lit.shade(min(1, DEEP_BRIGHTEST / max(lit[:3])))
    return tuple(
        tuple(round(n * 255 / DEEP_STEP) * DEEP_STEP for n in INK.mix(lit, share)[:3])
        for share in DEEP_TONES
    )


@cache
def _deep_picture(
    pattern: str, tones: tuple[tuple[int, ...], ...], scale: float, number: int
) -> cairo.ImageSurface:
    c = Canvas(DEEP_CELL, DEEP_CELL, scale)
    rng = seeded("deep", pattern, number)
    stone, light = (rgb("#" + bytes(tone).hex()) for tone in tones)
    c.fill(stone)
    DEEP_PATTERNS[pattern](c, rng, stone, light, number)
    return c.surface


def _deep_courses(c: Canvas, rng: Random, stone: Colour, light: Colour, course: float) -> None:
    """Courses that run on from cell to cell, each with a joint or none inside the cell."""
    side = DEEP_CELL
    for bottom in np.arange(0, side, course).tolist():
        c.rect((0, bottom - 0.8, side, 1.6), INK)
        c.rect((0, bottom + course - 2.2, side, 1), light.mix(stone, 0.5))
        for _ in range(rng.choice((0, 1, 1, 2))):
            x = rng.uniform(DEEP_INSET + 4, side - DEEP_INSET - 4)
            c.rect((x - 0.7, bottom + DEEP_EDGE, 1.4, course - 2 * DEEP_EDGE), INK)
            c.rect((x + 0.7, bottom + DEEP_EDGE, 1, course - 2 * DEEP_EDGE), light)
    c.rect((0, side - 0.8, side, 1.6), INK)  # the joint of the course above


def _deep_blocks(c: Canvas, rng: Random, stone: Colour, light: Colour, number: int) -> None:
    _deep_courses(c, rng, stone, light, DEEP_CELL / 2)
    if rng.random() < 0.3:
        start = (rng.uniform(20, 44), rng.uniform(20, 44))
        crack(c, rng, start, rng.uniform(-120, -60), 12, INK)


def _deep_planks(c: Canvas, rng: Random, stone: Colour, light: Colour, number: int) -> None:
    _deep_courses(c, rng, stone, light, DEEP_CELL / 4)


def _deep_stones(c: Canvas, rng: Random, light: Colour, count: int, flat: float) -> None:
    inner = DEEP_INSET + 6
    for _ in range(count):
        size = rng.uniform(2, 7)
        at = (rng.uniform(inner, DEEP_CELL - inner), rng.uniform(inner, DEEP_CELL - inner))
        outline = lump(rng, at, size * flat, size, 6)
        c.polygon(outline, INK)
        with c.at((-0.4, -1.2)):
            c.polygon(outline, light)


def _deep_soil(c: Canvas, rng: Random, stone: Colour, light: Colour, number: int) -> None:
    """As many stones as the picture's number, so that one in a few cells is bare and the stones
    fall in no rhythm."""
    _deep_stones(c, rng, light, number, 1.4)


def _deep_strata(c: Canvas, rng: Random, stone: Colour, light: Colour, number: int) -> None:
    _deep_stones(c, rng, light, (number + 1) // 2, 2.6)


DEEP_PATTERNS = {
    "soil": _deep_soil,
    "strata": _deep_strata,
    "blocks": _deep_blocks,
    "planks": _deep_planks,
}


def _as_paint(picture: Canvas) -> Paint:
    pattern, (left, _, _, _), scale = (
        cairo.SurfacePattern(picture.surface),
        picture.bounds,
        picture.scale,
    )
    pattern.set_matrix(cairo.Matrix(scale, 0, 0, -scale, -left * scale, picture.bounds.top * scale))
    return pattern


def _patches(
    area: Rect, purpose: str, width: float = PATCH, height: float = PATCH
) -> Iterator[tuple[Random, Rect]]:
    for row in range(math.floor(area.y / height) - 1, math.ceil(area.top / height) + 1):
        for column in range(math.floor(area.x / width) - 1, math.ceil(area.right / width) + 1):
            yield seeded(purpose, column, row), Rect(column * width, row * height, width, height)


def _somewhere(rng: Random, patch: Rect) -> Point:
    return (rng.uniform(patch.x, patch.right), rng.uniform(patch.y, patch.top))


def _stone(c: Canvas, rng: Random, outline: Outline, lit: Colour) -> None:
    """A stone in the ground, with a paler upper edge."""
    c.polygon(outline, lit.shade(rng.uniform(0.9, 1.3)))
    with c.at((-0.4, -1.5)):
        c.polygon(outline, INK.mix(lit, rng.uniform(0.3, 0.75)))


def _soil(c: Canvas, lit: Colour) -> None:
    for rng, patch in _patches(c.bounds, "soil"):
        for _ in range(2):
            root = wander(
                rng, _somewhere(rng, patch), rng.uniform(-140, -40), rng.uniform(40, 90), 26, step=8
            )
            taper(c, root, INK.mix(lit, 0.85), 2.6, 1.4, 0.3)
        for _ in range(22):
            size = 1.2 + 10 * rng.random() ** 5
            _stone(c, rng, lump(rng, _somewhere(rng, patch), size * 1.4, size, 7), lit)


def _strata(c: Canvas, lit: Colour) -> None:
    for rng, patch in _patches(c.bounds, "strata", 74, 26):
        x, y = _somewhere(rng, patch)
        slab = lump(rng, (x, y), rng.uniform(26, 62), rng.uniform(9, 20), 6)
        _stone(c, rng, [(px, py + (px - x) * 0.14) for px, py in slab], lit)
        if rng.random() < 0.2:
            crack(c, rng, (x, y), rng.uniform(-110, -70), 24, INK)


def _blocks(c: Canvas, lit: Colour) -> None:
    c.fill(INK)
    for rng, patch in _patches(c.bounds, "blocks", COURSE * 4, COURSE):
        left = patch.x + seeded("course", patch.y).uniform(0, COURSE * 3)
        cut = patch.width * rng.uniform(0.36, 0.64)
        for x, width in ((left, cut), (left + cut, patch.width - cut)):
            block = Rect(x, patch.y, width, COURSE).grown(-1.3)
            _stone(c, rng, worn(rng, block.corners(), 0.7), lit)
            if rng.random() < 0.22:
                crack(c, rng, (x + width * rng.random(), block.top), -90, COURSE * 0.8, INK)


def _planks(c: Canvas, lit: Colour) -> None:
    c.fill(INK)
    for rng, patch in _patches(c.bounds, "planks", 150, 14):
        board = patch.moved(seeded("board", patch.y).uniform(0, 140), 0).grown(-0.9)
        _stone(c, rng, board.corners(), lit)
        for x in (board.x + 5, board.right - 5):
            c.circle((x, board.centre[1]), 1.2, lit.shade(1.4))


PATTERNS = {"soil": _soil, "strata": _strata, "blocks": _blocks, "planks": _planks}
