"""The dog's pictures, and how a pose places them."""

from typing import NamedTuple

from baker.canvas import Canvas
from baker.colour import Colour, rgb
from baker.rig import Clip, Figure, Part, Place, reach, trail, vector, wave
from characters.silhouette import FAR, NEAR, blob, eye, hanging, limb, sheet, tufts

from .pose import HOCK, LOWER_FORE, NECK, PASTERN, SHANK, THIGH, UPPER_FORE, Paw, Pose

NECK_AT = 1 + 1.5j  # from the shoulder
FORELEG_AT = 0 - 1j
TAIL_AT = -4 + 3.6j  # from the hip
JAW_AT, EYE_AT = 3 - 2.4j, 4.2 + 1.7j  # from the centre of the skull
NEAR_EAR_AT, FAR_EAR_AT = -2 + 3.6j, 1.2 + 4j

TAIL_LINK = 4.0
TAIL_WIDTHS = (3.6, 4.6, 5.4, 5.2, 3.8, 0.8)
TAIL_LINKS = len(TAIL_WIDTHS) - 1
TAIL_LAG = 0.6  # frames from one link to the next
WAG_PERIOD = 10  # frames


class Coat(NamedTuple):
    """The tones of the dog's near and far side."""

    near: Colour
    far: Colour


INKED = Coat(NEAR, FAR)
# In play the dog walks a step behind the boy, and so deeper in the fog: its coat is a shade paler
# than his black, so that where it stops across his legs the two still read as two figures.
MISTED = Coat(rgb("#1f282e"), rgb("#2d383f"))
NOSE = NEAR


def _haunch(scale: float, colour: Colour) -> Canvas:
    outline = [(-6, 0), (-3, 5.6), (4, 6), (13, 5.6), (16, 0), (13, -6), (2, -5)]
    return blob(sheet(scale), outline, colour)


def _ribs(scale: float, colour: Colour) -> Canvas:
    outline = [(-4, 0), (-1, 5.6), (7, 6.4), (14, 6), (18.6, 0), (16, -7.4), (9, -9.4), (-1, -6.4)]
    fur = [((14, -2), (16, -6), (14.6, -10.4), 4), ((7, -6), (4, -8.6), (1, -9.2), 3.4)]
    return tufts(blob(sheet(scale), outline, colour), fur, colour)


def _neck(scale: float, colour: Colour) -> Canvas:
    """Drawn along +x, with a ruff at the throat and the nape."""
    outline = [(-5, 0), (-2, 6), (5, 5.4), (NECK, 4.6), (NECK + 3, 0), (NECK, -4.4), (0, -6.4)]
    fur = [((8, -2), (5, -6), (1.4, -8), 3.6), ((8, 2), (5, 5.6), (1.6, 7.2), 3.2)]
    return tufts(blob(sheet(scale), outline, colour), fur, colour)


def _head(scale: float, colour: Colour) -> Canvas:
    skull = [(-1, -5.2), (-5.4, -2), (-4.6, 3.6), (0.6, 5.6), (5, 4.2)]
    muzzle = [(7.4, 1.7), (13, 0.7), (13.8, -1.4), (12, -3), (5, -3.6)]
    canvas = blob(sheet(scale), skull + muzzle, colour)
    canvas.ellipse((13.2, 0), 1.6, 1.35, NOSE)
    return canvas


def _jaw(scale: float, colour: Colour) -> Canvas:
    outline = [(-3, 1), (3, 0.6), (9, 0), (8.4, -1.5), (2, -2.6), (-3, -2.6)]
    return blob(sheet(scale), outline, colour)


def _ear(scale: float, colour: Colour) -> Canvas:
    outline = [(-2.8, -1), (-2.6, 4), (-0.6, 9), (-0.6, 9), (2.2, 4), (2.8, -1), (0, -3)]
    return blob(sheet(scale), outline, colour)


def _foot(scale: float, length: float, colour: Colour) -> Canvas:
    canvas = limb(scale, length, [3.2, 2.8, 2.9], colour)
    canvas.ellipse((1.2, -length), 2.8, 1.6, colour)
    return canvas


def _legs(scale: float, side: str, colour: Colour) -> list[Part]:
    return [
        Part(f"{side}_thigh", "haunch", limb(scale, THIGH, [10.6, 9.4, 5.6], colour)),
        Part(f"{side}_shank", f"{side}_thigh", limb(scale, SHANK, [5.6, 4, 3.2], colour)),
        Part(f"{side}_hock", f"{side}_shank", _foot(scale, HOCK, colour)),
        Part(f"{side}_upper", "ribs", limb(scale, UPPER_FORE, [8, 6.8, 4.8], colour)),
        Part(f"{side}_lower", f"{side}_upper", limb(scale, LOWER_FORE, [4.8, 3.6, 3.2], colour)),
        Part(f"{side}_pastern", f"{side}_lower", _foot(scale, PASTERN, colour)),
    ]


