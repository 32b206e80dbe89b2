#include <algorithm>

#include "engine/armature/Armature.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/KinematicStepIn.h"
#include "mechanisms/OnOffButton.h"
#include "mechanisms/OnOffSwitch.h"
#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"
#include "mechanisms/TreadBoard.h"
#include "roles/SquareBox.h"
#include "scene/StageLayers.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage6/S6ActiveFog.h"
#include "stages/stage6/S6Blow_Left.h"
#include "stages/stage6/S6Blow_Right.h"
#include "stages/stage6/S6Blowers.h"
#include "stages/stage6/S6Lamps.h"
#include "stages/stage6/S6Laser.h"
#include "stages/stage6/S6RotationBodyAndPushSwitch.h"
#include "stages/stage6/S6RotationBodyAndPushSwitchAndThreePushBox.h"
#include "stages/stage6/S6ShakeStone.h"
#include "stages/stage6/TransparentBridge_left.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

using enum BoxSwitch::State;
using Row = S6RotationBodyAndPushSwitchAndThreePushBox::Row;
using Jet = ParticleAndB2World_Interactive_ZBN;

/// One trap of the sixth chapter, made of the objects that a test adds, on a bare floor.
class StageSixTrapsTest : public StageTest {
protected:
    static constexpr const char* kFrame = "Glight.png";
    static constexpr const char* kParticles = "config/tanban.plist";
    /// The size of the shape "long_stone".
    static constexpr Size kStone{130.f, 72.f};

    void Add(const std::string& name, Rect rect, ValueMap keys = {}) {
        keys.insert({{"sprite_filename", kFrame}, {"shape_name", "long_stone"}});
        map_.Add("trap", name, rect, std::move(keys));
    }

    /// A box of the shape "long_stone" standing on the floor at a centre.
    void AddStone(const std::string& name, float x, ValueMap keys = {}) {
        Add(name, Rect::around({x, kFloorY + kStone.height / 2 + 1.f}, kStone), std::move(keys));
    }

    /// A plain square box on the floor, built from its rectangle.
    void AddBox(const std::string& name, float x, float size = 64.f) {
        Add(name, {x - size / 2, kFloorY + 1.f, size, size});
    }

    void AddPlate(const std::string& name, float x) {
        Add(name, {x, kFloorY - 150.f, 100.f, 160.f},
            {{"type", 1}, {"tread_move", 0.1f}, {"tread_speed", 1}, {"shape_name", "cone1"}});
    }

    /// A jet that blows to the left along the floor, 300 pixels long.
    void AddJet(const std::string& name, float x, bool on = true) {
        Add(name, {x, kFloorY + 40.f, 0.f, 0.f},
            {{"particleFimeName", kParticles},
             {"isActive", on},
             {"LaunchAngle", 180},
             {"rayDistance", 300},
             {"percentLifeTime", 1},
             {"life", 1}});
    }

    template <class Trap>
    Trap& StartWith() {
        const auto addTrap = [this](TestStage& stage) {
            stage.RouteAllTo(trap_ = stage.AddTrap<Trap>("trap", "Trap", 0));
        };
        EXPECT_TRUE(Start({.stage = 6, .dog = true, .traps = addTrap}));
        return dynamic_cast<Trap&>(*trap_);
    }

    template <class Part>
    std::vector<Part*> Parts() const {
        return ChildrenOf<Part>(*trap_);
    }

    /// Drives a box along the floor until the condition holds.
    static bool Drive(b2Body* body, float speed, const std::function<bool()>& until) {
        return StepUntil([&] {
            if (until()) return true;
            body->SetLinearVelocity({speed, body->GetLinearVelocity().y});
            return false;
        });
    }

    static void Move(b2Body* body, Vec2 pixels) {
        body->SetTransform(ToMetres(pixels), 0.f);
        body->SetAwake(true);
    }

    BaseTrap* trap_ = nullptr;
};

// Paired push boxes -----------------------------------------------------------------------------

class PairedBoxesTest : public StageSixTrapsTest {
protected:
    static constexpr float kRowLeft[] = {1100.f, 1600.f, 2100.f};  // top, middle, bottom

