#include <regex>

#include "app/Controller.h"
#include "mechanisms/KinematicBody_ZBN.h"
#include "mechanisms/RupturePile.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage8/S8RotationStone.h"
#include "stages/stage8/StageEight.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

constexpr const char* kShape = "long_stone";  // 130 x 72
constexpr const char* kFrame = "Glight.png";

/// The chapter's own scene, on a small map that holds only the layers a test adds.
class StageEightTest : public StageTest {
protected:
    /// A floor that breaks, in a layer of its own. The test map names each layer once, so the
    /// layers that the chapter finds by one name are told apart by a suffix until written.
    void AddPile(int layer, float x) {
        const std::string name = "collapse8#" + std::to_string(layer);
        map_.Add(name, "road", {x, kFloorY, 200.f, 20.f});
        map_.Add(name, "stone", Rect::around({x + 100.f, kFloorY - 40.f}, {130.f, 72.f}),
                 {{"shape_name", kShape}, {"sprite_filename", kFrame}});
    }

    StageEight& StartStage() {
        const std::string tmx = std::regex_replace(
            map_.ToTmx(), std::regex(R"(name="collapse8#\d+")"), R"(name="collapse8")");
        data_.Write("scene/middlescene/8M01.tmx", tmx);
        HideBackgrounds(8);
        Controller::SelectGame(8, 1);
        Run(StageEight::createScene());
        auto* stage = dynamic_cast<StageEight*>(BaseScene::Current());
        EXPECT_TRUE(stage);
        stage->ChapterContentDisplayDown();
        Step(15);
        return *stage;
    }

    static void PutBoy(StageEight& stage, float x, float feetY) {
        stage.GetBoy()->setPosition(x, feetY + BoyRole::kHalfHeight + 1.f);
        Step(15);
    }
};

TEST_F(StageEightTest, ItsPilesGoByTheirPlaceAmongTheBreakingFloorsAndBreakOnlyUnderTheBoy) {
    AddPile(1, 1000.f);
    map_.Add("collapse7", "road", {1500.f, kFloorY, 200.f, 20.f});  // not this chapter's
    AddPile(2, 2000.f);
    AddPile(3, 3000.f);
    StageEight& stage = StartStage();
    EXPECT_FALSE(stage.GetDog());

    const std::vector<RupturePile*>& piles = stage.GetPiles();
    ASSERT_EQ(piles.size(), 3u);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(stage.FindTrap("RupturePile" + std::to_string(n)), piles[n - 1]) << n;
        EXPECT_NEAR(piles[n - 1]->GetPieces().front()->getPositionX(), 1000.f * n + 100.f, 1.f);
        EXPECT_EQ(piles[n - 1]->GetEffectName(), "sound/1Stt01");
    }
    EXPECT_FALSE(stage.FindTrap("RupturePile4"));

    PutBoy(stage, 2100.f, kFloorY + 20.f);
    EXPECT_FALSE(piles[1]->IsEnable());
    EXPECT_TRUE(piles[0]->IsEnable() && piles[2]->IsEnable());
    StepSeconds(1.f);
    EXPECT_EQ(piles[1]->GetRoad()->GetType(), b2_dynamicBody);
    EXPECT_EQ(piles[2]->GetRoad()->GetType(), b2_staticBody);
}

TEST_F(StageEightTest, TheStoneColumnIsNeverStepped) {
    // A column that moves left only when it is stepped, and a spinning one.
    map_.Add("S8RotationStone", "column_1", Rect::around({2000.f, 900.f}, {130.f, 72.f}),
             {{"shape_name", kShape},
              {"Action_Type", 1},
              {"actionSpeed", 3.f},
              {"moveRange", 200.f},
              {"isActive", true}});
    map_.Add("S8RotationStone", "_box", Rect::around({2500.f, kFloorY + 37.f}, {130.f, 72.f}),
             {{"shape_name", kShape}, {"sprite_filename", kFrame}});
    StageEight& stage = StartStage();
    auto* stone = dynamic_cast<S8RotationStone*>(stage.FindTrap("S8RotationStone"));
    ASSERT_TRUE(stone);

    const b2Body* column = stone->GetColumn()->GetBody();
    const b2Vec2 start = RecordOf(column).resetPosition;
    StepSeconds(2.f);
    EXPECT_EQ(column->GetPosition(), start);
}

}  // namespace
}  // namespace umbrine
