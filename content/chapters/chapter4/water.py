"""Water that moves: the surfaces of pools, falls, the streams of the channels, and mill wheels."""

import math
from functools import cache
from typing import Any

import numpy as np

from baker.art import buildings, statues, themes
from baker.art.theme import Depth
from baker.canvas import Canvas, linear
from baker.colour import INK, rgb
from baker.geometry import Point, Rect, spline
from baker.level.room import Room
from baker.level.site import Group
from baker.noise import seeded, smoothstep
from baker.recipe import Output
from baker.rig import Armature, Bone, Movement, Place, write_armatures
from chapters.chapter4 import motifs

FILE = "scene/effects/4water.ExportJson"
MOVEMENT = "flow"
PICTURES = 12
RIPPLE_WIDTH, RIPPLE_DEPTH = 192, 22
SURFACE_HEIGHT = 20  # of an armature whose origin the game puts on the water line
SURFACE_FRAMES = 720
RUN_LENGTH = 96
FALL_WIDTH, FALL_LENGTH = 40, 128
WALL_WIDTH = 24
DEEPEST = 420  # water is as dark as the rock from here down
BEHIND_BOY, OVER_GROUND = 41, 71

SHALLOWS = rgb("#2a9aa0", 0.5)
DEEPS = rgb("#0a3a46", 0.62)
FOAM = rgb("#e2fff6")
STREAM = rgb("#8ff0e4")


class Waters:
    """Puts water into rooms, and keeps the armatures that it takes."""

    def __init__(self) -> None:
        self._armatures: list[Armature] = []

    def pool(
        self,
        trap: Group,
        name: str,
        area: Rect,
        shadows: int = 0,
        walled: bool = False,
        **keys: Any,
    ) -> None:
        """A trap's water, in which things float. Walls rise with it, and shut the doors it passes."""
        size, bones, pose = _surface(area.width, area.height, shadows)
        surface = self._keep(size, bones + (_walls(area) if walled else []), pose, SURFACE_FRAMES)
        trap.add(name, area, water_json=surface, water_count=1, **keys)

    def still(self, room: Room, area: Rect, shadows: int = 0) -> None:
        """Water that is only seen."""
        surface = self._keep(*_surface(area.width, area.height, shadows), SURFACE_FRAMES)
        room.effect(surface, MOVEMENT, (area.centre[0], area.top), z=OVER_GROUND)

    def fall(self, room: Room, top: Point, height: float, width: float = 40) -> None:
        """A fall that ends in spray."""
        room.effect(self.stream((0, 0), 0, height, width), MOVEMENT, top, z=BEHIND_BOY)
        spray = (top[0], top[1] - height)
        room.particles("scene/effects/4spray.plist", spray, layer=BEHIND_BOY, scaleX=width / 40)

    def stream(self, start: Point, run: float, drop: float, width: float = 20) -> str:
        """The armature of water that runs from a point (leftwards if negative), then drops."""
        bones = _run(start, run) + _fall((start[0] + run, start[1]), drop, width)

        def pose(frame: float) -> dict[str, Place]:
            picture = int(frame) % PICTURES
            return {bone.name: _showing(bone, picture) for bone in bones}

        return self._keep((0, 0), bones, pose, PICTURES)

    def dragon(self, room: Room, wall: Point, way: int, length: float, drop: float) -> None:
        """A head that juts to the left (-1) or right, with a fall from its jaws."""
        room.paint(Depth.BACK, statues.dragon_head, wall, flip=way < 0, length=length, lit=True)
        self.fall(room, (wall[0] + way * length * 0.95, wall[1] + 4), drop + 4, length / 5)

    def wheel(
        self, room: Room, axle: Point, radius: float, floor: float, clockwise: bool = True
    ) -> None:
        """A wheel that a fall turns, on a post."""
        room.paint(Depth.BACK, motifs.post, (axle[0], floor), height=axle[1] - floor)
        frames, turn = round(radius * 3), -360 if clockwise else 360
        scale = radius / _wheel().bounds.right * 1.1

        def pose(frame: float) -> dict[str, Place]:
            return {"wheel": Place(angle=turn * frame / frames, scale=scale)}

        name = self._keep((2 * radius, 2 * radius), [Bone("wheel", [_wheel()])], pose, frames)
        room.effect(name, MOVEMENT, axle, z=BEHIND_BOY - 1)

    def write(self, out: Output) -> None:
        write_armatures(out, FILE, *self._armatures)
        _write_spray(out)

    def _keep(self, size: Point, bones: list[Bone], pose, frames: int) -> str:
        name = f"4water{len(self._armatures)}"
        movement = Movement(MOVEMENT, frames, pose, loop=True)
        self._armatures.append(Armature(name, size, bones, [movement]))
        return name


