"""The first things on the screen: the splash, the logo, and the button that skips a film."""

import math

from baker import journal, noise
from baker.canvas import ATOP, Canvas, Paint, linear, radial
from baker.colour import AMBER, BLACK, INK, rgb
from baker.geometry import Rect, arc, polar, ribbon, spline
from baker.journal import BRASS, BRASS_LIGHT, PARCHMENT_TEXT
from baker.recipe import Output, recipe
from characters.cast import draw_boy, draw_dog
from screens import keypad
from screens.view import HAZES
from text import LANGUAGES, localised, strings

MOONLIGHT = rgb("#f3ead0")
GATE_SPIRALS = 54


def spaced(canvas: Canvas, words: str, y: float, size: float, gap: float, paint: Paint) -> None:
    """A centred line with air between its letters."""
    scratch = Canvas(1, 1)
    widths = [scratch.text(letter, (0, 0), size, BLACK) for letter in words]
    x = -(sum(widths) + gap * (len(words) - 1)) / 2
    for letter, width in zip(words, widths):
        canvas.text(letter, (x, y), size, paint, align=0)
        x += width + gap


def _knoll(canvas: Canvas, radius: float, top: float) -> None:
    """Grassy ground across the bottom of a round window."""
    between = noise.seeded("knoll").uniform

    def height(x: float) -> float:
        return top - 14 * (x / radius) ** 2

    ridge = [(x, height(x)) for x in range(-int(radius), int(radius) + 4, 4)]
    canvas.polygon([*ridge, (radius, -radius), (-radius, -radius)], INK)
    for _ in range(int(radius)):
        x, lean = between(-radius, radius), between(-5, 7)
        tall = between(3, 7) + between(0, 22) * (x / radius) ** 2
        blade = [
            (x, height(x) - 1),
            (x + lean / 3, height(x) + tall * 0.6),
            (x + lean, height(x) + tall),
        ]
        canvas.polygon(ribbon(spline(blade), [1.6, 0.1]), INK)


def _moon_gate(canvas: Canvas, radius: float, ground: float) -> None:
    """A round window full of moonlit fog, in a ring of carved brass."""
    canvas.glow((0, 0), radius * 1.6, HAZES[1].alpha(0.5))
    sky = [(0, MOONLIGHT), (0.55, HAZES[1]), (1, rgb("#5f8073"))]
    with canvas.clipped(arc((0, 0), radius, 0, 360, 96)):
        canvas.fill(radial((0.1 * radius, 0.1 * radius), 1.15 * radius, sky))
        for layer in range(3):
            xs = range(-int(radius), int(radius) + 3, 3)
            crest = [
                (x, ground + 52 - 16 * layer + 26 * float(noise.fractal(x / 60, 0, layer)))
                for x in xs
            ]
            canvas.polygon([*crest, (radius, -radius), (-radius, -radius)], rgb("#4d6b60", 0.17))
        _knoll(canvas, radius, ground)
    size = math.tau * (radius + 6) / GATE_SPIRALS
    for ring in (radius + 1, radius + size + 12):
        canvas.ring((0, 0), ring, BRASS, 1.4)
    for index in range(GATE_SPIRALS):
        angle = 360 * index / GATE_SPIRALS
        with canvas.at(polar((0, 0), radius + 6, angle), angle - 90):
            journal.meander(canvas, (-size / 2, 0), 1, size, BRASS)


def wordmark(language: int, scale: float = 1) -> Canvas:
    """The game's name in brass, over its motto."""
    words = strings(language, "screens")
    canvas = Canvas.centred(620, 150, scale)
    spaced(
        canvas, words["title"], 4, 76, 17, linear((0, 4), (0, 58), [(0, BRASS), (1, BRASS_LIGHT)])
    )
    x, y = canvas.grid()
    with canvas.blending(ATOP):
        canvas.wash(journal.BRASS_DARK, 0.1 + 0.45 * noise.fractal(x / 9, y / 9))
    journal.rule(canvas, (0, -17), 440, BRASS)
    canvas.text(words["motto"], (0, -48), 21, PARCHMENT_TEXT, italic=words["motto"].isascii())
    return canvas


@recipe
def splash(out: Output) -> None:
    canvas = Canvas.centred(380, 380)
    _moon_gate(canvas, 112, ground=-62)
    draw_dog(canvas, (-6, -62), "dogs", 20, scale=2)
    out.png("ui/UiSplash.png", canvas)


@recipe(each=LANGUAGES)
def logo(out: Output, language: int) -> None:
    canvas = Canvas.centred(640, 560)
    with canvas.at((0, 78)):
        _moon_gate(canvas, 122, ground=-68)
        draw_dog(canvas, (-36, -69), "sitDown", 30, scale=1.25)
        draw_boy(canvas, (34, -69), "stand", 75, scale=1.35)
    canvas.draw(wordmark(language), (0, -164))
    out.png(localised(language, "CPLogo.png"), canvas)


@recipe(each=LANGUAGES)
def skip_button(out: Output, language: int) -> None:
    canvas = Canvas.centred(120, 56)
    outline = journal.rounded(Rect.around((0, 0), 108, 38), 19)
    canvas.polygon(outline, INK.alpha(0.6))
    canvas.line(outline, BRASS, 1.2, closed=True)
    canvas.text(strings(language, "screens")["skip"], (-12, -6.5), 21, PARCHMENT_TEXT)
    for x in (24, 32):
        with canvas.at((x, 0), scale=0.5):
            keypad.arrow(canvas, AMBER)
    out.png(localised(language, "UiSkipping.png"), canvas)
