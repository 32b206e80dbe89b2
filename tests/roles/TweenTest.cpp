/*
 * Drives one dynamic body through lists of waypoints in a real Box2D world, with BTween on its own
 * and CBTween with waypoints tied to a moving platform. A test hands the body over with EndAppend,
 * calls StartMoving, and lets Finish alternate world steps and Update calls until the tween gives
 * up the action. Finish also checks the clean-up: index back at 0, tween not busy, no joint left.
 */
#include <gmock/gmock.h>

#include "roles/tween/BTween.h"
#include "roles/tween/CBTween.h"
#include "scene/physics/Box2dWorld.h"

namespace umbrine {
namespace {

constexpr RoleActionState kAction = RoleActionState::kClimbUpHigh;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        CBTween::ResetSharedState();
        world_.SetupBox2d({0.f, -18.f});
        body_ =
            world_.CreateBoxBody(Rect::around({}, {32, 32}),
                                 {.type = b2_dynamicBody, .density = 2.f, .fixedRotation = true});
    }

    /// Runs the tween to its end, and gives the waypoints that it reported on the way.
    std::vector<int> Finish(BaseTween& tween) {
        std::vector<int> reported;
        int index = 0;
        // The limit of 100 frames, or 200 world steps, makes a tween that never ends fail the
        // checks below instead of hanging the test.
        for (int frame = 0; frame < 100; ++frame) {
            for (int step = 0; step < 2; ++step) world_.Step(1.f / 60, 8, 3);
            if (tween.Update(index) != kAction) break;
            // Repeats are dropped, so the result tells the order of the waypoints and not how many
            // frames each one took.
            if (reported.empty() || reported.back() != index) reported.push_back(index);
        }
        EXPECT_EQ(index, 0);
        EXPECT_FALSE(tween.IsBusy());
        EXPECT_EQ(world_.GetWorld()->GetJointCount(), 0);
        return reported;
    }

    Box2dWorld world_;
    b2Body* body_ = nullptr;
};

TEST_F(TweenTest, PullsItsBodyThroughEveryWaypointAndThenIdles) {
    BTween tween(world_);
    EXPECT_FALSE(tween.StartMoving());
    tween.EndAppend(body_, {0, 0}, {3, 3}, 3, kAction);
    ASSERT_TRUE(tween.StartMoving(1.f, 10.f, 20000.f));
    EXPECT_FALSE(tween.Append({9, 9}));

    EXPECT_THAT(Finish(tween), ::testing::ElementsAre(0, 1, 2));
    EXPECT_TRUE(BaseTween::Near(body_, {3, 3}));
    int index = 0;
    EXPECT_EQ(tween.Update(index), RoleActionState::kNone);
    EXPECT_EQ(index, BaseTween::kIdleIndex);
}

TEST_F(TweenTest, WaypointsRideWithTheirPlatform) {
    b2Body* lift = world_.CreateBoxBody({100, 0, 64, 16}, {.type = b2_kinematicBody});
    const float start = lift->GetPosition().y;
    CBTween tween(world_);
    tween.EndAppend(body_, {0, 0}, {4, 0}, 4, kAction, lift);
    tween.StartMoving();
    lift->SetLinearVelocity({0, 3});

    Finish(tween);
    const float risen = lift->GetPosition().y - start;
    EXPECT_GT(risen, 0.5f);
    // The waypoint was given as (4, 0) while the lift was at its start, so its height now has to
    // include the lift's rise.
    EXPECT_TRUE(BaseTween::Near(body_, {4, risen}));
}

TEST_F(TweenTest, ABodyThatIsBlockedOnAPlatformCountsAsArrived) {
    b2Body* lift = world_.CreateBoxBody({0, -200, 64, 16}, {.type = b2_kinematicBody});
    // The body reaches 16 pixels to the right of its centre and this wall begins at 17, so the
    // waypoint at 0.5 cannot be reached. Finish still expects the tween to end.
    world_.CreateBoxBody({17, -200, 200, 400});
    CBTween tween(world_);
    tween.EndAppend(body_, {0, 0}, {0.5f, 0}, 1, kAction, lift);
    tween.StartMoving();
    Finish(tween);
    EXPECT_LT(body_->GetPosition().x, 0.4f);
}

}  // namespace
}  // namespace umbrine
