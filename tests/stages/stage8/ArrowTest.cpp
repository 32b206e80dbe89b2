/*
 * Checks the arrow trap: each entry into the zone fires the next arrow, the last one ends the
 * trap, and only a flying arrow kills. Arrows share one name and place, so tests tell them apart
 * by the trap's index.
 */
#include "foundation/save/AdditionalData.h"
#include "stages/stage8/S8ArrowTreasure.h"
#include "stages/stage8/S8Test.h"

namespace umbrine {
namespace {

// The arrows.

class ArrowTest : public StageEightTrapsTest {
protected:
    static constexpr float kZoneX = 1000.f;

    /// Arrows that fly 500 px to the left, at the boy's height or over his head.
    void AddArrows(int count, float height) {
        for (int i = 0; i < count; ++i) {
            // The skewing is in metres at 32 px each: 500 / 32 = 15.625. From 1400 the arrow's
            // centre ends at 900, having crossed the zone at 1000 to 1060.
            Add("S8ArrowTreasure", "arrow", Rect::around({kZoneX + 400.f, height}, {130.f, 72.f}),
                {{"shape_name", kShape}, {"type", 2}, {"speed", 20.f}, {"skewing", 500.f / 32}});
        }
        Add("S8ArrowTreasure", "trigger", OnFloor(kZoneX, 60.f));
    }

    void StepIn() const {
        // Leaving first is needed, because only a new entry fires an arrow.
        PlaceBoy(kZoneX - 200.f);
        PlaceBoy(kZoneX + 30.f);
    }
};

TEST_F(ArrowTest, EachStepIntoTheZoneLoosesTheNextArrowAndTheLastEndsTheTrap) {
    AddArrows(2, 900.f);
    auto& trap = StartWith<S8ArrowTreasure>("S8ArrowTreasure");
    StepIn();
    EXPECT_EQ(trap.GetArrowIndex(), 0);
    EXPECT_TRUE(trap.IsFlying());
    StepSeconds(2.f);  // he stays: nothing more
    EXPECT_EQ(trap.GetArrowIndex(), 0);
    EXPECT_FALSE(trap.IsFlying());

    StepIn();
    EXPECT_EQ(trap.GetArrowIndex(), 1);
    StepSeconds(2.f);
    EXPECT_TRUE(trap.IsFinished());
    StepIn();
    EXPECT_EQ(trap.GetArrowIndex(), 1);

    trap.Resetting({});
    // The index is -1 until an arrow flies, so the first is 0.
    EXPECT_EQ(trap.GetArrowIndex(), -1);
    StepIn();
    EXPECT_EQ(trap.GetArrowIndex(), 0);
}

TEST_F(ArrowTest, OnlyTheArrowInFlightKills) {
    AddArrows(1, kFloorY + 50.f);
    auto& trap = StartWith<S8ArrowTreasure>("S8ArrowTreasure");
    PlaceBoy(kZoneX + 400.f);  // on the arrow that has not flown
    EXPECT_TRUE(boy().IsActive());

    StepIn();
    ASSERT_TRUE(StepUntil([&] { return !boy().IsActive(); }, 2.f));
    // Time passes so that the flight can end and a second counted death would show.
    StepSeconds(1.f);
    EXPECT_EQ(GetAdditionalData(RunDeathsBy(RoleDeadType::kShot)).asInt(), 1);
    EXPECT_TRUE(trap.IsFinished());
}

}  // namespace
}  // namespace umbrine
