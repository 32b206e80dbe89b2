// The figures of docs/content.md, "What the boy can do": every map is drawn from them.

#include "roles/BoyTest.h"

namespace umbrine {
namespace {

using BoyMovesTest = BoyTest;
using Message = ScreenHandler::_Message;

// Frames in a second of play, so the distance covered in Step(kSecond) is a speed in points a
// second.
constexpr int kSecond = 30;

TEST_F(BoyMovesTest, RunsAndWalksAtHisSpeedsAndStopsDead) {
    NewMap(kFar);
    Start();
    Hold(PadKey::kRight);
    for (const auto& [slow, speed] : {std::pair{false, 140.f}, {true, 100.f}}) {
        state().SetSlowWalk(slow);
        // A few frames to settle into the new pace before measuring. The key stays down across
        // both rounds, so the second one changes from run to walk in motion.
        Step(5);
        const float from = x();
        Step(kSecond);
        EXPECT_NEAR(x() - from, speed, 2.f);
        EXPECT_EQ(movement(), slow ? "walk" : "run");
    }
    Release(PadKey::kRight);
    Step();
    const float stopped = x();
    Step(10);
    EXPECT_NEAR(x(), stopped, 0.1f);
}

TEST_F(BoyMovesTest, JumpsHisDistancesWithNoControlInTheAir) {
    NewMap(kFar);
    Start();
    // Jumps from whatever he is doing and returns the distance flown and the greatest height. Left
    // is held during the flight; if it steered him, the distances would fall short of those
    // expected.
    const auto jump = [&] {
        const float from = x();
        float top = 0;
        Press(PadKey::kJump);
        Release(PadKey::kRight);
        Hold(PadKey::kLeft);
        // The comma updates the peak on each poll. The demand that it passed 30 keeps the wait
        // from ending at take-off, when he is still below 8.
        StepUntil([&] { return top = std::max(top, height()), height() < 8 && top > 30; });
        // Let go just above the ground, so that it cannot carry him back after the landing.
        Release(PadKey::kLeft);
        StepUntil([&] { return !state().IsJumping(); });
        const Vec2 flight(x() - from, top);
        // A second of rest, so the next jump starts from a stand. The flight is already measured.
        Step(kSecond);
        return flight;
    };
    EXPECT_NEAR(jump().distance({0, 52}), 0, 2);
    Hold(PadKey::kRight);
    // Jumping in the moment he sets off gives 95 across and 43 up. With ten frames of run-up,
    // below, it is 128 and 52.
    EXPECT_NEAR(jump().distance({95, 43}), 0, 2);
    Hold(PadKey::kRight);
    Step(10);
    EXPECT_NEAR(jump().distance({128, 52}), 0, 2);
}

TEST_F(BoyMovesTest, CrossesNarrowGapsAndCatchesTheLedgeOfWideOnes) {
    for (const float early : {25.f, 15.f, 5.f}) {
        // A gap of 110 is cleared, 155 and 175 end with him hanging from the far ledge, and at 240
        // he does neither. This has to hold for take-offs 25, 15 and 5 points before the edge, so
        // players need not time the jump exactly.
        for (const float gap : {110.f, 155.f, 175.f, 240.f}) {
            SCOPED_TRACE(testing::Message() << "gap " << gap << ", take-off " << early << " early");
            NewMap();
            AddFloor(kEdge + gap, kFar, 0);
            Start();
            RunAndJumpAt(kEdge - early);
            Step(40);
            EXPECT_EQ(StandsAt(0), gap == 110);
            EXPECT_EQ(state().IsHanging(), gap == 155 || gap == 175);
        }
    }
}

TEST_F(BoyMovesTest, LandsHarderTheFartherHeFallsAndDiesOfALongFall) {
    // The depths come close to each limit from both sides: the landing changes between 60 and 70,
    // again between 118 and 130, and the fall becomes deadly between 200 and 210.
    const std::pair<float, std::string_view> falls[] = {{60, "JOver0"},  {70, "JOver1"},
                                                        {118, "JOver1"}, {130, "JOver2"},
                                                        {200, "JOver2"}, {210, "deadDrop"}};
    for (const auto& [depth, landing] : falls) {
        NewMap();
        AddFloor(kEdge, kFar, -depth);
        Start();
        HoldUntil(PadKey::kRight, [&] { return state().IsInAir(); });
        StepUntil([&] { return state().IsOnGround() || IsDead(); });
        EXPECT_TRUE(movement().ends_with(landing)) << depth << ": " << movement();
        // Touch is off in the landing as well as in death.
        EXPECT_FALSE(boy().IsEnableTouch());
    }
}

TEST_F(BoyMovesTest, WalksUpSlopesButNotSteepOnes) {
    for (const float degrees : {20.f, 40.f, 55.f}) {
        NewMap();
        // Over 300 points the road rises about 109 at 20 degrees, 252 at 40 and 428 at 55.
        const float top = kFloorY + 300 * std::tan(toRadians(degrees));
        map_.AddPolygon("road", "", {{kEdge, kFloorY}, {kEdge + 300, top}, {kEdge + 300, kFloorY}});
        Start();
        RunTo(kEdge + 100);
        // The key is up during this second, so he must also hold his place on the slopes he can
        // walk, not slide back.
        Step(kSecond);
        EXPECT_EQ(x() >= kEdge + 100, degrees <= 40) << degrees;
    }
}

TEST_F(BoyMovesTest, SlidesDownASlipperyRoadDeafToTheDirectionKeys) {
    const float foot = kEdge + 300;
    // Falls 240 over 300, about 39 degrees, which is less than the 40 he can walk up above. The
    // slide therefore comes from the road's type and not from its steepness.
    map_.AddPolygon("road", "", {{kEdge, kFloorY}, {foot, kFloorY - 240}, {kEdge, kFloorY - 240}},
                    {{"type", 1}});
    AddFloor(foot, kFar, -240);
    Start();
    ASSERT_TRUE(HoldUntil(PadKey::kRight, [&] { return movement() == "slideDown"; }));
    // Left is held all the way down, and he must still reach the foot facing right.
    EXPECT_TRUE(HoldUntil(PadKey::kLeft, [&] { return x() > foot - 30; }));
    EXPECT_TRUE(state().IsHeadingRight());
    EXPECT_TRUE(ComesToStandAt(-240));
}

TEST_F(BoyMovesTest, WalksOnlyForDirectionsWellInsideTheSidewaysSectors) {
    Start();
    // Angle 0 points right and 180 left. The limits themselves are outside: 59 and 301 walk right,
    // 121 and 239 walk left, while 60, 120, 240 and 300 do nothing.
    const std::pair<float, float> directions[] = {{59, 1},   {60, 0},  {120, 0}, {121, -1},
                                                  {239, -1}, {240, 0}, {300, 0}, {301, 1}};
    for (const auto& [degrees, sign] : directions) {
        const float from = x();
        for (int frame = 0; frame < 4; ++frame, Step()) {
            boy().LeftScreen({.directionAngle = degrees, .state = BoyRole::State::kHeld});
        }
        boy().LeftScreen({.state = BoyRole::State::kReleased});
        // Turns the way covered into a sign; a drift of up to one point counts as standing.
        EXPECT_EQ(x() > from + 1 ? 1 : x() < from - 1 ? -1 : 0, sign) << degrees;
    }
}

TEST_F(BoyMovesTest, RefusesASecondJumpDuringTheCoolDown) {
    Start();
    const Message flickUp{.slid = true, .slideAngle = 90, .state = BoyRole::State::kHeld};
    boy().RightScreen(flickUp);
    const float takeOff = boy().getB2Body()->GetLinearVelocity().y;
    EXPECT_FLOAT_EQ(takeOff, 7.8125f);
    // His feet are still on the ground, so only the cool-down can refuse.
    boy().getB2Body()->SetLinearVelocity(b2Vec2_zero);
    boy().RightScreen(flickUp);
    EXPECT_EQ(boy().getB2Body()->GetLinearVelocity().y, 0.f);
    // Eleven frames outlast the cool-down. With his speed set to zero he stayed on the floor, so
    // the third flick starts a jump of full speed.
    Step(11);
    boy().RightScreen(flickUp);
    EXPECT_FLOAT_EQ(boy().getB2Body()->GetLinearVelocity().y, takeOff);
}

TEST_F(BoyMovesTest, FindsTheRoadUnderHimWithoutALandingAndNeverASensor) {
    Start();
    b2Fixture* road = state().GetFirstCurrentFixtureLands();
    stage().CreateBoxBody(OnFloor(kStartX - 50, 100, 20), {.sensor = true});
    // He is woken and left to fall asleep with the sensor already in place. A sleeping body gets
    // no new contact, so nothing reports the floor to him again after the next lines wipe what he
    // stands on.
    boy().getB2Body()->SetAwake(true);
    ASSERT_TRUE(StepUntil([&] { return !boy().getB2Body()->IsAwake(); }));
    state().ClearCurrentFixtureLands();
    state().SetStandState(RoleStandState::kInAir);

    EXPECT_TRUE(WalkTo(kStartX + 20));
    // The sensor lies at his feet too, so the search must pass it over and find the same road as
    // before.
    EXPECT_EQ(state().GetFirstCurrentFixtureLands(), road);
}

// A rise faster than 6.5 shows frame 0, and the frames go up to 10 as the speed drops to 0.3. The
// fall counts up the other way, from 0 at -1 to 10 at -8.3. At 0.2 and -0.2 there is no frame, so
// callers have to handle an empty result.
TEST(BoyFlightFramesTest, FollowHisVerticalSpeed) {
    EXPECT_EQ(RisingFrame(6.51f), 0);
    EXPECT_EQ(RisingFrame(6.5f), 1);
    EXPECT_EQ(RisingFrame(0.3f), 10);
    EXPECT_EQ(RisingFrame(0.2f), std::nullopt);
    EXPECT_EQ(FallingFrame(-0.2f), std::nullopt);
    EXPECT_EQ(FallingFrame(-1.f), 0);
    EXPECT_EQ(FallingFrame(-8.2f), 9);
    EXPECT_EQ(FallingFrame(-8.3f), 10);
}

}  // namespace
}  // namespace umbrine
