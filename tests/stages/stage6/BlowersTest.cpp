/*
 * Tests two rooms whose jets depend on boxes lying on plates or sensors, and the function that
 * fades a blower's sound with distance. Both fixtures write the room's objects first and then
 * start the trap on them. The tests set the box bodies down where they are needed, step the scene
 * and read the jets, the lamps and the boy's state.
 */
#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"
#include "mechanisms/TreadBoard.h"
#include "roles/SquareBox.h"
#include "stages/stage6/S6Blow_Left.h"
#include "stages/stage6/S6Blow_Right.h"
#include "stages/stage6/S6Blowers.h"
#include "stages/stage6/S6Lamps.h"
#include "stages/stage6/S6Test.h"

namespace umbrine {
namespace {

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
        // Covers x from 1100 to 1160, so a boy placed at 1120 stands in the great blower's way.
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
        // The scene runs at 30 frames a second, so 9 seconds are 270 steps. The gap between two
        // neighbouring entries is the length of one phase in frames.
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
    // The plate takes some frames to go down under the box, so the count starts once it is
    // pressed.
    ASSERT_TRUE(StepUntil([&] { return blower().GetPlate()->IsPressed(); }));
    const std::vector<int> changes = Changes(12.f);
    ASSERT_GE(changes.size(), 2u);
    // 120 frames are four seconds; two frames of slack cover the rounding of the timer.
    EXPECT_NEAR(changes[1] - changes[0], 120, 2);
    // The conditional gives false when the two states agree, so this expects jet 1 to be on
    // exactly when the great blower is.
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
    // He stands there unharmed through the pause, and the return of the blast kills him without
    // his moving.
    ASSERT_TRUE(StepUntil([&] { return blower().IsBlowing(); }));
    Step();
    EXPECT_FALSE(boy().IsActive());
}

TEST_F(LeftBlowerTest, TheLowerJetsKillOnlyWhileTheFirstBlows) {
    Move(blower().GetBox()->getB2Body(), {2050.f, kFloorY + 33.f});
    ASSERT_TRUE(StepUntil([&] { return !blower().GetJet(1)->GetIsActive(); }));
    // Switched on by hand while jet 1 is off. The ray then finds the boy, which shows that a hit
    // by itself does not kill.
    blower().GetJet(2)->SetActive(true);
    PlaceBoy(2700.f);
    Step(3);
    EXPECT_TRUE(blower().GetJet(2)->IsRayCastBoy());
    EXPECT_TRUE(boy().IsActive());
}

class RightBlowerTest : public StageSixTrapsTest {
protected:
    void SetUp() override {
        // The jets stand from 3200 to 4200, well away from the boxes and sensors.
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
    // By now the three jets have reached their off phase together. The ten seconds above were
    // longer than this, so two held plates do not start the timing at all.
    StepSeconds(5.5f);
    EXPECT_FALSE(room().GetJet(1)->GetIsActive());
    EXPECT_FALSE(room().GetJet(2)->GetIsActive());
    EXPECT_FALSE(room().GetJet(3)->GetIsActive());

    Move(BoxBody(1), {700.f, kFloorY + 51.f});
    // Lifting one box ends the off phase within two frames, without waiting for the rest of it.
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
    // The right box goes to "special_pos" for group1, to "special_pos_left" for group3, and to its
    // own start for group2 or an empty word.
    const std::pair<const char*, float> cases[] = {
        {"group1", 1900.f}, {"group2", 1300.f}, {"group3", 500.f}, {"", 1300.f}};
    for (const auto& [word, rightX] : cases) {
        Move(BoxBody(1), {900.f, kFloorY + 51.f});
        Move(BoxBody(2), {2500.f, kFloorY + 51.f});
        room().Resetting({std::string(word)});
        EXPECT_NEAR(x(2), rightX, 1.f) << word;
        // `*word` is the terminating zero for the empty word. Only then does the left box go home
        // to 700; a named group leaves it at 900.
        EXPECT_NEAR(x(1), *word ? 900.f : 700.f, 1.f) << word;
    }
}

TEST(BlowerVolumeTest, FadesWithTheSquareOfTheDistance) {
    using s6blower::BlowerVolume;
    // About 71 pixels away the volume is still exactly 1, so the fading does not apply close by.
    EXPECT_EQ(BlowerVolume({0, 0}, {50, 50}), 1.f);
    EXPECT_NEAR(BlowerVolume({0, 0}, {0, 500}), 0.75f, 1e-6f);
    // The curve fits 1 - (d / 1000)²: 0.75 at 500 and about -0.21 at 1100. It goes below zero past
    // 1000, and is exactly 0 again at 1312.
    EXPECT_LT(BlowerVolume({0, 0}, {0, 1100}), 0.f);
    EXPECT_EQ(BlowerVolume({0, 0}, {0, 1312}), 0.f);
}

}  // namespace
}  // namespace umbrine