    void SetUp() override {
        const char* words[] = {"top", "mid", "buttom"};
        for (int row = 0; row < 3; ++row) {
            const std::string name = std::string("_pushBox_") + words[row];
            const float left = kRowLeft[row];
            const float box =
                row == 2 ? left + kStone.width / 2 + 1.f : left + 300.f - kStone.width / 2 - 1.f;
            AddStone(name, box, {{"effect_name", "sound/Sstld01"}});
            Add(name + "_left", {left - 20.f, kFloorY, 20.f, 150.f});
            Add(name + "_right", {left + 300.f, kFloorY, 20.f, 150.f});
        }
        for (const char* lamp : {"green_top", "green_mid", "green_bottom", "green_left"}) {
            Add(lamp, {700.f, kFloorY + 400.f, 10.f, 10.f});
        }
        // The switch is pushed to the left, against its stop.
        Add("_pushSwich", {800.f, kFloorY + 1.f, 64.f, 64.f}, {{"backTime", 1}});
        Add("_blockSwichPush", {600.f, kFloorY, 20.f, 150.f});
        Add("_rotationOne", Rect::around({400.f, kFloorY + 500.f}, kStone),
            {{"type", 5}, {"speed", 90}, {"skewOne", 45}, {"skewTwo", 90}});
        trap_ = &StartWith<S6RotationBodyAndPushSwitchAndThreePushBox>();
        StepSeconds(1.f);
    }

    S6RotationBodyAndPushSwitchAndThreePushBox& trap() const {
        return dynamic_cast<S6RotationBodyAndPushSwitchAndThreePushBox&>(*trap_);
    }
    OnOffSwitch& row(Row which) const { return *trap().GetBoxSwitch(which); }

    void Throw(Row which, BoxSwitch::State side) const {
        b2Body* body = row(which).GetBoxBody();
        ASSERT_TRUE(Drive(body, side == kLeft ? -3.f : 3.f,
                          [&] { return row(which).GetOnState() == side; }));
        body->SetLinearVelocity({0.f, 0.f});
        StepSeconds(0.5f);
    }

    /// Pushes the switch against its stop and waits until it is back.
    void Hit() const {
        S6RotationBodyAndPushSwitchAndThreePushBox& puzzle = trap();
        ASSERT_TRUE(Drive(puzzle.GetSwitchBody(), -3.f,
                          [&] { return !puzzle.GetSwitch()->GetPushable(); }));
        ASSERT_TRUE(StepUntil([&] { return puzzle.GetSwitch()->GetPushable(); }));
        StepSeconds(0.5f);
    }

    bool Lamps(bool top, bool middle, bool bottom) const {
        return s6lamp::IsGreen(trap().GetRowLamp(Row::kTop)) == top &&
               s6lamp::IsGreen(trap().GetRowLamp(Row::kMiddle)) == middle &&
               s6lamp::IsGreen(trap().GetRowLamp(Row::kBottom)) == bottom;
    }
};

TEST_F(PairedBoxesTest, ALampShowsWhatItsBoxDoesAlsoAfterARevive) {
    ASSERT_EQ(row(Row::kTop).GetOnState(), kRight);
    ASSERT_EQ(row(Row::kBottom).GetOnState(), kLeft);
    Throw(Row::kTop, kLeft);
    Throw(Row::kMiddle, kLeft);
    Throw(Row::kBottom, kRight);
    ASSERT_TRUE(Lamps(true, true, false));

    // The boxes go back: the top and middle ones away from home, the bottom one at it.
    trap().Resetting({});
    EXPECT_TRUE(Lamps(false, false, true));
    StepSeconds(1.f);
    EXPECT_TRUE(Lamps(false, false, true));
    EXPECT_EQ(row(Row::kTop).GetOnState(), kRight);
}

TEST_F(PairedBoxesTest, TheSwitchTurnsTheStoneOnlyOnceAllThreeBoxesAreHome) {
    const KinematicStepIn& stone = *trap().GetRotationBody();
    Hit();
    EXPECT_EQ(stone.GetPathindex(), 0);
    EXPECT_GT(trap().GetReturnSpeed(), 0.f);

    Throw(Row::kMiddle, kLeft);
    Throw(Row::kTop, kLeft);
    EXPECT_TRUE(trap().IsProblemSolved());
    EXPECT_TRUE(g_TrapVector[TrapFlag::kPairedBoxesSolved]);
    for (int expected : {1, 2, 0, 1}) {
        Hit();
        EXPECT_EQ(stone.GetPathindex(), expected);
    }

    trap().Resetting({});
    EXPECT_FALSE(g_TrapVector[TrapFlag::kPairedBoxesSolved]);
    trap().Breaking({});
    EXPECT_EQ(stone.GetPathindex(), 1);
}

