"""Wen Lan. She is jointed and posed like her son, and drawn larger; her braid trails as his scarf."""

from dataclasses import replace

from baker.canvas import Canvas
from baker.colour import Colour
from baker.rig import Clip, Figure, Part, Place, trail, vector, wave
from characters.boy import figure as boy
from characters.boy.pose import CHEST, Pose
from characters.silhouette import FAR, NEAR, blob, limb, sheet, tufts

EYE_AT = 4.4 + 9.6j  # from the top of the neck
BRAID_AT = -6 + 8j
BRAID_LINK, BRAID_LINKS = 4.6, 8
HIS_ALONE = ("scarf", "collar", "cowlick", "pack")


def _head(scale: float) -> Canvas:
    skull = [(-2.4, 2), (-7, 6), (-7.6, 12), (-3.6, 16.8), (2.6, 17), (6.8, 13.6), (7.2, 10)]
    face = [(8.8, 7.2), (7.2, 6.2), (7, 4.4), (5.6, 2), (1.6, 2.2)]
    return tufts(blob(sheet(scale), skull + face), [((1, 15), (6.4, 15), (9, 11), 3.6)])


def _chest(scale: float) -> Canvas:
    collar = [(-5, 14), (-4.4, 18.6), (-4.4, 18.6), (2.6, 16.4), (3.6, 13)]
    canvas = blob(sheet(scale), [(-4.6, 0), (-6, 8), *collar, (7, 7), (4.8, 0), (0, -4)])
    canvas.line([(0, 14), (0.4, CHEST + 6)], NEAR, 4)
    return canvas


def _waist(scale: float) -> Canvas:
    """With her map case on the hip."""
    canvas = blob(sheet(scale), [(-7, -3), (-5.6, 5), (-4.6, 13), (4.8, 13), (5.4, 5), (7, -3)])
    canvas.line([(-11, 9), (-6, -8)], NEAR, 4)
    return canvas


def _skirt(scale: float, colour: Colour) -> Canvas:
    """A thigh under the tail of her field coat."""
    hem = [(7.6, -22), (7.6, -22), (-2, -25), (-13, -24), (-13, -24)]
    return blob(sheet(scale), [(-7, 1), (0, 5), (6.4, 0), *hem], colour)


def _place(his: Figure[Pose], clip: Clip[Pose], time: float) -> dict[str, Place]:
    places = his.place(clip, time)
    head, pose = places["head"], clip.at(time)
    facing = vector(1, head.angle)

    def direction(link: int) -> float:
        sway = pose.flutter * 0.4 * wave(clip.beat(time, 44) - 0.1 * link)
        return (
            232 + 5 * link - (pose.lean + pose.hunch) * (1 - link / BRAID_LINKS) + sway * link / 3
        )

    links = trail(head.at + BRAID_AT * facing, BRAID_LINK, BRAID_LINKS, direction)
    braid = {f"braid{i}": Place(at, angle + 90) for i, (at, angle) in enumerate(links)}
    eye = Place(head.at + EYE_AT * facing, head.angle, 0.7, pose.eye)
    return places | braid | {"eye": eye}


def figure(scale: float = 2) -> Figure[Pose]:
    his = boy.figure(scale)
    hers = {
        "head": _head(scale),
        "chest": _chest(scale),
        "belly": _waist(scale),
        "near_thigh": _skirt(scale, NEAR),
        "far_thigh": _skirt(scale, FAR),
    }
    parts = [
        replace(part, picture=hers.get(part.name, part.picture))
        for part in his.parts
        if not part.name.startswith(HIS_ALONE)
    ]
    for index in range(BRAID_LINKS):
        width = 3.8 - 0.25 * index
        plait = limb(scale, BRAID_LINK, [width * 0.6, width, width * 0.6], NEAR)
        parts.append(Part(f"braid{index}", "hip", plait))
    return Figure(parts, lambda clip, time: _place(his, clip, time))