def _showing(bone: Bone, picture: int) -> Place:
    return Place(**vars(bone.rest) | {"picture": picture})


def _sized(at: complex, across: float, down: float, mirrored: bool = False) -> Place:
    return Place(at, scale=across, stretch=down / across, mirrored=mirrored)


def _surface(width: float, depth: float, shadows: int) -> tuple:
    """The size, bones and pose of a pool: its depth, what drifts in it, and a row of ripples."""
    count = max(round(width / RIPPLE_WIDTH), 1)
    each = width / count
    ripples = [
        Bone(
            f"ripple{n}",
            _ripples(),
            rest=_sized((n + 0.5) * each - width / 2, each / RIPPLE_WIDTH, 1),
        )
        for n in range(count)
    ]
    drifting = [Bone(f"shadow{n}", [_shadow(n % 3)]) for n in range(shadows)]
    deep = _depth(depth)
    body = Bone("depth", [deep], rest=_sized(0j, width / deep.bounds.width, 1))

    def pose(frame: float) -> dict[str, Place]:
        picture = int(frame // 3) % PICTURES
        places = {bone.name: _showing(bone, picture) for bone in ripples}
        for n, bone in enumerate(drifting):
            places[bone.name] = _drift(n, shadows, frame / SURFACE_FRAMES, width)
        return places

    return (width, SURFACE_HEIGHT), [*drifting, body, *ripples], pose


def _walls(area: Rect) -> list[Bone]:
    wall = Canvas(WALL_WIDTH, area.height, 1, (-WALL_WIDTH / 2, -area.height))
    motifs.shutter(wall, seeded("wall"), themes.TEAL.tones(Depth.FRONT), WALL_WIDTH, area.height)
    reach = (area.width + WALL_WIDTH) / 2
    return [Bone(f"wall{side}", [wall], rest=Place(complex(side * reach))) for side in (-1, 1)]


def _drift(number: int, count: int, time: float, width: float) -> Place:
    """A shadow crosses a part of the pool, coming out of the murk and going back into it."""
    rng = seeded("drift", number, width)
    share, way = (time + rng.random()) % 1, rng.choice((-1, 1))
    middle = ((number + 0.5) / count - 0.5) * (width - 320)
    sway = math.sin(math.tau * (3 * share + rng.random()))
    at = complex(middle + way * (share - 0.5) * 230, -rng.uniform(52, 112) + 5 * sway)
    opacity = math.sin(math.pi * share) ** 0.7
    return Place(at, 5 * sway, rng.uniform(0.8, 1.05), opacity=opacity, mirrored=way < 0)


def _run(start: Point, run: float) -> list[Bone]:
    count = math.ceil(abs(run) / RUN_LENGTH)
    return [
        Bone(
            f"run{n}",
            _runs(),
            rest=_sized(
                complex(start[0] + run * n / count, start[1]),
                abs(run) / count / RUN_LENGTH,
                1,
                mirrored=run < 0,
            ),
        )
        for n in range(count)
    ]


def _fall(top: Point, drop: float, width: float) -> list[Bone]:
    """The first length swells from its source, and the last thins out into mist."""
    count = max(round(drop / FALL_LENGTH), 1)
    return [
        Bone(
            f"fall{n}",
            _falls(swelling=n == 0, fading=n == count - 1),
            rest=_sized(
                complex(top[0], top[1] - drop * n / count),
                width / FALL_WIDTH * 1.25,
                drop / count / FALL_LENGTH,
            ),
        )
        for n in range(count)
    ]


@cache
def _ripples() -> list[Canvas]:
    """Whole numbers of waves and of cycles, so that neighbours join and the loop closes."""

    def picture(phase: float) -> Canvas:
        canvas = Canvas(RIPPLE_WIDTH, RIPPLE_DEPTH + 4, 1, (-RIPPLE_WIDTH / 2, -RIPPLE_DEPTH))
        x, y = canvas.grid()

        def wave(waves: int, cycles: int, slant: float = 0) -> np.ndarray:
            return np.sin(math.tau * (waves * x / RIPPLE_WIDTH + cycles * phase + slant * y))

        depth = 1 + 1.1 * wave(3, -1) + 0.6 * wave(5, 1) - y
        sheen = np.clip(depth + 0.5, 0, 1) * np.clip(1 - depth / RIPPLE_DEPTH, 0, 1) ** 2
        canvas.wash(STREAM, sheen * (0.3 + 0.14 * wave(2, 1, 0.17) * wave(3, -1, 0.11)))
        canvas.wash(FOAM, np.exp(-abs(depth) / 0.9) * (0.7 + 0.3 * wave(2, -1)))
        return canvas

    return [picture(n / PICTURES) for n in range(PICTURES)]


@cache
def _depth(depth: float) -> Canvas:
    canvas = Canvas(16, depth, 1, (-8, -depth))
    stops = [
        (0, SHALLOWS),
        (0.3, DEEPS),
        (0.62, INK.mix(DEEPS, 0.2).alpha(0.8)),
        (1, INK.alpha(0.92)),
    ]
    canvas.fill(linear((0, 0), (0, -DEEPEST), stops))
    return canvas


@cache
def _shadow(kind: int) -> Canvas:
    """A child's shadow, swimming to the right."""
    canvas, kick = Canvas.centred(120, 56), (8, -3, 3)[kind]
    trunk = [(24, 6), (6, 8), (-14, 6), (-14, -7), (6, -6), (22, -4)]
    canvas.polygon(spline(trunk, closed=True), INK)
    canvas.circle((33, 6), 9.5, INK)
    canvas.line([(31, 13), (24, 20 - 2 * kind)], INK, 3)
    for side in (-1, 1):
        canvas.line([(-12, 0), (-30, side * kick - 3), (-49, side * kick * 1.5)], INK, 7)
        canvas.line([(18, 0), (20 + side * 12, -13), (24 + side * (22 - kick), -17)], INK, 4.5)
    return canvas.blur(1.6)


@cache
def _falls(swelling: bool, fading: bool) -> list[Canvas]:
    def picture(phase: float) -> Canvas:
        canvas = Canvas(FALL_WIDTH, FALL_LENGTH, 1, (-FALL_WIDTH / 2, -FALL_LENGTH))
        x, y = canvas.grid()
        rng = np.random.default_rng(4)
        offsets, down = rng.random(x.shape), -y / FALL_LENGTH
        streaks = np.sin(math.tau * (down - phase + offsets)) * 0.6
        streaks = streaks + np.sin(math.tau * (2 * (down - phase) + offsets[:, ::-1])) * 0.4
        girth = 1 - 0.8 * (1 - down) ** 6 if swelling else 1
        body = 1 - smoothstep(0.5, 0.98, abs(x) / (girth * FALL_WIDTH / 2) + 0.1 * streaks)
        body = body * (smoothstep(0, 0.05, down) if swelling else 1)
        body = body * (1 - smoothstep(0.6, 1, down) if fading else 1)
        canvas.wash(STREAM, body * 0.55)
        canvas.wash(FOAM, body * np.clip(0.35 + 0.6 * streaks, 0, 1))
        return canvas

    return [picture(n / PICTURES) for n in range(PICTURES)]


@cache
def _runs() -> list[Canvas]:
    def picture(phase: float) -> Canvas:
        canvas = Canvas(RUN_LENGTH, 28, 1, (0, -6))
        x, y = canvas.grid()
        swell = np.sin(math.tau * (2 * x / RUN_LENGTH - phase))
        crest = 7 + 1.3 * swell + 0.7 * np.sin(math.tau * (5 * x / RUN_LENGTH - 2 * phase))
        canvas.wash(STREAM, 0.3 * np.clip(1 - abs(y - 6) / 16, 0, 1) ** 2 + 0 * x)
        canvas.wash(STREAM, np.clip(crest - y, 0, 1) * 0.9)
        canvas.wash(FOAM, np.exp(-abs(crest - y) / 1.8) * (0.75 + 0.25 * swell))
        return canvas

    return [picture(n / PICTURES) for n in range(PICTURES)]


@cache
def _wheel() -> Canvas:
    canvas = Canvas.centred(440, 440)
    buildings.wheel(canvas, seeded("wheel"), themes.TEAL.tones(Depth.BACK), 200, stand=False)
    return canvas


def _write_spray(out: Output) -> None:
    puff = Canvas.centred(32, 32)
    puff.glow((0, 0), 16, FOAM)
    out.particles(
        "scene/effects/4spray.plist",
        puff,
        prewarm=True,
        rate=9,
        maxParticles=16,
        area=[16, 2],
        life=1.4,
        lifeVariance=0.3,
        speed=26,
        speedVariance=12,
        angleVariance=70,
        startSize=36,
        endSize=90,
        startColor=FOAM.alpha(0.6),
        fadeIn=0.15,
        fadeOut=0.7,
    )
