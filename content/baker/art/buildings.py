"""The builders' work: columns, arcades, gates and roofs."""

from random import Random

from baker.art import plants
from baker.art.land import waterfall
from baker.art.stamp import Tones
from baker.art.strokes import coil, crack, fret, glyph, lump, taper, worn
from baker.canvas import ERASE, Canvas, Paint
from baker.geometry import Outline, Rect, arc, polar, spline, symmetric


def _block(
    c: Canvas, rng: Random, paint: Paint, y: float, width: float, height: float, x: float = 0
) -> None:
    c.polygon(worn(rng, Rect.standing((x, y), width, height).corners(), 0.8), paint)


def _overgrow(c: Canvas, rng: Random, tones: Tones, y: float, width: float, vines: int) -> None:
    for _ in range(vines):
        with c.at((rng.uniform(-0.5, 0.5) * width, y)):
            plants.vine(c, rng, tones, rng.uniform(30, 130))


def courses(c: Canvas, rng: Random, paint: Paint, area: Rect, size: float = 26) -> None:
    """The joints of ashlar, here and there."""
    for row in range(int(area.height / size)):
        y, x = area.y + row * size, area.x + rng.uniform(0, size)
        while x < area.right - size:
            length = min(size * rng.uniform(1.4, 2.6), area.right - x)
            if rng.random() < 0.6:
                c.line([(x, y + 2), (x, y + size), (x + length - 3, y + size)], paint, 1.3)
            x += length


def bracket(c: Canvas, rng: Random, paint: Paint, width: float) -> float:
    """Tiers of bracket arms on top of a post of that width. Gives their height."""
    tier = width * 0.42
    for n in range(3):
        reach, y = width * (0.75 + 0.42 * n), n * tier
        arm = [
            (reach - tier * 0.7, y - 1),
            (reach - tier * 0.2, y + tier * 0.2),
            (reach, y + tier * 0.6),
        ]
        c.polygon(symmetric(arm), paint)
        for x in (-reach + tier * 0.35, 0, reach - tier * 0.35):
            c.rect(
                Rect.standing((x, y + tier * 0.5), tier * 0.7 if x else width * 0.9, tier * 0.55),
                paint,
            )
    _block(c, rng, paint, 3 * tier - 1, width * 3.6, tier * 0.7)
    return tier * 3.7


def column(
    c: Canvas, rng: Random, tones: Tones, height: float = 300, width: float = 36, vines: int = 0
) -> None:
    """Its head of brackets ends at the height."""
    neck = height - width * 1.55
    _plinth(c, rng, tones, width)
    c.polygon(
        worn(
            rng,
            symmetric([(width * 0.5, 0), (width * 0.52, neck * 0.35), (width * 0.43, neck + 2)]),
            0.7,
        ),
        tones.body,
    )
    for y in (width * 1.7, neck - width * 0.7):
        _block(c, rng, tones.body, y - width * 0.26, width * 1.12, width * 0.52)
        fret(c, -width * 0.5, width * 0.5, y, width * 0.24, tones.detail)
    for n in range(int((neck - width * 3.4) / (width * 0.75)) if rng.random() < 0.6 else 0):
        glyph(c, rng, (0, width * 2.7 + n * width * 0.75), width * 0.46, tones.soft)
    with c.at((0, neck)):
        bracket(c, rng, tones.body, width)
    _overgrow(c, rng, tones, height - width * 0.3, width * 3.2, vines)


def _plinth(c: Canvas, rng: Random, tones: Tones, width: float) -> None:
    _block(c, rng, tones.body, -tones.footing, width * 1.9, tones.footing + width * 0.3)
    c.ellipse((0, width * 0.5), width * 0.8, width * 0.3, tones.body)
    _block(c, rng, tones.body, width * 0.7, width * 1.22, width * 0.2)


def broken_column(
    c: Canvas, rng: Random, tones: Tones, height: float = 130, width: float = 36
) -> None:
    _plinth(c, rng, tones, width)
    half = width / 2
    snapped = [
        (half - width * n / 4, height - n * width * 0.16 + rng.uniform(-6, 6)) for n in range(5)
    ]
    c.polygon(worn(rng, [(-half, 0), (half, 0), *snapped], 0.9), tones.body)
    fret(c, -half, half, width * 1.5, width * 0.24, tones.detail)
    crack(c, rng, snapped[2], -90, height * 0.4, tones.detail)
    c.polygon(lump(rng, (width * 1.3, width * 0.1), width * 0.6, width * 0.45, 6), tones.body)


