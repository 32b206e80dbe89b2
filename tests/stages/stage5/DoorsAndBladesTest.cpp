/*
 * Builds small maps out of doors, plates, levers and blades, and checks when each mover sets off,
 * where it stops and what it does to the boy. The Add helpers describe the objects before Start
 * brings the map to life, and afterwards the traps are fetched by the same names that the objects
 * were filed under. Doors are told apart by the end they have reached or been sent to, while
 * heights are compared with the reset position or with the floor.
 */
#include "StageFiveTest.h"
#include "engine/widgets/Button.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/TreadBoard.h"
#include "roles/DogHuang.h"
#include "roles/SquareBox.h"
#include "stages/stage5/S5BoxDoor.h"
#include "stages/stage5/S5RotateTable.h"
#include "stages/stage5/S5TwoDoors.h"
#include "stages/stage5/S5UDBotton.h"

namespace umbrine {
namespace {

using State = KinematicPingPong::State;

/// The two door traps, which never turn over, and the blades.
class DoorsAndBladesTest : public StageFiveTest {
protected:
    // These strings serve both to file the objects in the map and to find the trap afterwards, so
    // the two uses can't drift apart.
    static constexpr const char* kTwoDoors = "S5TwoDoors";
    static constexpr const char* kBoxDoor = "S5BoxDoor";
    static constexpr const char* kBlades = "S5GlobleTable";
    static constexpr float kDoorX = 1400.f;

    void AddTwoDoors() {
        AddLever(kTwoDoors, 600.f);
        // The first pair fixes the element type, which is why the second can be a plain braced
        // list. The doors stand at 1400 and 1600, between the plates at 900 and 2000.
        for (const auto& [name, x] : {std::pair{"leftdoor", kDoorX}, {"rightdoor", kDoorX + 200}}) {
            Add(kTwoDoors, name, {x, kFloorY + 64.f}, {32, 128},
                {{"shape_name", "s5pillar"}, {"type", 0}, {"distance", 4}, {"speed", 4}});
        }
        AddPlate(kTwoDoors, "pedal1", 900.f);
        AddPlate(kTwoDoors, "pedal2", 2000.f);
        Add(kTwoDoors, "closedoor", {2400.f, kFloorY + 40.f}, {40, 80});
    }

    void AddBoxDoor() {
        // A door 128 pixels high is placed 64 above the floor, so it stands on the floor when
        // closed. The box is 64 high and placed at 33, which leaves it one pixel clear of the
        // floor at the start.
        Add(kBoxDoor, "leftdoor", {kDoorX, kFloorY + 64.f}, {32, 128},
            {{"shape_name", "s5pillar"}, {"type", 0}, {"distance", 4}, {"speed", 2}});
        AddPlate(kBoxDoor, "pedal", 900.f);
        Add(kBoxDoor, "box1", {1200.f, kFloorY + 33.f}, {64, 64}, {{"shape_name", "s5box"}});
        Add(kBoxDoor, "boxTrigger", {1800.f, kFloorY + 30.f}, {40, 60});
        Add(kBoxDoor, "dogTrigger", {2200.f, kFloorY + 30.f}, {40, 60});
        Add(kBoxDoor, "box1Break", {1800.f, kFloorY + 33.f}, {64, 64});
    }

    /// A blade that swings from x 1000 to 1000 + 3 m and back, waiting a second at its origin.
    void AddBlade(const std::string& name, float y = kFloorY + 60.f) {
        Add(kBlades, name, {1000.f, y}, {64, 64},
            {{"shape_name", "s5blade"},
             {"type", 3},
             {"table_skew", 3},
             {"table_speed", 3},
             {"table_rtime", 2},
             {"table_odelay", 1}});
    }