def _tail(scale: float, colour: Colour) -> list[Part]:
    """Drawn upwards, with its feathering on the outside of the curl."""
    parts = []
    for i in range(TAIL_LINKS):
        picture = sheet(scale)
        with picture.at((0, 0), 180):
            picture.draw(limb(scale, TAIL_LINK, TAIL_WIDTHS[i : i + 2], colour))
        if 0 < i < TAIL_LINKS - 1:
            tufts(picture, [((0, 0), (-2.4, 2.6), (-4, 5.6), 3.2)], colour)
        parts.append(Part(f"tail{i}", f"tail{i - 1}" if i else "haunch", picture))
    return parts


def _parts(scale: float, coat: Coat) -> list[Part]:
    near = coat.near
    return [
        *_legs(scale, "far", coat.far),
        Part("far_ear", "head", _ear(scale, coat.far)),
        *_tail(scale, near),
        Part("haunch", None, _haunch(scale, near)),
        Part("ribs", "haunch", _ribs(scale, near)),
        *_legs(scale, "near", near),
        Part("neck", "ribs", _neck(scale, near)),
        Part("jaw", "head", _jaw(scale, near)),
        Part("head", "neck", _head(scale, near)),
        Part("near_ear", "head", _ear(scale, near)),
        Part("eye", "head", eye(scale, 0.95, 0.85), rimmed=False),
    ]


def _place_leg(root: complex, foot: Paw, lengths: tuple, bend: int) -> list[Place]:
    upper, lower, last = lengths
    middle, ankle = reach(root, foot.at + vector(last, 90 - foot.tilt), upper, lower, bend)
    return [hanging(root, middle), hanging(middle, ankle), Place(ankle, -foot.tilt)]


def _place_side(pose: Pose, side: str, fore: Paw, hind: Paw) -> dict[str, Place]:
    places = [
        *_place_leg(pose.hip, hind, (THIGH, SHANK, HOCK), bend=1),
        *_place_leg(pose.shoulder + FORELEG_AT, fore, (UPPER_FORE, LOWER_FORE, PASTERN), bend=-1),
    ]
    names = ("thigh", "shank", "hock", "upper", "lower", "pastern")
    return {f"{side}_{name}": place for name, place in zip(names, places)}


def _place_tail(clip: Clip[Pose], time: float, root: complex) -> dict[str, Place]:
    def direction(link: int) -> float:
        then = time - TAIL_LAG * link
        past = clip.at(then)
        return past.tail - past.curl * link + past.wag * wave(clip.beat(then, WAG_PERIOD))

    links = trail(root, TAIL_LINK, TAIL_LINKS, direction)
    return {f"tail{i}": Place(at, angle - 90) for i, (at, angle) in enumerate(links)}


def _place(clip: Clip[Pose], time: float) -> dict[str, Place]:
    pose = clip.at(time)
    rump, front = pose.pitch + pose.arch, pose.pitch - pose.arch
    withers = pose.shoulder + NECK_AT * vector(1, front)
    skull = withers + vector(NECK, pose.neck)
    facing = vector(1, pose.gaze)
    return {
        "haunch": Place(pose.hip, rump),
        "ribs": Place(pose.loin, front),
        "neck": Place(withers, pose.neck),
        "head": Place(skull, pose.gaze),
        "jaw": Place(skull + JAW_AT * facing, pose.gaze - pose.jaw),
        "eye": Place(skull + EYE_AT * facing, pose.gaze),
        "near_ear": Place(skull + NEAR_EAR_AT * facing, pose.gaze + 10 + pose.ears),
        "far_ear": Place(skull + FAR_EAR_AT * facing, pose.gaze - 4 + clip.at(time - 1).ears),
        **_place_side(pose, "near", pose.near_fore, pose.near_hind),
        **_place_side(pose, "far", pose.far_fore, pose.far_hind),
        **_place_tail(clip, time, pose.hip + TAIL_AT * vector(1, rump)),
    }


def figure(scale: float = 2, coat: Coat = INKED) -> Figure[Pose]:
    """The dog, with `scale` texels to a pixel; black as the boy unless another coat is given."""
    return Figure(_parts(scale, coat), _place)
