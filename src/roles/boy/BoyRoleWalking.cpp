// The boy walks and jumps by impulses that bring his body to a wanted velocity.

#include <algorithm>
#include <cmath>

#include "engine/armature/Armature.h"
#include "foundation/physics/BodyFunctions.h"
#include "mechanisms/ArmaturePool.h"
#include "roles/BoyRole.h"
#include "roles/SquareBox.h"
#include "roles/boy/BoyRoleAnim.h"

namespace umbrine {
namespace {

// Pixels a second.
constexpr float kRunSpeed = 150.f;
constexpr float kWalkSpeed = 110.f;
constexpr float kPushSpeed = 120.f;
constexpr float kJumpSpeed = 250.f;
constexpr float kLeapSpeed = 350.f;

// The shares of the leap speed that go sideways and upwards.
const b2Vec2 kStandingLeap(0.35f, 0.65f);
const b2Vec2 kLadderLeap(0.6f, 0.3f);

constexpr float kJumpCoolDownSeconds = 0.3f;

constexpr int kStepsWithoutDust = 30;
constexpr float kDustAheadPixels = 20.f;
constexpr float kDustBelowPixels = 40.f;

// The last argument wakes a sleeping body, which would otherwise ignore the impulse.
void Push(b2Body* body, b2Vec2 impulse) { body->ApplyLinearImpulseToCenter(impulse, true); }

}  // namespace

void BoyRole::RoleMoveTo(Side side) {
    if (state_.IsJumping()) return;

    // Has to be asked first: with a box in his hands they aren't free, and the next branch would
    // swallow the move.
    if (state_.IsHoldingBox()) {
        MoveBoxAction(side);
    } else if (!state_.HasFreeHands() || state_.IsInAir()) {
        // No push is given here; the call only makes sure that a resting boy knows his ground.
        FixFootRefrenceRoleStand();
    } else if (!state_.IsBlocked(side)) {
        MoveTo(side);
        armature_->DirectToAnimtion(state_.IsSlowWalk() ? boy_movement::kWalk : boy_movement::kRun,
                                    true);
    } else {
        StopMoving();
        if (state_.IsButtressBox()) {
            armature_->ToGrabState(false);
        } else {
            StopAnimationAndStand();
        }
    }
}

void BoyRole::MoveTo(Side side) {
    if (state_.IsClimbRunning()) return;
    SafeDeleteGrabBoxJoint();
    Face(side);
    Push(getB2Body(), GetHImpulse(getB2Body(), state_.GetMoveNormal(), 0.f));
    PlayFootDust();
}

void BoyRole::MoveWithBox() {
    if (state_.IsClimbRunning()) return;
    SafeDeleteGrabBoxJoint();
    // Either the box or the boy is driven, each along its own direction, never both in one call.
    const bool driveBox = heldBox_->IsUseNewPowerApplyPlan();
    b2Body* driven = driveBox ? heldBox_->getB2Body() : getB2Body();
    const b2Vec2 direction = driveBox ? heldBox_->GetMoveDirect() : state_.GetMoveNormal();
    Push(driven, GetHImpulse(driven, direction, 0.f));
}

b2Vec2 BoyRole::GetHImpulse(b2Body* body, b2Vec2 direction, float extraMass) const {
    float speed = state_.IsSlowWalk() ? kWalkSpeed : kRunSpeed;
    // Holding a box overrides slow walk and run alike.
    if (HoldsBox()) speed = kPushSpeed + heldBox_->GetPushBoxPowerOffset();

    const b2Fixture* ground = state_.GetFirstCurrentFixtureLands();
    // Without known ground there is no lift to add, so only the horizontal impulse is asked for.
    if (!ground) return GetHorizontalImpulse(speed, body, direction, extraMass);
    // He rides ground that rises or sinks.
    const b2Vec2 lift(0.f, ground->GetBody()->GetLinearVelocity().y);
    return GetHVImpulse(speed, body, direction, lift, extraMass);
}

bool BoyRole::StopMoving() {
    // In the air he keeps his speed, and the caller learns from false that nothing was done.
    if (!state_.IsOnGround()) return false;
    StopMoving(getB2Body());
    return true;
}

void BoyRole::StopMoving(b2Body* body) { Push(body, GetHVImpulse(body, b2Vec2_zero)); }

void BoyRole::StopMoveingX() {
    b2Body* body = getB2Body();
    const b2Vec2 velocity = body->GetLinearVelocity();
    // Keeps the vertical speed, so a wall doesn't halt his fall. With no sideways speed the push
    // is skipped, and a sleeping body isn't woken.
    if (velocity.x != 0.f) Push(body, GetHVImpulse(body, {0.f, velocity.y}));
}

void BoyRole::PlayFootDust() {
    // Lets every 31st call through. The count restarts even if no dust armature is at hand.
    if (++stepsSinceDust_ <= kStepsWithoutDust) return;
    stepsSinceDust_ = 0;

    Armature* dust = footDust_ ? footDust_->GetArmature() : nullptr;
    if (!dust) return;
    dust->setPosition(PointAhead(kDustAheadPixels, -kDustBelowPixels));
    const float scale = -state_.GetHeadingSign();
    if (dust->getScaleX() * scale < 0.f) dust->setScale(scale);
    dust->animation().play("yc");
}

bool BoyRole::Jumping() {
    if (!canJumpAgain_ || state_.IsClimbRunning()) return false;
    const bool unable = state_.IsJumping() || state_.IsInAir() || !state_.HasFreeHands();
    // The short ray has the last word: ground close below allows a jump even when his state speaks
    // against it.
    if (unable && !HasGroundToJumpFrom()) return false;

    // Starts only once the jump is granted, so a refused attempt costs no waiting time.
    EnableJumpingCD();
    if (!state_.IsWillRunning()) armature_->RandomAnimationPart();
    SafeDeleteGrabBoxJoint();
    state_.SetJumping(true);
    state_.SetStandState(RoleStandState::kInAir);

    b2Body* body = getB2Body();
    const b2Vec2 velocity = body->GetLinearVelocity();
    // Turns his sideways speed to the side he faces: -2 m/s becomes 2 with a positive scale. This
    // must precede GetVImpulse, which reads that speed in order to keep it.
    body->SetLinearVelocity({std::copysign(velocity.x, getScaleX()), velocity.y});
    Push(body, GetVImpulse());
    return true;
}

b2Vec2 BoyRole::GetVImpulse() const {
    const b2Body* body = getB2Body();
    const b2Fixture* ground = state_.GetCurrentFootRayCastFixture();
    // Ground rising at 1 m/s adds 1 m/s to the jump, while sinking ground counts as 0 and doesn't
    // weaken it. Uses the fixture last stored by FootRayCounting.
    const float rise = (ground ? ground->GetBody() : body)->GetLinearVelocity().y;
    return GetHVImpulse(body,
                        {body->GetLinearVelocity().x, std::max(0.f, rise) + ToMetres(kJumpSpeed)});
}

void BoyRole::BiasJumpTo(Side side) {
    // A climb normally forbids the leap; only the beginning of a climb down may be left, and only
    // to the right.
    const bool mayLeaveClimb = side == Side::kRight && IsCurrent(boy_movement::kClimbDownBegin);
    if (!canJumpAgain_ || (state_.IsClimbRunning() && !mayLeaveClimb)) return;
    EnableJumpingCD();
    Leap(side, kStandingLeap, std::max(0.f, getB2Body()->GetLinearVelocity().y));
}

void BoyRole::JumpTo(Side side) {
    // Neither checks nor starts the cooldown, unlike BiasJumpTo, and adds no rise of his own.
    if (!state_.IsClimbRunning()) Leap(side, kLadderLeap, 0.f);
}

void BoyRole::Leap(Side side, b2Vec2 direction, float extraRise) {
    SafeDeleteGrabBoxJoint();
    state_.SetJumping(true);
    Face(side);
    // The shares are given for heading right; heading left turns 0.35 into -0.35. The sign is read
    // after Face has been called.
    direction.x *= state_.GetHeadingSign();
    Push(getB2Body(), GetHVImpulse(kLeapSpeed, getB2Body(), direction, {0.f, extraRise}, 0.f));
}

void BoyRole::EnableJumpingCD() {
    // Jumping and BiasJumpTo both refuse until the timer sets the flag again 0.3 seconds later.
    canJumpAgain_ = false;
    scheduleOnce(
        "jumpCoolDown", [this] { canJumpAgain_ = true; }, kJumpCoolDownSeconds);
}

}  // namespace umbrine
