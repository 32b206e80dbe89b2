"""The props of the chapter's traps."""

from dataclasses import replace
from functools import wraps
from random import Random

from baker.art import ornaments, props, statues
from baker.art.props import Prop, inlay, oblong, solid
from baker.art.stamp import Motif, Tones
from baker.art.strokes import coil, crack, fret, glyph, spiral, taper, worn
from baker.canvas import ERASE, Canvas, linear
from baker.colour import AMBER, RED, WHITE, rgb
from baker.geometry import Outline, Point, Rect, arc, polar, spline, symmetric
from baker.shapes import Circle, Fixture

# Collision categories: boy and dog, baskets, and debris, which nothing else looks for.
ROLES, BASKETS, DEBRIS = 2, 32, 64

BRONZE = rgb("#552c16")  # light enough for the boy to show against

EGG_RADIUS = 18
FLAP_LENGTH = 70
DIAL_HEIGHT = 270
DECK_WIDTH = 204


def _about_anchor(motif: Motif) -> Motif:
    """For a picture that the game holds by another point than its middle."""

    @wraps(motif)
    def shifted(c: Canvas, rng: Random, tones: Tones, anchor: Point, **settings) -> None:
        with c.at(anchor):
            motif(c, rng, tones, **settings)

    return shifted


def _anchored(
    motif: Motif, size: Point, anchor: Point, *fixtures: Fixture, seed: int = 0, **settings
) -> Prop:
    """`anchor` is in shares of the picture's size, as the game has it."""
    offset = (size[0] * (anchor[0] - 0.5), size[1] * (anchor[1] - 0.5))
    return Prop(motif, size, settings | {"anchor": offset}, fixtures, seed)


# The way down


def fire_bowl(rim: float) -> Prop:
    """Its fire burns 24 above the middle of its picture, and its stem runs on into the floor."""
    return Prop(_fire_bowl, (80, 2 * rim + 20), {"rim": rim})


def _fire_bowl(c: Canvas, rng: Random, tones: Tones, rim: float) -> None:
    c.rect((-22, -rim - 10, 44, 38), tones.body)
    with c.at((0, 24 - rim), scale=1.2):
        ornaments.brazier(c, rng, tones, rim / 1.2, lit=False)


def arch_stone(width: float, depths: Point, anchor: Point, seed: int) -> Prop:
    """A stone of a flat arch, about the middle of its top; `depths` are those of its two sides."""
    half = width / 2
    outline = [(-half, 0), (-half, -depths[0]), (half, -depths[1]), (half, 0)]
    fixture = Fixture(outline, category=DEBRIS, mask=0)
    size = (width / 0.8 + 8, (max(depths) + 4) / anchor[1])
    return _anchored(_loose_stone, size, anchor, fixture, seed=seed, outline=outline)


@_about_anchor
def _loose_stone(c: Canvas, rng: Random, tones: Tones, outline: Outline) -> None:
    area = Rect.bounding(outline)
    with c.group():
        solid(c, tones, worn(rng, [(x * 0.95, y) for x, y in outline], 1.2, 8))
        with c.blending(ERASE):
            crack(c, rng, (rng.uniform(-0.3, 0.3) * area.width, 0), -80, area.height, WHITE)


def timber(length: float, thickness: float, seed: int) -> Prop:
    return props.plank(length, thickness, thickness > 15, seed).made_of(
        category=DEBRIS, mask=ROLES | BASKETS
    )


# The riddle of the egg


def egg() -> Prop:
    return props.shaped(_egg, Circle(EGG_RADIUS), 14)


def _egg(c: Canvas, rng: Random, tones: Tones) -> None:
    c.glow((0, 0), EGG_RADIUS + 14, WHITE.alpha(0.9))
    c.circle((0, 0), EGG_RADIUS, tones.body)
    c.circle((0, 0), EGG_RADIUS - 2, tones.light.mix(WHITE, 0.6))
    c.line(coil((0, 0), EGG_RADIUS - 6, turns=2), tones.body.alpha(0.7), 1.8)


