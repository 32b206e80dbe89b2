"""The boy and the dog for other pictures: all their movements by name, and stills from them."""

from functools import cache

from baker.canvas import Canvas
from baker.geometry import Point
from baker.rig import Clip
from characters.boy import air, climbing, ground
from characters.boy import figure as boy
from characters.boy import pose as boy_pose
from characters.dog import figure as dog
from characters.dog import moves
from characters.dog import pose as dog_pose


@cache
def boy_clips() -> dict[str, Clip[boy_pose.Pose]]:
    return {clip.name: clip for module in (ground, air, climbing) for clip in module.clips()}


@cache
def dog_clips() -> dict[str, Clip[dog_pose.Pose]]:
    return {clip.name: clip for clip in moves.clips()}


def draw_boy(
    canvas: Canvas, feet: Point, movement: str, frame: float = 0, scale: float = 1
) -> None:
    with canvas.at(feet, scale=scale), canvas.at((0, -boy_pose.GROUND)):
        boy.figure(_texels(canvas, scale)).draw(canvas, boy_clips()[movement], frame)


def draw_dog(
    canvas: Canvas, feet: Point, movement: str, frame: float = 0, scale: float = 1
) -> None:
    with canvas.at(feet, scale=scale), canvas.at((0, -dog_pose.GROUND)):
        dog.figure(_texels(canvas, scale)).draw(canvas, dog_clips()[movement], frame)


def _texels(canvas: Canvas, scale: float) -> int:
    """Enough to each pixel of the figure that turning its parts leaves them sharp."""
    return max(2, round(2 * canvas.scale * scale))
