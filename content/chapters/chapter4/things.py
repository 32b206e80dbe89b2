"""The chapter's props. Where the game anchors a picture off its middle, the motif makes up for it."""

from dataclasses import replace
from random import Random

from baker.art import ornaments, props
from baker.art.props import Prop, inlay, oblong, solid
from baker.art.stamp import Tones
from baker.art.strokes import coil, fill_path, fret, spiral, taper, trace_leaf, wander, worn
from baker.canvas import ERASE, Canvas, linear
from baker.colour import AMBER, INK, RED, WHITE, rgb
from baker.geometry import Outline, Point, Rect, arc, moved, spline, symmetric
from baker.shapes import Fixture

PAD = (90, 20)
PISTON_WIDTH, PISTON_REACH = 116, 300  # its top lies so far above its origin
SEESAW_LENGTH, SEESAW_THICKNESS = 380, 18
SHIP = (260, 76)
PLATE = Rect(2, -292, 22, 292)  # from its hinge
RAFT = (240, 72)
LIFT = (400, 80)
GATE_SIZE = 68
SLIDE = 34  # of a button's handle

LEAF, LEAF_EDGE = rgb("#12452f"), rgb("#9be08a")
ROT = rgb("#d88a3c")
PETAL = rgb("#ffe3e0")


def _origin(size: Point, anchor: Point) -> Point:
    """Where a body's origin lies in its picture, from the middle."""
    return ((anchor[0] - 0.5) * size[0], (anchor[1] - 0.5) * size[1])


def _anchored(motif, size: Point, anchor: Point, *forms: Outline, **settings) -> Prop:
    return Prop(
        motif, size, {"origin": _origin(size, anchor), **settings}, tuple(map(Fixture, forms))
    )


def pad(rotten: bool = False, seed: int = 0) -> Prop:
    return Prop(_rotten_pad if rotten else _pad, (PAD[0] + 16, 84), seed=seed)


def pedestal(height: float) -> Prop:
    """A button's post, which goes on that far below the slot."""
    return Prop(_pedestal, (104, 2 * height), {"height": height})


def handle() -> Prop:
    return props.button(13)


def seesaw() -> Prop:
    outline = oblong(SEESAW_LENGTH, SEESAW_THICKNESS)
    return props.shaped(_seesaw, outline, 18).made_of(density=3)


def piston() -> Prop:
    head = moved(oblong(PISTON_WIDTH, 30), 0, PISTON_REACH - 15)
    return props.shaped(_piston, head, 2)


def cradle(drop: float) -> Prop:
    """A platform that hangs that far under a trolley; its top is level with its origin."""
    deck = Rect(-70, -24, 140, 24).corners()
    return Prop(_cradle, (148, 2 * drop + 44), {"drop": drop}, (Fixture(deck),))


def column(width: float, height: float) -> Prop:
    return props.shaped(_column, oblong(width, height), 2, width=width, height=height)


def ship() -> Prop:
    hull = _anchored(_ship, (380, 270), (0.5, 0.33), oblong(*SHIP))
    return hull.made_of(density=0.3)


def carriage(gap: float) -> Prop:
    """Two horns on a sunken trolley, that far apart, between which the ship lies."""
    horns = [moved(oblong(16, 70), side * (gap / 2 + 8), 0) for side in (-1, 1)]
    return _anchored(_carriage, (gap + 110, 130), (0.45, 0.5), *horns, gap=gap)


def portcullis(height: float) -> Prop:
    return _anchored(_portcullis, (80, height + 4), (0.42, 0.5), oblong(44, height), height=height)


def raft() -> Prop:
    return props.shaped(_raft, oblong(*RAFT), 2)


def plate() -> Prop:
    """It hangs from its hinge, a little to the right of it so that water tips it that way."""
    return _anchored(_plate, (140, PLATE.height + 2), (0.8, 1), PLATE.corners())


