"""The bodies that a level's rock is cut into."""

import unittest

from shapely.geometry import Polygon
from shapely.ops import unary_union

from baker import convex
from baker.art import themes
from baker.geometry import Rect, is_convex
from baker.level.level import Level
from baker.noise import seeded


def pieces_at(level: Level, corner: tuple[float, float]) -> list:
    return [piece for piece in level.plan.terrain.pieces() if corner in piece]


class TerrainTest(unittest.TestCase):
    def setUp(self) -> None:
        self.level = Level(1, (2048, 1024), themes.TOMB)

    def test_any_rock_is_covered_by_pieces_that_box2d_takes(self):
        for seed in range(12):
            rng, level = seeded(seed), Level(1, (2048, 1024), themes.TOMB)
            level.rock(level.area)
            for _ in range(5):
                x, y = rng.randrange(50, 1300), rng.randrange(50, 500)
                level.cave((x, y), (x + 250, y + rng.randrange(60)), (x + 600, y), height=y + 400)
                level.carve((rng.randrange(1700), rng.randrange(700), 300, 200))
                level.ledge(x + 40, x + 230, y + 140)
            with self.subTest(seed):
                pieces = level.plan.terrain.pieces()
                self.assertTrue(
                    all(is_convex(p) and convex.is_sturdy(p) and len(p) <= 8 for p in pieces)
                )
                rock, bodies = level.plan.terrain.rock, unary_union([Polygon(p) for p in pieces])
                self.assertTrue(rock.buffer(0.5).contains(bodies))
                self.assertTrue(bodies.buffer(4).contains(rock.buffer(-1)))

    def test_a_straight_floor_is_one_body_whatever_lies_under_it(self):
        self.level.ground((0, 400), (700, 400))
        self.level.ground((700, 400), (1500, 400))
        self.level.cave((200, 50), (1200, 50), height=330)
        (slab,) = pieces_at(self.level, (0, 400))
        self.assertIn((1500, 400), slab)

    def test_a_ledge_is_its_body_s_outermost_point_and_nothing_else_touches_a_hanging_boy(self):
        for name, tunnel in (("solid", None), ("over a tunnel", (300, 200, 300, 150))):
            with self.subTest(name):
                level = Level(1, (2048, 1024), themes.TOMB)
                level.ground((0, 100), (100, 100), (100, 400), (900, 400), (900, 100), (1200, 100))
                if tunnel:
                    level.carve(tunnel)
                (slab,) = pieces_at(level, (900, 400))
                outermost = {point for point in slab if not 100 < point[0] < 900}
                self.assertEqual(outermost, {(100, 400), (900, 400)})
                others = unary_union([Polygon(p) for p in level.plan.terrain.pieces() if p != slab])
                for left in (68, 900):
                    boy = Polygon(Rect(left, 292, 32, 100).grown(1).corners())
                    self.assertFalse(others.intersects(boy))

    def test_a_shelf_is_one_body(self):
        self.level.ground((0, 100), (900, 100))
        self.level.ledge(200, 400, top=220)
        self.assertEqual(
            sum(max(y for _, y in p) > 100 for p in self.level.plan.terrain.pieces()), 1
        )

    def test_what_is_built_survives_carving_that_comes_later(self):
        self.level.solid((400, 100, 100, 100))
        self.level.carve((100, 100, 800, 400))
        self.level.rock(self.level.area)
        self.assertTrue(self.level.plan.terrain.is_solid((450, 150)))
        self.assertFalse(self.level.plan.terrain.is_solid((300, 150)))