def colonnade(
    c: Canvas, rng: Random, tones: Tones, height: float = 420, span: float = 300, width: float = 44
) -> None:
    """One bay of a hall: a column under a beam that meets its neighbours' `span` apart."""
    column(c, rng, tones, height, width)
    c.rect((-span / 2 - 1, height - 2, span + 2, width * 0.8), tones.body)
    fret(c, -span / 2, span / 2, height + width * 0.38, width * 0.36, tones.detail)
    c.rect((-span / 2 - 1, height + width * 1.5, span + 2, 440), tones.body)
    for n in range(6):
        c.rect(
            Rect.standing(((n - 2.5) * span / 6, height + width * 0.7), width * 0.5, width),
            tones.body,
        )


def _opening(span: float, spring: float, bottom: float) -> Outline:
    return [(span / 2, bottom), *arc((0, spring), span / 2, 0, 180, 24), (-span / 2, bottom)]


def arcade(
    c: Canvas,
    rng: Random,
    tones: Tones,
    height: float = 400,
    span: float = 280,
    above: float = 400,
    vines: int = 1,
) -> None:
    """One arch whose crown is at the height, under `above` of wall. Bays join `span` apart."""
    gap = span * 0.8
    spring = height - gap / 2
    with c.group():
        c.rect(
            Rect.between(-span / 2 - 1, -tones.footing, span / 2 + 1, height + above), tones.body
        )
        courses(c, rng, tones.soft, Rect(-span / 2, height + 26, span, min(above - 26, 130)))
        for angle in range(6, 180, 12):
            c.line(
                [polar((0, spring), gap / 2 + n, angle) for n in (0, span * 0.08)],
                tones.detail,
                1.4,
            )
        c.line(arc((0, spring), gap / 2 + span * 0.08, 0, 180, 24), tones.detail, 1.4)
        with c.blending(ERASE):
            c.polygon(worn(rng, _opening(gap, spring, -tones.footing - 9), 1), tones.body)
    for x in (-span / 2, span / 2):
        _block(c, rng, tones.body, spring - 14, span * 0.28, 12, x)
        _block(c, rng, tones.body, -tones.footing, span * 0.27, tones.footing + 36, x)
    _overgrow(c, rng, tones, height + 4, gap * 0.7, vines)


def aqueduct(c: Canvas, rng: Random, tones: Tones, height: float = 300, span: float = 240) -> None:
    """One bay, with a row of small arches above it; some leak."""
    if rng.random() < 0.35:
        with c.at((rng.uniform(-0.2, 0.2) * span, height)):
            waterfall(c, rng, tones, height + 30, span * 0.11)
    arcade(c, rng, tones, height, span, above=26, vines=1)
    with c.group():
        c.rect((-span / 2 - 1, height + 24, span + 2, span * 0.36), tones.body)
        with c.blending(ERASE):
            for n in (-1, 0, 1):
                with c.at((n * span / 3, height + 30)):
                    c.polygon(_opening(span * 0.21, span * 0.14, 0), tones.body)


def roof(c: Canvas, rng: Random, tones: Tones, width: float = 260, height: float = 0) -> None:
    """A tiled roof with upturned eaves; the origin is the middle of its underside."""
    half, height = width / 2, height or width * 0.26
    ridge = half * 0.46
    under = spline(
        [(0, 0), (half * 0.62, 0), (half * 0.88, height * 0.1), (half * 1.04, height * 0.42)]
    )
    over = spline(
        [
            (half * 1.04, height * 0.42),
            (half * 0.86, height * 0.32),
            (half * 0.62, height * 0.52),
            (ridge, height),
        ]
    )
    c.polygon(symmetric(under + over), tones.body)
    c.rect((-ridge, height - 2, ridge * 2, height * 0.1 + 2), tones.body)
    c.circle((0, height * 1.16), height * 0.08, tones.body)
    for side in (-1, 1):
        with c.at((0, 0), scale=(side, 1)):
            horn = [
                (ridge * 0.85, height),
                (ridge * 1.06, height * 1.1),
                (ridge * 1.05, height * 1.28),
                (ridge * 0.9, height * 1.3),
            ]
            taper(c, spline(horn), tones.body, height * 0.18, height * 0.1, 1)
            c.line([(half * 0.97, height * 0.28), (half * 0.97, height * 0.04)], tones.body, 1)
            c.polygon(
                [
                    (half * 0.97, height * 0.1),
                    (half * 0.945, -height * 0.08),
                    (half * 0.995, -height * 0.08),
                ],
                tones.body,
            )
            for share in (n / 7 for n in range(1, 8)):
                tiles = [
                    (ridge * share * 0.94, height * 0.92),
                    (half * 0.58 * share, height * 0.46),
                    (half * 0.8 * share, height * 0.16),
                ]
                c.line(spline(tiles, steps=4), tones.soft, 1.2)