TEST_F(PairedBoxesTest, TheTopAndBottomBoxesMirrorEachOtherUntilTheMiddleOneIsHome) {
    SquareBox& top = *row(Row::kTop).GetBox();
    b2Body* topBody = top.getB2Body();
    const b2Body* bottomBody = row(Row::kBottom).GetBoxBody();
    const float bottomStart = bottomBody->GetPosition().x;

    top.Grabbing(&boy());
    for (int frame = 0; frame < 10; ++frame) {
        topBody->SetTransform(topBody->GetPosition() - b2Vec2(0.05f, 0.f), 0.f);
        Step();
    }
    EXPECT_NEAR(bottomBody->GetPosition().x - bottomStart, 0.5f, 0.06f);

    top.Freeing();
    Throw(Row::kMiddle, kLeft);
    const float bottomNow = bottomBody->GetPosition().x;
    top.Grabbing(&boy());
    for (int frame = 0; frame < 10; ++frame) {
        topBody->SetTransform(topBody->GetPosition() - b2Vec2(0.05f, 0.f), 0.f);
        Step();
    }
    top.Freeing();
    EXPECT_NEAR(bottomBody->GetPosition().x, bottomNow, 0.01f);
}

// Rotating body with push switch ----------------------------------------------------------------

TEST_F(StageSixTrapsTest, EachHitOfTheSwitchTurnsTheStoneOneStepInACycleOfThree) {
    Add("_pushSwich", {1000.f, kFloorY + 1.f, 64.f, 64.f}, {{"backTime", 2}});
    Add("_blockSwichPush", {1300.f, kFloorY, 20.f, 150.f});
    Add("_rotationL", Rect::around({600.f, kFloorY + 500.f}, kStone),
        {{"type", 4}, {"speed", 90}, {"skewOne", 30}, {"skewTwo", 60}});
    Add("green_left", {700.f, kFloorY + 400.f, 10.f, 10.f});
    auto& trap = StartWith<S6RotationBodyAndPushSwitch>();
    StepSeconds(1.f);
    const KinematicStepIn& stone = *trap.GetRotationBody();

    for (int expected : {1, 2, 0}) {
        ASSERT_TRUE(
            Drive(trap.GetSwitchBody(), 3.f, [&] { return !trap.GetSwitch()->GetPushable(); }));
        Step(2);
        EXPECT_TRUE(s6lamp::IsGreen(trap.GetLamp()));
        ASSERT_TRUE(StepUntil([&] { return trap.GetSwitch()->GetPushable(); }));
        EXPECT_TRUE(s6lamp::IsRed(trap.GetLamp()));
        StepSeconds(1.5f);
        EXPECT_EQ(stone.GetPathindex(), expected);
    }
    // Pushed 300 - 64 - 1 pixels, and back over two seconds.
    EXPECT_NEAR(trap.GetReturnSpeed(), ToMetres(235.f) / 2, 0.2f);

    trap.Breaking({});
    EXPECT_EQ(stone.GetPathindex(), 2);
    EXPECT_NEAR(stone.GetBody()->GetAngle(), -toRadians(60.f), 0.01f);
}

// Transparent bridge ----------------------------------------------------------------------------

class BridgeTest : public StageSixTrapsTest {
protected:
    void SetUp() override {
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
    Tap();
    PlaceBoy(930.f);
    EXPECT_FALSE(g_TrapVector[TrapFlag::kBridgeCrossedInTheDark]);
    bridge().Resetting({});
    PlaceBoy(300.f);
    PlaceBoy(930.f);
    EXPECT_FALSE(g_TrapVector[TrapFlag::kBridgeCrossedInTheDark]) << "a revive does not forget";
    EXPECT_FALSE(g_TrapVector[TrapFlag::kBridgeColumnRaised]);
}

TEST_F(BridgeTest, ACrossingInTheDarkIsRemembered) {
    PlaceBoy(930.f);
    EXPECT_TRUE(g_TrapVector[TrapFlag::kBridgeCrossedInTheDark]);
}

// Blowers --------------------------------------------------------------------------------------

class LeftBlowerTest : public StageSixTrapsTest {
protected:
    void SetUp() override {
        AddPlate("step", 2000.f);
        AddBox("box", 1600.f);
        for (const char* blower : {"blow_left", "blow_mid", "blow_right"}) {
            Add(blower, {1300.f, kFloorY + 200.f, 0.f, 0.f},
                {{"particleFimeName", kParticles}, {"life", 1}});
        }
        Add("trigger_mid", OnFloor(1100.f, 60.f));
        // Only the first ray reaches down to where the boy stands, 300 pixels from the others.
        AddJet("blow_bottom_left", 900.f);
        AddJet("blow_bottom_right", 2900.f);
        AddJet("blow_bottom_left_bottom", 3300.f);
        trap_ = &StartWith<S6Blow_Left>();
    }

