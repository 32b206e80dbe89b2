/*
 * Runs chapter 7's laser room on a small map and checks battery charging, the groove that a full
 * battery opens, the doors with their switch, the turning beams and the popup. The fixture's
 * constructor fills the map and SetUp then starts the scene from it, so an object has to be added
 * in the constructor to exist in a test. The battery belongs to the popup trap, while the laser
 * room charges it and tests it at the groove. Charging and beams both follow the room's single
 * cycle counter, so several tests first wait for a chosen count and then act.
 */
#include "foundation/audio/Audio3D.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"
#include "stages/stage7/OnOffBattery.h"
#include "stages/stage7/S7Battery.h"
#include "stages/stage7/S7BatteryLamp.h"
#include "stages/stage7/S7BatteryLaser.h"
#include "stages/stage7/S7BatteryPopup.h"
#include "stages/stage7/S7GrooveLamp.h"
#include "stages/stage7/S7Test.h"
#include "stages/stage7/StageSeven.h"

namespace umbrine {
namespace {

using Lamp = S7BatteryLamp;
using Side = BoxSwitch::State;

constexpr const char* kJetFile = "config/tanban.plist";

/// The popup's battery beside the laser room: its first charging place at 1400-1480, the
/// groove's trigger at 1700, the doors at 2200 and 2400 with their triggers at their feet, and the
/// switch's battery between blocks at 2600 and 2800.
class LaserRoomTest : public S7Test {
protected:
    LaserRoomTest() {
        const std::string popup = "S7BatteryPopup";
        map_.Add(popup, "battery", {1100, kFloorY, 90, 100}, {{"shape_name", "battery"}});
        // The popup's groove, trigger and lights sit 400 px above the floor, so a battery or boy
        // placed on the floor passes beneath them.
        map_.Add(popup, "groove", {900, kFloorY + 400, 40, 200},
                 {{"shape_name", "door"}, {"distance", 3}, {"speed", 2}});
        map_.Add(popup, "trigger", {800, kFloorY + 400, 128, 16},
                 {{"shape_name", "slab"}, {"type", 1}, {"distance", 0.5f}, {"speed", 1}});
        map_.Add(popup, "light0", {700, kFloorY + 400, 0, 0});
        map_.Add(popup, "light1", {720, kFloorY + 400, 0, 0});

        const std::string room = "S7BatteryLaser";
        // The outer edges of the two checkers are 80 px apart, less than the battery's 90 px. A
        // battery with its left side at 1395 reaches 1485 and so covers both of them at once.
        map_.Add(room, "lbcheker1", {1400, kFloorY, 20, 40});
        map_.Add(room, "rbcheker1", {1460, kFloorY, 20, 40});
        // The second charging place has to be in the map as well, but no test here puts the
        // battery there.
        map_.Add(room, "lbcheker2", {3400, kFloorY, 20, 40});
        map_.Add(room, "rbcheker2", {3460, kFloorY, 20, 40});
        map_.Add(room, "groove", {1900, kFloorY, 40, 200},
                 {{"shape_name", "door"}, {"type", 0}, {"distance", 7}, {"speed", 5}});
        // The slab spans 1690 to 1818, so a battery placed at 1700 lies wholly within it, up to
        // 1790.
        map_.Add(room, "btrig", {1690, kFloorY, 128, 16}, {{"shape_name", "slab"}});
        // Door 1 gets a trigger from 2160 to 2190 and door 2 one from 2360 to 2390, each ending 10
        // px before its door. The boy can therefore stand at 2175 without touching door 1 itself.
        for (const auto& [door, x] : {std::pair{1, 2200.f}, {2, 2400.f}}) {
            const std::string number = std::to_string(door);
            map_.Add(room, "door" + number, {x, kFloorY + 120, 40, 200},
                     {{"shape_name", "door"}, {"type", 0}, {"distance", 6}, {"speed", 4}});
            map_.Add(room, "d" + number + "trig", {x - 40, kFloorY, 30, 60}, {{"type", 1}});
            map_.Add(room, "pillar" + number, {x, kFloorY + 200, 0, 0}, {{"type", 0}});
        }
        // The switch's battery covers 2620 to 2710 between block faces at 2600 and 2800, which
        // leaves it 20 px to slide left and 90 px to slide right.
        map_.Add(room, "oBatty", {2620, kFloorY, 90, 100}, {{"shape_name", "battery"}});
        map_.Add(room, "oBLBlock", {2580, kFloorY, 20, 100});
        map_.Add(room, "oBRBlock", {2800, kFloorY, 20, 100});
        map_.Add(room, "light1", {1800, kFloorY + 300, 0, 0}, {{"type", 1}});
        map_.Add(room, "light2", {1820, kFloorY + 300, 0, 0}, {{"type", 1}});
        // All four beams start from one point and are off in the map. Any beam found on has thus
        // been switched on by the cycle or by the test.
        for (const char* laser : {"laser1u", "laser1d", "laser2u", "laser2d"}) {
            map_.Add(room, laser, {3000, kFloorY + 600, 0, 0},
                     {{"particleFimeName", kJetFile},
                      {"LaunchAngle", 180},
                      {"rayDistance", 100},
                      {"isActive", false}});
        }
        for (int lamp = 1; lamp <= 6; ++lamp) {
            map_.Add(room, "glight" + std::to_string(lamp),
                     {3000.f + lamp * 50, kFloorY + 500, 20, 20});
        }
    }

