// How the boy reads control messages. Angles are degrees anticlockwise from +x.

#include "roles/BoyRole.h"
#include "roles/boy/BoyRoleAnim.h"
#include "roles/boy/Sector.h"

namespace umbrine {
namespace {

// A sector runs anticlockwise from its first angle to its second, here through zero: 350 and 20
// both lie inside, 180 does not.
constexpr Sector kSlideRight{315.f, 45.f};
constexpr Sector kSlideLeft{135.f, 225.f};
// The jump sectors reach higher than the slide ones: a slide at 55 degrees is a jump to the right,
// but not a sideways slide. Between 60 and 120 no side is chosen.
constexpr Sector kJumpRight{315.f, 60.f};
constexpr Sector kJumpLeft{120.f, 225.f};
constexpr Sector kWalkRight{300.f, 60.f};
constexpr Sector kWalkLeft{120.f, 240.f};

// Once he is on a ladder, the thumb need not point as straight up or down.
constexpr float kLadderToleranceDegrees = 15.f;
// At 70 degrees a boy on a ladder climbs, since up reaches from 60 to 120. Off the ladder up
// starts at 75 and walking ends at 60, so 70 does neither.
constexpr float kOnLadderToleranceDegrees = 30.f;

}  // namespace

bool BoyRole::IsEnableTouch() const {
    if (!active_ || state_.IsClimbRunning()) return false;
    if (IsCurrentLanding() || IsCurrentUninterruptible()) return false;
    // Leaning on a box blocks the controls, unless he is hanging.
    return !IsCurrent(boy_movement::kLeanOnBox) || state_.IsHanging();
}

void BoyRole::LeftScreen(const _Message& message) {
    // Cleared before the early return, so that a left thumb which no longer climbs cannot go on
    // blocking the right one. RoleLSLadderUp and RoleLSLadderDown set it again within the same
    // message.
    state_.SetLeftLadderAction(LadderAction::kNothing);
    if (!IsControl() || !IsEnableTouch() || IsCurrentOnSlop()) return;

    switch (message.state) {
        case State::kPressed:
            state_.SetWillRunning(false);
            break;
        case State::kHeld:
            if (message.slid) LeftScreenSlide(message);
            // The direction is read even after a slide, so one message can both jump off a ladder
            // and steer him.
            LeftScreenDirection(message.directionAngle);
            break;
        case State::kReleased:
            RoleLSRelease();
            MusicEffectPushStoneBox(false);
            state_.SetWillRunning(false);
            break;
    }
}

void BoyRole::LeftScreenSlide(const _Message& message) {
    const float degrees = message.slideAngle;
    if (kSlideRight.Contains(degrees)) {
        // The answer is ignored: off a ladder, or with too short a slide, nothing happens.
        RoleLSLadderJump(Side::kRight, message);
    } else if (kSlideLeft.Contains(degrees)) {
        RoleLSLadderJump(Side::kLeft, message);
    } else if (kUpwards.Contains(degrees)) {
        RoleLSSlideUp();
    } else if (kDownwards.Contains(degrees)) {
        RoleLSSlideDown();
    }
}

void BoyRole::LeftScreenDirection(float degrees) {
    const bool onLadder = state_.IsOnLadder();
    const float tolerance = onLadder ? kOnLadderToleranceDegrees : kLadderToleranceDegrees;
    bool ladderActed = false;
    // True also when he merely stops on open ground, for RoleLSLadderUp and RoleLSLadderDown then
    // use up the message. Walking is not tried and the will to run is cleared.
    if (Sector::Around(kUpDegrees, tolerance).Contains(degrees)) {
        ladderActed = RoleLSLadderUp();
    } else if (Sector::Around(kDownDegrees, tolerance).Contains(degrees)) {
        ladderActed = RoleLSLadderDown();
    } else if (onLadder) {
        // A thumb held sideways keeps him on the ladder and only halts the climbing movement.
        armature_->Climbing(false, false);
    }

    bool walking = false;
    if (!ladderActed) {
        walking = kWalkRight.Contains(degrees) || kWalkLeft.Contains(degrees);
        if (walking) {
            RoleMoveTo(kWalkRight.Contains(degrees) ? Side::kRight : Side::kLeft);
        } else {
            StopPushPullAnimateOther();
        }
    }
    state_.SetWillRunning(walking);
}

void BoyRole::RoleLSRelease() {
    // Letting go in mid jump must not stop him, or StopMoving would cut the flight short.
    if (IsInFreeJump()) return;
    CheckingBox_Version1();
    if (state_.HasFreeHands() && !state_.IsButtressBox()) {
        StopMoving();
        ForceStand();
    } else if (state_.IsOnLadder()) {
        armature_->Climbing(false, false);
    } else if (state_.IsHoldingBox()) {
        armature_->ToPushState(true);
    }
}

void BoyRole::RoleLSSlideUp() {
    if (state_.IsHoldingBox()) FreeSquareBox();
    // The left thumb only climbs; a jump from an upward slide belongs to RoleRSSlideUp.
    if (!state_.IsOnLadder()) ClimbingUp_Version1();
}

bool BoyRole::RoleLSSlideDown() {
    if (state_.IsHanging()) FreePrecipice(RoleHandState::kFree);
    ClimbAnswer answer = ClimbingDown_Version1();
    // The other answers, such as no corner, may depend on his heading, so they earn a second try
    // the other way. A busy climb would only be refused again.
    if (answer != ClimbAnswer::kStarted && answer != ClimbAnswer::kBusy) {
        // He may stand with his back to the edge.
        state_.SetDirectionState(Opposite(state_.GetDirectionState()));
        answer = ClimbingDown_Version1();
        // Only the state was turned for the second try, because the climb takes its heading from
        // there. This follows whether or not the climb started.
        FaceAsDrawn();
    }
    return answer == ClimbAnswer::kStarted;
}

void BoyRole::RightScreen(const _Message& message) {
    if (!IsControl() || !IsEnableTouch()) return;

    switch (message.state) {
        case State::kPressed:
            RoleRSPress();
            break;
        case State::kHeld:
            if (message.slid) RightScreenSlide(message);
            RightScreenDirection(message.directionAngle);
            break;
        case State::kReleased:
            RoleRSRelease();
            MusicEffectPushStoneBox(false);
            RoleRSReleaseLadder(message);
            break;
    }
}

void BoyRole::RightScreenSlide(const _Message& message) {
    const float degrees = message.slideAngle;
    // A slide is used up only if it started something. Otherwise it goes on to the jump sectors
    // below, which may still take it as a sideways jump.
    if (kUpwards.Contains(degrees) && RoleRSSlideUp()) return;
    if (kDownwards.Contains(degrees) && RoleRSSlideDown()) return;

    if (kJumpRight.Contains(degrees)) {
        RoleRSJumpTo(Side::kRight, message);
    } else if (kJumpLeft.Contains(degrees)) {
        RoleRSJumpTo(Side::kLeft, message);
    }
}

void BoyRole::RightScreenDirection(float degrees) {
    if (kUpwards.Contains(degrees)) {
        RoleRSLadderUp();
    } else if (kDownwards.Contains(degrees)) {
        // RoleRSLadderUp and RoleRSLadderDown give way when the left thumb climbs the other way,
        // so the two cannot tug the joint against each other.
        RoleRSLadderDown();
    } else if (state_.IsOnLadder() && state_.GetLeftLadderAction() == LadderAction::kNothing) {
        armature_->Climbing(false, false);
    }
}

void BoyRole::RoleRSPress() {
    if (state_.IsGrabedBox() || !CheckSquareBox()) return;
    // Set only when a box was found, so RoleRSRelease and FreeGrabbedBox let go of just what a
    // press took hold of.
    state_.SetGrabedBox(true);
    armature_->ToPushState(false);
}

void BoyRole::RoleRSRelease() {
    FreeGrabbedBox();
    if (state_.IsOnLadder()) armature_->Climbing(false, false);
}

bool BoyRole::RoleRSSlideUp() {
    if (state_.IsGrabedBox() || state_.IsHoldingBox()) FreeSquareBox();
    // Climbing is tried first, so that below a ledge the same slide takes him up instead of making
    // him jump. On a ladder a failed climb does not turn into a jump.
    if (ClimbingUp_Version1() == ClimbAnswer::kStarted) return true;
    return !state_.IsOnLadder() && Jumping();
}

bool BoyRole::RoleRSSlideDown() {
    FreeGrabbedBox();
    return RoleLSSlideDown();
}

void BoyRole::RoleRSJumpTo(Side side, const _Message& message) {
    FreeGrabbedBox();
    // On a ladder a long enough slide jumps off it and ends here; a shorter one goes on to the
    // tests for the ground.
    if (RoleLSLadderJump(side, message)) return;

    if (state_.HasFreeHands() && !state_.IsInAir() && !state_.IsBlocked(side)) {
        // If he is already moving he makes the ordinary jump; from a stand the jump is given the
        // side of the slide.
        if (!IsCurrentStand()) {
            Jumping();
        } else if (!state_.IsJumping()) {
            BiasJumpTo(side);
        }
    }
    // On a slope he may jump whatever the tests above said, even towards a blocked side.
    if (IsCurrentOnSlop()) Jumping();
}

void BoyRole::FreeGrabbedBox() {
    if (state_.IsGrabedBox()) FreeSquareBox();
}

}  // namespace umbrine