    S6Blow_Left& blower() const { return dynamic_cast<S6Blow_Left&>(*trap_); }

    /// The times, counted in frames from now, at which the great blower changes.
    std::vector<int> Changes(float seconds) const {
        std::vector<int> changes;
        bool blowing = blower().IsBlowing();
        for (int frame = 1; frame <= seconds * 30; ++frame) {
            Step();
            if (blower().IsBlowing() != blowing) changes.push_back(frame);
            blowing = blower().IsBlowing();
        }
        return changes;
    }
};

TEST_F(LeftBlowerTest, ItPausesOnlyWhileItsPlateIsHeld) {
    EXPECT_TRUE(blower().IsBlowing());
    EXPECT_TRUE(Changes(9.f).empty());

    Move(blower().GetBox()->getB2Body(), {2050.f, kFloorY + 33.f});
    ASSERT_TRUE(StepUntil([&] { return blower().GetPlate()->IsPressed(); }));
    const std::vector<int> changes = Changes(12.f);
    ASSERT_GE(changes.size(), 2u);
    EXPECT_NEAR(changes[1] - changes[0], 120, 2);
    EXPECT_FALSE(blower().GetJet(1)->GetIsActive() == blower().IsBlowing() ? false : true);

    // Off the plate, it blows again at once.
    Move(blower().GetBox()->getB2Body(), {1600.f, kFloorY + 33.f});
    Step(3);
    EXPECT_TRUE(blower().IsBlowing());
    EXPECT_TRUE(blower().GetJet(2)->GetIsActive());
}

TEST_F(LeftBlowerTest, ABoyInItsWayDiesWhenItBlowsAgain) {
    Move(blower().GetBox()->getB2Body(), {2050.f, kFloorY + 33.f});
    ASSERT_TRUE(StepUntil([&] { return !blower().IsBlowing(); }));
    PlaceBoy(1120.f);
    EXPECT_TRUE(boy().IsActive());
    ASSERT_TRUE(StepUntil([&] { return blower().IsBlowing(); }));
    Step();
    EXPECT_FALSE(boy().IsActive());
}

TEST_F(LeftBlowerTest, TheLowerJetsKillOnlyWhileTheFirstBlows) {
    Move(blower().GetBox()->getB2Body(), {2050.f, kFloorY + 33.f});
    ASSERT_TRUE(StepUntil([&] { return !blower().GetJet(1)->GetIsActive(); }));
    blower().GetJet(2)->SetActive(true);
    PlaceBoy(2700.f);
    Step(3);
    EXPECT_TRUE(blower().GetJet(2)->IsRayCastBoy());
    EXPECT_TRUE(boy().IsActive());
}

class RightBlowerTest : public StageSixTrapsTest {
protected:
    void SetUp() override {
        for (int n = 1; n <= 6; ++n) AddJet("blow_" + std::to_string(n), 3000.f + 200.f * n);
        AddBox("box_left", 700.f, 100.f);
        AddBox("box_right", 1300.f, 100.f);
        // The left box covers the first two, and the right one the third.
        Add("trigger_1", OnFloor(1030.f, 10.f));
        Add("trigger_2", OnFloor(1070.f, 10.f));
        Add("trigger_3", OnFloor(1600.f, 10.f));
        Add("trigger_4", OnFloor(2000.f, 10.f));
        Add("trigger_5", OnFloor(2040.f, 10.f));
        for (const char* lamp : {"green_left", "green_mid", "green_right"}) {
            Add(lamp, {700.f, kFloorY + 400.f, 10.f, 10.f});
        }
        Add("special_pos", Rect::around({1900.f, kFloorY + 51.f}, {10.f, 10.f}));
        Add("special_pos_left", Rect::around({500.f, kFloorY + 51.f}, {10.f, 10.f}));
        trap_ = &StartWith<S6Blow_Right>();
    }

