#pragma once

#include <box2d/b2_math.h>

#include <vector>

#include "roles/RoleStates.h"
#include "roles/tween/BodyInfo.h"

class b2Body;
class b2Fixture;

namespace umbrine {

class BoyRole;

/// Everything that says what the boy is doing: where he stands, what he holds, which way he goes.
class BoyRoleState {
public:
    explicit BoyRoleState(const BoyRole& boy) : boy_(boy) {}

    /// Back to standing free. What he knows about the ground under him is kept.
    void ResettingState();

    RoleDirectionState GetDirectionState() const { return direction_; }
    void SetDirectionState(RoleDirectionState direction) { direction_ = direction; }
    RoleStandState GetStandState() const { return stand_; }
    void SetStandState(RoleStandState stand);
    RoleHandState GetHandState() const { return hand_; }
    void SetHandState(RoleHandState hand);
    RoleActionState GetActionState() const { return action_; }
    void SetActionState(RoleActionState action) { action_ = action; }

    bool IsHeadingRight() const { return direction_ == RoleDirectionState::kRight; }
    /// +1 when he is heading right, -1 when left.
    float GetHeadingSign() const { return IsHeadingRight() ? 1.f : -1.f; }
    bool IsOnGround() const { return stand_ == RoleStandState::kOnGround; }
    bool IsInAir() const { return stand_ == RoleStandState::kInAir; }
    bool HasFreeHands() const { return hand_ == RoleHandState::kFree; }
    bool IsHoldingBox() const { return hand_ == RoleHandState::kHoldingBox; }
    bool IsOnLadder() const { return hand_ == RoleHandState::kOnLadder; }
    bool IsHanging() const { return hand_ == RoleHandState::kHanging; }
    /// Whether a tween is carrying him up or down a ledge.
    bool IsClimbRunning() const { return action_ != RoleActionState::kNone; }

    bool IsLeftBlocked() const { return leftBlocked_; }
    void SetLeftBlocked(bool blocked) { leftBlocked_ = blocked; }
    bool IsRightBlocked() const { return rightBlocked_; }
    void SetRightBlocked(bool blocked) { rightBlocked_ = blocked; }
    bool IsBlocked(RoleDirectionState side) const;
    /// Marks the side he is heading for as blocked, and the other as open.
    void BlockAhead();

    /// Whether he catches a ladder that he flies through.
    bool CanGrabLadder() const { return canGrabLadder_; }
    void SetCanGrabLadder(bool can) { canGrabLadder_ = can; }
    LadderAction GetLeftLadderAction() const { return leftLadderAction_; }
    void SetLeftLadderAction(LadderAction action) { leftLadderAction_ = action; }

    /// The direction along the ground in which he walks.
    b2Vec2 GetMoveNormal() const { return moveNormal_; }
    void SetMoveNormal(b2Vec2 direction) { moveNormal_ = direction; }
    /// The same for the ground just ahead.
    b2Vec2 GetRoadNormalWillEntrance() const { return roadNormalAhead_; }
    void SetRoadNormalWillEntrance(b2Vec2 direction) { roadNormalAhead_ = direction; }
    /// His velocity at his last landing, in m/s.
    b2Vec2 GetDropSpeed() const { return dropSpeed_; }
    void SetDropSpeed(b2Vec2 velocity) { dropSpeed_ = velocity; }
    /// What the ground ray met in this frame, or null.
    b2Fixture* GetCurrentFootRayCastFixture() const { return groundRayFixture_; }
    void SetCurrentFootRayCastFixture(b2Fixture* fixture) { groundRayFixture_ = fixture; }

    bool IsJumping() const { return jumping_; }
    void SetJumping(bool jumping) { jumping_ = jumping; }
    /// Whether he leans against a box that he does not hold.
    bool IsButtressBox() const { return leaningOnBox_; }
    void SetButtressBox(bool leaning) { leaningOnBox_ = leaning; }
    /// Whether the grab button is held on a box.
    bool IsGrabedBox() const { return grabbedBox_; }
    void SetGrabedBox(bool grabbed) { grabbedBox_ = grabbed; }
    bool IsSlowWalk() const { return slowWalk_; }
    void SetSlowWalk(bool slow) { slowWalk_ = slow; }
    /// Whether the left control is moving him.
    bool IsWillRunning() const { return willRunning_; }
    void SetWillRunning(bool running) { willRunning_ = running; }
    bool CanControl() const { return canControl_; }
    void SetCanControl(bool can) { canControl_ = can; }
    /// Whether his current death has been taken.
    bool IsCounted() const { return counted_; }
    void SetCounted(bool counted) { counted_ = counted; }

    b2Body* GetClimbUpPlatformBody() const { return climbUpPlatform_; }
    void SetClimbUpPlatformBody(b2Body* body) { climbUpPlatform_ = body; }
    b2Body* GetClimbDownPlatformBody() const { return climbDownPlatform_; }
    void SetClimbDownPlatformBody(b2Body* body) { climbDownPlatform_ = body; }
    /// The angle of the ledge when he took hold of it, in radians.
    float GetHangBodyAngle() const { return hangBodyAngle_; }
    void SetHangBodyAngle(float radians) { hangBodyAngle_ = radians; }

    /// The fixtures he stands on, oldest first.
    std::vector<b2Fixture*>& GetListOfCurrentFixtureLands() { return lands_; }
    b2Fixture* GetFirstCurrentFixtureLands() const;
    bool IsEmptyCurrentFixtureLands() const { return lands_.empty(); }
    void ClearCurrentFixtureLands() { lands_.clear(); }
    /// Whether one of them was found under him without a landing.
    bool IsForceKeep() const { return forceKeep_; }
    void SetForceKeep(bool keep) { forceKeep_ = keep; }

    /// Notes the velocities of a body that begins to touch him.
    void RecordInfo(b2Body* body);
    /// Gives the noted velocities back, so that whatever killed him keeps moving.
    void ApplyInfo();
    void ClearRecord() { bodyRecords_.clear(); }
    /// Forgets the velocities of all other bodies.
    void Filtrate(const b2Body* body);

private:
    const BoyRole& boy_;
    std::vector<BodyInfo> bodyRecords_;
    RoleDirectionState direction_ = RoleDirectionState::kRight;
    RoleStandState stand_ = RoleStandState::kOnGround;
    RoleHandState hand_ = RoleHandState::kFree;
    RoleActionState action_ = RoleActionState::kNone;
    bool leftBlocked_ = false;
    bool rightBlocked_ = false;
    bool canGrabLadder_ = false;
    b2Vec2 moveNormal_{1.f, 0.f};
    b2Vec2 dropSpeed_{0.f, 0.f};
    b2Fixture* groundRayFixture_ = nullptr;
    bool forceKeep_ = false;
    std::vector<b2Fixture*> lands_;
    bool jumping_ = false;
    bool leaningOnBox_ = false;
    bool grabbedBox_ = false;
    bool slowWalk_ = false;
    bool canControl_ = true;
    bool counted_ = false;
    b2Body* climbUpPlatform_ = nullptr;
    b2Body* climbDownPlatform_ = nullptr;
    LadderAction leftLadderAction_ = LadderAction::kNothing;
    float hangBodyAngle_ = 0.f;
    bool willRunning_ = false;
    b2Vec2 roadNormalAhead_{1.f, 0.f};
};

}  // namespace umbrine