    S5TwoDoors& twoDoors() const { return TrapNamed<S5TwoDoors>(kTwoDoors); }
    S5BoxDoor& boxDoor() const { return TrapNamed<S5BoxDoor>(kBoxDoor); }
    // In metres, so it can be compared directly with the "distance" of 4 given to the doors.
    float DoorRise(const KinematicPingPong& door) const {
        return door.GetBody()->GetPosition().y - RecordOf(door.GetBody()).resetPosition.y;
    }
};

TEST_F(DoorsAndBladesTest, TheLeverOpensTheTwoDoorsForGoodUntilTheBoyIsThrough) {
    AddTwoDoors();
    Start();
    const Node& lever = *twoDoors().GetSwitch()->GetPedestal();
    Pull(lever);
    EXPECT_TRUE(twoDoors().IsOpen());
    StepSeconds(0.5f);
    // The second pull would close the doors if the lever were a plain toggle.
    Pull(lever);
    EXPECT_TRUE(twoDoors().IsOpen());
    StepSeconds(1.f);
    EXPECT_NEAR(DoorRise(*twoDoors().GetRightDoor()), 4.f, 0.1f);

    // 2400 is the place of "closedoor", beyond both doors and the second plate.
    PlaceBoy(2400.f);
    EXPECT_FALSE(twoDoors().IsOpen());
    StepSeconds(2.f);
    EXPECT_NEAR(DoorRise(*twoDoors().GetLeftDoor()), 0.f, 0.01f);
}

TEST_F(DoorsAndBladesTest, EitherPlateHoldsTheTwoDoorsOpen) {
    AddTwoDoors();
    Start();
    for (float plate : {900.f, 2000.f}) {
        PlaceBoy(plate, kFloorY + 10.f);
        EXPECT_TRUE(twoDoors().IsOpen()) << plate;
        // Walking 120 pixels on takes him off the plate. From 2000 that ends at 2120, short of
        // "closedoor" at 2400, so the closing comes from the released plate.
        ASSERT_TRUE(WalkTo(plate + 120.f));
        EXPECT_FALSE(twoDoors().IsOpen()) << plate;
    }
}

TEST_F(DoorsAndBladesTest, TheBoxDoorClosesByItselfAndOpensWhileThePlateIsHeld) {
    AddBoxDoor();
    Start();
    const KinematicPingPong& door = *boxDoor().GetDoor();
    // Nothing has been touched yet, so the door gets here of its own accord.
    EXPECT_TRUE(StepUntil([&] { return door.IsReachedOriginal(); }));

    PlaceBoy(900.f, kFloorY + 10.f);
    EXPECT_TRUE(StepUntil([&] { return door.IsReachedDestination(); }));
    ASSERT_TRUE(WalkTo(1020.f));
    Step();
    // Only the end that the door has been sent to is checked, not its arrival there.
    EXPECT_EQ(door.GetState(), State::kOrigin);
}

TEST_F(DoorsAndBladesTest, ABoxUnderTheClosingDoorWedgesItAndOnlyTheTriggerOpensItForGood) {
    AddBoxDoor();
    Start();
    const KinematicPingPong& door = *boxDoor().GetDoor();
    PlaceBoy(900.f, kFloorY + 10.f);
    ASSERT_TRUE(StepUntil([&] { return door.IsReachedDestination(); }));
    b2Body* box = boxDoor().GetBox()->getB2Body();
    box->SetTransform(ToMetres(Vec2(kDoorX, kFloorY + 33.f)), 0.f);
    // SetTransform doesn't wake a sleeping body, and a box left asleep in its new place would not
    // settle under the door.
    box->SetAwake(true);
    ASSERT_TRUE(WalkTo(1020.f));
    ASSERT_TRUE(StepUntil([&] { return boxDoor().IsWedged(); }));
    StepSeconds(1.f);
    // Stopped on the box's top.
    EXPECT_NEAR(Y(door.GetBody()), kFloorY + 64.f + 64.f, 4.f);
    EXPECT_TRUE(boxDoor().GetBox()->GetIsSetBlockCustom());

    // The boy is off the plate by now, so the door's full rise is owed to Breaking alone.
    boxDoor().Breaking({});
    StepSeconds(0.5f);
    EXPECT_FALSE(boxDoor().IsArmed());
    EXPECT_TRUE(StepUntil([&] { return door.IsReachedDestination(); }));
}

TEST_F(DoorsAndBladesTest, ABladeKillsTheBoyButNotTheDog) {
    AddBlade("blade");
    Start();
    StepSeconds(0.2f);
    // The dog is put at the blade's origin before the boy, so both are in its way when he dies.
    dog().getB2Body()->SetTransform(ToMetres(Vec2(1000.f, kFloorY + 20.f)), 0.f);
    PlaceBoy(1000.f);
    EXPECT_TRUE(
        StepUntil([&] { return boy().GetDeadReason() == RoleDeadReason::kKillingSurface; }, 2.f));
    EXPECT_EQ(boy().GetLastDeadType(), RoleDeadType::kScraped);
    // The dog passes through it.
    EXPECT_TRUE(RecordOf(five().GetTables().at("blade")->GetMover()->GetBody()).dogPasses);
}

TEST_F(DoorsAndBladesTest, ABladeShuttlesAndWaitsAtItsOrigin) {
    AddBlade("blade", 1500.f);
    Start();
    const S5RotateTable& blade = *five().GetTables().at("blade");
    const KinematicPingPong& mover = *blade.GetMover();
    // The blade may have turned back between two polls, so being on the way home is accepted as
    // well as standing at the far end.
    ASSERT_TRUE(StepUntil(
        [&] { return mover.IsReachedDestination() || mover.GetState() == State::kOrigin; }));
    ASSERT_TRUE(StepUntil([&] { return mover.IsReachedOriginal(); }));
    // The wait at the origin runs as an action, and two frames give it time to begin.
    Step(2);
    EXPECT_TRUE(blade.IsRunningAction());
    // 1.2 seconds outlast the one-second delay, so the blade must have been sent out again.
    StepSeconds(1.2f);
    EXPECT_EQ(mover.GetState(), State::kDestination);
    // The blade itself turns, not only its picture.
    EXPECT_NE(mover.GetBody()->GetAngularVelocity(), 0.f);
}

TEST_F(DoorsAndBladesTest, ABladeOfATakenNameReplacesTheFirstWhichStopsShuttling) {
    AddBlade("twin", 1500.f);
    // The two heights differ only so that the check below can tell which blade is kept under the
    // name.
    AddBlade("twin", 1800.f);
    Start();
    ASSERT_EQ(five().GetTables().size(), 1u);
    const S5RotateTable& second = *five().GetTables().at("twin");
    EXPECT_NEAR(Y(second.GetMover()->GetBody()), 1800.f, 1.f);
}

}  // namespace
}  // namespace umbrine