def pavilion(
    c: Canvas, rng: Random, tones: Tones, width: float = 240, height: float = 190, vines: int = 3
) -> None:
    """Open, on two columns; `height` is to its eaves."""
    _block(c, rng, tones.body, -tones.footing, width * 0.95, tones.footing + 8)
    for side in (-1, 1):
        with c.at((side * width * 0.3, 6)):
            column(c, rng, tones, height - 4, width * 0.07)
    _block(c, rng, tones.body, height * 0.8, width * 0.72, height * 0.035)
    fret(c, -width * 0.24, width * 0.24, height * 0.9, height * 0.08, tones.body)
    with c.at((0, height)):
        roof(c, rng, tones, width * 1.2)
    _overgrow(c, rng, tones, height, width * 0.9, vines)


def pagoda(c: Canvas, rng: Random, tones: Tones, height: float = 380, storeys: int = 5) -> None:
    """With a light in some of its windows."""
    width, y = height * 0.5, height * 0.06
    c.polygon(
        symmetric([(width * 0.8, -tones.footing), (width * 0.5, -10), (width * 0.42, y)]),
        tones.body,
    )
    for n in range(storeys):
        tall = height * 0.8 / storeys * (1.2 - 0.4 * n / storeys)
        c.rect(Rect.standing((0, y - 1), width * 0.5, tall), tones.body)
        with c.at((0, y + tall * 0.26)):
            c.polygon(
                _opening(width * 0.1, tall * 0.2, 0),
                tones.glow if rng.random() < 0.4 else tones.detail,
            )
        with c.at((0, y + tall * 0.68)):
            roof(c, rng, tones, width, tall * 0.46)
        y, width = y + tall, width * 0.86
    taper(c, [(0, y), (0, y + height * 0.17)], tones.body, height * 0.02, 1)
    for n in range(3):
        c.ellipse(
            (0, y + height * (0.05 + 0.025 * n)),
            height * (0.026 - 0.005 * n),
            height * 0.007,
            tones.body,
        )


def gate(
    c: Canvas, rng: Random, tones: Tones, width: float = 460, height: float = 340, vines: int = 5
) -> None:
    """A ceremonial gateway of three bays and three roofs."""
    post = width * 0.045
    for side in (-1, 1):
        for x, tall in ((0.2, 0.8), (0.44, 0.56)):
            with c.at((side * width * x, 0)):
                column(c, rng, tones, height * tall, post)
        _block(c, rng, tones.body, height * 0.4, width * 0.32, post * 0.7, side * width * 0.33)
        with c.at((side * width * 0.36, height * 0.56)):
            roof(c, rng, tones, width * 0.4)
        c.line(
            coil((side * width * 0.155, height * 0.555), post * 0.6, 90, side * 1.6),
            tones.body,
            post * 0.22,
        )
    for y in (0.59, 0.71):
        _block(c, rng, tones.body, height * y, width * 0.52, post * 0.75)
    _block(c, rng, tones.body, height * 0.62, width * 0.2, height * 0.17)
    for n in (-1, 0, 1):
        glyph(
            c,
            rng,
            (n * width * 0.058, height * 0.7),
            width * 0.04,
            tones.detail.mix(tones.glow, 0.3),
        )
    with c.at((0, height * 0.795)):
        roof(c, rng, tones, width * 0.68)
    _overgrow(c, rng, tones, height * 0.6, width * 0.5, vines)


