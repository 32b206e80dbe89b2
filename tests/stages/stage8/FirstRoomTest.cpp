/*
 * Tests the black-hole room, where two boxes on their pads move the platforms and may award the
 * whole treasure, and a third pad then opens the hole. AddRoom has to run before StartWith, and
 * fragments or the whole given before a step decide what that step does. The room has one-time
 * state: its platforms move once and then stay used until Resetting. Tests shove boxes and place
 * the boy, then read platform heights, saved data, hints and the hole's particle settings.
 */
#include "engine/particles/ParticleSystem.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/Hints.h"
#include "mechanisms/KinematicStepIn.h"
#include "stages/stage8/S8FirstRoom.h"
#include "stages/stage8/S8Test.h"

namespace umbrine {
namespace {

// The black-hole room.

class FirstRoomTest : public StageEightTrapsTest {
protected:
    static constexpr float kPad3X = 2400.f;
    static constexpr Vec2 kDestination{3500.f, kFloorY + 50.f};

    void AddRoom() {
        const std::string layer = "S8FirstRoom";
        const ValueMap box = {{"sprite_filename", kFrame}};
        // The boxes start 300 px or more short of their pads, so that no pad is pressed at the
        // start.
        Add(layer, "left_box", {500.f, kFloorY + 1.f, 100.f, 100.f}, box);
        Add(layer, "trigger_1", {900.f, kFloorY, 100.f, 20.f});
        Add(layer, "right_box", {1300.f, kFloorY + 1.f, 100.f, 100.f}, box);
        Add(layer, "trigger_2", {1700.f, kFloorY, 100.f, 20.f});
        Add(layer, "trigger_3", {kPad3X, kFloorY, 100.f, 20.f});
        for (int n = 1; n <= S8FirstRoom::kPlatformCount; ++n) {
            // Each platform has a travel of 1 m, which is what Rise gives once it has moved.
            Add(layer, "m_pKinematic_" + std::to_string(n), {200.f * n, 900.f, 130.f, 72.f},
                {{"shape_name", kShape}, {"type", 0}, {"speed", 2.f}, {"skewOne", 1.f}});
        }
        Add(layer, "player_pos", Rect::around(kDestination, {40.f, 100.f}));
        Add(layer, "black_hole_pos", {kPad3X, kFloorY + 200.f, 10.f, 10.f});
        Add(layer, "green_left", {900.f, 700.f, 20.f, 20.f}, {{"sprite_filename", kFrame}});
        Add(layer, "green_right", {1700.f, 700.f, 20.f, 20.f}, {{"sprite_filename", kFrame}});
    }

    void PlaceBoth(const S8FirstRoom& room) const {
        // The targets are the middles of the pads at 900 to 1000 and 1700 to 1800.
        Shove(*room.GetLeftBox(), 950.f);
        Shove(*room.GetRightBox(), 1750.f);
    }