def flap() -> Prop:
    """A piece of the track that is hinged at its left end."""
    outline = [(0, 0), (0, -7), (FLAP_LENGTH, -7), (FLAP_LENGTH, 0)]
    return _anchored(_flap, (96, 30), (0.2, 0.7), Fixture(outline), outline=outline)


@_about_anchor
def _flap(c: Canvas, rng: Random, tones: Tones, outline: Outline) -> None:
    c.polygon(outline, tones.body)
    c.line([(10, -3.5), (FLAP_LENGTH - 5, -3.5)], AMBER, 1.8)
    c.circle((0, -5), 8, tones.body)
    c.circle((0, -5), 3, AMBER)


def spout(ways: list[tuple[float, float, float]]) -> Prop:
    """The dragon's head, whose body is all of the fixed track: each way is (left, right, y)."""
    track = [Fixture(Rect.between(left, y - 7, right, y).corners()) for left, right, y in ways]
    return Prop(_dragon_head, (300, 200), fixtures=tuple(track))


def _dragon_head(c: Canvas, rng: Random, tones: Tones) -> None:
    with c.at((-100, 0)):
        statues.dragon_head(c, rng, tones, 140, lit=True)


def dragon(reach: float) -> Prop:
    """The coils behind the head, which come down from a roof `reach` above the picture's middle."""
    return Prop(_dragon, (640, 2 * reach + 20), {"reach": reach})


def _dragon(c: Canvas, rng: Random, tones: Tones, reach: float) -> None:
    knots = [(-60, 56), (-110, 40), (-150, -30), (-215, -60), (-268, 0), (-225, 90), (-150, 150)]
    spine = spline([*knots, (-140, 220), (-190, reach + 30)], steps=6)
    for before, here in zip(spine[::2], spine[2::2]):
        dx, dy = here[0] - before[0], here[1] - before[1]
        stretch = 44 / max(abs(dx) + abs(dy), 1)
        c.polygon([before, here, (here[0] + dy * stretch, here[1] - dx * stretch)], tones.body)
    taper(c, spine, tones.body, 54, 56, 50, 40)
    for point in spine[2::2]:
        c.line(arc(point, 13, 200, 340, 6), tones.detail.mix(tones.light, 0.12), 1.5)
    c.line(spline([(-205, -60), (-175, -112), (-135, -118)]), tones.body, 15)
    for angle in (40, 0, -40):
        taper(c, [(-137, -118), polar((-137, -118), 30, angle)], tones.body, 10, 0.5)


def slab(width: float, height: float, top: float = 0.9, squeeze: float = 1) -> Prop:
    """The picture of a mover that hangs from its top left corner. The game holds it at `top` of its
    height, and may show it narrower by `squeeze`."""
    size = (width / squeeze, height / top)
    return _anchored(_slab, size, (0, top), width=size[0], height=height)


@_about_anchor
def _slab(c: Canvas, rng: Random, tones: Tones, width: float, height: float) -> None:
    face = Rect(0, -height, width, height)
    solid(c, tones, worn(rng, face.corners(), 0.4))
    c.line(face.grown(-4).corners(), tones.detail, 1.2, closed=True)
    size = min(width * 0.45, 30)
    count = int((height - 12) / (size * 1.5))
    for n in range(count):
        glyph(c, rng, (width / 2, -height * (n + 0.5) / count), size, tones.glow.alpha(0.45))


def guardian(height: float) -> Prop:
    return Prop(_guardian, (height * 0.6, height + 8), {"height": height})


def _guardian(c: Canvas, rng: Random, tones: Tones, height: float) -> None:
    with c.at((0, -height / 2)):
        bronze = replace(tones, body=BRONZE.shade(0.8), detail=BRONZE.mix(AMBER, 0.3))
        statues.guardian(c, rng, bronze, height, lit=True)


# Arrows and thorns


