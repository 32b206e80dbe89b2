#include "foundation/audio/Audio3D.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/KinematicStepIn.h"
#include "stages/stage7/S7Battery.h"
#include "stages/stage7/S7BatteryGroove1.h"
#include "stages/stage7/S7BatteryGroove2.h"
#include "stages/stage7/S7BatteryPopup.h"
#include "stages/stage7/S7Test.h"

namespace umbrine {
namespace {

/// Adds to `map` the doors of a groove: door 1 at `x` + 400, door 2 at `x` + 600, each with its
/// trigger at its foot, and the groove's trigger at `x`.
void AddDoors(TestMap& map, const std::string& layer, float x, ValueMap door2Keys) {
    const float floor = 320.f;
    map.Add(layer, "btrig", {x, floor, 128, 16}, {{"shape_name", "slab"}});
    map.Add(layer, "door1", {x + 400, floor + 120, 40, 200},
            {{"shape_name", "door"}, {"distance", 3}, {"speed", 3}});
    map.Add(layer, "d1trig", {x + 360, floor, 30, 60}, {{"type", 1}});
    map.Add(layer, "pillar1", {x + 400, floor + 250, 0, 0});
    door2Keys.insert({{"shape_name", "door"}, {"speed", 3}});
    map.Add(layer, "door2", {x + 600, floor + 120, 40, 200}, door2Keys);
    map.Add(layer, "pillar2", {x + 600, floor + 250, 0, 0});
    map.Add(layer, "d2trig", {x + 560, floor, 30, 60}, {{"type", 1}});
}

/// The chapter's battery at 300 in the air; the first groove from 1000 on, the second from 2500.
class GroovesTest : public S7Test {
protected:
    GroovesTest() {
        const std::string popup = "S7BatteryPopup";
        map_.Add(popup, "battery", {600, kFloorY + 500, 90, 100}, {{"shape_name", "battery"}});
        map_.Add(popup, "groove", {600, kFloorY + 450, 128, 16}, {{"shape_name", "slab"}});
        map_.Add(popup, "trigger", {400, kFloorY + 450, 128, 16}, {{"shape_name", "slab"}});
        map_.Add(popup, "light0", {400, kFloorY + 600, 0, 0});
        map_.Add(popup, "light1", {420, kFloorY + 600, 0, 0});

        const std::string first = "S7BatteryGroove1";
        AddDoors(map_, first, 1000, {{"skewOne", 1}, {"skewTwo", 3}});
        map_.Add(first, "groove1", {900, kFloorY + 300, 40, 100},
                 {{"shape_name", "crate"}, {"distance", 3}, {"speed", 3}});
        map_.Add(first, "groove2", {850, kFloorY + 300, 40, 100}, {{"shape_name", "crate"}});
        map_.Add(first, "light1", {900, kFloorY + 500, 0, 0}, {{"type", 1}});
        map_.Add(first, "light2", {920, kFloorY + 500, 0, 0}, {{"type", 1}});

        const std::string second = "S7BatteryGroove2";
        AddDoors(map_, second, 2500, {{"distance", 3}});
        map_.Add(second, "battery", {2300, kFloorY, 90, 100}, {{"shape_name", "battery"}});
        map_.Add(second, "light", {2500, kFloorY + 500, 0, 0}, {{"type", 1}});
    }

    void SetUp() override { StartSeven(); }

    static void Put(SquareBox& battery, float left) {
        b2Body* body = battery.getB2Body();
        body->SetTransform(ToMetres(Vec2(left + 45, kFloorY + 51)), 0);
        StopBody(body);
        body->SetAwake(true);
        Step(3);
    }

    /// Puts the boy on a door's trigger, and takes him off again when `stay` is false.
    void Touch(float triggerX, bool stay = false) const {
        PlaceBoy(triggerX + 15);
        if (!stay) PlaceBoy(triggerX - 150);
    }
};

TEST_F(GroovesTest, TheFirstGrooveDipsItsDoorUntilTheBatteryIsInAndThenWorksBoth) {
    auto& groove = TrapNamed<S7BatteryGroove1>("S7BatteryGroove1");
    KinematicStepIn& door2 = *groove.GetDoor2();
    EXPECT_EQ(door2.GetPathindex(), 1);
    PlaceBoy(1375);
    EXPECT_TRUE(Plays("sound/7Szdm03"));
    PlaceBoy(1200);
    EXPECT_EQ(door2.GetPathindex(), 1);

    groove.OpenBatteryGroove(true);
    EXPECT_TRUE(groove.IsOpened());
    EXPECT_EQ(groove.GetLight(1)->getTag(), S7BaseTrap::kLampGreen);
    ASSERT_TRUE(StepUntil([&] { return groove.GetGroove()->IsReachedDestination(); }));

    // Before the battery is in, a foot on a trigger dips the second door, and leaving lifts it.
    PlaceBoy(1375);
    EXPECT_EQ(door2.GetPathindex(), 0);
    PlaceBoy(1200);
    EXPECT_EQ(door2.GetPathindex(), 1);

    Put(*TrapNamed<S7BatteryPopup>("S7BatteryPopup").GetBattery(), 1020);
    EXPECT_TRUE(groove.IsInserted());
    EXPECT_TRUE(Plays("sound/Sdc02"));
    Touch(1360, /*stay=*/true);
    EXPECT_TRUE(groove.GetDoor1()->IsActivity());
    EXPECT_EQ(door2.GetPathindex(), 2);
    PlaceBoy(1200);
    ASSERT_TRUE(StepUntil([&] { return door2.GetPathindex() == 0; }, 5.f));
    ASSERT_TRUE(StepUntil([&] { return groove.GetDoor1()->IsReachedOriginal(); }, 5.f));

    // A revive closes the groove and takes the battery out, but the groove stays opened.
    groove.Resetting({});
    EXPECT_FALSE(groove.IsInserted());
    EXPECT_TRUE(groove.IsOpened());
    EXPECT_EQ(door2.GetPathindex(), 1);
    EXPECT_EQ(groove.GetLight(1)->getTag(), S7BaseTrap::kLampRed);
    EXPECT_TRUE(groove.GetGroove()->IsReachedOriginal());
}

TEST_F(GroovesTest, TheSecondGrooveWorksItsDoorsOnceItsOwnBatteryIsIn) {
    auto& groove = TrapNamed<S7BatteryGroove2>("S7BatteryGroove2");
    KinematicPingPong& door1 = *groove.GetDoor(1);
    Touch(2860);
    Step(30);
    EXPECT_TRUE(door1.IsReachedOriginal());

    // Any charge will do.
    Put(*groove.GetBattery(), 2520);
    EXPECT_TRUE(groove.IsInserted());
    const float bottom = door1.GetBody()->GetPosition().y;
    Touch(2860);
    // Both doors turn back in the frame in which they arrive.
    ASSERT_TRUE(StepUntil([&] { return door1.GetBody()->GetPosition().y > bottom + 2.9f; }, 5.f));
    ASSERT_TRUE(StepUntil([&] { return door1.IsReachedOriginal(); }, 5.f));

    // A revive with the battery still in its groove leaves the doors working.
    groove.Resetting({});
    EXPECT_TRUE(groove.IsInserted());
    Touch(3060);
    EXPECT_TRUE(StepUntil([&] { return door1.IsActivity(); }, 1.f));
}

}  // namespace
}  // namespace umbrine
