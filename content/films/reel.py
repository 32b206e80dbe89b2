"""Cuts shots and captions together into an armature with one movement for each language."""

from collections.abc import Sequence
from dataclasses import replace
from functools import cache
from itertools import accumulate

from baker.canvas import Canvas
from baker.colour import BLACK, WHITE
from baker.errors import SourceError
from baker.journal import PARCHMENT_TEXT
from baker.recipe import Output
from baker.rig import HIDDEN, Armature, Bone, Movement, Place, ease_in_out, ramp, swell
from baker.rig import write_armatures
from baker.rig.figure import ROOT
from films.cast import FPS, ROLES, Role
from films.shot import CENTRE, Shot
from screens.view import HEIGHT, WIDTH
from text import LANGUAGES, strings

DIP = 0.55  # seconds from a cut to full light, either way
LEADER, FIRST_LIGHT = 1.5, 2.8  # seconds to the end of the opening black, and to full light
CAPTION_AT = complex(WIDTH / 2, 30 - HEIGHT)
CAPTION_SIZE = 27
ACTORS_Z, ROLE_Z, FRONT_Z, SCREEN_Z = 1000, 100, 2000, 3000
STAGE = "stage"  # the bone that carries the actors, who are the same in every shot

Span = tuple[float, float]


def write_film(
    out: Output, name: str, shots: Sequence[Shot], topic: str, cues: Sequence[Span]
) -> None:
    """`cues` says from when to when each caption of the topic shows."""
    reel = _Reel(shots)
    captions = {language: strings(language, "films")[topic] for language in LANGUAGES}
    if len(captions[0]) != len(cues):
        raise SourceError(
            f'the film "{topic}" has {len(cues)} cues for {len(captions[0])} captions'
        )
    lines = [_caption(words) for each in captions.values() for words in each]
    bones = [*reel.bones(), Bone("caption", lines, rest=HIDDEN, z=SCREEN_Z + 1)]
    picture = cache(reel.pose)

    def movement(language: int) -> Movement:
        def pose(frame: float) -> dict[str, Place]:
            time = frame / FPS
            cue = max((index for index, (start, _) in enumerate(cues) if start <= time), default=0)
            opacity, line = swell(time, *cues[cue], 0.7), language * len(cues) + cue
            return picture(frame) | {"caption": Place(CAPTION_AT, opacity=opacity, picture=line)}

        return Movement(LANGUAGES[language].folder, reel.frames, pose)

    movements = [movement(language) for language in LANGUAGES]
    armature = Armature(name, (WIDTH, HEIGHT), bones, movements, solid=True)
    write_armatures(out, f"Animation/{name}.ExportJson", armature)


class _Reel:
    def __init__(self, shots: Sequence[Shot]):
        self._shots = shots
        *self._starts, self.frames = accumulate((round(s.seconds * FPS) for s in shots), initial=0)
        self._roles = [r for r in ROLES if any(r.name in shot.performances for shot in shots)]

    def bones(self) -> list[Bone]:
        bones = [Bone(STAGE)]
        for index, role in enumerate(self._roles):
            bones += _actor_bones(role, ACTORS_Z + ROLE_Z * index)
        for index, shot in enumerate(self._shots):
            depths = sorted({prop.parallax for prop in shot.props})
            bones += [Bone(f"{index}@{parallax}", rest=HIDDEN) for parallax in depths]
            for n, prop in enumerate(shot.props):
                plane, z = f"{index}@{prop.parallax}", n + FRONT_Z * prop.front
                bones.append(Bone(f"{index}.{n}", prop.pictures, plane, HIDDEN, z, prop.additive))
        return [*bones, Bone("curtain", [_blank_screen()], rest=Place(CENTRE), z=SCREEN_Z)]

    def pose(self, frame: float) -> dict[str, Place]:
        index = max(n for n, start in enumerate(self._starts) if start <= frame)
        shot, local = self._shots[index], frame - self._starts[index]
        time = local / FPS
        if frame < LEADER * FPS:
            return {"curtain": Place(CENTRE, tint=BLACK)}
        places = {STAGE: shot.plane(1, time), "curtain": self._curtain(index, time)}
        for parallax in {prop.parallax for prop in shot.props}:
            places[f"{index}@{parallax}"] = shot.plane(parallax, time)
        places |= {f"{index}.{n}": prop.motion(time) for n, prop in enumerate(shot.props)}
        for name, performance in shot.performances.items():
            parts = performance.role.figure.pose(performance.clip(shot.seconds), local)
            parts[ROOT] = performance.place(time)
            places |= {f"{name}.{part}": place for part, place in parts.items()}
        return places

    def _curtain(self, index: int, time: float) -> Place:
        """Covers every cut, with a frame to spare for the bones to jump in."""
        shot, spare = self._shots[index], 1.5 / FPS
        if time < shot.seconds / 2:
            colour = self._shots[index - 1].fades_to if index else BLACK
            cover = ramp(time, DIP, spare) if index else ramp(time, FIRST_LIGHT, LEADER + spare)
        else:
            colour = shot.fades_to
            cover = ramp(time, shot.seconds - DIP, shot.seconds - spare)
            cover *= shot is not self._shots[-1]
        return Place(CENTRE, opacity=ease_in_out(cover), tint=colour)


def _actor_bones(role: Role, z: int) -> list[Bone]:
    root, *parts = role.figure.bones(role.stand)
    named = [Bone(f"{role.name}.{root.name}", parent=STAGE, rest=HIDDEN)]
    for bone in parts:
        name, parent = f"{role.name}.{bone.name}", f"{role.name}.{bone.parent}"
        named.append(replace(bone, name=name, parent=parent, z=z + bone.z))
    return named


def _blank_screen() -> Canvas:
    canvas = Canvas.centred(WIDTH + 12, HEIGHT + 11, 0.25)
    canvas.fill(WHITE)
    return canvas


def _caption(words: str) -> Canvas:
    letters = Canvas(WIDTH, 64, corner=(-WIDTH / 2, -24))
    letters.text(words, (0, 0), CAPTION_SIZE, PARCHMENT_TEXT, italic=words[1].isascii())
    canvas = letters.blank()
    canvas.stencil(letters, BLACK)
    canvas.blur(3).draw(letters)
    return canvas
