/*
 * Checks that the stone's column turns although no calls are routed to the trap, and that a reset
 * puts its box back upright.
 */
#include "mechanisms/KinematicBody_ZBN.h"
#include "stages/stage8/S8RotationStone.h"
#include "stages/stage8/S8Test.h"

namespace umbrine {
namespace {

// The rotation stone.

TEST_F(StageEightTrapsTest, TheColumnTurnsUnstepppedAndAReviveStandsTheBoxBackUp) {
    Add("S8RotationStone", "column_1", Rect::around({1400.f, 800.f}, {130.f, 72.f}),
        {{"shape_name", kShape}, {"Action_Type", 6}, {"angleSpeed", 1.f}, {"isActive", true}});
    Add("S8RotationStone", "_box", Rect::around({800.f, kFloorY + 37.f}, {130.f, 72.f}),
        {{"shape_name", kShape}, {"sprite_filename", kFrame}});
    auto& stone = StartWith<S8RotationStone>("S8RotationStone", /*routed=*/false);
    StepSeconds(1.f);
    EXPECT_GT(stone.GetColumn()->GetBody()->GetAngle(), 0.5f);

    b2Body* box = stone.GetBox()->getB2Body();
    const b2Vec2 start = RecordOf(box).resetPosition;
    // Shifts the box and tips it by 1.2 radians, about 69 degrees, so that both position and angle
    // have something to restore.
    box->SetTransform(start + b2Vec2(5.f, 1.f), 1.2f);
    StepSeconds(1.f);
    stone.Resetting({});
    EXPECT_EQ(box->GetPosition(), start);
    EXPECT_EQ(box->GetAngle(), 0.f);
    // In Box2D, SetTransform does not wake a sleeping body, and a sleeping box would not react to
    // gravity.
    EXPECT_TRUE(box->IsAwake());
}

}  // namespace
}  // namespace umbrine
