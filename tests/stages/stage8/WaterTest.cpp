/*
 * Checks the duckweed pool, whose bridges have rotten planks over water, and the second pump with
 * its seesaws and moving platforms. Each test lays out one layer, builds the trap with StartWith
 * and then looks at physics records, the boy or the platforms. The pool tests first establish
 * which planks are rotten and then let him fall through one. The pump test calls Resetting and
 * Breaking directly, and the order of those calls is what it is about.
 */
#include "foundation/save/AdditionalData.h"
#include "mechanisms/ChainBridge.h"
#include "mechanisms/KinematicRepeat.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage8/S8Duckweed.h"
#include "stages/stage8/S8SecondWaterPump.h"
#include "stages/stage8/S8Test.h"

namespace umbrine {
namespace {

// The duckweed pool.

TEST_F(StageEightTrapsTest, TheFourthAndSixthPlankEntriesAreRottenWhateverTheBridgeIsLong) {
    // Each case pairs a number of planks with the indices of the rotten ones. The rule counts
    // entries 3 and 5 of a list that names the last plank twice. Five planks give 0, 1, 2, 3, 4,
    // 4, so planks 3 and 4 are rotten; three give 0, 1, 2, 2, so plank 2 is.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {2, {}}, {3, {2}}, {5, {3, 4}}, {6, {3, 5}}, {8, {3, 5}}};
    for (size_t i = 0; i < cases.size(); ++i) {
        // The longest bridge is 8 x 80 = 640 px, so a spacing of 900 keeps the bridges apart.
        Add("S8Duckweed", "third", {400.f + 900.f * i, kFloorY + 100.f, 80.f, 16.f},
            {{"type", cases[i].first}, {"sprite0", kFrame}});
    }
    Add("S8Duckweed", "water3", {200.f, kFloorY, 100.f, 50.f});
    const auto& pool = StartWith<S8Duckweed>("S8Duckweed");

    const auto bridges = ChildrenOf<ChainBridge>(pool);
    ASSERT_EQ(bridges.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        std::vector<NPhysicsSprite*> planks = bridges[i]->GetPlanks();
        // Left in, the second entry would report the last plank of a three-plank bridge again, as
        // 3.
        planks.pop_back();  // listed twice
        std::vector<int> rotten;
        for (int plank = 0; plank < std::ssize(planks); ++plank) {
            if (RecordOf(planks[plank]->getB2Body()).boyPasses) rotten.push_back(plank);
            EXPECT_TRUE(RecordOf(planks[plank]->getB2Body()).reactsToWater);
        }
        EXPECT_EQ(rotten, cases[i].second) << cases[i].first << " planks";
    }
}

TEST_F(StageEightTrapsTest, TheBoyFallsThroughARottenPlankAndDrownsOnlyInADeathArea) {
    // Six planks of 80 px over water, hung 100 px above a death area.
    constexpr float kBridgeX = 1000.f;
    constexpr float kBridgeY = kFloorY + 300.f;
    Add("S8Duckweed", "third", {kBridgeX, kBridgeY, 80.f, 16.f},
        {{"type", 6}, {"sprite0", kFrame}});
    Add("S8Duckweed", "water3", {kBridgeX, kFloorY, 480.f, 200.f});
    Add("S8Duckweed", "dead", {kBridgeX + 240.f, kFloorY, 240.f, 100.f});
    StartWith<S8Duckweed>("S8Duckweed");
    // Gives the centre of a plank: plank 1 is at 1120 and plank 3 at 1280. The death area runs
    // from 1240 to 1480, so it lies under plank 3 but not under plank 1.
    const auto plank = [&](int n) { return kBridgeX + 80.f * n + 40.f; };

    PlaceBoy(plank(2), kBridgeY + 16.f);
    StepSeconds(1.f);
    EXPECT_GT(boy().getPositionY(), kBridgeY);  // a sound plank holds him

    PlaceBoy(plank(1), kFloorY + 120.f);  // in the water, beside the death area
    StepSeconds(1.f);
    EXPECT_TRUE(boy().IsActive());

    PlaceBoy(plank(3), kBridgeY + 16.f);
    ASSERT_TRUE(StepUntil([&] { return !boy().IsActive(); }, 3.f));
    StepSeconds(1.f);
    EXPECT_EQ(GetAdditionalData(RunDeathsBy(RoleDeadType::kDrowned)).asInt(), 1);
}

// The second pump.

TEST_F(StageEightTrapsTest, ThePumpRunsFromTheStartStopsAtAResetAndAskOnlyItsFirstPlatform) {
    const std::string layer = "S8SecondWaterPump";
    for (const std::string side : {"left", "right"}) {
        const float x = side == "left" ? 600.f : 1600.f;
        Add(layer, side + "Seesaw", Rect::around({x, kFloorY + 40.f}, {130.f, 72.f}),
            {{"shape_name", kShape}});
        Add(layer, side + "SeesawBox", Rect::around({x, kFloorY + 160.f}, {130.f, 72.f}),
            {{"shape_name", kShape}});
        Add(layer, side + "SeesawBLBlock", {x - 200.f, kFloorY + 80.f, 10.f, 100.f});
        Add(layer, side + "SeesawBRBlock", {x + 200.f, kFloorY + 80.f, 10.f, 100.f});
    }
    for (int n = 1; n <= S8SecondWaterPump::kPlatformCount; ++n) {
        Add(layer, "platform" + std::to_string(n), {500.f * n, 900.f, 130.f, 72.f},
            {{"shape_name", kShape}, {"type", 0}, {"speed", 1.f}, {"skewing", 3.f}});
    }
    auto& pump = StartWith<S8SecondWaterPump>(layer);
    for (int n = 1; n <= S8SecondWaterPump::kPlatformCount; ++n) {
        EXPECT_TRUE(pump.GetPlatform(n)->IsActivity()) << n;
    }

    // A reset both stops the platforms and returns them to their places, where they must still be
    // a second later.
    pump.Resetting({});
    StepSeconds(1.f);
    for (int n = 1; n <= S8SecondWaterPump::kPlatformCount; ++n) {
        EXPECT_FALSE(pump.GetPlatform(n)->IsActivity()) << n;
        EXPECT_EQ(pump.GetPlatform(n)->GetBody()->GetPosition(),
                  RecordOf(pump.GetPlatform(n)->GetBody()).resetPosition);
    }
    pump.Breaking({});
    EXPECT_TRUE(pump.IsSolved());
    EXPECT_TRUE(pump.GetPlatform(4)->IsActivity());

    // Platform 1 is still running, and Breaking goes by that one alone. It takes the pump to be on
    // already and leaves platform 2 at rest.
    pump.GetPlatform(2)->Resetting({});
    pump.Breaking({});
    EXPECT_FALSE(pump.GetPlatform(2)->IsActivity());
}

}  // namespace
}  // namespace umbrine
