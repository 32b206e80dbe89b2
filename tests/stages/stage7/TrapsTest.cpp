/*
 * Tests chapter 7's smaller traps with two fixtures, each with its own map. The corridor map joins
 * the two pushable boxes, the timed beams and the battery popup, because a box from one trap works
 * the trigger of the other. The shaking map holds the dropping box, the door with its mask, the
 * hot air and the dust spots. Tests move bodies or the boy onto sensors, step frames, and read the
 * results from the traps' getters, the sounds and the shared trap flags. Some call Resetting
 * directly with chosen arguments, so that a revive's effect can be seen without a death.
 */
#include "app/Controller.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/DustPlayer.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"
#include "roles/SquareBox.h"
#include "stages/stage7/S7Battery.h"
#include "stages/stage7/S7BatteryLamp.h"
#include "stages/stage7/S7BatteryPopup.h"
#include "stages/stage7/S7DroppingBox.h"
#include "stages/stage7/S7GrooveLamp.h"
#include "stages/stage7/S7HotAirSpray.h"
#include "stages/stage7/S7ShakingDoor.h"
#include "stages/stage7/S7ShakingPlayer.h"
#include "stages/stage7/S7Test.h"
#include "stages/stage7/S7TwoPushableBoxs.h"
#include "stages/stage7/StageSeven.h"

namespace umbrine {
namespace {

using Lamp = S7BatteryLamp;

constexpr const char* kJetFile = "config/tanban.plist";

/// The corridor's two boxes at 600 and 800, its drop sensor at 1000 and its sound sensor at 1200;
/// the popup's trigger at 1400, its battery in the groove above at 1600. The battery points put it
/// at 2000 with two lamps powered for checkpoint 2, and at 2200 keeping its lamps for checkpoint 3.
class CorridorTest : public S7Test {
protected:
    CorridorTest() {
        const std::string corridor = "S7TwoPushableBoxs";
        map_.Add(corridor, "box1", {600, kFloorY, 64, 64}, {{"shape_name", "crate"}});
        // Only the second box carries drop effects; the first has none, so the map covers both
        // kinds.
        map_.Add(corridor, "box2", {800, kFloorY, 64, 64},
                 {{"shape_name", "crate"}, {"dropEffect0", "sound/Sdcld01"}, {"dropEffect2", "x"}});
        map_.Add(corridor, "trigger", {1000, kFloorY, 40, 40});
        map_.Add(corridor, "trigger1", {1200, kFloorY, 40, 40});
        for (const char* laser :
             {"laser1u", "laser1d", "laser2u", "laser2d", "laser3u", "laser3d"}) {
            // These beams carry no isActive key, unlike those of the hot air, so they start in the
            // state that the trap gives a laser without one.
            map_.Add(corridor, laser, {3000, kFloorY + 600, 0, 0},
                     {{"particleFimeName", kJetFile}, {"LaunchAngle", 180}, {"rayDistance", 50}});
        }
        for (int lamp = 1; lamp <= 4; ++lamp) {
            map_.Add(corridor, "glight" + std::to_string(lamp),
                     {3000.f + lamp * 50, kFloorY + 500, 20, 20});
        }

        const std::string popup = "S7BatteryPopup";
        // The map sets two lamps, above and below, and leaves the side lamps unset. State 3 shows
        // up later as red on the top lamp, while the left one is empty.
        map_.Add(popup, "battery", {1600, kFloorY + 300, 90, 100},
                 {{"shape_name", "battery"}, {"UState", 3}, {"DState", 3}});
        map_.Add(popup, "groove", {1560, kFloorY + 260, 170, 16},
                 {{"shape_name", "slab"}, {"type", 0}, {"distance", 3}, {"speed", 3}});
        map_.Add(popup, "trigger", {1400, kFloorY, 128, 16},
                 {{"shape_name", "slab"}, {"type", 1}, {"distance", 0.3f}, {"speed", 1}});
        map_.Add(popup, "light0", {1400, kFloorY + 200, 0, 0}, {{"type", 1}});
        map_.Add(popup, "light1", {1420, kFloorY + 200, 0, 0}, {{"type", 0}});
        // A record's type is the checkpoint it serves and its name is the battery's power state.
        // The records named 2 and 4 both serve checkpoint 2, with centres at 2000 and 2200; the
        // one named 1 serves checkpoint 3, with its centre at 2600.
        map_.Add("S7BatteryPoints", "2", {1950, kFloorY, 100, 100}, {{"type", 2}});
        map_.Add("S7BatteryPoints", "4", {2150, kFloorY, 100, 100}, {{"type", 2}});
        map_.Add("S7BatteryPoints", "1", {2550, kFloorY, 100, 100}, {{"type", 3}});
        // Both checkpoints lie to the right of the battery records they go with, at 2400 and 2700,
        // so the boy does not start inside the battery.
        map_.AddCheckpoint(2, OnFloor(2400, 100), {2450, kFloorY}, {{"file", 2}});
        map_.AddCheckpoint(3, OnFloor(2700, 100), {2750, kFloorY}, {{"file", 3}});
    }

