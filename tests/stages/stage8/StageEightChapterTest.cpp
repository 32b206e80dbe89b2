/*
 * Checks on the real map of the chapter what a death and revive do to a broken floor, the fog and
 * the second pump. SetUp starts at the first checkpoint, WakeTheFog begins the chase, and
 * DieAndRevive then puts the traps through the chapter's own revive.
 */
#include "engine/scene/Sprite.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/KinematicRepeat.h"
#include "mechanisms/RupturePile.h"
#include "scene/physics/Bodies.h"
#include "stages/stage8/S8EatPeopleFogLaser.h"
#include "stages/stage8/S8SecondWaterPump.h"
#include "stages/stage8/StageEight.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

/// The real chapter. The walkthroughs show its puzzles being solved and its traps killing.
class StageEightChapterTest : public StageTest {
protected:
    void SetUp() override { ASSERT_TRUE(StartChapter(8, kFirstCheckpoint)); }

    const StageEight& chapter() const { return dynamic_cast<const StageEight&>(scene()); }

    /// Walks him into the mouth of the hall, where the chase begins.
    void WakeTheFog() const {
        // He waits here first so that the camera has come up by the time he touches the start.
        PlaceBoyAt("checkpoint1");
        StepSeconds(4.f);
        PlaceBoyAt("fog_start", 20.f);
    }
};

TEST_F(StageEightChapterTest, ABrokenFloorIsLeftAloneUntilAReviveMendsIt) {
    // The reference is used again after the revive, so the test counts on the floor being mended
    // in place and not built anew.
    RupturePile& pile = *chapter().GetPiles().front();
    WakeTheFog();
    PlaceBoyAt("rupturepile1", 60.f);
    ASSERT_TRUE(StepUntil([&] { return !pile.IsEnable(); }, 2.f));
    StepSeconds(2.f);
    const b2Vec2 fallen = pile.GetRoad()->GetPosition();
    EXPECT_LT(fallen.y, RecordOf(pile.GetRoad()).resetPosition.y);

    ASSERT_TRUE(DieAndRevive());
    EXPECT_TRUE(pile.IsEnable());
    EXPECT_EQ(pile.GetRoad()->GetPosition(), RecordOf(pile.GetRoad()).resetPosition);
}

TEST_F(StageEightChapterTest, AReviveDuringTheChasePutsTheFogToSleepAndKeepsThePumpRunning) {
    auto& fog = TrapNamed<S8EatPeopleFogLaser>("S8EatPeopleFogLaser");
    auto& pump = TrapNamed<S8SecondWaterPump>("S8SecondWaterPump");
    WakeTheFog();
    ASSERT_TRUE(fog.IsStarted());
    PlaceBoyAt("hall_end");

    ASSERT_TRUE(DieAndRevive());
    EXPECT_FALSE(fog.IsStarted());
    EXPECT_FALSE(fog.GetLeftFront()->isVisible());
    EXPECT_FALSE(g_TrapVector[TrapFlag::kFogEscaped]);
    // A reset by itself stops these platforms, as WaterTest shows, so finding them active here
    // means that the revive as a whole leaves the pump running.
    for (int n = 1; n <= S8SecondWaterPump::kPlatformCount; ++n) {
        EXPECT_TRUE(pump.GetPlatform(n)->IsActivity()) << n;
    }
}

}  // namespace
}  // namespace umbrine
