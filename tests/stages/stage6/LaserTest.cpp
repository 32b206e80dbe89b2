/*
 * Plays the laser room from its first box to the fall of its floor. Boxes on sensors free further
 * boxes and switch lasers, and once enough sensors are held a platform goes down. A boy who then
 * reaches the last trigger loses control and the closing scene runs. The helpers follow that
 * order: side boxes, upper boxes, then StartScene, which does both and puts the boy in place.
 */
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/TreadBoard.h"
#include "roles/SquareBox.h"
#include "stages/stage6/S6Lamps.h"
#include "stages/stage6/S6Laser.h"
#include "stages/stage6/S6Test.h"

namespace umbrine {
namespace {

// Laser room --------------------------------------------------------------------------------------

class LaserTest : public StageSixTrapsTest {
protected:
    void SetUp() override {
        const auto laser = [this](const char* name, float x, float angle) {
            Add(name, {x, kFloorY + 300.f, 0.f, 0.f},
                {{"particleFimeName", kParticles}, {"LaunchAngle", angle}});
        };
        laser("laser_top_left", 800.f, 270.f);
        laser("laser_top_right", 3200.f, 270.f);
        laser("laser_bottom_left", 1700.f, 270.f);
        laser("laser_bottom_right", 2300.f, 270.f);
        Add("trigger_1", OnFloor(800.f, 40.f));
        Add("trigger_2", OnFloor(1000.f, 20.f));
        Add("trigger_3", OnFloor(3000.f, 20.f));
        Add("trigger_4", OnFloor(2000.f, 40.f));
        Add("trigger_5", OnFloor(3200.f, 40.f));
        // Up in the air, in pairs 30 pixels apart.
        for (int n = 6; n <= 9; ++n) {
            // n / 8 is a whole-number division: sensors 6 and 7 start at x 0 and 30, and 8 and 9
            // at 200 and 230.
            Add("trigger_" + std::to_string(n),
                {200.f * (n / 8) + 30.f * (n % 2), 1500.f, 20.f, 20.f});
        }
        Add("trigger_10", OnFloor(3700.f, 40.f));
        AddBox("box_left", 600.f);
        AddBox("box_right", 2700.f);
        AddBox("box_top_left", 1300.f);
        AddBox("box_top_right", 2500.f);
        AddBox("box", 200.f);
        Add("platform", {3500.f, kFloorY + 200.f, 200.f, 60.f});
        AddPlate("step_left", 1400.f);
        AddPlate("step_right", 2600.f);
        Add("fallBody", {3650.f, kFloorY + 300.f, 40.f, 40.f});
        Add("fallBodyPlateform", {3600.f, kFloorY + 100.f, 300.f, 20.f});
        // Called before the trap starts, so that a subclass's objects are on the map when the room
        // reads it.
        AddMore();
        trap_ = &StartWith<S6Laser>();
    }

    /// Further objects of the room's layer, after the usual ones.
    virtual void AddMore() {}

    S6Laser& room() const { return dynamic_cast<S6Laser&>(*trap_); }
    b2Body* BoxBody(int kind) const { return room().GetBox(kind)->getB2Body(); }
    Vec2 TriggerAt(int number) const { return PixelPositionOf(room().GetTrigger(number)); }
    bool Emits(S6Laser::Laser laser) const { return room().GetLaser(laser)->isEmitting(); }

    void PlaceSideBoxes() const {
        Move(BoxBody(S6Laser::kLeftBox), TriggerAt(2));
        Move(BoxBody(S6Laser::kRightBox), TriggerAt(3));
        Step(2);
    }

    /// Each upper box held in the air over both of its sensors.
    void PlaceUpperBoxes() const {
        for (const auto& [kind, first] :
             {std::pair{S6Laser::kUpperLeftBox, 6}, {S6Laser::kUpperRightBox, 8}}) {
            b2Body* body = BoxBody(kind);
            // Without this the box would fall out of the sensors, which hang at 1500 with nothing
            // beneath them.
            body->SetGravityScale(0.f);
            // The midpoint of two sensors: for 6 and 7, with centres at x 10 and 40, it is 25,
            // from where the box reaches both.
            Move(body, (TriggerAt(first) + TriggerAt(first + 1)) / 2);
        }
        Step(2);
    }

