"""The boy's pictures, and how a pose places them. Limbs are drawn hanging from their joints."""

from baker.canvas import ATOP, Canvas, linear
from baker.colour import RED, Colour, rgb
from baker.geometry import spline
from baker.rig import Clip, Figure, Part, Place, reach, trail, vector, wave
from characters.silhouette import FAR, NEAR, blob, eye, hanging, limb, sheet, tufts

from .pose import CHEST, FOREARM, NECK, SHIN, THIGH, UPPER_ARM, End, Pose

SEAM = rgb("#2b353a")

EYE_AT = 6.6 + 10.4j  # from the top of the neck
CROWN_AT = -2.5 + 19j
KNOT_AT = -4.5 + 0.5j  # from the collar
PACK_AT = -6 + CHEST * 1j - 3j  # from the waist
SCARF_LINK = 4.4
SCARF_TAILS = {"long": (8, 0.0), "short": (5, 17.0)}  # links, and degrees of extra droop
SCARF_LAG = 0.55  # frames from one link to the next


def _shin(scale: float, colour: Colour) -> Canvas:
    """Breeches tucked into a boot with a turned-down top."""
    canvas = limb(scale, SHIN, [7.6, 7.6, 5.4, 4.4, 4.6], colour)
    return blob(canvas, [(-3.9, -12), (3.7, -12), (3.4, -15), (-3.6, -15)], colour)


def _boot(scale: float, colour: Colour) -> Canvas:
    sole = [(10, -4), (10, -4), (-3.6, -4), (-3.6, -4)]
    return blob(sheet(scale), [(-2.6, 2), (2.4, 2), (4.4, 0.2), (9, -0.6), *sole], colour)


def _forearm(scale: float, colour: Colour) -> Canvas:
    canvas = limb(scale, FOREARM, [5.6, 5.2, 3.8, 3.2], colour)
    return blob(canvas, [(-3.3, -4), (3.3, -4), (3.2, -7), (-3.2, -7)], colour)  # a rolled sleeve


def _hand(scale: float, colour: Colour) -> Canvas:
    canvas = blob(sheet(scale), [(0, 1.2), (2.3, -2), (1.5, -5.6), (-1, -6), (-2.3, -2.4)], colour)
    canvas.line([(1, -1), (3.1, -3.4)], colour, 1.7)
    return canvas


def _belly(scale: float) -> Canvas:
    hem = [(8.4, -1.6), (8.4, -1.6), (1, -4.6), (-9.4, -2.2), (-9.4, -2.2)]
    return blob(sheet(scale), [(-7, 7), (-6.4, 14), (0, 17), (6.8, 14), (7.2, 7), *hem])


def _chest(scale: float) -> Canvas:
    outline = [(-7, 0), (-7.4, 8), (-5, 14.4), (0, 16.4), (4.8, 14), (7.6, 7), (7, 0), (0, -5)]
    canvas = blob(sheet(scale), outline)
    canvas.line([(0, 14), (0.4, CHEST + NECK + 1)], NEAR, 5.4)
    with canvas.blending(ATOP):
        canvas.line(spline([(-4, 14), (2.6, 12), (3.6, 5), (-6, -1)]), SEAM, 1.1)
    return canvas


def _pack(scale: float) -> Canvas:
    """A knapsack with a blanket rolled on top, hanging from the shoulders."""
    outline = [(2, 0), (-5, -1), (-9.4, -5), (-10.6, -14), (-8.4, -19.4), (-2, -20), (2, -16)]
    canvas = blob(sheet(scale), outline)
    canvas.ellipse((-10.6, -14), 2.2, 3.6, NEAR)
    canvas.line(spline([(-8.6, -7), (-6, -9.4), (-1.6, -9.4)]), SEAM, 0.8)
    canvas.line([(-5.4, -9), (-5.4, -12.4)], SEAM, 1.2)
    return canvas