    S6Blow_Right& room() const { return dynamic_cast<S6Blow_Right&>(*trap_); }
    b2Body* BoxBody(int number) const { return room().GetBox(number)->getB2Body(); }
    bool FirstThreeOn() const {
        return room().GetJet(1)->GetIsActive() && room().GetJet(2)->GetIsActive() &&
               room().GetJet(3)->GetIsActive();
    }
};

TEST_F(RightBlowerTest, TheFirstThreeJetsKeepTimeOnlyWhileAllThreePlatesAreHeld) {
    Move(BoxBody(1), {1050.f, kFloorY + 51.f});
    StepSeconds(10.f);
    EXPECT_TRUE(FirstThreeOn()) << "two plates are not enough";

    Move(BoxBody(2), {1605.f, kFloorY + 51.f});
    Step(2);
    EXPECT_TRUE(s6lamp::IsGreen(room().GetLeftLamp()));
    EXPECT_TRUE(s6lamp::IsGreen(room().GetMidLamp()));
    StepSeconds(5.5f);
    EXPECT_FALSE(room().GetJet(1)->GetIsActive());
    EXPECT_FALSE(room().GetJet(2)->GetIsActive());
    EXPECT_FALSE(room().GetJet(3)->GetIsActive());

    Move(BoxBody(1), {700.f, kFloorY + 51.f});
    Step(2);
    EXPECT_TRUE(FirstThreeOn());
    EXPECT_TRUE(s6lamp::IsRed(room().GetLeftLamp()));
}

TEST_F(RightBlowerTest, TheRightBoxOnTheLastTwoPlatesStopsTheirJets) {
    Move(BoxBody(2), {2020.f, kFloorY + 51.f});
    Step(2);
    EXPECT_FALSE(room().GetJet(4)->GetIsActive());
    EXPECT_FALSE(room().GetJet(5)->GetIsActive());
    EXPECT_TRUE(s6lamp::IsGreen(room().GetRightLamp()));
    Move(BoxBody(2), {1300.f, kFloorY + 51.f});
    Step(2);
    EXPECT_TRUE(room().GetJet(4)->GetIsActive());
    EXPECT_TRUE(s6lamp::IsRed(room().GetRightLamp()));
}

TEST_F(RightBlowerTest, AReviveSendsTheBoxesWhereItsWordSays) {
    const auto x = [this](int box) { return ToPixels(BoxBody(box)->GetPosition().x); };
    const std::pair<const char*, float> cases[] = {
        {"group1", 1900.f}, {"group2", 1300.f}, {"group3", 500.f}, {"", 1300.f}};
    for (const auto& [word, rightX] : cases) {
        Move(BoxBody(1), {900.f, kFloorY + 51.f});
        Move(BoxBody(2), {2500.f, kFloorY + 51.f});
        room().Resetting({std::string(word)});
        EXPECT_NEAR(x(2), rightX, 1.f) << word;
        EXPECT_NEAR(x(1), *word ? 900.f : 700.f, 1.f) << word;
    }
}

TEST(BlowerVolumeTest, FadesWithTheSquareOfTheDistance) {
    using s6blower::BlowerVolume;
    EXPECT_EQ(BlowerVolume({0, 0}, {50, 50}), 1.f);
    EXPECT_NEAR(BlowerVolume({0, 0}, {0, 500}), 0.75f, 1e-6f);
    EXPECT_LT(BlowerVolume({0, 0}, {0, 1100}), 0.f);
    EXPECT_EQ(BlowerVolume({0, 0}, {0, 1312}), 0.f);
}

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
            body->SetGravityScale(0.f);
            Move(body, (TriggerAt(first) + TriggerAt(first + 1)) / 2);
        }
        Step(2);
    }

    void StartScene() const {
        PlaceSideBoxes();
        PlaceUpperBoxes();
        ASSERT_TRUE(room().IsPlatformLowered());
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
    EXPECT_FALSE(Emits(S6Laser::kTopLeft));
    EXPECT_TRUE(s6lamp::IsRed(room().GetUpperLamp(1)));
}

