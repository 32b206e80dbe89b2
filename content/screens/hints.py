"""What helps the player along: the hint window, the thought over the boy and the pointing hand."""

from baker.canvas import Canvas, Paint, linear
from baker.colour import AMBER, INK, Colour
from baker.geometry import Rect, spline
from baker.journal import BRASS, PAPER, PARCHMENT_TEXT, SEPIA, rounded
from baker.recipe import Output, recipe
from baker.rig import (
    HIDDEN,
    Armature,
    Bone,
    Curve,
    Movement,
    Place,
    ease_out,
    ramp,
    swell,
    write_armatures,
)
from effects.treasure import star

WINDOW_SIZE = (980, 50)
HAND_FILE = "course/shouzhidianji3.ExportJson"
TAPS = 4
TAP_FRAMES = 36
# Where the finger lands, from the armature's position: on a menu button, and in the world.
TAP_POINTS = {"hand": -20 + 20j, "treas": -38 + 36j}


def _window() -> Canvas:
    """A dark ribbon that comes in from the right edge of the screen."""
    width, height = WINDOW_SIZE
    canvas = Canvas(width, height)

    def fading(colour: Colour) -> Paint:
        return linear((0, 0), (width, 0), [(0, colour.alpha(0)), (0.22, colour), (1, colour)])

    canvas.rect((0, 3, width, height - 6), fading(INK.alpha(0.72)))
    for y in (3, height - 4):
        canvas.rect((0, y, width, 1), fading(BRASS.alpha(0.7)))
    canvas.draw(star(40, AMBER, 1), (width - 70, height / 2))
    return canvas


def _thought() -> Canvas:
    canvas = Canvas.centred(44, 44)
    bubble = rounded(Rect(-14, -1, 28, 19), 8)
    canvas.line(bubble, INK.alpha(0.6), 2.4, closed=True)
    canvas.polygon(bubble, PARCHMENT_TEXT)
    canvas.polygon([(-4, 0), (4, 0), (-1, -7)], PARCHMENT_TEXT)
    for x in (-7, 0, 7):
        canvas.circle((x, 8.5), 1.9, SEPIA)
    return canvas


def pointing_hand(scale: float = 2) -> Canvas:
    """A hand in pen and ink, the tip of its finger at the origin."""
    canvas = Canvas(90, 90, scale, (-18, -84))
    finger = [(-4.6, -30), (-4.4, -5), (0, 0), (4.4, -5), (5, -21), (5, -21)]
    knuckles = [
        (9, -19),
        (13, -23),
        (13, -23),
        (17, -22),
        (21, -26),
        (21, -26),
        (25, -26),
        (28, -32),
    ]
    palm = [(27, -46), (22, -58), (22, -58), (1, -58), (1, -58), (-8, -48), (-16, -35), (-13, -31)]
    outline = spline([*finger, *knuckles, *palm, (-5, -38), (-5, -38)], closed=True)
    with canvas.at((0, 0), 32):
        canvas.polygon(outline, PAPER)
        canvas.line(outline, SEPIA, 1.7, closed=True)
        for x, y in ((5, -21), (13, -23), (21, -26)):
            canvas.line([(x, y), (x, y - 8)], SEPIA, 1.2)
        cuff = rounded(Rect(-2, -67, 27, 10), 2)
        canvas.polygon(cuff, BRASS)
        canvas.line(cuff, SEPIA, 1.7, closed=True)
    return canvas


def _tapping(name: str) -> Movement:
    """It fades out by itself, since the button that it points at soon slides away."""
    frames, point = TAPS * TAP_FRAMES, TAP_POINTS[name]
    tap = Curve({0: 0.0, 10: 1.0, 16: 1.0, 28: 0.0}, period=TAP_FRAMES)

    def pose(frame: float) -> dict[str, Place]:
        shown = swell(frame, 0, frames - 1, 8)
        spread = ramp(frame % TAP_FRAMES, 10, 30)
        lift = 1 - tap(frame)
        return {
            "hand": Place(point + (12 - 14j) * lift, -6 * lift, 0.92 + 0.14 * lift, opacity=shown),
            "ripple": Place(point, 0, 0.2 + ease_out(spread), opacity=(spread > 0) * (1 - spread)),
        }

    return Movement(name, frames, pose)


@recipe
def hints(out: Output) -> None:
    out.png("UIScene/GameScene/wordBack.png", _window())
    out.png("UIScene/Bubble/bubble_prompt_icon.png", _thought())

    ripple = Canvas.centred(56, 56, 2)
    ripple.ring((0, 0), 25, AMBER, 3)
    bones = [Bone("ripple", [ripple], rest=HIDDEN), Bone("hand", [pointing_hand()], rest=HIDDEN)]
    movements = [_tapping(name) for name in TAP_POINTS]
    write_armatures(out, HAND_FILE, Armature("shouzhidianji3", (140, 140), bones, movements))

    out.particles(
        "config/tanban.plist",
        star(24, AMBER),
        additive=True,
        rate=36,
        area=[52, 3],
        angleVariance=10,
        speed=60,
        speedVariance=25,
        startSize=16,
        startSizeVariance=6,
        endSize=5,
        fadeIn=0.2,
        fadeOut=0.6,
    )
