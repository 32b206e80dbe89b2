"""What the menus' pictures share: brass-rimmed roundels, dark tablets and legible writing."""

from collections.abc import Iterator
from contextlib import contextmanager

from baker import journal
from baker.canvas import Canvas, linear, radial
from baker.colour import AMBER, BLACK, INK, Colour, rgb
from baker.geometry import Point, Rect, arc
from baker.journal import BRASS, BRASS_DARK, BRASS_LIGHT, PARCHMENT_TEXT
from baker.recipe import Output, recipe
from screens.view import HEIGHT, WIDTH

ENAMEL = rgb("#1d3036")
SCREEN = Rect(0, 0, WIDTH, HEIGHT)


@contextmanager
def roundel(canvas: Canvas, radius: float, rim: float = 3) -> Iterator[None]:
    """A disc of dark enamel about the origin. What is drawn inside stays within its brass rim."""
    outline = arc((0, 0), radius, 0, 360, 72)
    journal.shadow(canvas, outline, 1.5)
    with canvas.clipped(outline):
        canvas.fill(radial((0, radius / 3), 1.4 * radius, [(0, ENAMEL), (1, INK)]))
        yield
    sheen = [(0, BRASS_DARK), (0.45, BRASS), (0.8, BRASS_LIGHT), (1, BRASS)]
    canvas.ring((0, 0), radius - rim / 2, BLACK.alpha(0.5), rim + 1)
    canvas.ring((0, 0), radius, linear((radius / 2, -radius), (-radius / 2, radius), sheen), rim)


def tablet(width: float, height: float, lit: bool = False) -> Canvas:
    """A button to write on in white; a lit one is the chosen or the important one."""
    canvas = Canvas.centred(width, height)
    face = canvas.bounds.grown(-2)
    low, high = (rgb("#3a2410"), rgb("#7d5220")) if lit else (INK.alpha(0.8), ENAMEL.alpha(0.8))
    outline = journal.rounded(face, 7)
    canvas.polygon(outline, linear((0, face.y), (0, face.top), [(0, low), (1, high)]))
    canvas.line(outline, AMBER if lit else BRASS, 1.5, closed=True)
    canvas.line(journal.rounded(face.grown(-3.5), 4), BRASS.alpha(0.35), 0.8, closed=True)
    return canvas


def with_halo(writing: Canvas, radius: float = 4) -> Canvas:
    """The same light writing, darkened all round so that it reads on any picture."""
    halo = writing.blank()
    halo.stencil(writing, BLACK)
    halo.blur(radius)
    canvas = writing.blank()
    for layer in (halo, halo, writing):
        canvas.draw(layer)
    return canvas


def caption(words: str, size: float, width: float, colour: Colour = PARCHMENT_TEXT) -> Canvas:
    canvas = Canvas.centred(width, 2 * size)
    canvas.text(words, (0, -0.3 * size), size, colour)
    return with_halo(canvas)


def arrow_head(canvas: Canvas, tip: Point, size: float, colour: Colour) -> None:
    """Points left."""
    with canvas.at(tip, scale=size):
        canvas.polygon([(0, 0), (1, 0.8), (0.72, 0), (1, -0.8)], colour)


def binding(seed: int = 0) -> Canvas:
    """The inside of the journal's cover, with its gilt lines."""
    canvas = Canvas.over(SCREEN)
    journal.leather(canvas, seed)
    for inset, strength in ((9.5, 0.7), (14.5, 0.3)):
        canvas.line(SCREEN.grown(-inset).corners(), BRASS.alpha(strength), 1, closed=True)
    return canvas


def back_button() -> Canvas:
    canvas = Canvas.centred(48, 48)
    with roundel(canvas, 21, 2):
        canvas.line([(-5, 0), (11, 0)], AMBER, 3)
        arrow_head(canvas, (-13, 0), 12, AMBER)
    return canvas


def dialog_card() -> Canvas:
    """A piece of the binding that a question and its answers are written on."""
    canvas = Canvas.centred(900, 270)
    face = canvas.bounds.grown(-3)
    with canvas.clipped(face.corners()):
        journal.leather(canvas, seed=5)
    for inset, strength in ((0, 0.8), (7, 0.3)):
        canvas.line(face.grown(-inset).corners(), BRASS.alpha(strength), 1, closed=True)
    journal.corners(canvas, face)
    journal.rule(canvas, (0, face.y + 22), 300, BRASS.alpha(0.6))
    return canvas


@recipe
def shared_pictures(out: Output) -> None:
    out.png("UIScene/Bubble/backB.png", back_button())
    out.png("UIScene/CheckBox.png", tablet(124, 42))
    out.png("UIScene/dialog_card.png", dialog_card())
    black = Canvas.over(SCREEN)
    black.fill(BLACK)
    out.png("UIScene/Loginlayer/pureblack.png", black)