def _head(scale: float) -> Canvas:
    skull = [(-4, 1.6), (-9.6, 6), (-10.6, 13), (-6, 20), (2, 21.4), (9, 18), (11, 12)]
    face = [(11, 9.4), (12.8, 6.8), (10.9, 5.4), (10.2, 2.6), (7.4, -0.2), (2, -0.4)]
    locks = [
        ((3, 18), (10, 18), (15.4, 14.4), 6),
        ((2, 19), (8, 21.4), (14, 20.4), 5),
        ((-6, 15), (-11, 15), (-15.6, 12.6), 6),
        ((-6, 10), (-10.4, 8.6), (-13.6, 5.6), 5.4),
        ((-5, 7), (-7.6, 4), (-9.4, 1), 4),
    ]
    return tufts(blob(sheet(scale), skull + face), locks)


def _cowlick(scale: float) -> Canvas:
    locks = [
        ((5, -1), (4.4, 3.6), (0.6, 7.4), 6),
        ((1, -1), (-2.4, 3), (-7.6, 5.2), 6),
        ((-1, -2), (-6, -0.2), (-11.4, -0.2), 5.6),
    ]
    return tufts(sheet(scale), locks)


def _collar(scale: float) -> Canvas:
    canvas = sheet(scale)
    outline = [(-6.6, 3.2), (0, 3), (6, 2.4), (7.2, -1), (4, -3.6), (-2, -2.6), (-7.2, -0.8)]
    shading = linear((0, 3), (0, -4), [(0, RED.shade(1.12)), (1, RED.shade(0.8))])
    canvas.polygon(spline(outline, closed=True), shading)
    canvas.line(spline([(-5, 1), (0, 0), (5, 0)]), RED.shade(0.62), 0.6)
    return canvas


def _scarf_link(scale: float, index: int, count: int, colour: Colour) -> Canvas:
    """Drawn pointing left, the way it usually streams. The last link has a swallow's tail."""
    near, far = (3.4 + 2.0 * min(i, 4) / 4 for i in (index, index + 1))
    canvas = sheet(scale)
    canvas.circle((0, 0), near / 2, colour)
    if index < count - 1:
        canvas.circle((-SCARF_LINK, 0), far / 2, colour)
        end = [(-SCARF_LINK, far / 2), (-SCARF_LINK, -far / 2)]
    else:
        end = [(-SCARF_LINK - 3, far / 2), (-SCARF_LINK, 0), (-SCARF_LINK - 1, -far / 2)]
    canvas.polygon([(0, near / 2), *end, (0, -near / 2)], colour)
    return canvas


def _scarf_parts(scale: float, tail: str, colour: Colour) -> list[Part]:
    count = SCARF_TAILS[tail][0]
    names = ["hip"] + [f"scarf_{tail}{i}" for i in range(count)]
    return [
        Part(names[i + 1], names[i], _scarf_link(scale, i, count, colour), rimmed=False)
        for i in range(count)
    ]


def _arm_parts(scale: float, side: str, colour: Colour) -> list[Part]:
    return [
        Part(f"{side}_arm", "chest", limb(scale, UPPER_ARM, [7.2, 6.4, 5.6], colour)),
        Part(f"{side}_forearm", f"{side}_arm", _forearm(scale, colour)),
        Part(f"{side}_hand", f"{side}_forearm", _hand(scale, colour)),
    ]


def _leg_parts(scale: float, side: str, colour: Colour) -> list[Part]:
    return [
        Part(f"{side}_thigh", "hip", limb(scale, THIGH, [11.6, 10.2, 7.6], colour)),
        Part(f"{side}_shin", f"{side}_thigh", _shin(scale, colour)),
        Part(f"{side}_boot", f"{side}_shin", _boot(scale, colour)),
    ]