    void SetUp() override { StartSeven(); }

    S7BatteryLaser& Room() const { return TrapNamed<S7BatteryLaser>("S7BatteryLaser"); }
    // The lookup goes through the popup, which holds the battery, and not through the laser room
    // that acts on it.
    S7Battery& Battery() const { return *TrapNamed<S7BatteryPopup>("S7BatteryPopup").GetBattery(); }

    /// Stands the battery with its left side at `x`, at rest.
    void PutBattery(float x) const {
        b2Body* body = Battery().getB2Body();
        // The body's position is its centre: 45 px is half the battery's width, and 51 px is half
        // its height plus 1 px, so that it starts just clear of the floor.
        body->SetTransform(ToMetres(Vec2(x + 45, kFloorY + 51)), 0);
        StopBody(body);
        // A body that has fallen asleep is left out of the simulation, so it is woken to meet what
        // stands at its new place.
        body->SetAwake(true);
    }

    /// Steps until the room's cycle shows that count.
    void StepToCount(int count) const {
        // A failed assertion leaves only this helper, not the calling test, which then runs on
        // with the wrong count.
        ASSERT_TRUE(StepUntil([&] { return Room().GetCycle().counter == count; }, 30.f));
    }
};

TEST_F(LaserRoomTest, ABatteryChargesInOneWholeCycleOfStandingInItsPlace) {
    EXPECT_EQ(scene().FindTrap("S7BatteryLaser"), &Room());
    EXPECT_EQ(Battery().GetPowerState(S7Battery::kTop), Lamp::kEmpty);

    StepToCount(99);
    PutBattery(1395);
    Step();
    EXPECT_EQ(Battery().GetPowerState(S7Battery::kTop), Lamp::kCharging);
    EXPECT_EQ(Room().GetChargeTarget(), 99);
    EXPECT_TRUE(Plays(kChargeSound));
    // The step that started the charge is already counted as the first frame.
    int frames = 1;
    // The limit of 800 ends the loop even if the charge never finishes; the check on 721 then
    // reports it.
    while (Battery().GetPowerState(S7Battery::kTop) == Lamp::kCharging && frames < 800) {
        Step();
        ++frames;
    }
    // The counter takes the 721 values 0 to 720. After the first frame it shows 100, it reaches
    // 720 on frame 621, 0 on frame 622, and 99, the charge target, on frame 721.
    EXPECT_EQ(frames, 721);
    EXPECT_EQ(Room().GetCycle().counter, 99);
    EXPECT_EQ(Battery().GetPowerQuantity(), 4);
    EXPECT_FALSE(Plays(kChargeSound));

    // A powered battery stays powered wherever it goes.
    PutBattery(1200);
    Step(5);
    EXPECT_EQ(Battery().GetPowerQuantity(), 4);
}

TEST_F(LaserRoomTest, TakingAChargingBatteryOutEmptiesIt) {
    // Starting on the last count makes the first charging step wrap the counter to 0, which tests
    // the target at the edge of the cycle.
    StepToCount(720);
    PutBattery(1395);
    Step();
    EXPECT_EQ(Room().GetCycle().counter, 0);
    EXPECT_EQ(Room().GetChargeTarget(), 719);
    // Count 718 is one short of the target 719, so the battery is still charging when it is taken
    // away.
    StepToCount(718);
    PutBattery(1200);
    Step(2);
    EXPECT_EQ(Battery().GetPowerQuantity(), 0);
    EXPECT_EQ(Battery().GetPowerState(S7Battery::kTop), Lamp::kEmpty);
    EXPECT_EQ(Room().GetChargeTarget(), S7LaserCycle::kNoCharge);
    EXPECT_FALSE(Plays(kChargeSound));
}

TEST_F(LaserRoomTest, OnlyAFullBatteryOpensTheGroove) {
    ASSERT_TRUE(g_TrapVector[TrapFlag::kLaserGrooveShut]);
    Battery().SetPowerState(Lamp::kPowered);
    // One red lamp among powered ones is enough for the groove to refuse the battery.
    Battery().SetPowerState(Lamp::kRed, S7Battery::kRight);
    PutBattery(1700);
    Step(3);
    EXPECT_TRUE(Plays("sound/Sdc01"));
    EXPECT_TRUE(Room().GetGroove()->IsReachedOriginal());

    // The battery has to leave the trigger and some frames have to pass, so that its return counts
    // as a new contact with the lamps as they now are.
    PutBattery(1200);
    Step(3);
    Battery().SetPowerState(Lamp::kPowered);
    PutBattery(1700);
    Step(3);
    EXPECT_TRUE(Plays("sound/Sdc02"));
    EXPECT_FALSE(g_TrapVector[TrapFlag::kLaserGrooveShut]);
    ASSERT_TRUE(StepUntil([&] { return Room().GetGroove()->IsReachedDestination(); }));
    EXPECT_EQ(Room().GetLight(1)->getTag(), S7BaseTrap::kLampGreen);

    // A revive shuts the gate again, and light 1 keeps its colour while light 2 turns red.
    Room().Resetting({});
    EXPECT_TRUE(g_TrapVector[TrapFlag::kLaserGrooveShut]);
    EXPECT_TRUE(Room().GetGroove()->IsReachedOriginal());
    EXPECT_EQ(Room().GetLight(1)->getTag(), S7BaseTrap::kLampGreen);
    EXPECT_EQ(Room().GetLight(2)->getTag(), S7BaseTrap::kLampRed);
}

TEST_F(LaserRoomTest, TheDoorsWaitForTheSwitchAndComeBackWhileItIsOn) {
    KinematicPingPong& door1 = *Room().GetDoor(1);
    // Without the latch the boy's touch only gives the refusal sound, and the door stays at its
    // start.
    PlaceBoy(2175);
    Step(5);
    EXPECT_TRUE(Plays("sound/7Szdm03"));
    EXPECT_TRUE(door1.IsReachedOriginal());
    EXPECT_FALSE(Room().IsLatched());

    b2Body* lever = Room().GetSwitch()->GetBoxBody();
    ASSERT_TRUE(
        SlideUntil(lever, -2.f, [&] { return Room().GetSwitch()->GetOnState() == Side::kLeft; }));
    // SlideUntil leaves the body with its last speed, so the lever is stopped to keep the switch
    // on the side just reached.
    StopBody(lever);
    EXPECT_TRUE(Room().IsLatched());
    // The boy goes away first because the door answers to his arrival on the trigger, and he was
    // already standing on it.
    PlaceBoy(1000);
    PlaceBoy(2175);
    ASSERT_TRUE(StepUntil([&] { return door1.IsActivity(); }, 1.f));
    // With the switch on the left, the door turns back by itself: its state becomes kOrigin while
    // it is still travelling, and only later does it arrive.
    ASSERT_TRUE(StepUntil([&] { return door1.GetState() == KinematicBase::State::kOrigin; }, 5.f));
    ASSERT_TRUE(StepUntil([&] { return door1.IsReachedOriginal(); }, 5.f));

    // Thrown to the right, the latched switch still works the doors, which then stay open.
    ASSERT_TRUE(
        SlideUntil(lever, 2.f, [&] { return Room().GetSwitch()->GetOnState() == Side::kRight; }));
    StopBody(lever);
    PlaceBoy(1000);
    PlaceBoy(2175);
    ASSERT_TRUE(StepUntil([&] { return door1.IsReachedDestination(); }, 5.f));
    // The extra 60 frames would show a door that turns back after reaching its end, as it did with
    // the switch on the left.
    Step(60);
    EXPECT_TRUE(door1.IsReachedDestination());
}

TEST_F(LaserRoomTest, TheBeamsKeepTheirMapStateUntilTheFirstTurnOfTheCycle) {
    const S7LaserCycle& cycle = Room().GetCycle();
    // Count 240 is the last before the first turn; the beams change on 241, and again on 481 and
    // at the wrap to 0.
    StepToCount(240);
    for (auto* laser : cycle.lasers) EXPECT_FALSE(laser->GetIsActive());
    StepToCount(241);
    EXPECT_EQ(cycle.phase, 1);
    EXPECT_TRUE(cycle.lasers[S7LaserCycle::k1Up]->GetIsActive());
    EXPECT_TRUE(cycle.lasers[S7LaserCycle::k2Down]->GetIsActive());
    EXPECT_FALSE(cycle.lasers[S7LaserCycle::k1Down]->GetIsActive());
    EXPECT_EQ(cycle.lamps[1]->GetLampSprite(S7GrooveLamp::kRight)->GetPowerState(), Lamp::kRed);
    StepToCount(480);
    EXPECT_EQ(cycle.phase, 1);
    StepToCount(481);
    EXPECT_EQ(cycle.phase, 2);
    EXPECT_TRUE(cycle.lasers[S7LaserCycle::k2Up]->GetIsActive());
    EXPECT_EQ(cycle.lamps[3]->GetLampSprite(S7GrooveLamp::kLeft)->GetPowerState(), Lamp::kRed);
    // Waiting for the last count first makes the next wait end exactly at the wrap.
    StepToCount(720);
    StepToCount(0);
    EXPECT_EQ(cycle.phase, 0);
    EXPECT_FALSE(cycle.lasers[S7LaserCycle::k2Up]->GetIsActive());
    // The first lamp keeps its start for good.
    EXPECT_EQ(cycle.lamps[0]->GetLampSprite(S7GrooveLamp::kRight)->GetPowerState(), Lamp::kPowered);
}

TEST_F(LaserRoomTest, ABeamThatIsOnKillsTheBoyWhoStandsInIt) {
    auto* beam = Room().GetCycle().lasers[S7LaserCycle::k1Up];
    // In mid-air where it shines, he falls through it; a beam that is off lets him.
    boy().setPosition(2960, kFloorY + 600);
    Step(3);
    EXPECT_TRUE(boy().IsActive());
    beam->SetActive(true);
    // He has fallen for three frames since he was first placed, so he is put back 40 px to the
    // left of the beam's origin.
    boy().setPosition(2960, kFloorY + 600);
    Step(3);
    EXPECT_FALSE(boy().IsActive());
}

TEST_F(LaserRoomTest, APopupLiftsTheBatteryOnlyForTheCorridorsBoxes) {
    auto& popup = TrapNamed<S7BatteryPopup>("S7BatteryPopup");
    EXPECT_EQ(scene().findByName("IDBattery1"), &Battery());
    EXPECT_EQ(dynamic_cast<StageSeven&>(scene()).GetBattery("IDBattery1"), &Battery());
    EXPECT_FALSE(g_TrapVector[TrapFlag::kBatteryPoppedUp]);
    // No box is registered in this map, so nothing on the trigger lifts it.
    PutBattery(780);
    // The trigger spans 800 to 928 and its top is 416 px above the floor. The battery is centred
    // over it at 864 with its underside at 430, so it drops onto the slab.
    Battery().getB2Body()->SetTransform(ToMetres(Vec2(864, kFloorY + 480)), 0);
    Step(10);
    EXPECT_TRUE(popup.GetGroove()->IsReachedOriginal());
}

}  // namespace
}  // namespace umbrine