def sluice(side: int) -> Prop:
    """A shutter that juts from a wall towards `side`. Only its root in the wall is solid."""
    root = moved(oblong(10, 40), -side * 20, 0)
    return _anchored(_sluice, (240, 170), (0.7, 0.5), root, side=side)


def lift() -> Prop:
    """Its deck is level with its origin."""
    deck = Rect(-LIFT[0] / 2, -40, LIFT[0], 40).corners()
    return Prop(_lift, (LIFT[0] + 8, 2 * LIFT[1] + 70), fixtures=(Fixture(deck),))


def great_leaf(width: float) -> dict[str, Prop]:
    """The three pictures of the leaf in the well, by the keys that name them."""
    return {
        "sprite_filename1": Prop(_great_leaf, (width + 24, 180), {"width": width}),
        "sprite_filename": Prop(_great_bloom, (110, 120)),
        "sprite_filename2": Prop(_great_stalk, (130, 1240)),
    }


def gate(mast: float, broken: bool = False) -> Prop:
    """A block that carries a length of gutter that far above the floor."""
    settings = {"top": mast - GATE_SIZE / 2, "broken": broken}
    block = Fixture(oblong(GATE_SIZE, GATE_SIZE), density=1.6)
    return Prop(_gate, (100, 2 * settings["top"] + 24), settings, (block,))


def spout() -> Prop:
    return Prop(_spout, (44, 44))


def lip() -> Prop:
    """The collar at the head of a trough."""
    return Prop(_lip, (12, 24))


def last_door(width: float, height: float) -> Prop:
    """It hangs from its origin by its top left corner."""
    slab = Fixture(Rect(0, -height, width, height).corners())
    return Prop(
        props.door(width, height).motif,
        (width, height),
        {"width": width, "height": height},
        (slab,),
    )


def _leaf_blade(c: Canvas, rng: Random, width: float, thickness: float) -> None:
    """A floating leaf with a turned-up rim, whose top is level with the origin."""
    half = width / 2
    side = [(0, -thickness), (half * 0.7, -thickness * 0.9), (half, -3), (half + 2, 4)]
    blade = symmetric([*spline(side), (half - 5, 1), (0, 0)])
    c.polygon(blade, linear((0, 2), (0, -thickness), [(0, LEAF.shade(1.3)), (1, LEAF.shade(0.25))]))
    for n in range(-4, 5):
        c.line([(n * half / 4.6, -1), (n * half / 9, 1 - thickness)], LEAF_EDGE.alpha(0.22), 1)
    c.line(
        spline([(-half - 2, 4), (6 - half, 0.5), (0, 0), (half - 6, 0.5), (half + 2, 4)]),
        LEAF_EDGE,
        1.8,
    )


def _pad(c: Canvas, rng: Random, tones: Tones) -> None:
    for _ in range(4):
        root = wander(rng, (rng.uniform(-22, 22), 0), -90, rng.uniform(22, 40), 16, step=6)
        taper(c, root, LEAF.shade(0.6), 2, 0.4)
    with c.at((0, PAD[1] / 2)):
        for _ in range(3):
            trace_leaf(c, (rng.uniform(-36, 36), -1), rng.uniform(7, 13), rng.uniform(55, 125), 0.5)
        fill_path(c, LEAF.shade(2))
        _leaf_blade(c, rng, PAD[0] - 2, 21)


def _rotten_pad(c: Canvas, rng: Random, tones: Tones) -> None:
    """Painted too bright, for the game darkens it. It is eaten through, and its pods droop."""
    for x in (-24, 21):
        stalk = wander(rng, (x, 4), 90, rng.uniform(30, 44), 6, rng.choice((-150, 150)), 4)
        taper(c, stalk, ROT.shade(0.7), 2.2, 1.4)
        c.ellipse(stalk[-1], 4, 5.5, ROT.shade(0.7))
    rim = [(-45, 11), (-26, 7), (0, 4), (26, 7), (45, 11)]
    with c.group():
        blade = worn(rng, spline([*rim, (32, -6), (0, -11), (-32, -6)], closed=True), 1, 4)
        c.polygon(blade, linear((0, 8), (0, -11), [(0, ROT), (1, ROT.shade(0.4))]))
        c.line(spline(rim), RED.mix(WHITE, 0.4), 1.8)
        with c.blending(ERASE):
            for x in (-31, -9, 13, 33):
                c.polygon([(x - 3, 14), (x + rng.uniform(-3, 3), -2), (x + 4, 14)], INK)
                c.circle((x + 10, rng.uniform(-5, 0)), rng.uniform(1.4, 2.6), INK)


