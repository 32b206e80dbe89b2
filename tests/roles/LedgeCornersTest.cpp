#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include "roles/boy/LedgeCorners.h"
#include "scene/physics/Box2dWorld.h"

namespace umbrine {
namespace {

class LedgeCornersTest : public ::testing::Test {
protected:
    LedgeCornersTest() { world_.SetupBox2d({0.f, -18.f}); }

    /// A block from (0, -100) to (200, 0), turned about its centre by `radians`.
    const b2Fixture& Block(float radians = 0.f) {
        b2Body* body = world_.CreateBoxBody(Rect(0, -100, 200, 100));
        body->SetTransform(body->GetPosition(), radians);
        return *body->GetFixtureList();
    }

    Box2dWorld world_;
};

// A box's two corners on one side lie above each other; he hangs from the upper one, whichever
// the polygon lists first.
TEST_F(LedgeCornersTest, ClimbsDownFromTheUpperOfTwoCornersAboveEachOther) {
    for (const float radians : {0.f, 0.002f, -0.002f}) {
        SCOPED_TRACE(radians);
        const b2Fixture& block = Block(radians);
        const auto right = GetClimbDownHangPoint(block, true);
        const auto left = GetClimbDownHangPoint(block, false);
        ASSERT_TRUE(right && left);
        EXPECT_NEAR(right->x, 200, 1);
        EXPECT_NEAR(right->y, 0, 1);
        EXPECT_NEAR(left->x, 0, 1);
        EXPECT_NEAR(left->y, 0, 1);
    }
}

}  // namespace
}  // namespace umbrine