def arrow(turn: float, length: float = 64) -> Prop:
    """Pointing that many degrees anticlockwise from the right."""
    size = (length + 4, 14) if turn % 180 == 0 else (14, length + 4)
    body = Fixture(oblong(size[0] - 10, size[1] - 10))
    return Prop(_arrow, size, {"turn": turn, "length": length}, (body,))


def _arrow(c: Canvas, rng: Random, tones: Tones, turn: float, length: float) -> None:
    tip = length / 2
    with c.at((0, 0), turn):
        c.line([(-tip, 0), (tip - 8, 0)], tones.body, 2.8)
        c.polygon([(tip + 1, 0), (tip - 15, 5), (tip - 11, 0), (tip - 15, -5)], tones.body)
        c.polygon([(18 - tip, 0), (-tip, 6.5), (4 - tip, 0), (-tip, -6.5)], RED)


def falling_plank(length: float, rotten: bool, seed: int) -> Prop:
    return props.plank(length, 16, rotten, seed).made_of(category=DEBRIS, mask=0)


def boulder(size: float) -> Prop:
    """Its corners are cut off, so that it lies about as high on any side."""
    half, cut = size / 2, size / 2 - 16
    outline = symmetric([(cut, -half), (half, -cut), (half, cut), (cut, half)])
    return props.stone(outline, usable=True).made_of(density=1.2)


# The great lift


def dial_stand() -> Prop:
    """A lamp burns in the top of it, behind the wheel."""
    return Prop(_dial_stand, (216, 2 * DIAL_HEIGHT + 100))


def _dial_stand(c: Canvas, rng: Random, tones: Tones) -> None:
    body, foot = tones.body.mix(tones.detail, 0.75), -DIAL_HEIGHT - 50
    post = symmetric([(22, foot), (22, foot + 40), (11, foot + 70), (9, -120), (34, -84)])
    c.polygon(post, linear((0, -90), (0, -190), [(0, body), (1, BRONZE)]))
    for angle in range(0, 360, 15):
        c.polygon(
            [polar((0, 0), *at) for at in ((90, angle - 7), (104, angle), (90, angle + 7))], body
        )
    c.circle((0, 0), 94, body)
    c.circle((0, 0), 83, tones.body)
    c.polygon(arc((0, 0), 76, 72, 108) + arc((0, 0), 42, 108, 72), AMBER.mix(WHITE, 0.7))
    c.glow((0, 104), 26, AMBER.alpha(0.8))
    c.polygon([(0, 84), (9, 108), (-9, 108)], AMBER)


def dial_wheel(step: int) -> Prop:
    """Pierced wherever the rune is open, so that the lamp then shines through."""
    return Prop(_dial_wheel, (168, 168), {"step": step})


def _dial_wheel(c: Canvas, rng: Random, tones: Tones, step: int) -> None:
    windows = [90 + turn for turn in range(step, 300, step)]
    outlines = [arc((0, 0), 73, a - 14, a + 14) + arc((0, 0), 46, a + 14, a - 14) for a in windows]
    with c.group():
        c.circle((0, 0), 81, tones.body.mix(tones.detail, 0.3))
        for radius in (41, 79):
            c.ring((0, 0), radius, tones.glow.alpha(0.4), 1.4)
        for angle in range(0, 360, 45):
            with c.at(polar((0, 0), 60, angle), angle - 90):
                glyph(c, rng, (0, 0), 20, tones.detail.mix(tones.light, 0.2))
        with c.blending(ERASE):
            for outline in outlines:
                c.polygon(outline, WHITE)
    for outline in outlines:
        inlay(c, outline, 1.6, closed=True)


def dial_word(word: str, upright_at: int) -> Prop:
    return Prop(_dial_word, (76, 76), {"word": word, "turn": upright_at})


def _dial_word(c: Canvas, rng: Random, tones: Tones, word: str, turn: int) -> None:
    with c.at((-2, 0), turn):  # the game sets it two pixels to the right
        c.glow((0, 0), 36, tones.glow.alpha(0.35))
        c.text(word, (0, -18), 52, tones.glow, bold=True)