def _pedestal(c: Canvas, rng: Random, tones: Tones, height: float) -> None:
    c.glow((0, 0), 50, AMBER.alpha(0.5))
    post = symmetric([(13, -height), (11, -46), (8, -30), (20, -16), (0, -16)])
    paler = replace(tones, body=tones.detail.mix(tones.light, 0.04))  # the boy stands before it
    c.polygon(worn(rng, post, 0.6), paler.body)
    solid(c, paler, symmetric([(34, -19), (41, -11), (41, 11), (34, 19), (14, 21), (0, 28)]))
    inlay(c, [(-SLIDE / 2 - 8, 0), (SLIDE / 2 + 8, 0)], 1.4)
    for side in (-1, 1):
        c.line(coil((side * 9, -36), 6, 90, side * 1.4), tones.body, 1.2)


def _seesaw(c: Canvas, rng: Random, tones: Tones) -> None:
    half, top = SEESAW_LENGTH / 2, SEESAW_THICKNESS / 2
    solid(
        c, tones, worn(rng, symmetric([(0, -top - 7), (40, -top), (half, -top), (half, top)]), 0.4)
    )
    fret(c, 24 - half, -30, 0, 8, tones.detail)
    fret(c, 30, half - 24, 0, 8, tones.detail)
    c.circle((0, 0), 7, tones.detail)
    for side in (-1, 1):
        inlay(c, [(side * 104, top - 2), (side * 120, top - 2)], 1.6)


def _piston(c: Canvas, rng: Random, tones: Tones) -> None:
    half, top = PISTON_WIDTH / 2, PISTON_REACH
    c.rect(Rect.between(-15, -top, 15, top - 30), tones.body)
    c.line([(11, -top), (11, top - 60)], tones.light.alpha(0.16), 1.2)
    for y in range(40 - top, top - 70, 62):
        c.rect(Rect.around((0, y), 38, 9), tones.body)
        c.line([(-18, y + 4), (18, y + 4)], tones.detail, 1)
    head = [(15, top - 74), (22, top - 48), (half - 12, top - 30), (half, top - 26), (half, top)]
    solid(c, tones, symmetric(head))
    fret(c, 6 - half, half - 6, top - 14, 10, tones.detail.mix(tones.light, 0.1))


def _cradle(c: Canvas, rng: Random, tones: Tones, drop: float) -> None:
    for side in (-1, 1):
        with c.at((side * 34, drop)):
            ornaments.chain(c, rng, tones, drop + 4, 10, span=side * 30)
        c.circle((side * 34, drop + 4), 15, tones.body)
        c.ring((side * 34, drop + 4), 8, tones.detail, 1.5)
    c.rect((-44, drop - 12, 88, 12), tones.body)
    solid(c, tones, symmetric([(0, -30), (52, -28), (70, -16), (70, 0)]))
    fret(c, -62, 62, -12, 9, tones.detail.mix(tones.light, 0.1))


def _column(c: Canvas, rng: Random, tones: Tones, width: float, height: float) -> None:
    solid(c, tones, worn(rng, oblong(width, height), 0.7))
    fret(c, 8 - width / 2, width / 2 - 8, height / 2 - 17, 13, tones.detail.mix(tones.light, 0.15))
    for row, y in enumerate(range(round(height / 2) - 58, -round(height / 2), -34)):
        for n in range(3 - row % 2):
            centre = ((n - 1 + row % 2 / 2) * 34, y)
            c.line(coil(centre, 13, 200, -1.4), tones.glow.alpha(0.3), 1.3)


