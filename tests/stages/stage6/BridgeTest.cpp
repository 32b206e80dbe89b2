/*
 * Tests a switch that raises a column and lights a bridge, and the flags that record the raised
 * column and a crossing in the dark. SetUp builds the room, Tap works the switch, and the trigger
 * at 900 notices the boy crossing.
 */
#include "engine/widgets/Button.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/OnOffButton.h"
#include "stages/stage6/S6Test.h"
#include "stages/stage6/TransparentBridge_left.h"

namespace umbrine {
namespace {

// Transparent bridge ----------------------------------------------------------------------------

class BridgeTest : public StageSixTrapsTest {
protected:
    void SetUp() override {
        // The distance is in metres, as the body's rise of 2 below shows.
        Add("column_up_down", {1400.f, kFloorY + 300.f, 64.f, 100.f},
            {{"type", 0}, {"distance", 2}, {"speed", 2}, {"body_type", "kinematic"}});
        Add("OPedestal", {500.f, kFloorY + 20.f, 40.f, 40.f});
        Add("OSwitch", {500.f, kFloorY + 20.f, 20.f, 20.f}, {{"distance", 10}, {"time", 0.2f}});
        Add("trigger", OnFloor(900.f));
        trap_ = &StartWith<TransparentBridge_left>();
    }

    TransparentBridge_left& bridge() const { return dynamic_cast<TransparentBridge_left&>(*trap_); }

    void Tap() const {
        PlaceBoy(520.f);
        TapNode(*bridge().GetSwitch()->GetPedestal());
        // Outlasts the knob's 0.2 second slide, so a following Tap is taken.
        StepSeconds(0.5f);
    }
};

TEST_F(BridgeTest, TheSwitchRaisesTheColumnAndLightsTheBridge) {
    const b2Body* column = bridge().GetColumn()->GetBody();
    const float start = column->GetPosition().y;
    Tap();
    EXPECT_TRUE(bridge().IsLit());
    EXPECT_TRUE(g_TrapVector[TrapFlag::kBridgeColumnRaised]);
    StepSeconds(2.f);
    EXPECT_NEAR(column->GetPosition().y - start, 2.f, 0.1f);

    Tap();
    EXPECT_FALSE(bridge().IsLit());
    StepSeconds(2.f);
    EXPECT_NEAR(column->GetPosition().y, start, 0.01f);
}

TEST_F(BridgeTest, OnlyACrossingBeforeTheBridgeWasEverLitCountsAsDark) {
    Tap();
    // The second tap puts the light out again, but the bridge has been lit once, and that is what
    // counts.
    Tap();
    PlaceBoy(930.f);
    EXPECT_FALSE(g_TrapVector[TrapFlag::kBridgeCrossedInTheDark]);
    bridge().Resetting({});
    // He has to leave the trigger first, so that the next placement enters it afresh.
    PlaceBoy(300.f);
    PlaceBoy(930.f);
    EXPECT_FALSE(g_TrapVector[TrapFlag::kBridgeCrossedInTheDark]) << "a revive does not forget";
    EXPECT_FALSE(g_TrapVector[TrapFlag::kBridgeColumnRaised]);
}

TEST_F(BridgeTest, ACrossingInTheDarkIsRemembered) {
    PlaceBoy(930.f);
    EXPECT_TRUE(g_TrapVector[TrapFlag::kBridgeCrossedInTheDark]);
}

}  // namespace
}  // namespace umbrine