def _parts(scale: float) -> list[Part]:
    return [
        *_arm_parts(scale, "far", FAR),
        *_leg_parts(scale, "far", FAR),
        *_scarf_parts(scale, "short", RED.shade(0.72)),
        Part("hip", None, limb(scale, 1, [12, 12], NEAR)),
        Part("pack", "chest", _pack(scale)),
        *_leg_parts(scale, "near", NEAR),
        Part("belly", "hip", _belly(scale)),
        Part("chest", "belly", _chest(scale)),
        Part("head", "chest", _head(scale)),
        Part("cowlick", "head", _cowlick(scale)),
        *_scarf_parts(scale, "long", RED),
        *_arm_parts(scale, "near", NEAR),
        Part("collar", "chest", _collar(scale), rimmed=False),
        Part("eye", "head", eye(scale, 1.05, 1.6), rimmed=False),
    ]


def _place_side(pose: Pose, side: str, foot: End, hand: End) -> dict[str, Place]:
    knee, ankle = reach(pose.hip, foot.at, THIGH, SHIN, bend=1)
    elbow, wrist = reach(pose.shoulder, hand.at, UPPER_ARM, FOREARM, bend=-1)
    forearm = hanging(elbow, wrist)
    return {
        f"{side}_thigh": hanging(pose.hip, knee),
        f"{side}_shin": hanging(knee, ankle),
        f"{side}_boot": Place(ankle, foot.angle),
        f"{side}_arm": hanging(pose.shoulder, elbow),
        f"{side}_forearm": forearm,
        f"{side}_hand": Place(wrist, forearm.angle + hand.angle),
    }


def _place_scarf(clip: Clip[Pose], time: float, knot: complex, tail: str) -> dict[str, Place]:
    count, droop = SCARF_TAILS[tail]

    def direction(link: int) -> float:
        past = clip.at(time - SCARF_LAG * link)
        along = link / count
        period = 10 if past.flutter > 8 or not clip.loop else 40
        ripple = wave(clip.beat(time, period) - 0.13 * link + droop / 50)
        sag = (past.scarf + droop - 180) * (0.45 + 0.75 * along**0.5)
        return 180 + sag + past.flutter * (0.5 + 2.2 * along) * ripple

    links = trail(knot, SCARF_LINK, count, direction)
    return {f"scarf_{tail}{i}": Place(at, angle - 180) for i, (at, angle) in enumerate(links)}


def _place(clip: Clip[Pose], time: float) -> dict[str, Place]:
    pose = clip.at(time)
    chest = pose.chest_angle - 90
    nape = pose.collar + vector(NECK - 1, 90 + (chest + pose.gaze) / 2)
    jolt = max(-2.0, min(2.0, (clip.at(time - 1).hip - clip.at(time - 2).hip).imag))
    jolt *= not clip.held  # between held frames the body moves, and the hip says nothing of it
    knot = pose.collar + KNOT_AT * vector(1, chest)
    return {
        "hip": Place(pose.hip),
        "belly": Place(pose.hip, -pose.lean),
        "chest": Place(pose.waist, chest),
        "pack": Place(pose.waist + PACK_AT * vector(1, chest), chest + pose.hunch / 2 + 4 * jolt),
        "collar": Place(pose.collar, chest * 0.7 + pose.gaze * 0.3),
        "head": Place(nape, pose.gaze),
        "cowlick": Place(nape + CROWN_AT * vector(1, pose.gaze), pose.gaze + 6 * jolt),
        "eye": Place(nape + EYE_AT * vector(1, pose.gaze), pose.gaze, stretch=pose.eye),
        **_place_side(pose, "near", pose.near_foot, pose.near_hand),
        **_place_side(pose, "far", pose.far_foot, pose.far_hand),
        **_place_scarf(clip, time, knot, "long"),
        **_place_scarf(clip, time, knot, "short"),
    }


def figure(scale: float = 2) -> Figure[Pose]:
    """The boy, with `scale` texels to a pixel."""
    return Figure(_parts(scale), _place)