TEST_F(LaserTest, AnUpperBoxMovesOnlyWhileItsPlateIsHeld) {
    PlaceSideBoxes();
    const SquareBox& upper = *room().GetBox(S6Laser::kUpperLeftBox);
    EXPECT_TRUE(upper.GetIsSetBlockCustom());
    PlaceBoy(1450.f);
    EXPECT_TRUE(room().GetPlate(1)->IsPressed());
    EXPECT_FALSE(upper.GetIsSetBlockCustom());
    PlaceBoy(1200.f);
    EXPECT_TRUE(upper.GetIsSetBlockCustom());
}

TEST_F(LaserTest, TheLowerLasersKillInTheirZoneOnlyWhileOn) {
    room().GetLaser(S6Laser::kBottomRight)->stop();
    PlaceBoy(2020.f);
    Step(3);
    EXPECT_TRUE(boy().IsActive());
    room().GetLaser(S6Laser::kBottomRight)->restart();
    Step();
    EXPECT_FALSE(boy().IsActive());
}

TEST_F(LaserTest, SixPlacedBoxesLowerThePlatform) {
    PlaceSideBoxes();
    EXPECT_FALSE(room().IsPlatformLowered());
    PlaceUpperBoxes();
    EXPECT_TRUE(room().IsPlatformLowered());
    EXPECT_TRUE(g_TrapVector[TrapFlag::kLaserPlatformLowered]);
    for (const Sprite* lamp : room().GetPlatformLamps()) EXPECT_TRUE(s6lamp::IsGreen(lamp));
    const float home = room().GetPlatform()->getPositionY();
    StepSeconds(2.f);
    EXPECT_LT(room().GetPlatform()->getPositionY(), home - 50.f);

    room().Resetting({});
    EXPECT_FALSE(room().IsPlatformLowered());
    EXPECT_EQ(room().GetPlatform()->getPositionY(), home);
}

TEST_F(LaserTest, OnALaterPlayTheFloorGivesWayAfterSixSecondsWithoutTheStory) {
    AlterAdditionalData(Additional::kHighestStage, Value(7));
    StartScene();
    const float floorY = room().GetFallFloor()->GetPosition().y;
    StepSeconds(5.9f);
    EXPECT_FALSE(room().HasDropped());
    StepSeconds(0.2f);
    EXPECT_TRUE(room().HasDropped());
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
    StepSeconds(11.8f);
    EXPECT_FALSE(room().HasDropped());
    StepSeconds(0.4f);
    EXPECT_TRUE(room().HasDropped());
    EXPECT_EQ(room().GetOverlay()->getOpacity(), 0);
}

class LaserNamesTest : public LaserTest {
protected:
    void AddMore() override { Add("trigger_2_old", OnFloor(200.f, 20.f)); }
};

TEST_F(LaserNamesTest, ANameThatOnlyBeginsLikeASensorsMakesNone) {
    EXPECT_NEAR(TriggerAt(2).x, 1010.f, 1.f);
}

// Fog and stones --------------------------------------------------------------------------------

TEST_F(StageSixTrapsTest, TheMistNeverPassesItsBrightestAndStartsEachCycleAtHome) {
    Add("left_botton_fog_5", {1000.f, 600.f, 200.f, 100.f});
    Add("another_fog", {1000.f, 600.f, 200.f, 100.f});
    SpriteFrameCache::getInstance()->addAtlas("scene/6fog.plist");  // from the chapter's list
    auto& trap = StartWith<S6ActiveFog>();
    const Sprite* fog = trap.GetFog(8);
    ASSERT_NE(fog, nullptr);
    const Vec2 home = trap.GetHome(8);
    EXPECT_EQ(home, Vec2(1100.f, 650.f));
    int brightest = 0;
    for (int frame = 0; frame < 79 * 30; ++frame) {
        Step();
        brightest = std::max(brightest, fog->getOpacity());
    }
    EXPECT_EQ(brightest, 120);
    trap.Resetting({});
    StepSeconds(1.1f);
    EXPECT_NEAR(fog->getPositionX(), home.x, 10.f) << "a new cycle has begun";
    EXPECT_LT(fog->getOpacity(), 20);
    EXPECT_EQ(trap.GetFog(0), nullptr);
}