    S7TwoPushableBoxs& Corridor() const {
        return TrapNamed<S7TwoPushableBoxs>("S7TwoPushableBoxs");
    }
    S7BatteryPopup& Popup() const { return TrapNamed<S7BatteryPopup>("S7BatteryPopup"); }

    // Moves a box by its centre and clears its speed, so that what follows comes from the new
    // place and not from earlier motion. Standing on the floor, a 64 px box has its centre 32 px
    // up; the tests use 33 to start it just clear.
    static void Put(SquareBox& box, Vec2 centre) {
        box.getB2Body()->SetTransform(ToMetres(centre), 0);
        StopBody(box.getB2Body());
        box.getB2Body()->SetAwake(true);
    }
};

TEST_F(CorridorTest, TheBoxesAreKnownByNameAndTwoArrivalsAreAnAchievement) {
    StartSeven();
    auto& stage = dynamic_cast<StageSeven&>(scene());
    SquareBox& box1 = *Corridor().GetBox(1);
    SquareBox& box2 = *Corridor().GetBox(2);
    EXPECT_EQ(stage.GetBox("IDBox1"), &box1);
    EXPECT_EQ(stage.GetBox("IDBox2"), &box2);
    EXPECT_EQ(stage.GetBox("IDBox3"), nullptr);
    // Boxes and batteries are looked up separately, so a box's name finds no battery.
    EXPECT_EQ(stage.GetBattery("IDBox1"), nullptr);
    EXPECT_FALSE(g_TrapVector[TrapFlag::kTwoBoxesDropped]);

    // The drop sensor spans 1000 to 1040, so a centre at 1020 puts the box squarely over it.
    Put(box1, {1020, kFloorY + 33});
    Step(5);
    EXPECT_EQ(Corridor().GetDropCount(), 1);
    EXPECT_TRUE(Plays("sound/7Sstgl02"));
    // The box must leave the sensor and frames must pass, or its return would not be a new
    // arrival.
    Put(box1, {500, kFloorY + 33});
    Step(5);
    Put(box1, {1020, kFloorY + 33});  // the same box counts twice
    Step(5);
    EXPECT_TRUE(g_TrapVector[TrapFlag::kTwoBoxesDropped]);
    Put(box2, {1020, kFloorY + 100});
    Step(10);
    EXPECT_EQ(Corridor().GetDropCount(), 2);  // a third arrival changes nothing

    Put(box2, {1220, kFloorY + 33});
    Step(5);
    EXPECT_TRUE(Plays("sound/7Sstgl01"));

    // A piece that is not told of the scene, and whose parent is not the scene, finds nothing.
    auto* loose = S7GrooveLamp::create();
    Corridor().addChild(loose);
    EXPECT_EQ(loose->GetBox("IDBox1"), nullptr);
    // Once the lamp is given the scene, it reads and writes the scene's own table, so the
    // replacement below is also seen through the stage.
    loose->SetStageSeven(&stage);
    EXPECT_EQ(loose->GetBox("IDBox1"), &box1);
    // A second box under a name replaces the first.
    loose->PushBackBox("IDBox1", &box2);
    EXPECT_EQ(stage.GetBox("IDBox1"), &box2);

    // Resetting clears the count but not the flag: the achievement, once earned, outlives a
    // revive.
    Corridor().Resetting({});
    EXPECT_EQ(Corridor().GetDropCount(), 0);
    EXPECT_TRUE(g_TrapVector[TrapFlag::kTwoBoxesDropped]);
    Step(3);
    // The box is back at its map place: left side 600 plus half of 64 gives 632.
    EXPECT_NEAR(PixelPositionOf(box1.getB2Body()).x, 632, 1);
}

TEST_F(CorridorTest, FourBeamsSwapEveryFiveSecondsAndTwoNever) {
    StartSeven();
    const S7TwoPushableBoxs& corridor = Corridor();
    using enum S7TwoPushableBoxs::Laser;
    // Count 150 still belongs to phase 0; the next step begins phase 1.
    ASSERT_TRUE(StepUntil([&] { return corridor.GetLaserCounter() == 150; }));
    EXPECT_EQ(corridor.GetLaserPhase(), 0);
    Step();
    EXPECT_EQ(corridor.GetLaserPhase(), 1);
    EXPECT_TRUE(corridor.GetLaser(k2Up)->GetIsActive());
    // Of the six beams only k2Up shines in this phase.
    for (auto laser : {k1Up, k3Up, k2Down, k1Down, k3Down}) {
        EXPECT_FALSE(corridor.GetLaser(laser)->GetIsActive()) << laser;
    }
    EXPECT_EQ(corridor.GetRouteLamp(1)->GetLampSprite(S7GrooveLamp::kBottom)->GetPowerState(),
              Lamp::kRed);
    EXPECT_EQ(corridor.GetRouteLamp(4)->GetLampSprite(S7GrooveLamp::kTop)->GetPowerState(),
              Lamp::kPowered);
    ASSERT_TRUE(StepUntil([&] { return corridor.GetLaserCounter() == 300; }));
    // Count 300 is the last, and one more step brings both counter and phase back to 0.
    Step();
    EXPECT_EQ(corridor.GetLaserCounter(), 0);
    EXPECT_EQ(corridor.GetLaserPhase(), 0);
    EXPECT_TRUE(corridor.GetLaser(k1Up)->GetIsActive());
    EXPECT_FALSE(corridor.GetLaser(k1Down)->GetIsActive());  // as its map started it
}

TEST_F(CorridorTest, ABoxOnTheTriggerLiftsTheBatteryOnce) {
    StartSeven();
    // The trigger spans 1400 to 1528 with its top 16 px above the floor. A box centred at 1464 and
    // 50 px up has its underside at 18, so it drops 2 px onto the slab.
    Put(*Corridor().GetBox(1), {1464, kFloorY + 50});
    // Any box registered with the scene lifts the battery; the trigger needs no particular one.
    ASSERT_TRUE(StepUntil([&] { return Popup().GetGroove()->IsActivity(); }, 1.f));
    EXPECT_TRUE(g_TrapVector[TrapFlag::kBatteryPoppedUp]);
    EXPECT_EQ(Popup().GetLight(0)->getTag(), S7BaseTrap::kLampGreen);
    EXPECT_EQ(Popup().GetLight(1)->getTag(), S7BaseTrap::kLampRed);
    ASSERT_TRUE(StepUntil([&] { return Popup().GetGroove()->IsReachedDestination(); }));

    // "battery" alone leaves the groove open; "group0" shuts it over the battery.
    Controller::SetGameReviveId(2);
    Popup().Resetting(ReviveArgs({"battery"}));
    EXPECT_TRUE(Popup().GetGroove()->IsReachedDestination());
    Popup().Resetting(ReviveArgs({"group0"}));
    EXPECT_TRUE(Popup().GetGroove()->IsReachedOriginal());
    EXPECT_FALSE(g_TrapVector[TrapFlag::kBatteryPoppedUp]);
    // The light's picture is compared here, since the colour has to be restored on screen as well
    // as the flag.
    EXPECT_EQ(Popup().GetLight(0)->getSpriteFrame(),
              ExtendSprite::createWithSpriteFrameName("Rlight.png")->getSpriteFrame());
    EXPECT_NEAR(PixelPositionOf(Popup().GetBattery()->getB2Body()).x, 1645, 1);
}

TEST_F(CorridorTest, EachCheckpointPlacesTheBatteryAsItsRecordSays) {
    StartSeven(2);
    S7Battery& battery = *Popup().GetBattery();
    // At checkpoint 2 the later of its two records wins: power state 4 keeps the lamps.
    EXPECT_NEAR(PixelPositionOf(battery.getB2Body()).x, 2200, 1);
    // The lamps are still those of the map, the top one red from state 3 and the left one empty.
    // The record named 2 would have powered two of them.
    EXPECT_EQ(battery.GetPowerState(S7Battery::kTop), Lamp::kRed);
    EXPECT_EQ(battery.GetPowerState(S7Battery::kLeft), Lamp::kEmpty);

    // A checkpoint without a record leaves the battery, and gives all lamps the top one's state.
    Controller::SetGameReviveId(1);
    Popup().RectifyBatteryPostion();
    EXPECT_NEAR(PixelPositionOf(battery.getB2Body()).x, 2200, 1);
    EXPECT_EQ(battery.GetPowerState(S7Battery::kLeft), Lamp::kRed);

    Controller::SetGameReviveId(3);
    Popup().RectifyBatteryPostion();
    EXPECT_NEAR(PixelPositionOf(battery.getB2Body()).x, 2600, 1);
    // The record named 1 sets the battery charging, and its sound starts with it.
    EXPECT_EQ(battery.GetPowerState(S7Battery::kRight), Lamp::kCharging);
    EXPECT_TRUE(Plays(kChargeSound));
}

/// A box that hangs at 800, two seconds after control; a door at 1200 that the boy opens by its
/// trigger at 1100, with a mask at 1100; hot air at 2000 and 2400; dust spots 0 and 2.
class ShakingTest : public S7Test {
protected:
    ShakingTest() {
        // The layer is removed first so that checkpoint 1 exists only once, now with the dropping
        // box among the objects it refers to. Its area reaches from 0 to twice kStartX, with the
        // boy's start in the middle.
        map_.RemoveLayer("revive");
        map_.AddCheckpoint(1, OnFloor(0.f, 2 * kStartX), {kStartX, kFloorY}, {{"file", 1}},
                           {{"refers", "S7DroppingBox"}});
        map_.Add("S7DroppingBox", "box1", {800, kFloorY + 200, 64, 64},
                 {{"shape_name", "crate"}, {"drop", 1}});
        map_.Add("S7DroppingBox", "box2", {900, kFloorY + 200, 64, 64}, {{"shape_name", "crate"}});
        const std::string door = "S7ShakingDoor";
        map_.Add(door, "door", {1200, kFloorY, 40, 200},
                 {{"shape_name", "door"}, {"type", 0}, {"distance", 7}, {"speed", 5}});
        // The trigger spans 1150 to 1180, so the boy at 1165 stands in its middle and clear of the
        // door at 1200.
        map_.Add(door, "trigger", {1150, kFloorY, 30, 60}, {{"type", 2}});
        map_.Add(door, "pillar", {1200, kFloorY + 150, 0, 0}, {{"type", 1}});
        map_.Add(door, "mask", {1500, kFloorY + 50, 0, 0},
                 {{"type", "Elight.png"}, {"opacity", 255}, {"maxO", 255}, {"minO", 0}});
        // The two jets differ only in place and in isActive, so a difference in what they do to
        // the boy comes from that key.
        map_.Add("S7HotAirSpray", "air1", {2100, kFloorY + 30, 0, 0},
                 {{"particleFimeName", kJetFile},
                  {"LaunchAngle", 180},
                  {"rayDistance", 100},
                  {"isActive", false}});
        map_.Add("S7HotAirSpray", "air2", {2500, kFloorY + 30, 0, 0},
                 {{"particleFimeName", kJetFile},
                  {"LaunchAngle", 180},
                  {"rayDistance", 100},
                  {"isActive", true}});
        const std::string spots = "S7ShakingPlayer";
        map_.Add(spots, "shake0", {2800, kFloorY, 10, 10}, {{"s_time", 1}});
        map_.Add(spots, "shake0T", {2800, kFloorY, 60, 100});
        // There is no shake1, which leaves a gap in the numbering.
        map_.Add(spots, "shake2", {2900, kFloorY, 10, 10});
        map_.Add(spots, "shake2T", {2900, kFloorY, 60, 100});
    }