def _ship(c: Canvas, rng: Random, tones: Tones, origin: Point) -> None:
    """A dragon boat that heads left, with a lantern at its stern."""
    half, deck = SHIP[0] / 2, SHIP[1] / 2
    with c.at(origin):
        keel = [(-half - 22, deck + 22), (-half - 4, 4), (-half + 36, 6 - deck), (0, -deck)]
        keel += [(half - 36, 6 - deck), (half + 4, 6), (half + 26, deck + 30)]
        rail = [(half + 8, deck + 10), (half - 16, deck), (16 - half, deck), (-half - 6, deck + 8)]
        solid(c, tones, [*spline(keel), *rail])
        taper(
            c,
            spline([(-half - 4, 20), (-half - 24, 62), (-half - 14, 92), (-half - 26, 108)]),
            tones.body,
            24,
            13,
            15,
        )
        c.polygon(
            [
                (-half - 16, 116),
                (-half - 54, 108),
                (-half - 40, 103),
                (-half - 52, 96),
                (-half - 18, 96),
            ],
            tones.body,
        )
        taper(c, [(-half - 22, 112), (-half - 6, 126), (-half + 6, 128)], tones.body, 6, 1)
        c.circle((-half - 28, 108), 1.8, tones.glow)
        for x in range(-108, 109, 18):
            c.line(arc((x, deck - 12), 8, 180, 360, 8), tones.detail.mix(tones.light, 0.14), 1.2)
        pole = spline([(half + 14, deck + 10), (half + 20, 130), (half + 6, 160), (half - 18, 160)])
        taper(c, pole, tones.body, 6, 3)
        c.line([(half - 16, 160), (half - 16, 146)], tones.body, 1.2)
        c.glow((half - 16, 134), 42, tones.glow.alpha(0.8))
        c.ellipse((half - 16, 134), 8, 11, tones.glow.mix(WHITE, 0.6))
        for y in (123, 145):
            c.rect(Rect.around((half - 16, y), 10, 3), tones.body)


def _carriage(c: Canvas, rng: Random, tones: Tones, origin: Point, gap: float) -> None:
    with c.at(origin):
        for side in (-1, 1):
            horn = spline(
                [
                    (side * (gap / 2 - 30), -44),
                    (side * (gap / 2 + 8), -20),
                    (side * (gap / 2 + 6), 35),
                ]
            )
            taper(c, horn, tones.body, 18, 18, 6)
            c.circle((side * 80, -46), 17, tones.body)
        c.rect(Rect.around((0, -42), gap - 50, 14), tones.body)


def _portcullis(c: Canvas, rng: Random, tones: Tones, origin: Point, height: float) -> None:
    low = -height / 2
    with c.at(origin):
        for x in (-18, 0, 18):
            c.rect((x - 4, low + 26, 8, height - 26), tones.body)
            tip = [(x - 6, low + 30), (x, low), (x + 6, low + 30)]
            c.polygon(tip, linear((0, low + 30), (0, low), [(0, tones.body), (1, RED)]))
        for y in range(round(low) + 40, round(height / 2), 44):
            solid(c, tones, Rect.around((0, y), 54, 9).corners())


def _raft(c: Canvas, rng: Random, tones: Tones) -> None:
    """A bundle of logs, the same either way up."""
    half = RAFT[0] / 2
    for y in (-24, 0, 24):
        solid(
            c, tones, worn(rng, symmetric([(half - 3, y - 12), (half, y), (half - 3, y + 12)]), 0.5)
        )
        taper(c, wander(rng, (10 - half, y), 0, 2 * half - 20, 3), tones.detail, 0.3, 1.2, 0.3)
    for x in (-86, -80, 80, 86):
        c.line([(x, -35), (x, 35)], AMBER.shade(0.5), 2)
    c.glow((0, 0), 34, AMBER.alpha(0.24))
    inlay(c, spiral((0, 0), 28), 1.8)