def deck(lip: float) -> Prop:
    """The lift's platform, about the middle of its top, which slopes by `lip` to its edges."""
    half = DECK_WIDTH / 2
    outline = symmetric([(half, -26), (half, -lip), (half - 20, 0)])
    return _anchored(_deck, (DECK_WIDTH, 200), (0.5, 0.32), Fixture(outline), outline=outline)


@_about_anchor
def _deck(c: Canvas, rng: Random, tones: Tones, outline: Outline) -> None:
    c.polygon(symmetric(spline([(26, -66), (34, -48), (70, -38), (92, -24)])), tones.body)
    for x in (-88, 88):
        taper(c, [(x, -6), (x, 104)], tones.body, 7, 4)
        c.glow((x, 116), 14, AMBER)
        c.polygon([(x + dx, y) for dx, y in symmetric([(3, 102), (11, 110)])], tones.body)
        with c.at((x, 110)):
            ornaments.flame(c, rng, tones, 20)
    solid(c, tones, outline)
    fret(c, -92, 92, -16, 10, tones.glow.alpha(0.5))
    inlay(c, [(-78, -2), (78, -2)], 2.2)


def pillar(width: float, length: float) -> Prop:
    """Toothed, for the gears."""
    return Prop(_pillar, (width + 16, length), {"width": width, "length": length})


def _pillar(c: Canvas, rng: Random, tones: Tones, width: float, length: float) -> None:
    c.polygon(oblong(width, length), tones.body)
    for y in range(round(-length / 2) + 10, round(length / 2), 20):
        c.polygon(Rect.around((0, y), width + 12, 9).corners(), tones.body)
        c.line([(-width / 4, y - 3), (width / 4, y + 3)], tones.detail, 1.4)


def beast(facing: int) -> Prop:
    return Prop(_beast, (84, 88), {"facing": facing})


def _beast(c: Canvas, rng: Random, tones: Tones, facing: int) -> None:
    with c.at((0, -42), scale=(facing, 1)):
        statues.lion(c, rng, tones, 80, lit=True)


# The throne


def throne() -> Prop:
    """Seen from the side and facing left, about the middle of its square body."""
    body = Fixture(oblong(100, 100), density=1.1)
    return _anchored(_throne, (150, 290), (0.53, 0.5), body)


@_about_anchor
def _throne(c: Canvas, rng: Random, tones: Tones) -> None:
    gilt, silk = tones.glow.alpha(0.65), RED.shade(0.34)
    back = [(24, 0), (24, 0), (30, 60), (22, 100), (6, 122), (18, 139), (42, 136), (62, 118)]
    solid(c, tones, spline([*back, (54, 84), (52, 0), (52, 0)]))
    c.line(coil((34, 118), 13), gilt, 1.8)
    c.polygon(spline([(30, 100), (14, 88), (8, 60), (10, 40), (32, 40)]), silk)

    c.polygon([(-48, -36), (50, -36), (50, 44), (-48, 44)], silk)
    for x in range(-28, 40, 14):
        c.line([(x, 8), (x, 44)], tones.body, 4)
    arm = spline([(52, 50), (10, 45), (-30, 47), (-46, 44), (-46, 20), (-42, 0)])
    taper(c, arm, tones.body, 10, 10, 13, 11)
    with c.at((-34, 42), scale=(-1, 1)):
        statues.dragon_head(c, rng, tones, 42, lit=True)

    legs = [(30, -36), (38, -50), (56, -50), (50, -36), (51, 0), (56, 8)]
    solid(c, tones, symmetric(legs))
    c.line([(-52, 4), (52, 4)], gilt, 1.4)
    inlay(c, spiral((0, -17), 26), 1.7)
    for y in range(-28, 0, 9):  # the mouths of its arrows
        for x in (-43, 44):
            c.circle((x, y), 1.8, RED)