    void StartScene() const {
        PlaceSideBoxes();
        PlaceUpperBoxes();
        // A failed ASSERT here leaves only this helper; the calling test still goes on.
        ASSERT_TRUE(room().IsPlatformLowered());
        // The fall floor's top is 120 pixels above the ground. The boy's half height and one pixel
        // more set him just above it, at an x within trigger_10, which spans 3700 to 3740.
        boy().setPosition(3720.f, kFloorY + 120.f + BoyRole::kHalfHeight + 1.f);
        ASSERT_TRUE(StepUntil([&] { return !boy().IsControl(); }, 1.f));
    }
};

TEST_F(LaserTest, TheRoomCountsAsSolvedOnlyWhileBothSideBoxesArePlaced) {
    EXPECT_TRUE(S6Laser::create()->IsSolved()) << "until the first frame with the boy in control";
    EXPECT_FALSE(room().IsSolved());
    PlaceSideBoxes();
    EXPECT_TRUE(room().IsSolved());
}

TEST_F(LaserTest, EveryLandingSoundOfThePlainBoxIsThere) {
    const SquareBox& box = *room().GetBox(S6Laser::kPlainBox);
    // The sound can differ from call to call, so many are drawn.
    for (int draw = 0; draw < 40; ++draw) {
        const std::string sound = box.GetDropEffect();
        EXPECT_TRUE(FileUtils::exists(sound + ".ogg")) << sound;
    }
}

TEST_F(LaserTest, ASideBoxFreesItsUpperBoxAndLightsItsLasers) {
    EXPECT_TRUE(Emits(S6Laser::kTopLeft));
    EXPECT_FALSE(Emits(S6Laser::kBottomLeft));
    EXPECT_TRUE(Emits(S6Laser::kBottomRight));
    EXPECT_FALSE(room().GetBox(S6Laser::kUpperLeftBox)->GetPushable());

    Move(BoxBody(S6Laser::kLeftBox), TriggerAt(2));
    Step(2);
    EXPECT_TRUE(room().GetBox(S6Laser::kUpperLeftBox)->GetPushable());
    EXPECT_TRUE(s6lamp::IsGreen(room().GetUpperLamp(1)));
    EXPECT_FALSE(Emits(S6Laser::kBottomLeft)) << "the other lower laser is on";

    Move(BoxBody(S6Laser::kLeftBox), {600.f, kFloorY + 33.f});
    Step(2);
    EXPECT_FALSE(room().GetBox(S6Laser::kUpperLeftBox)->GetPushable());
    // Taking the box away does not restore the room's first state: this laser was on at the start
    // and is now off.
    EXPECT_FALSE(Emits(S6Laser::kTopLeft));
    EXPECT_TRUE(s6lamp::IsRed(room().GetUpperLamp(1)));
}

TEST_F(LaserTest, AnUpperBoxMovesOnlyWhileItsPlateIsHeld) {
    PlaceSideBoxes();
    const SquareBox& upper = *room().GetBox(S6Laser::kUpperLeftBox);
    // Being pushable is not enough: the side boxes have freed this one, yet it stays blocked until
    // its plate is held too.
    EXPECT_TRUE(upper.GetIsSetBlockCustom());
    PlaceBoy(1450.f);
    EXPECT_TRUE(room().GetPlate(1)->IsPressed());
    EXPECT_FALSE(upper.GetIsSetBlockCustom());
    PlaceBoy(1200.f);
    EXPECT_TRUE(upper.GetIsSetBlockCustom());
}

TEST_F(LaserTest, TheLowerLasersKillInTheirZoneOnlyWhileOn) {
    room().GetLaser(S6Laser::kBottomRight)->stop();
    // Inside trigger_4, which spans 2000 to 2040. The other lower laser is off from the start, so
    // stopping this one leaves the zone harmless.
    PlaceBoy(2020.f);
    Step(3);
    EXPECT_TRUE(boy().IsActive());
    room().GetLaser(S6Laser::kBottomRight)->restart();
    // One step is enough, although the boy was already in the zone when the laser came on.
    Step();
    EXPECT_FALSE(boy().IsActive());
}

TEST_F(LaserTest, SixPlacedBoxesLowerThePlatform) {
    PlaceSideBoxes();
    EXPECT_FALSE(room().IsPlatformLowered());
    // Four boxes hold six sensors: the side boxes 2 and 3, and the upper ones 6 to 9, two each.
    PlaceUpperBoxes();
    EXPECT_TRUE(room().IsPlatformLowered());
    EXPECT_TRUE(g_TrapVector[TrapFlag::kLaserPlatformLowered]);
    for (const Sprite* lamp : room().GetPlatformLamps()) EXPECT_TRUE(s6lamp::IsGreen(lamp));
    const float home = room().GetPlatform()->getPositionY();
    StepSeconds(2.f);
    EXPECT_LT(room().GetPlatform()->getPositionY(), home - 50.f);

    room().Resetting({});
    EXPECT_FALSE(room().IsPlatformLowered());
    // The reset puts the platform back at once, with no steps in between.
    EXPECT_EQ(room().GetPlatform()->getPositionY(), home);
}

TEST_F(LaserTest, OnALaterPlayTheFloorGivesWayAfterSixSecondsWithoutTheStory) {
    // Set before the scene starts. A highest stage of 7 makes this a later play, while 6 counts as
    // the first.
    AlterAdditionalData(Additional::kHighestStage, Value(7));
    StartScene();
    const float floorY = room().GetFallFloor()->GetPosition().y;
    StepSeconds(5.9f);
    EXPECT_FALSE(room().HasDropped());
    // 5.9 and then 6.1 seconds bracket the drop at six. The count begins when the boy loses
    // control, which is where StartScene returns.
    StepSeconds(0.2f);
    EXPECT_TRUE(room().HasDropped());
    // The body's position is in metres, so the floor goes 20 metres down, out of the boy's way.
    EXPECT_NEAR(room().GetFallFloor()->GetPosition().y, floorY - 20.f, 0.01f);
    EXPECT_EQ(room().GetOverlay(), nullptr);
    EXPECT_EQ(room().GetFallStones().front()->GetType(), b2_dynamicBody);
    EXPECT_FALSE(boy().IsControl());
}

TEST_F(LaserTest, OnTheFirstPlayTheStoryIsToldBeforeTheFloorGivesWay) {
    AlterAdditionalData(Additional::kHighestStage, Value(6));
    StartScene();
    ASSERT_NE(room().GetOverlay(), nullptr);
    EXPECT_EQ(room().GetOverlay()->getOpacity(), 0);
    StepSeconds(6.f);
    EXPECT_GT(room().GetOverlay()->getOpacity(), 200);
    EXPECT_GT(room().GetCaption()->getOpacity(), 100);
    // With the six seconds before, this makes 17.8, and the next step 18.2, so on the first play
    // the drop comes at about 18 seconds.
    StepSeconds(11.8f);
    EXPECT_FALSE(room().HasDropped());
    StepSeconds(0.4f);
    EXPECT_TRUE(room().HasDropped());
    EXPECT_EQ(room().GetOverlay()->getOpacity(), 0);
}

class LaserNamesTest : public LaserTest {
protected:
    // If names were matched by their beginning, this later object could take the place of sensor
    // 2, whose centre would then be near 210 instead of 1010.
    void AddMore() override { Add("trigger_2_old", OnFloor(200.f, 20.f)); }
};

TEST_F(LaserNamesTest, ANameThatOnlyBeginsLikeASensorsMakesNone) {
    EXPECT_NEAR(TriggerAt(2).x, 1010.f, 1.f);
}

}  // namespace
}  // namespace umbrine