    void SetUp() override { StartSeven(); }
};

TEST_F(ShakingTest, TheBoxFallsAWhileAfterControlAndAgainAfterARevive) {
    auto& trap = TrapNamed<S7DroppingBox>("S7DroppingBox");
    b2Body* box = trap.GetBox()->getB2Body();
    EXPECT_EQ(trap.getChildren().size(), 1u);  // "box2" is not its object
    // Control came with the end of the intro, half a second ago.
    EXPECT_EQ(box->GetType(), b2_staticBody);
    ASSERT_TRUE(StepUntil([&] { return box->GetType() == b2_dynamicBody; }, 2.f));
    ASSERT_TRUE(StepUntil([&] { return Plays("sound/Sstld01"); }, 3.f));
    // The sound is stopped by hand, as otherwise the first one could still be heard and hide
    // whether a later contact had started another.
    Audio3D::StopAudio("sound/Sstld01");
    Step(30);
    EXPECT_FALSE(Plays("sound/Sstld01"));  // only the first contact sounds
    // At rest on the floor, the centre of the 64 px box is 32 px up.
    EXPECT_NEAR(PixelPositionOf(box).y, kFloorY + 32, 2);

    ASSERT_TRUE(DieAndRevive());
    // Every revive gives the boy control again, and with it the box falls anew.
    EXPECT_GT(PixelPositionOf(box).y, kFloorY + 200);
    ASSERT_TRUE(StepUntil([&] { return box->GetType() == b2_dynamicBody; }, 3.f));
}

TEST_F(ShakingTest, TheDoorOpensToTheBoysTouchAndItsMaskFollowsHim) {
    auto& door = TrapNamed<S7ShakingDoor>("S7ShakingDoor");
    EXPECT_FALSE(g_TrapVector[TrapFlag::kShakingDoorOpen]);
    PlaceBoy(1165);
    EXPECT_TRUE(g_TrapVector[TrapFlag::kShakingDoorOpen]);
    EXPECT_TRUE(door.IsSolved());
    EXPECT_TRUE(Plays("sound/7Szdm04"));
    EXPECT_EQ(door.GetLamp()->getTag(), S7BaseTrap::kLampRed);
    EXPECT_EQ(door.GetPillar()->getTag(), 0);
    ASSERT_TRUE(StepUntil([&] { return door.GetDoor()->IsReachedDestination(); }));

    PlaceBoy(1450);
    const ExtendSprite& mask = *door.GetMask(0);
    // The mask's opacity is its distance from the boy in whole units, so it fades as he comes
    // near. He stands 50 px to its left, which makes the value at least 50.
    const float distance = boy().getPosition().distance(mask.getPosition());
    EXPECT_EQ(mask.getOpacity(), static_cast<int>(distance));

    // Resetting shuts the door and gives the pillar back the tag from its map type, 1.
    door.Resetting({});
    EXPECT_FALSE(g_TrapVector[TrapFlag::kShakingDoorOpen]);
    EXPECT_TRUE(door.GetDoor()->IsReachedOriginal());
    EXPECT_EQ(door.GetPillar()->getTag(), 1);
    // Breaking opens the door without setting the flag, so here an open door and a cleared flag go
    // together.
    door.Breaking({});
    EXPECT_FALSE(g_TrapVector[TrapFlag::kShakingDoorOpen]);
    EXPECT_EQ(door.GetLamp()->getTag(), S7BaseTrap::kLampRed);
    ASSERT_TRUE(StepUntil([&] { return door.GetDoor()->IsReachedDestination(); }));
}

TEST_F(ShakingTest, HotAirKillsOnlyWhereItBlows) {
    auto& air = TrapNamed<S7HotAirSpray>("S7HotAirSpray");
    EXPECT_EQ(air.GetJet(3), nullptr);
    // He stands 40 px to the left of each jet, within its reach. Beside the one that is off he
    // lives through 30 more frames.
    PlaceBoy(2060);
    Step(30);
    EXPECT_TRUE(boy().IsActive());
    PlaceBoy(2460);
    EXPECT_FALSE(boy().IsActive());
}

TEST_F(ShakingTest, DustSpotsAreFoundOnlyInTheirOrder) {
    auto& spots = TrapNamed<S7ShakingPlayer>("S7ShakingPlayer");
    // The search counts up from 0 and ends at the first missing number, so shake2 is never
    // reached.
    EXPECT_EQ(spots.GetSpots().size(), 1u);
}

}  // namespace
}  // namespace umbrine
