/*
 * Sends the boy up and down ledges, ladders and moving blocks, and checks where he comes to stand
 * and which movement plays on the way. A test lays out the map first, then calls Start, and after
 * that walks him to the edge and presses a key. Moving blocks are the exception: they are bodies
 * added to the running stage. Heights are measured from the starting floor, so floors below it are
 * negative.
 */
#include "roles/BoyTest.h"
#include "roles/PlanconLadder.h"
#include "roles/boy/ClimbPath.h"

namespace umbrine {
namespace {

class BoyClimbingTest : public BoyTest {
protected:
    static constexpr float kWallHeight = 300.f;

    /// A ladder up a wall at the floor's end, with the boy at its foot.
    void StartAtLadder(PlanconLadder::Ladder_Type type, const ValueMap& wallKeys = {},
                       float wallHeight = kWallHeight) {
        AddFloor(kEdge, kFar, wallHeight, wallKeys);
        map_.Add("ladder", "", OnFloor(kEdge - 35, 30, wallHeight),
                 {{"type", static_cast<int>(type)}});
        Start();
        RunTo(kEdge - 24);
    }

    /// A kinematic block whose left side is at the floor's end.
    b2Body* AddMovingBlock(float top) {
        // The block is 140 high and hangs down from the given top: with 100 it reaches from 40
        // below the floor to 100 above it. Being kinematic, it moves only at the speed a test
        // gives it, whatever hangs on it.
        return stage().CreateBoxBody({kEdge, kFloorY + top - 140, 400, 140},
                                     {.type = b2_kinematicBody});
    }

