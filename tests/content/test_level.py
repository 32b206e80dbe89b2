"""Levels, from a source to the maps that the game reads."""

import re
import tempfile
import unittest
from pathlib import Path

import numpy as np

from baker.art import plants, props, themes
from baker.art.theme import Depth
from baker.canvas import Canvas
from baker.core.linker import link
from baker.core.store import Store, write_whole
from baker.errors import SourceError
from baker.geometry import Rect
from baker.level.level import PROP_SCALE, Level, _prop
from baker.level.needs import Unchecked
from baker.level.plan import Grid, Way
from baker.level.planes import Painter
from baker.level.tiles import page_grid
from baker.recipe import Output
from baker.sheets.stage import Stage

STAGE = 7


def meadow(grid: Grid | None = None, width: float = 1280):
    level = Level(STAGE, (width, 896), themes.FOREST, grid)
    level.ground((0, 200), (width, 200))
    room = level.room("meadow", (100, 200), (1000, 500))
    room.checkpoint(1, (100, 0), menu=True)
    return level, room


class LevelTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls) -> None:
        cls.store = Store(Path(cls.enterClassContext(tempfile.TemporaryDirectory())))

    def bake(self, level: Level) -> Output:
        out = Output("level", self.store)
        level.bake(out)
        return out

    def read_back(self, out: Output) -> Stage:
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        files = {name: self.store.get(key) for name, key in out.result.files.items()}
        for name, data in (files | link({"level": out.result}).files).items():
            write_whole(folder / name, data)
        return Stage(folder, STAGE)

    def test_objects_arrive_in_map_coordinates_with_their_resources(self):
        level, room = meadow(Grid(4, 2, rooms=2))
        trap = room.group("trap1", node="Gate")
        trap.stand("gate", (500, 0), props.door(40, 120), speed=1.5, on=True)
        trap.add("ramp", [(0, 0), (80, 0), (80, 30)])
        room.chart(5, 6)
        room.treasure(9, (50, 50))
        trap.add("treasure", Rect.around((300, 50), 40, 40), id=10)  # the chapter's goal counts it
        out = self.bake(level)
        things = {thing.keys.get("name"): thing for thing in self.read_back(out).things}

        gate = things["gate"]
        self.assertEqual(gate.rect.centre, (600, 260))
        self.assertEqual((gate.keys["speed"], gate.keys["on"]), ("1.5", "true"))
        self.assertIn(gate.keys["shape_name"], out.result.shapes)
        self.assertEqual(things["ramp"].outline, [(100, 200), (180, 200), (180, 230)])
        out.offers("treasure", [9])
        self.assertEqual(link({"level": out.result}).errors, [])
        goals = level.plan.layer("achivement_data").keys
        self.assertEqual(goals, {"_completeness": 100, "_treasureCount": 2})
        frames = {name for _, name, _ in out.result.offers}
        self.assertLessEqual({"5.png", "6.png", "small_map_back.png"}, frames)

    def test_what_nobody_makes_is_told_with_its_line_and_object(self):
        level, room = meadow()
        trap = room.group("trap1", hum="sound/hum")
        trap.add("gate", (50, 50), shape_name="slab", sprite3="leaf.png", stem=Unchecked("a.png"))
        room.decoration("vase.png", (50, 50))
        room.music("tune")
        room.effect("dust", "fall", (50, 50))
        room.effect("dust", "rise", (50, 50))
        room.hint(101)
        room.hint(102)
        room.page(54, (0, 0, 9, 9))
        room.treasure(74, (50, 50))
        others = Output("others", self.store)
        others.armature(
            "dust.ExportJson", {"armatures": {"dust": {"movements": [{"name": "fall"}]}}}
        )
        others.offers("hint", [101])
        errors = link({"level": self.bake(level).result, "others": others.result}).errors
        self.assertCountEqual(
            [re.sub(r"^content/test_level.py:\d+", "HERE", error) for error in errors],
            [
                'stage 7, group "trap1": there is no sound "sound/hum"',
                'HERE: "gate": there is no shape "slab"',
                'HERE: "gate": there is no frame "leaf.png"',
                'HERE: "vase.png": there is no frame "vase.png"',
                'HERE: "bmusic": there is no sound "tune"',
                'HERE: "dust": there is no movement "dust/rise"',
                'HERE: there is no hint "102"',
                'HERE: there is no page "54"',
                'HERE: there is no treasure "74"',
            ],
        )

    def test_the_dog_s_nodes_are_joined_within_and_between_areas(self):
        level, room = meadow()
        for left in (0, 300, 600):
            room.dog_area(left, left + 200)
        room.dog_crossing((180, 0), (320, 0), nodes=(16, None), closed=[16])
        room.dog_crossing((480, 0), (620, 0), Way.SKIP, back=False)
        self.bake(level)
        nodes = level.plan.layer("dog").named("path")
        self.assertEqual(
            [(node.keys["type"], node.keys["area"], node.keys["connect"]) for node in nodes],
            [
                (16, "area0", "100*2*0"),
                (100, "area1", "16*2*1|101*0*1"),
                (101, "area1", "102*1*1|100*0*1"),
                (102, "area2", ""),
            ],
        )

    def test_mistakes_stop_the_bake(self):
        concave = [(0, 0), (90, 0), (40, 20), (90, 90)]
        cases = {
            '"road": the polygon is concave': lambda r: r.road(concave),
            "crosses itself": lambda r: r.rock([(0, 0), (90, 90), (90, 0), (0, 90)]),
            'no group has the node "Gate"': lambda r: r.checkpoint(2, (400, 0), reset=["Gate/A*1"]),
            "boy would come back inside": lambda r: r.checkpoint(2, (400, -30)),
            "ladders may not overlap": lambda r: [r.ladder((x, 0), 200) for x in (300, 320)],
            "over 100 tall": lambda r: r.ladder((300, 0), 90),
            "only grab boxes": lambda r: r.box((300, 0), 50),
            "box starts inside": lambda r: r.box((300, -20)),
            "tag of the scene": lambda r: r.decoration("a.png", (9, 9), tag_name=4),
            "has 1 rooms": lambda r: r.chart(3),
            "mark gap already": lambda r: [r.mark("gap", (x, 0)) for x in (1, 2)],
            "inside a dog area": lambda r: r.dog_crossing((10, 0), (90, 0)),
            "hint 9 will not show": lambda r: r.treasure(1, (50, 50), relate_bubble=9),
            "off the map": lambda r: r.hint(101, (5000, 0, 50, 50)),
        }
        for reason, mistake in cases.items():
            with self.subTest(reason), self.assertRaisesRegex(SourceError, reason):
                level, room = meadow()
                mistake(room)
                self.bake(level)

    def test_a_step_that_can_be_neither_walked_nor_climbed_is_warned_of(self):
        level, room = meadow()
        room.solid((400, 0, 200, 30))
        room.solid((600, 0, 200, 80))
        (warning,) = self.bake(level).result.warnings
        self.assertIn("step of 30 at (500, 230)", warning)

    def test_the_picture_agrees_with_the_ground_and_the_sky_has_no_holes(self):
        level, room = meadow()
        room.solid((400, 0, 200, 130))
        stage = self.read_back(self.bake(level))
        opacity = np.asarray(stage.ground.picture(Rect(0, 0, 1279, 895)).image())[::-1, :, 3]
        self.assertEqual(opacity[:200].min(), 255)
        self.assertEqual(opacity[200:330, 500:700].min(), 255)
        self.assertEqual(opacity[400:].max(), 0)
        for x in (510, 770):
            sky = np.asarray(stage.view((x, 540)).image())[:400, :, 1]
            self.assertGreater(sky.max(axis=0).min(), 70, x)

    def test_a_secret_room_s_cover_shows_the_rock_that_it_hides(self):
        hollow = (560, 0, 240, 120)

        def hill(with_room: bool) -> Level:
            level, room = meadow()
            room.solid((300, 0, 500, 300))
            if with_room:
                room.carve(hollow)
                room.secret(hollow, entrance=(780, 0))
            return level

        plain = self.read_back(self.bake(hill(False)))
        rock = np.asarray(plain.ground.picture(Rect(660, 200, 240, 120)).image())[..., :3]
        level = hill(True)
        self.bake(level)
        (mask,) = level.plan.objects("mask")
        cover = np.asarray(_prop(*level.plan.props[mask.keys["res"][:-4]], PROP_SCALE).image())
        shown = cover[cover[..., 3] == 255][:, :3].astype(float)
        self.assertGreater(len(shown), rock.size / 3 / PROP_SCALE**2 * 0.9)
        self.assertGreater(rock.std(), 2)  # light and stone near the faces, not one black
        self.assertGreater(shown.std(), 2)
        self.assertLess(abs(shown.mean() - rock.mean()), 3)
        stand_ins = [name for name, (prop, _) in level.plan.props.items() if props.is_cover(prop)]
        self.assertEqual(stand_ins, [])  # baked for nothing: no map names them now

    def test_a_cover_reaches_past_the_open_side_of_its_hollow_and_its_stone_has_no_seams(self):
        level, room = meadow()
        room.solid((300, 0, 500, 300))
        room.carve((561, 0, 239, 120))  # an odd edge: half a texel of the cover off the cells
        room.secret((561, 0, 239, 120), entrance=(780, 0))
        level.bake(Output("level", self.store), large_prop=100)  # as coarse as the ground
        (mask,) = level.plan.objects("mask")
        cover = _prop(*level.plan.props[mask.keys["res"][:-4]], 1)
        texels = np.asarray(cover.image())[::-1].astype(float)  # rows from the bottom
        left, bottom, _, _ = cover.bounds

        def at(x: float, y: float) -> tuple[int, int]:
            """A point of the map among the cover's texels, as (row, column)."""
            x, y = ((n - centre) / PROP_SCALE for n, centre in zip((x, y), mask.rect.centre))
            return round(y - bottom), round(x - left)

        # The hill's right wall, in which the hollow opens, is as rough as the rest of it.
        (low, near), (high, far) = at(905, 205), at(960, 315)
        self.assertGreater(texels[low:high, near:far, 3].max(), 200)
        (low, near), (high, far) = at(675, 215), at(885, 310)
        columns = texels[low:high, near:far, :3].mean(axis=(0, 2))
        self.assertGreater(columns.min(), np.median(columns) - 1)

    def test_deep_rock_shows_its_stone_and_costs_few_tiles(self):
        def hill(deep_rock: bool) -> Stage:
            level, _ = meadow(width=2048)
            level.solid((400, 200, 1600, 700))
            out = Output("level", self.store)
            level.bake(out, deep_rock=deep_rock)
            return self.read_back(out)

        black, stone = hill(False), hill(True)
        inner = Rect(650, 300, 1000, 350)  # over 190 from every face
        plain = np.asarray(black.ground.picture(inner).image())[..., :3].astype(float)
        deep = np.asarray(stone.ground.picture(inner).image())[..., :3].astype(float)
        self.assertLess(plain.std(axis=(0, 1)).max(), 0.5)
        self.assertGreater(deep.std(axis=(0, 1)).min(), 0.8)
        self.assertGreater(deep.mean(), plain.mean() + 4)
        self.assertLess(deep.max(), 70)  # still dark rock
        cells = inner.width * inner.height / 64**2
        extra = (stone.ground.texels() - black.ground.texels()) / 34**2
        self.assertLess(extra, cells / 4)  # a few shared tiles, not one for every cell

    def test_rock_that_meets_the_map_s_edges_has_no_tiles_of_its_own_there(self):
        level = Level(STAGE, (2048, 1024), themes.FOREST)
        level.rock(level.area)
        level.carve((700, 400, 600, 250))
        level.room("hollow", (700, 400), (600, 250)).checkpoint(1, (100, 0), menu=True)
        cells = self.read_back(self.bake(level)).ground.cells
        edges = {*cells[0], *cells[-1], *cells[:, 0], *cells[:, -1]}
        self.assertLessEqual(edges, set(cells[1:-1, 1:-1].flat))  # the deep rock's own

    def test_a_page_of_tiles_has_few_spare_slots_and_no_extreme_shape(self):
        for count, side in ((1, 66), (3, 34), (196, 34), (257, 34), (271, 130), (1009, 34)):
            with self.subTest(count=count):
                columns, rows = page_grid(count, side)
                self.assertGreaterEqual(columns * rows, count)
                self.assertLessEqual(columns * rows - count, 3)
                self.assertLessEqual(max(columns, rows), 4 * min(columns, rows))
                self.assertLessEqual(max(columns, rows) * side, 4096)

    def test_chunks_join_up(self):
        level, room = meadow()
        room.solid((300, 0, 400, 150), themes.RUINS)
        room.paint(Depth.FRONT, plants.tree, (420, 150))
        for plane in Painter(level.plan, self.store).planes():
            step, shared = 4 * plane.cell, []
            for left in (0, step):
                area = Rect(left, 0, 2 * step, 640)
                canvas = Canvas.over(area, plane.tile / plane.cell)
                plane.picture(area).paint(canvas)
                with canvas.texels() as texels:
                    start = 0 if left else 4 * plane.tile
                    shared.append(texels[:, start + 16 : start + 4 * plane.tile - 16].astype(int))
            self.assertLess(np.percentile(np.abs(shared[0] - shared[1]), 99.9), 4, plane.name)

    def test_a_change_repaints_only_what_it_touches(self):
        baked = []
        for height in (100, 120):
            level, _ = meadow(width=4096)
            level.solid((3000, 200, 200, height))
            baked.append(self.bake(level).result.files)
        changed = {Path(name).name for name in baked[0] if baked[0][name] != baked[1].get(name)}
        self.assertIn("7M01_1_64.png", changed)
        self.assertFalse([name for name in changed if name.startswith(("7M01_0", "7B03"))])
