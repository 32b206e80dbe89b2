"""The armature "effect1": small one-off effects, each with its own bones. At rest it is blank."""

from collections.abc import Callable
from dataclasses import dataclass

import numpy as np

from baker import noise
from baker.canvas import Canvas
from baker.colour import INK, rgb
from baker.geometry import polar, spline
from baker.recipe import Output, recipe
from baker.rig import HIDDEN, Armature, Bone, Movement, Place, ease_out, ramp, wave, write_armatures

FILE = "effects/effect1.ExportJson"
DUST = rgb("#6b6455")  # darker than the fog and lighter than the rock, so it shows on both
NOTE = rgb("#f4ecd2")  # the figures' rim light, edged in ink so that it shows on pale fog too
WHISTLE_WAVES = 3
PUFF_RADIUS = 24
GRAVITY = -0.5j  # pixels a frame, each frame


@dataclass(frozen=True)
class Mote:
    """A puff or a pebble that is thrown at frame `born` and has faded `life` frames later."""

    picture: Canvas
    born: float
    life: float
    start: complex
    travel: complex  # how far the throw carries it, slowing all the way
    scales: tuple[float, float]
    opacity: float
    spin: float = 0.0
    falls: bool = False

    def place(self, frame: float) -> Place:
        age = ramp(frame, self.born, self.born + self.life)
        fall = GRAVITY * (age * self.life) ** 2 / 2 if self.falls else 0
        fading = ramp(age, 1, 0.8) if self.falls else (1 - age) ** 1.3
        return Place(
            self.start + self.travel * ease_out(age) + fall,
            self.spin * age,
            self.scales[0] + (self.scales[1] - self.scales[0]) * ease_out(age),
            opacity=self.opacity * ramp(age, 0, 0.1) * fading,
        )


def _puff(seed: int) -> Canvas:
    canvas = Canvas.centred(2 * PUFF_RADIUS, 2 * PUFF_RADIUS, 2)
    x, y = canvas.grid()
    body = noise.smoothstep(1, 0.1, np.hypot(x, y) / PUFF_RADIUS)
    canvas.wash(DUST, body * (0.75 + 0.55 * noise.fractal(x / 9, y / 9, seed)))
    return canvas


def _pebble(seed: int) -> Canvas:
    random = noise.seeded("pebble", seed)
    canvas = Canvas.centred(10, 10, 2)
    canvas.polygon([polar((0, 0), random.uniform(2.2, 4), 60 * i) for i in range(6)], INK)
    return canvas.rim(DUST, (0.4, 0.6))


def _scatter(name: str, count: int, make: Callable[..., list[Mote]]) -> Movement:
    """`make(between, index)` gives the motes of one throw; `between` draws a random number."""
    between = noise.seeded(name).uniform
    thrown = [mote for index in range(count) for mote in make(between, index)]
    motes = {f"mote{index}": mote for index, mote in enumerate(thrown)}
    return Movement(
        name,
        int(max(mote.born + mote.life for mote in thrown)) + 2,
        lambda frame: {bone: mote.place(frame) for bone, mote in motes.items()},
        bones=[Bone(bone, [mote.picture], rest=HIDDEN) for bone, mote in motes.items()],
    )


def _dusts() -> list[Movement]:
    puffs = [_puff(seed) for seed in range(3)]
    pebbles = [_pebble(seed) for seed in range(3)]

    def footstep(between: Callable, i: int) -> list[Mote]:
        # The game turns it upside down to face the other way, so it must not rise or fall.
        travel = complex(between(16, 38), between(-4, 4))
        return [Mote(puffs[i % 3], i, 15, 8 + 0j, travel, (0.25, between(0.5, 0.7)), 0.42, 50)]

    def landing(between: Callable, i: int) -> list[Mote]:
        start, travel = -40 - 6j, complex(between(20, 95), between(0, 22))
        hop = complex(between(20, 70), between(25, 50))
        return [
            Mote(puffs[i % 3], i / 2, between(20, 30), start, travel, (0.35, 1.2), 0.55, -70),
            Mote(pebbles[i % 3], 0, between(11, 16), start, hop, (0.5, 0.5), 1, -300, falls=True),
        ]

    def trickle(between: Callable, i: int) -> list[Mote]:
        start = complex(between(-14, 14), 0)
        sink = complex(between(-14, 14), -between(60, 170))
        size, born = between(0.35, 1.0), between(0, 22)
        return [
            Mote(puffs[i % 3], 1.6 * i, between(28, 38), start, sink, (0.25, 1.25), 0.42, 60),
            Mote(pebbles[i % 3], born, 27, 1.5 * start, sink.real, (size, size), 1, 400, True),
        ]

    return [_scatter("yc", 4, footstep), _scatter("zd", 7, landing), _scatter("hc", 12, trickle)]


def _whistle() -> Movement:
    """Waves of sound from the boy's lips, facing right: three arcs that swell forward and fade."""
    wave_picture = Canvas.centred(32, 40, 2)
    bend = [polar((-11, 0), 16, angle) for angle in range(-50, 51, 10)]
    wave_picture.line(bend, INK.alpha(0.7), 4.4)
    wave_picture.line(bend, NOTE, 2.2)
    frames, gap, life = 26, 5, 16

    def pose(frame: float) -> dict[str, Place]:
        places = {}
        for n in range(WHISTLE_WAVES):
            age = ramp(frame, n * gap, n * gap + life)
            shown = 0 < frame - n * gap < life
            places[f"wave{n}"] = Place(
                complex(4 + 24 * ease_out(age), 7 * ease_out(age)),
                8,
                0.5 + 0.8 * ease_out(age),
                opacity=shown * ramp(age, 0, 0.15) * (1 - age) ** 0.8,
            )
        return places

    bones = [Bone(f"wave{n}", [wave_picture], rest=HIDDEN) for n in range(WHISTLE_WAVES)]
    return Movement("whistle", frames, pose, bones=bones)


def _bird() -> Movement:
    """Flying to the right. A wing beats by being squashed through its root and out the far side."""
    body, wing = Canvas.centred(40, 16, 2), Canvas.centred(36, 44, 2)
    back = [(14, 1), (14, 1), (9, 3.4), (3, 2.4), (-6, 1.4), (-17, 2.4), (-17, 2.4), (-13, 0)]
    belly = [(-17, -2), (-17, -2), (-6, -1.4), (2, -3.4), (9, -0.8)]
    body.polygon(spline(back + belly, closed=True), INK)
    feathers = [(6, 0), (7, 8), (1, 15), (-11, 20), (-11, 20), (-6, 13), (-7, 10), (-4, 0)]
    wing.polygon(spline(feathers, closed=True), INK)
    frames = 10

    def pose(frame: float) -> dict[str, Place]:
        phase = frame / frames
        return {
            "body": Place(-1.6j * wave(phase), 3 * wave(phase + 0.25)),
            "near": Place(angle=-12 * wave(phase + 0.25), stretch=0.15 + 0.85 * wave(phase)),
            "far": Place(2 + 0j, -14, 0.85, stretch=0.25 + 0.8 * wave(phase - 0.06)),
        }

    bones = [Bone("body", [body]), Bone("near", [wing], "body"), Bone("far", [wing], "body")]
    return Movement("bird", frames, pose, loop=True, bones=bones)


@recipe
def effects(out: Output) -> None:
    write_armatures(
        out, FILE, Armature("effect1", (140, 300), [], [*_dusts(), _bird(), _whistle()])
    )
    out.preload(FILE)