    // Needs a ledge at kEdge that he can catch in a jump but that is there before he runs, since
    // he stops right at it.
    void JumpIntoHang() {
        RunTo(kEdge);
        Press(PadKey::kJump);
        ASSERT_TRUE(StepUntil([&] { return state().IsHanging(); }, 2.f));
    }
};

TEST_F(BoyClimbingTest, ClimbsLedgesInReachAndJumpsForHigherOnes) {
    // Both ends of the range are covered: 36 is too low to climb and 165 too high to catch.
    // Between them, ledges up to 124 are climbed from the floor, and 130 and 150 need a jump.
    const std::pair<float, std::string_view> ledges[] = {{36, "no"},
                                                         {44, "climbBlockHigh1"},
                                                         {80, "climbBlockHigh2"},
                                                         {124, "climbBlockHigh3"},
                                                         {130, "jump"},
                                                         {150, "jump"},
                                                         {165, "no"}};
    for (const auto& [top, how] : ledges) {
        SCOPED_TRACE(top);
        NewMap();
        AddFloor(kEdge, kFar, top);
        Start();
        RunTo(kEdge);
        Press(PadKey::kUp);
        if (how.starts_with("climb")) {
            EXPECT_EQ(movement(), how);
        } else {
            // The first press of Up did nothing at this height, so he jumps. If he then hangs, the
            // second press pulls him up.
            Press(PadKey::kJump);
            Step(40);
            EXPECT_EQ(state().IsHanging(), how == "jump");
            Press(PadKey::kUp);
        }
        EXPECT_EQ(ComesToStandAt(top), how != "no");
    }
}

TEST_F(BoyClimbingTest, RefusesALedgeThatIsForbiddenOrHasNoRoomOnTop) {
    for (const bool forbidden : {true, false}) {
        NewMap();
        // The key cc set to 0 forbids the ledge. In the other round the ledge is allowed, but a
        // road 98 above it leaves too little room.
        AddFloor(kEdge, kFar, 80, {{"cc", forbidden ? 0 : 1}});
        if (!forbidden) map_.AddRoad({kEdge, kFloorY + 80 + 98, 200, 40});
        Start();
        RunTo(kEdge);
        Press(PadKey::kUp, 30);
        EXPECT_TRUE(StandsAt(0)) << forbidden;
    }
}

// The floors are rectangles, whose lower corners lie as far out as their upper ones.
TEST_F(BoyClimbingTest, ClimbsDownEitherEdgeToANearFloorOrIntoAHang) {
    for (const bool right : {true, false}) {
        for (const float depth : {32.f, 104.f, 112.f, 300.f}) {
            SCOPED_TRACE(testing::Message() << "right " << right << ", depth " << depth);
            NewMap();
            // The lower floor joins the right end of the starting floor, or its left end at 0.
            AddFloor(right ? kEdge : -kFar, right ? kFar : 0, -depth);
            Start();
            WalkTo(right ? kEdge - 16 : 16);
            Press(PadKey::kDown);
            Step(60);
            // He climbs down facing the wall, so leaving by the right edge turns him to the left.
            EXPECT_EQ(state().IsHeadingRight(), !right);
            // Depths of 32 and 104 are climbed in one go. At 112 and 300 he hangs first, and Down
            // has to be pressed again.
            ASSERT_EQ(state().IsHanging(), depth > 110);
            if (state().IsHanging()) {
                // The same height for both depths, as it depends on the edge he holds and not on
                // the floor below.
                EXPECT_NEAR(height(), -108, 3);
                Press(PadKey::kDown);
            }
            EXPECT_TRUE(ComesToStandAt(-depth));
            // From the hang above the deepest floor he drops about 192 and must survive it.
            EXPECT_FALSE(IsDead());
        }
    }
}

TEST_F(BoyClimbingTest, ClimbsDownTheEdgeBehindHimWithoutTurning) {
    AddFloor(kEdge, kFar, -80);
    Start();
    PlaceBoy(kEdge - 10);
    // He has his back to the edge, which is the way he would have to face for the climb down
    // anyway.
    boy().setScaleX(-1.f);
    Press(PadKey::kDown);
    EXPECT_TRUE(ComesToStandAt(-80));
    EXPECT_GT(x(), kEdge);
    EXPECT_FALSE(state().IsHeadingRight());
}

TEST_F(BoyClimbingTest, ClimbsDownFromTheRoadThatHeLandedOnDuringTheIntro) {
    AddFloor(kEdge, kFar, -80);
    // Here he comes down on the road while the intro is still on, and the climb needs to know
    // which road he stands on.
    Start({.skipIntro = false});
    stage().ChapterContentDisplayDown();
    RunTo(kEdge - 16);
    Press(PadKey::kDown);
    EXPECT_TRUE(ComesToStandAt(-80));
}

TEST_F(BoyClimbingTest, ASlideThatCutsTheEndOfAClimbShortFreesHisHands) {
    AddFloor(kEdge, kFar, 80, {{"type", 1}});
    Start();
    RunTo(kEdge);
    Press(PadKey::kUp, 30);
    // The slide takes over before the climb has played to its end, so the hands cannot wait for
    // that end to be freed.
    EXPECT_EQ(movement(), "slideDown");
    EXPECT_TRUE(state().HasFreeHands());
}

TEST_F(BoyClimbingTest, LosingControlDoesNotStrandHimInAClimb) {
    for (const float level : {80.f, -80.f}) {
        NewMap();
        AddFloor(kEdge, kFar, level);
        Start();
        // Near enough to the edge for the climb up and for the climb down.
        RunTo(kEdge - 18);
        Press(level > 0 ? PadKey::kUp : PadKey::kDown);
        // Control is taken away in the middle: in the closing movement on the way up, and in the
        // opening one on the way down.
        ASSERT_TRUE(StepUntil(
            [&] { return movement() == "climbBlockOver" || movement() == "downBlockBegin"; }));
        boy().SetControl(false);
        EXPECT_TRUE(ComesToStandAt(level)) << level;
    }

    // Nor does it cut short the death movement, whose end starts the revive.
    boy().SetControl(true);
    ASSERT_TRUE(boy().Dead(RoleDeadReason::kDeathArea, /*force=*/true));
    Step();
    boy().SetControl(false);
    EXPECT_EQ(movement(), "deadDrop");
    EXPECT_TRUE(StepUntil([&] { return boy().GetDeadReason() == RoleDeadReason::kNone; }));
}

TEST_F(BoyClimbingTest, AMovingPlatformCarriesTheClimb) {
    Start();
    b2Body* block = AddMovingBlock(100);
    RunTo(kEdge);
    Press(PadKey::kUp);
    ASSERT_TRUE(state().IsClimbRunning());
    // Moves the block to the left, towards him, while he is climbing it.
    block->SetLinearVelocity({-3.f, 0.f});
    ASSERT_TRUE(ComesToStandAt(100));
    // Height alone would not show that it is the block he stands on.
    EXPECT_EQ(state().GetFirstCurrentFixtureLands()->GetBody(), block);
}

TEST_F(BoyClimbingTest, LetsGoOfALedgeThatTiltsByTwentyDegrees) {
    Start();
    b2Body* block = AddMovingBlock(145);
    JumpIntoHang();
    // At this speed 20 degrees take about 1.2 seconds. One frame turns the block by some 0.6
    // degrees, which is why the angle below is allowed to be 1 off.
    block->SetAngularVelocity(-0.3f);
    ASSERT_TRUE(StepUntil([&] { return !state().IsHanging(); }));
    EXPECT_NEAR(toDegrees(block->GetAngle()), -20.f, 1.f);
}

TEST_F(BoyClimbingTest, ClimbsALadderOverItsTopAndBackDown) {
    StartAtLadder(PlanconLadder::Ladder_Type::kFacingRight);
    Hold(PadKey::kUp);
    // Gives him time to get onto the ladder, so that the next second measures steady climbing.
    Step(10);
    const float from = height();
    Step(30);
    EXPECT_NEAR(height() - from, 64, 1);
    EXPECT_TRUE(StepUntil([&] { return StandsAt(kWallHeight); }));
    // Up is let go, and a frame passes, before Down is held, so that the two keys do not overlap.
    Release(PadKey::kUp);
    Step();
    EXPECT_TRUE(HoldUntil(PadKey::kDown, [&] { return StandsAt(0); }));
    EXPECT_EQ(movement(), "stand");
}

TEST_F(BoyClimbingTest, StopsBelowTheTopOfADeadEndLadderAndLeapsOffIt) {
    StartAtLadder(PlanconLadder::Ladder_Type::kFacingRightDeadEnd, {}, 220);
    Press(PadKey::kUp, 120);
    EXPECT_TRUE(state().IsOnLadder());
    // He stops with his head level with the ladder's top and does not climb over.
    EXPECT_NEAR(height(), 220 - BoyRole::kHeight, 2);

    // The direction is held before the jump, so that he leaps away from the wall and lands more
    // than 126 from where he started climbing.
    Hold(PadKey::kLeft);
    Press(PadKey::kJump);
    Release(PadKey::kLeft);
    EXPECT_TRUE(ComesToStandAt(0));
    EXPECT_LT(x(), kEdge - 150);
}

TEST_F(BoyClimbingTest, ALockedLadderIsRefusedUntilItIsOpened) {
    StartAtLadder(PlanconLadder::Ladder_Type::kEitherWay);
    // He already stands at the ladder, so it is the one he would climb. The same key press works
    // once the lock is gone.
    boy().GetPlanconLadder()->SetClimbAble(PlanconLadder::Ladder_Climb_Able::kLocked);
    Press(PadKey::kUp, 10);
    EXPECT_TRUE(StandsAt(0));
    boy().GetPlanconLadder()->SetClimbAble(PlanconLadder::Ladder_Climb_Able::kClimbable);
    Press(PadKey::kUp, 10);
    EXPECT_TRUE(state().IsOnLadder());
}

TEST_F(BoyClimbingTest, ARefusedClimbAtALaddersTopFreesHisHands) {
    StartAtLadder(PlanconLadder::Ladder_Type::kFacingRight, {{"cc", 0}}, 200);
    // High enough on the ladder of 200 for the climb over its top, which the wall's cc of 0
    // forbids.
    ASSERT_TRUE(HoldUntil(PadKey::kUp, [&] { return height() > 95; }));
    Press(PadKey::kUp, 5);
    EXPECT_TRUE(ComesToStandAt(0));
    // He must be able to walk off after the fall, which hands still held by the refused climb
    // would prevent.
    EXPECT_TRUE(WalkTo(kEdge - 100));
}

TEST(ClimbPathTest, AClimbOfExactlyThreeMetresIsStillAMiddleOne) {
    // Both 3 and 1.5625 are exact as floats, so the functions are tested with precisely these
    // lengths and no rounding.
    EXPECT_EQ(ClimbUpActionFor(3.f), RoleActionState::kClimbUpMiddle);
    EXPECT_EQ(ClimbUpActionFor(3.01f), RoleActionState::kClimbUpHigh);
    EXPECT_EQ(ClimbDownActionFor(1.5625f), RoleActionState::kClimbDownLow);
}

}  // namespace
}  // namespace umbrine