TEST_F(StageSixTrapsTest, StonesRestForFiveSecondsAfterARevive) {
    for (int n = 0; n < 4; ++n) {
        Add("stone" + std::to_string(n), {1000.f + 100.f * n, 600.f, 40.f, 40.f},
            {{"scale_X", 1},
             {"scale_Y", 1},
             {"shake_time", 1},
             {"shake_strength_x", 3},
             {"shake_strength_y", 2},
             {"step", 0.05f}});
    }
    auto& trap = StartWith<S6ShakeStone>();
    // Getting the boy onto his feet took a moment: count five seconds from a revive.
    trap.Resetting({});
    StepSeconds(1.2f);  // for a shake that began meanwhile
    std::vector<Vec2> before;
    for (size_t n = 0; n < trap.GetStoneCount(); ++n)
        before.push_back(trap.GetStone(n)->getPosition());
    const auto moved = [&] {
        int count = 0;
        for (size_t n = 0; n < trap.GetStoneCount(); ++n) {
            if (trap.GetStone(n)->getPosition() != before[n]) ++count;
        }
        return count;
    };
    StepSeconds(3.6f);
    EXPECT_EQ(moved(), 0);
    StepSeconds(0.5f);
    EXPECT_GT(moved(), 0);
}

// The chapter's scene ----------------------------------------------------------------------------

// Each trap stands in the scene before it builds itself, so that what it lays out by its own layer
// lies where it should.
TEST_F(StageSixTrapsTest, TheTrapsAreInTheSceneBeforeTheyBuildThemselves) {
    ASSERT_TRUE(StartChapter(6, 1));
    const auto& bridge = TrapNamed<TransparentBridge_left>("TransparentBridge_left");
    ASSERT_FALSE(bridge.GetDusts().empty());
    for (const Armature* dust : bridge.GetDusts()) {
        EXPECT_EQ(dust->getLocalZOrder(), stage_z::kTrap - 1) << "just behind the bridge's layer";
    }

    // The loose stones of the roof, in the layer of the traps, come after the laser room.
    const auto& room = TrapNamed<S6Laser>("S6Laser");
    ASSERT_FALSE(room.GetFallStones().empty());
    const auto& children = scene().getChildren();
    const auto at = [&](const Node* node) {
        return std::find_if(children.begin(), children.end(),
                            [&](const Ref<Node>& child) { return child.get() == node; }) -
               children.begin();
    };
    const Node* stone = nullptr;
    for (const Ref<Node>& child : children) {
        const auto* sprite = dynamic_cast<const NPhysicsSprite*>(child.get());
        if (sprite && sprite->getB2Body() == room.GetFallStones().front()) stone = sprite;
    }
    ASSERT_NE(stone, nullptr);
    EXPECT_GT(at(stone), at(&room));
    EXPECT_LT(at(stone), at(&TrapNamed("m_pS6ActiveFog")));
}

// The jets room's hidden lamp starts red, as it is shown when the first plate is covered; a green
// one would turn red at the first end of contact anywhere in the stage, with a blower's sound.
TEST_F(StageSixTrapsTest, TheJetsRoomsHiddenLampStartsRed) {
    ASSERT_TRUE(StartChapter(6, 1));
    const auto& room = TrapNamed<S6Blow_Right>("S6Blow_Right");
    ASSERT_NE(room.GetLeftLamp(), nullptr);
    EXPECT_FALSE(room.GetLeftLamp()->isVisible());
    EXPECT_FALSE(s6lamp::IsGreen(room.GetLeftLamp()));
}

// A fall from the unlit bridge is what the dark crossing's medal forbids: the chasms say so.
TEST_F(StageSixTrapsTest, AFallIntoAChasmCountsAsLosingHisFooting) {
    ASSERT_TRUE(StartChapter(6, 1));
    const b2Body* chasm = nullptr;
    for (const b2Body* body = scene().GetWorld()->GetBodyList(); body; body = body->GetNext()) {
        if (!chasm && RecordOf(body).identify == UniquenessIdentify::kDeathArea) chasm = body;
    }
    ASSERT_NE(chasm, nullptr);
    const Vec2 bottom = ToPixels(chasm->GetPosition());
    PlaceBoy(bottom.x, bottom.y + 150.f);
    ASSERT_TRUE(StepUntil([&] { return boy().GetLastDeadType() != RoleDeadType::kNone; }, 3.f));
    EXPECT_EQ(boy().GetLastDeadType(), RoleDeadType::kLostFooting);
    EXPECT_EQ(GetAdditionalData(Additional::kRunLostFooting).asInt(), 1);
}

}  // namespace
}  // namespace umbrine
