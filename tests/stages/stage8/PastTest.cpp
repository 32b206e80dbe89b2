/*
 * Checks the flashbacks that the boy sets off by walking into zones, and the opening scene in
 * which figures of a boy and a dog walk away. Every test lays out the same layer with AddMemories
 * and builds the trap from it. Enter then makes the contact, and the played marks and the
 * visibility of the sprites show the result.
 */
#include "engine/armature/Armature.h"
#include "foundation/ui/VisibleView.h"
#include "stages/stage8/S8FInThePast.h"
#include "stages/stage8/S8Test.h"

namespace umbrine {
namespace {

// The flashbacks.

class PastTest : public StageEightTrapsTest {
protected:
    static constexpr float kZoneX = 1000.f;
    static constexpr float kOpeningX = 2000.f;

    // The order of adding matters: a memory belongs to the zone added before it. Memories 1 and 2
    // therefore play at kZoneX, while memory 0 comes before any zone and stays unplayed.
    void AddMemories() {
        const std::string layer = "S8FInThePast";
        const ValueMap memory = {{"animation_name", "effect1"}, {"play_name", "hc"}};
        Add(layer, "Animation_First_Start", {300.f, 700.f, 10.f, 10.f}, memory);  // no zone yet
        Add(layer, "trigger", OnFloor(kZoneX, 60.f));
        Add(layer, "Animation_First_Start", {1200.f, 700.f, 10.f, 10.f}, memory);
        Add(layer, "Animation_First_Start", {1400.f, 700.f, 10.f, 10.f}, memory);
        Add(layer, "trigger_animation", OnFloor(kOpeningX, 60.f));
        Add(layer, "dog_first_animation_Armature", {2300.f, 400.f, 10.f, 10.f}, memory);
        Add(layer, "boy_first_animation_Armature", {2200.f, 400.f, 10.f, 10.f}, memory);
    }

    void Enter(float x) const {
        // He is put outside first, so that a repeated call counts as a new entry and not as a
        // longer stay.
        PlaceBoy(x - 200.f);
        PlaceBoy(x + 30.f);
    }
};

TEST_F(PastTest, AMemoryPlaysOnceInALifeWithTheOthersOfItsZone) {
    AddMemories();
    auto& past = StartWith<S8FInThePast>("S8FInThePast");
    ASSERT_EQ(past.GetFlashbackCount(), 3);
    Enter(kZoneX);
    EXPECT_FALSE(past.GetIsPlayedForTriggerMap(0));
    EXPECT_TRUE(past.GetIsPlayedForTriggerMap(1) && past.GetIsPlayedForTriggerMap(2));
    EXPECT_TRUE(past.GetFlashback(1)->isVisible());
    ASSERT_TRUE(StepUntil([&] { return !past.GetFlashback(2)->isVisible(); }));

    Enter(kZoneX);
    EXPECT_FALSE(past.GetFlashback(2)->isVisible());
    past.Resetting({});
    EXPECT_FALSE(past.GetIsPlayedForTriggerMap(1));
    Enter(kZoneX);
    EXPECT_TRUE(past.GetFlashback(2)->isVisible());
}

TEST_F(PastTest, TheBoyAndDogOfThePastWalkOffTogetherOnlyOnTheFirstEntry) {
    AddMemories();
    auto& past = StartWith<S8FInThePast>("S8FInThePast");
    Enter(kOpeningX);
    EXPECT_TRUE(past.IsOpeningPlayed());
    StepSeconds(S8FInThePast::kWalkSeconds + 0.5f);
    // The walk is measured from the centre of the boy's 10 px object, 2200 + 5 and 400 + 5. The
    // dog starts 100 px further on but must end at the same point.
    const Vec2 end{2205.f + S8FInThePast::kWalkWidths * g_VisibleSize.width, 405.f};
    EXPECT_EQ(past.GetBoyFigure()->getPosition(), end);
    EXPECT_EQ(past.GetDogFigure()->getPosition(), end);
}

TEST_F(PastTest, AResetBeforeAnyContactLeavesTheMemoriesWaiting) {
    AddMemories();
    // Unrouted, so that no contact reaches the trap before the reset.
    auto& past = StartWith<S8FInThePast>("S8FInThePast", /*routed=*/false);
    past.Resetting({});
    for (int i = 0; i < past.GetFlashbackCount(); ++i) {
        EXPECT_FALSE(past.GetIsPlayedForTriggerMap(i));
        EXPECT_FALSE(past.GetFlashback(i)->isVisible());
    }
}

}  // namespace
}  // namespace umbrine