def balustrade(
    c: Canvas, rng: Random, tones: Tones, width: float = 300, height: float = 46
) -> None:
    """A stone rail, fallen here and there."""
    bays = max(round(width / (height * 1.5)), 1)
    bay = width / bays
    c.rect((-width / 2, -tones.footing, width, tones.footing + height * 0.16), tones.body)
    for n in range(bays + 1):
        x = n * bay - width / 2
        _block(c, rng, tones.body, 0, height * 0.2, height, x)
        c.ellipse((x, height * 1.1), height * 0.11, height * 0.15, tones.body)
        if n < bays and rng.random() < 0.82:
            _block(c, rng, tones.body, height * 0.68, bay, height * 0.12, x + bay / 2)
            fret(
                c,
                x + height * 0.14,
                x + bay - height * 0.14,
                height * 0.42,
                height * 0.4,
                tones.body,
            )


def terrace(
    c: Canvas, rng: Random, tones: Tones, width: float = 520, height: float = 220, tiers: int = 3
) -> None:
    """Stepped walls with rails and a stair up the middle, under a shrine."""
    for n in range(tiers):
        half, top = width / 2 * (1 - 0.27 * n), height * (n + 1) / tiers
        c.polygon(worn(rng, symmetric([(half * 1.1, -tones.footing), (half, top)])), tones.body)
        with c.at((0, top)):
            balustrade(c, rng, tones, half * 2 - 10, width * 0.04)
    for y in range(0, int(height), 9):
        reach = width * (0.1 - 0.05 * y / height)
        c.line([(-reach, y), (reach, y)], tones.detail, 2.4)
    with c.at((0, height)):
        pavilion(c, rng, tones, width * 0.3, width * 0.19, vines=0)


def moon_wall(
    c: Canvas, rng: Random, tones: Tones, width: float = 360, height: float = 240
) -> None:
    """A garden wall with a round doorway."""
    centre, radius = (0, height * 0.38), height * 0.42
    with c.group():
        _block(c, rng, tones.body, -tones.footing, width, height + tones.footing)
        courses(c, rng, tones.soft, Rect(-width / 2, 0, width, height - 20))
        c.circle(centre, radius + 14, tones.body)
        c.ring(centre, radius + 12, tones.detail, 1.6)
        with c.blending(ERASE):
            c.circle(centre, radius, tones.body)
    with c.at((0, height - 2)):
        roof(c, rng, tones, width * 1.18, 36)
    _overgrow(c, rng, tones, height * 0.82, radius, 2)


def stairs(c: Canvas, rng: Random, tones: Tones, width: float = 380, height: float = 240) -> None:
    """A flight that climbs to the right on an arch."""
    count = round(height / 14)
    treads = [
        (width * ((n // 2) / count - 0.5), height * ((n + 1) // 2) / count)
        for n in range(2 * count + 1)
    ]
    with c.group():
        c.polygon(
            [
                (-width / 2, -tones.footing),
                *treads,
                (width * 0.7, height),
                (width * 0.7, -tones.footing),
            ],
            tones.body,
        )
        with c.blending(ERASE), c.at((width * 0.33, 0)):
            c.polygon(
                _opening(width * 0.4, height * 0.62 - width * 0.2, -tones.footing - 9), tones.body
            )


def wheel(c: Canvas, rng: Random, tones: Tones, radius: float = 150, stand: bool = True) -> None:
    """A water wheel, about its axle."""
    turn = rng.randrange(30)
    for share, width in ((0.86, 0.07), (0.68, 0.06), (0.3, 0.07)):
        c.ring((0, 0), radius * share, tones.body, radius * width)
    for angle in (turn + n * 22.5 for n in range(16)):
        inner = 0 if (angle - turn) % 45 < 1 else radius * 0.68
        c.line([polar((0, 0), r, angle) for r in (inner, radius * 0.9)], tones.body, radius * 0.06)
        with c.at(polar((0, 0), radius * 0.94, angle), angle + 24):
            c.rect(Rect.around((0, 0), radius * 0.26, radius * 0.06), tones.body)
    c.circle((0, 0), radius * 0.12, tones.body)
    if stand:
        pier = symmetric(
            [(radius * 0.3, -radius * 2.2), (radius * 0.17, -radius * 0.2), (radius * 0.24, 0)]
        )
        c.polygon(worn(rng, pier), tones.body)