    // The height is measured in metres from the position recorded for resets, so a platform that
    // has been reset gives exactly 0.
    static float Rise(const KinematicStepIn& platform) {
        return platform.GetBody()->GetPosition().y - RecordOf(platform.GetBody()).resetPosition.y;
    }
};

TEST_F(FirstRoomTest, ThePlatformsMoveOnceAndTheWholeComesOnlyWithEveryFragmentBeforehand) {
    AddRoom();
    // All fragments but the last are given, so the boxes move the platforms without earning the
    // whole.
    GiveFragments(kLastFragmentId - 1);
    auto& room = StartWith<S8FirstRoom>("S8FirstRoom");

    Shove(*room.GetLeftBox(), 950.f);
    EXPECT_TRUE(room.IsLeftBoxPlaced());
    EXPECT_TRUE(room.IsPlatformsReady());
    Shove(*room.GetRightBox(), 1750.f);
    // Readiness is spent as soon as the second box arrives, before the platforms have finished
    // rising.
    EXPECT_FALSE(room.IsPlatformsReady());
    StepSeconds(1.f);
    for (int n = 1; n <= S8FirstRoom::kPlatformCount; ++n) {
        EXPECT_NEAR(Rise(*room.GetPlatform(n)), 1.f, 0.1f) << n;
    }
    EXPECT_FALSE(GetTreasureDataByID_Is_Got(kWholeTreasureId));

    // The last fragment comes too late for this time.
    GiveFragments(kLastFragmentId);
    // At 1500 the box covers about 1450 to 1550 and is clear of the second pad. Shoving it back
    // repeats the arrival, but the room has already had its turn.
    Shove(*room.GetRightBox(), 1500.f);
    EXPECT_FALSE(room.IsRightBoxPlaced());
    EXPECT_NEAR(Rise(*room.GetPlatform(1)), 1.f, 0.1f);  // they stay
    Shove(*room.GetRightBox(), 1750.f);
    EXPECT_FALSE(GetTreasureDataByID_Is_Got(kWholeTreasureId));

    room.Resetting({});
    StepSeconds(0.5f);
    EXPECT_EQ(Rise(*room.GetPlatform(1)), 0.f);
    // After the reset the same two shoves count again, and with all fragments held they give the
    // whole.
    PlaceBoth(room);
    EXPECT_TRUE(GetTreasureDataByID_Is_Got(kWholeTreasureId));
}

TEST_F(FirstRoomTest, TheThirdPadAsksForTheWholeAndWithItCarriesTheBoyOffOnce) {
    AddRoom();
    auto& room = StartWith<S8FirstRoom>("S8FirstRoom");
    // The list is held by reference because the hints shown later are added to it; a copy would
    // stay empty.
    std::vector<int>& hints = CountHints();
    PlaceBoy(kPad3X + 50.f);
    EXPECT_TRUE(hints.empty());  // the boxes are not on their pads

    PlaceBoth(room);
    // He must step off the pad before he can arrive on it again.
    PlaceBoy(kPad3X - 300.f);
    PlaceBoy(kPad3X + 50.f);
    // This has to stop the test when it fails, since back() on an empty vector is undefined.
    ASSERT_FALSE(hints.empty());
    EXPECT_EQ(hints.back(), static_cast<int>(HintId::kFragmentsMissing));
    EXPECT_FALSE(GetAdditionalData(Additional::kBlackHoleAppeared).asBool());

    WriterTreasureIsGetTureByID(kWholeTreasureId);
    hints.clear();
    PlaceBoy(kPad3X - 300.f);
    PlaceBoy(kPad3X + 50.f);
    // One hint, though each of his fixtures touches the pad.
    EXPECT_EQ(hints, std::vector<int>{static_cast<int>(HintId::kBlackHoleOpens)});
    EXPECT_TRUE(GetAdditionalData(Additional::kBlackHoleAppeared).asBool());
    EXPECT_FALSE(boy().IsControl());

    // Waiting first for him to vanish matters, as he is visible at the start and the second wait
    // would otherwise end at once.
    ASSERT_TRUE(StepUntil([&] { return !boy().isVisible(); }));
    ASSERT_TRUE(StepUntil([&] { return boy().isVisible(); }));
    EXPECT_NEAR(boy().getPositionX(), kDestination.x, 2.f);
    EXPECT_LT(boy().getScaleX(), 0.f);
    // He reappears before he regains control, so both moments are checked separately.
    EXPECT_FALSE(boy().IsControl());
    ASSERT_TRUE(StepUntil([&] { return boy().IsControl(); }, 1.5f));
    EXPECT_FALSE(room.IsBlackHolePending());
}

TEST_F(FirstRoomTest, TheBlackHoleSwellsFromAThirtiethAndAReviveShrinksItBack) {
    AddRoom();
    WriterTreasureIsGetTureByID(kWholeTreasureId);
    auto& room = StartWith<S8FirstRoom>("S8FirstRoom");
    // The file's own values are copied from a fresh system, while hole below refers to the room's
    // live settings and changes as they do.
    const ParticleSettings file = ParticleSystem::create("particles/blakHole.plist")->settings();
    // The variance is a divisor further down, so zero has to be ruled out here.
    ASSERT_GT(file.radialAcceleration.variance, 0.f);
    const ParticleSettings& hole = room.GetBlackHole()->settings();
    const auto expectShrunk = [&] {
        EXPECT_FALSE(room.GetBlackHole()->isEmitting());
        // The size starts at about 1/30 of the file's value, but the accelerations at about 1/3,
        // so the two grow from different fractions.
        EXPECT_FLOAT_EQ(hole.startSize.value, file.startSize.value * 0.033333f);
        EXPECT_FLOAT_EQ(hole.radialAcceleration.variance,
                        file.radialAcceleration.variance * 0.33333f);
    };
    expectShrunk();

    PlaceBoth(room);
    PlaceBoy(kPad3X - 300.f);
    PlaceBoy(kPad3X + 50.f);
    StepSeconds(3.f);
    EXPECT_TRUE(room.GetBlackHole()->isEmitting());
    // Three seconds at 0.7 of the way a second take it most of the way to one and a half times.
    EXPECT_GT(hole.startSize.value, file.startSize.value);
    EXPECT_LT(hole.startSize.value, file.startSize.value * 1.5f);
    const float spin = hole.radialAcceleration.variance / file.radialAcceleration.variance;
    EXPECT_GT(spin, 1.f);
    // Radial and tangential acceleration are scaled by one factor, so the ratio found from the
    // first predicts the second.
    EXPECT_FLOAT_EQ(hole.tangentialAcceleration.value, spin * file.tangentialAcceleration.value);

    ASSERT_TRUE(StepUntil([&] { return !room.GetBlackHole()->isEmitting(); }));
    // The size is noted once emission has ended; an unchanged value a second later shows that
    // growth has stopped too.
    const float closedAt = hole.startSize.value;
    StepSeconds(1.f);
    EXPECT_EQ(hole.startSize.value, closedAt);  // it grows no more once it has closed
    room.Resetting({});
    expectShrunk();
}

}  // namespace
}  // namespace umbrine
