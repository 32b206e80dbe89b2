/*
 * Checks, on the chapter's real map, how a room turns single tiles over and how it reads its list
 * of tiles to turn. SetUp starts the chapter, and the tests then call the room's tile methods
 * directly, without pulling a lever.
 */
#include "engine/tilemap/TileMap.h"
#include "stages/stage5/S5FristRoom.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

/// The tiles that a room turns over in their cells, on the chapter's own map.
class TilesTest : public StageTest {
protected:
    static constexpr const char* kLayer = "picture";

    void SetUp() override {
        HideBackgrounds(5);
        ASSERT_TRUE(StartChapter(5, 1));
    }

    S5FristRoom& room() const { return TrapNamed<S5FristRoom>("S5FristRoom"); }

    /// A cell of the room's ground that has a tile.
    Vec2 TiledCell() const {
        TileLayer* layer = scene().GetMiddleMap()->getLayer(kLayer);
        // The first tile found wins, searching from row 37 back to row 0. If there is none, the
        // result is (-1, -1), which the caller must check.
        for (int row = 37; row >= 0; --row) {
            for (int column = 0; column < 60; ++column) {
                if (layer->getTileAt(column, row)) return {float(column), float(row)};
            }
        }
        return {-1.f, -1.f};
    }
};

TEST_F(TilesTest, ATileTurnsOverInItsCellAndBackAgain) {
    const Vec2 cell = TiledCell();
    ASSERT_GE(cell.x, 0.f);
    Tile* tile = room().GetTmxSprite(kLayer, cell);
    ASSERT_TRUE(tile);
    // The map may already hold the tile flipped, so the test compares with its first state.
    const bool before = tile->isFlippedY();
    room().FlipYTmxSprite(kLayer, cell);
    EXPECT_NE(tile->isFlippedY(), before);
    room().FlipYTmxSprite(kLayer, cell);
    EXPECT_EQ(tile->isFlippedY(), before);
}

TEST_F(TilesTest, AListedTileOfNoLayerOrNoCellIsPassedOver) {
    EXPECT_FALSE(room().GetTmxSprite("no such layer", {1, 1}));
    EXPECT_FALSE(room().GetTmxSprite(kLayer, {-1, 5000}));
    room().FlipYTmxSprite("no such layer", {1, 1});
    room().FlipYTmxSprite(kLayer, {-1, 5000});
}

TEST_F(TilesTest, TheFlipListIsReadPieceByPiece) {
    // A fresh room has no map until it is given one.
    auto* other = make<S5FristRoom>();
    other->SetTmxRefrence(scene().GetMiddleMap());
    // Entries end at "|" and fields at "*". "picture*3*4" is column 3, row 4; "nolayer*7" lacks a
    // row, which reads as 0.
    other->ConfigureMiddleFlip(
        ObjectGroup("S5FristRoom", {}, MapObject(ValueMap{{"flips", "picture*3*4|nolayer*7|"}})));
    const auto& flips = other->GetFlipList();
    // The empty last one names no layer, and turns nothing.
    ASSERT_EQ(flips.size(), 3u);
    EXPECT_EQ(flips[0].layer, "picture");
    EXPECT_EQ(flips[0].column, 3.f);
    EXPECT_EQ(flips[0].row, 4.f);
    EXPECT_EQ(flips[1].layer, "nolayer");
    EXPECT_EQ(flips[1].column, 7.f);
    EXPECT_EQ(flips[1].row, 0.f);
    EXPECT_EQ(flips[2].layer, "");
    // The group has no "center" key, which leaves the line at -1.
    EXPECT_EQ(other->GetCenterLine(), -1.f);
}

}  // namespace
}  // namespace umbrine
