"""What the game relies on in the boy and the dog, and what would look wrong if it broke."""

import math
import unittest

import numpy as np

from baker.core.linker import PIXELS_PER_METRE
from baker.geometry import signed_area
from baker.rig import vector
from characters import cast, recipes
from characters.boy import climbing, ground
from characters.boy import figure as boy_figure
from characters.boy import pose as boy_pose
from characters.dog import figure as dog_figure
from characters.dog import moves
from characters.dog import pose as dog_pose

BOY, DOG = boy_figure.figure(1), dog_figure.figure(1)


class BoyTest(unittest.TestCase):
    def test_there_is_a_frame_for_everything_that_the_game_holds(self):
        least = {f"n{n}J{way}": 11 for n in (1, 2, 3) for way in ("Up", "Down")}
        least |= {f"climbBlockHigh{n}": count for n, count in enumerate((8, 11, 14), 1)}
        least |= {f"downBlockHigh{n}": count for n, count in enumerate((7, 10, 14), 1)}
        least |= {"statePush": 5, "stateGrab": 9, "climbLadder": 6, "stateHang": 1}
        for name, frames in least.items():
            self.assertGreaterEqual(cast.boy_clips()[name].frames, frames, name)

    def test_the_events_that_carry_the_game_on_end_their_movements(self):
        for name in ("deadDrop", "downBlockBegin"):
            clip = cast.boy_clips()[name]
            self.assertEqual((clip.loop, clip.events), (False, {clip.frames - 1: f"{name}End"}))

    def test_a_foot_on_the_ground_does_not_slide(self):
        gaits = {
            "run": ground.RUN,
            "walk": ground.WALK,
            "pushBox": ground.PUSH,
            "pullBox": ground.PULL,
        }
        for name, gait in gaits.items():
            for frame in range(math.ceil(gait.stance * gait.frames)):
                boot = BOY.place(cast.boy_clips()[name], frame)["near_boot"]
                along = boy_pose.HEEL if boot.angle > 0 else boy_pose.BALL
                sole = boot.at + complex(along, -boy_pose.ANKLE_HEIGHT) * vector(1, boot.angle)
                footprint = sole - along + gait.speed * frame
                if frame == 0:
                    first = complex(footprint.real, boy_pose.GROUND)
                self.assertLess(abs(footprint - first), 1, (name, frame))

    def test_a_hanging_boy_has_his_hands_on_the_corner(self):
        places = BOY.place(cast.boy_clips()["stateHang"], 0)
        for hand in ("near_hand", "far_hand"):
            self.assertLess(abs(places[hand].at + climbing.HANGING), 3)

    def test_his_body_has_the_mass_and_size_that_the_maps_are_built_for(self):
        foot, trunk = recipes.boy_fixtures()
        area = math.pi * foot.form.radius**2 * foot.density
        area += abs(signed_area(trunk.form)) * trunk.density
        self.assertAlmostEqual(area / PIXELS_PER_METRE**2, 2.5)
        self.assertEqual(foot.form.centre[1] - foot.form.radius, -50)
        self.assertEqual([max(axis) for axis in zip(*trunk.form)], [16, 50])


class DogTest(unittest.TestCase):
    def test_every_idle_frees_the_dog_again(self):
        for name in ("dialTheSoil", "jitter", "lickTheClaw", "lookingFor", "dogs"):
            clip = cast.dog_clips()[name]
            self.assertEqual(sorted(clip.events), [0, clip.frames - 1], name)
            self.assertEqual(clip.events[0].replace("Begin", "End"), clip.events[clip.frames - 1])

    def test_a_galloping_paw_does_not_slide(self):
        prints = []
        for frame in range(math.ceil(moves.GALLOP.stance * moves.GALLOP.frames)):
            hock = DOG.place(cast.dog_clips()["run"], frame)["near_hock"]
            prints.append(
                hock.at + vector(dog_pose.HOCK, hock.angle - 90) + moves.GALLOP.speed * frame
            )
        self.assertLess(max(abs(place - prints[0]) for place in prints), 1)


def _tone(figure, names: tuple[str, ...]) -> float:
    """The mean lightness of the opaque texels of some parts."""
    values = []
    for part in (part for part in figure.parts if part.name in names):
        texels = np.asarray(part.picture.image().convert("RGBA"), float)
        opaque = texels[texels[..., 3] > 250]
        values.extend(opaque[:, :3].mean(axis=1) / 255)
    return float(np.mean(values))


class BothTest(unittest.TestCase):
    def test_in_play_the_dog_stands_apart_from_the_boy_yet_stays_a_silhouette(self):
        boy = _tone(boy_figure.figure(1), ("chest", "hip", "near_thigh", "far_thigh"))
        dog = _tone(recipes.dog_in_play(), ("ribs", "haunch", "neck", "near_thigh"))
        self.assertGreater(dog - boy, 0.07)
        self.assertLess(dog, 0.2)
        self.assertLess(_tone(DOG, ("ribs", "haunch")), 0.05)  # stills keep the boy's black

    def test_no_joint_spins_round_and_every_loop_closes(self):
        for figure, clips in ((BOY, cast.boy_clips()), (DOG, cast.dog_clips())):
            for clip in (clip for clip in clips.values() if not clip.held):
                poses = [figure.pose(clip, frame) for frame in range(clip.frames + 1)]
                for bone in poses[0]:
                    turns = [abs(b[bone].angle - a[bone].angle) for a, b in zip(poses, poses[1:])]
                    self.assertLess(max(turns), 150, (clip.name, bone))
                    if clip.loop:
                        self.assertAlmostEqual(
                            poses[0][bone].angle, poses[-1][bone].angle, msg=bone
                        )
