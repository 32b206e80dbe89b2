/*
 * Changes the parts of the boy's state that depend on one another, while the plain setters stay in
 * the header. Stance and hand changes both decide anew whether a ladder may be caught, asking the
 * boy whether he is inside one. A separate list keeps the noted velocities of bodies until they
 * are given back or cleared.
 */
#include "roles/boy/BoyRoleState.h"

#include "roles/BoyRole.h"

namespace umbrine {

void BoyRoleState::ResettingState() {
    action_ = RoleActionState::kNone;
    stand_ = RoleStandState::kOnGround;
    hand_ = RoleHandState::kFree;
    leftBlocked_ = false;
    rightBlocked_ = false;
    canGrabLadder_ = false;
    jumping_ = false;
    leaningOnBox_ = false;
    grabbedBox_ = false;
    slowWalk_ = false;
    canControl_ = true;
    counted_ = false;
    forceKeep_ = false;
    leftLadderAction_ = LadderAction::kNothing;
    hangBodyAngle_ = 0.f;
    willRunning_ = false;
    // With both directions equal, no old slope ahead survives the reset.
    roadNormalAhead_ = moveNormal_;
}

// Leaving the ground or a ladder while inside a ladder must not catch that ladder at once.
void BoyRoleState::SetStandState(RoleStandState stand) {
    stand_ = stand;
    if (HasFreeHands()) canGrabLadder_ = !boy_.IsInsideLadder();
}

// Mirrors SetStandState, so the order of letting go and leaving the ground doesn't matter.
void BoyRoleState::SetHandState(RoleHandState hand) {
    hand_ = hand;
    if (IsInAir()) canGrabLadder_ = !boy_.IsInsideLadder();
}

bool BoyRoleState::IsBlocked(RoleDirectionState side) const {
    return side == RoleDirectionState::kRight ? rightBlocked_ : leftBlocked_;
}

void BoyRoleState::BlockAhead() {
    rightBlocked_ = IsHeadingRight();
    leftBlocked_ = !rightBlocked_;
}

b2Fixture* BoyRoleState::GetFirstCurrentFixtureLands() const {
    return lands_.empty() ? nullptr : lands_.front();
}

void BoyRoleState::RecordInfo(b2Body* body) { bodyRecords_.emplace_back().RecordInfo(body); }

void BoyRoleState::ApplyInfo() {
    for (BodyInfo& info : bodyRecords_) info.ApplyInfo();
}

void BoyRoleState::Filtrate(const b2Body* body) {
    // Keeps every record of the given body.
    std::erase_if(bodyRecords_, [body](const BodyInfo& info) { return info.GetBody() != body; });
}

}  // namespace umbrine