def _plate(c: Canvas, rng: Random, tones: Tones, origin: Point) -> None:
    with c.at(origin):
        board = PLATE
        c.polygon(worn(rng, board.corners(), 0.4), tones.body)
        c.line([(board.right - 1, 0), (board.right - 1, board.y)], tones.light.alpha(0.45), 1.2)
        for y in range(-20, PLATE.y, -21):
            c.line([(board.x + 3, y), (board.right - 3, y)], tones.detail, 1.2)
        for y in range(-70, PLATE.y, -62):
            c.ellipse((-2, y), 9, 22, tones.body)
            c.line([(-10, y), (2, y)], tones.detail, 1.4)
        c.ring((13, -10), 5, tones.detail.mix(tones.light, 0.3), 2)


def _sluice(c: Canvas, rng: Random, tones: Tones, origin: Point, side: int) -> None:
    with c.at(origin, scale=(side, 1)):
        solid(
            c,
            tones,
            worn(rng, [(-20, -82), (54, -82), (62, -70), (62, 70), (54, 82), (-20, 82)], 0.5),
        )
        for y in (-48, 0, 48):
            c.line(coil((30, y), 16, 200, -1.5), tones.glow.alpha(0.45), 1.5)


def _lift(c: Canvas, rng: Random, tones: Tones) -> None:
    half = LIFT[0] / 2
    solid(c, tones, symmetric([(0, -LIFT[1]), (half - 60, -LIFT[1]), (half, -34), (half, 0)]))
    fret(c, 14 - half, half - 14, -17, 14, tones.detail.mix(tones.light, 0.14))
    for side in (-1, 1):
        with c.at((side * (half - 24), 0)):
            ornaments.lantern(c, rng, tones, 84)


def _great_leaf(c: Canvas, rng: Random, tones: Tones, width: float) -> None:
    with c.at((width / 2 - 150, -45)):
        _leaf_blade(c, rng, width, 30)


def _great_bloom(c: Canvas, rng: Random, tones: Tones) -> None:
    with c.at((-18, -42)):
        c.glow((0, 22), 36, PETAL.alpha(0.5))
        for angles, colour in (((15, 165, 45, 135), PETAL.shade(0.72)), ((68, 112, 90), PETAL)):
            for angle in angles:
                trace_leaf(c, (0, 0), 34, angle, 0.4)
            fill_path(c, colour)


def _great_stalk(c: Canvas, rng: Random, tones: Tones) -> None:
    """Shown mirrored."""
    stalk = spline([(-43, -48), (-36, -130), (-8, -280), (-24, -440), (10, -618)])
    taper(c, stalk, LEAF.shade(0.45), 20, 9, 9, 11, 14)


def _gate(c: Canvas, rng: Random, tones: Tones, top: float, broken: bool) -> None:
    c.line([(0, 20), (0, top - 8)], tones.soft, 6)
    if broken:
        c.polygon([(-3, top - 14), (-26, top - 40), (-22, top - 46), (4, top - 18)], tones.soft)
    else:
        c.line([(-24, top - 10), (0, top - 38), (24, top - 10)], tones.soft, 3.5)
        solid(
            c,
            tones,
            symmetric([(0, -14 + top), (36, top - 12), (45, top + 3), (36, top - 2), (0, top - 3)]),
        )
        inlay(c, [(-34, top - 6), (34, top - 6)], 1.5)
    crate = props.crate(GATE_SIZE)
    crate.motif(c, rng, tones, **crate.settings)


def _spout(c: Canvas, rng: Random, tones: Tones) -> None:
    """A frog's face with an open mouth."""
    c.ellipse((0, 0), 20, 15, tones.body)
    for side in (-1, 1):
        c.circle((side * 11, 13), 7, tones.body)
        c.circle((side * 11, 14), 2.4, tones.glow)
    c.ellipse((0, -6), 11, 4.5, tones.glow.alpha(0.8))


def _lip(c: Canvas, rng: Random, tones: Tones) -> None:
    c.polygon(symmetric([(3, -12), (5, 2), (0, 6)]), tones.body)
