// The boy catches ledges, hangs from them, and lets a tween carry him up or down over them.
// Distances are pixels unless they say otherwise.

#include <algorithm>
#include <cmath>

#include "foundation/audio/Audio3D.h"
#include "roles/BoyRole.h"
#include "roles/CastRay.h"
#include "roles/Footing.h"
#include "roles/boy/BoyRoleAnim.h"
#include "roles/boy/ClimbPath.h"
#include "roles/boy/ClimbSound.h"
#include "roles/boy/LedgeCorners.h"
#include "roles/tween/CBTween.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;
using Kinds = std::vector<UniquenessIdentify>;

/// Heights above a point, from the lowest to the highest.
struct Span {
    float bottom;
    float top;
};

// How far ahead of his centre the rays for a ledge are cast.
constexpr float kHandReach = 31.f;
constexpr float kHeadHalfWidth = 8.f;
constexpr float kHangDepth = 58.f;  // of his centre under the ledge

// Above his centre.
constexpr Span kGrabProbe{34.f, BoyRole::kHalfHeight};
constexpr Span kGrabHeadroom{55.f, 63.f};
// With his centre at 200, a ledge is looked for from 275 down to 190.
constexpr Span kClimbProbe{-10.f, 75.f};
constexpr Span kClimbHeadroom{63.f, 103.f};
// A floor from 81 to 155 below his centre is one he climbs down onto. If none is found there, he
// is lowered into a hang.
constexpr Span kFloorProbe{-155.f, -81.f};
constexpr Span kBody{-BoyRole::kHalfHeight, BoyRole::kHalfHeight};
constexpr Span kLoweredBody{-48.f, 52.f};

// Above a surface.
constexpr float kHandRoom = 25.f;
// Starts a little above the surface, so that the surface itself does not count as being in the
// way.
constexpr Span kRoomOnTop{2.f, 102.f};
constexpr Span kRoomOnFloor{2.f, 152.f};
constexpr float kLandingLiftMetres = 0.135f;

// How far past the corner the second ray goes down, so that it strikes the top and does not slip
// past the edge.
constexpr float kCornerInset = 3.2f;
constexpr float kEdgeReach = 19.2f;
constexpr float kWallClearance = 2.f;
constexpr float kStepOffWall = 2.4f;
constexpr float kStepOffBox = 7.2f;

// Unlike this list, the one for hanging leaves out kLadder, so ClimbDownIntoHang meets a ladder as
// an obstacle and can deal with it.
const Kinds kNotInTheWay{kBoy, kDog, kDogBlock, kLadder, kBoxBlock};
const Kinds kNotInTheWayOfLanding{kBoy, kLadder, kBoxBlock};
const Kinds kNotInTheWayOfHanging{kBoy, kBoxBlock};

/// An upright rectangle that must be empty for the boy to pass.
struct Room {
    Vec2 lowerLeft;
    Vec2 upperRight;

    // For example, a point at (100, 200) with a half width of 8 and a span from 55 to 63 covers x
    // from 92 to 108 and y from 255 to 263.
    static Room Over(Vec2 point, float halfWidth, Span span) {
        return {point + Vec2(-halfWidth, span.bottom), point + Vec2(halfWidth, span.top)};
    }

    // The query answers true when it meets something that is not ignored. A ledge he is about to
    // hold must be passed in ignoredBodies, or it would block its own room.
    bool IsFree(const Box2dWorld& world, const Kinds& ignoredKinds,
                const std::vector<b2Body*>& ignoredBodies = {}) const {
        BaseQueryCallback query;
        return !world.QueryAABBAndShapeWithFilter(&query, lowerLeft, upperRight, ignoredKinds,
                                                  ignoredBodies);
    }

    b2Body* FindLadder(const Box2dWorld& world) const {
        BaseQueryCallback query;
        return world.IsBodyInQueryAABBAndShapeArea(&query, lowerLeft, upperRight, kLadder);
    }
};

template <class Ray>
Ray CastDown(const Box2dWorld& world, Vec2 point, Span span) {
    // Goes from the top of the span to its bottom, so that surfaces are met from above.
    return CastRay<Ray>(world, point + Vec2(0.f, span.top), point + Vec2(0.f, span.bottom));
}

void MusicEffectClimbUp() {
    if (IsClimbHeard()) Audio3D::PlayAudio("sound/Sxpsj01", false, 1.f);
}

}  // namespace

// Hanging.

bool BoyRole::CanGrabPrecipice() const {
    return active_ && !state_.IsClimbRunning() && !state_.IsHanging() && !IsCurrentLanding();
}

bool BoyRole::GrabPrecipice_Version2() {
    if (!CanGrabPrecipice() || !state_.IsInAir() || !state_.HasFreeHands()) return false;
    const Box2dWorld& world = *getB2World();

    const auto ray = CastDown<GetFocusFromRay>(world, PointAhead(kHandReach, 0.f), kGrabProbe);
    // The same test as for a landing: an edge too steep to stand on cannot be grabbed.
    if (!ray.hit() || !CanStandOnThisEdge(ray.normal())) return false;
    b2Body* ledge = ray.fixture()->GetBody();
    const BodyRecord& record = RecordOf(ledge);
    // Ladders are taken with GrabLadder_Version1, and a turning ledge would swing him about.
    if (record.identify == kLadder || !record.climbAllowed || IsTurning(ledge)) return false;

    const Vec2 position = getPosition();
    const Vec2 hit = ToPixels(ray.point());
    // The space his arm crosses, from his centre to the ledge and a little above it. The smaller x
    // must come first whichever way he faces.
    const Room wayToLedge{{std::min(position.x, hit.x), hit.y},
                          {std::max(position.x, hit.x), hit.y + kHandRoom}};
    if (!wayToLedge.IsFree(world, kNotInTheWay, {ledge})) return false;
    if (!Room::Over(position, kHeadHalfWidth, kGrabHeadroom).IsFree(world, kNotInTheWay)) {
        return false;
    }

    // The ray strikes somewhere on the top; the hang is measured from the corner, so he ends in
    // the same place wherever the ray came down.
    const auto corner = GetNearPoint(*ray.fixture(), hit);
    if (!corner) return false;
    // Facing right with the corner at (300, 400), his centre goes half his width left of 300 and
    // to a height of 342.
    const Vec2 hangPoint = *corner - Vec2(state_.GetHeadingSign() * kHalfWidth, kHangDepth);
    const Room roomToHang = Room::Over(hangPoint, kHalfWidth, kBody);
    if (!roomToHang.IsFree(world, kNotInTheWay, {ledge})) return false;

    StopMoveingX();
    SafeDeleteGrabBoxJoint();
    // He must be in place before HangFrom, which fixes the joint at his position of that moment.
    getB2Body()->SetTransform(ToMetres(hangPoint), getB2Body()->GetAngle());
    HangFrom(ledge);
    return true;
}

void BoyRole::HangFrom(b2Body* ledge) {
    b2RevoluteJointDef joint;
    // Anchored at his own centre, so a moving ledge carries him along.
    joint.Initialize(getB2Body(), ledge, getB2Body()->GetPosition());
    hangJoint_ = getB2World()->CreateJoint(joint);
    state_.SetHangBodyAngle(ledge->GetAngle());
    state_.SetHandState(RoleHandState::kHanging);
    armature_->ToHangState();
}

void BoyRole::FreePrecipice(RoleHandState hand) {
    // Without a joint his hands keep their state, so callers that need a certain state set it
    // themselves.
    if (!hangJoint_) return;
    DestroyJoint(hangJoint_);
    state_.SetHandState(hand);
    armature_->ToJumpOverFromLadder();
}

void BoyRole::ReleaseCurrentPrecipice() {
    // AddingFixture calls this from a contact callback, when joints must not be destroyed, so the
    // release is handed to the scene.
    scene_->CacheFunction([this] { FreePrecipice(RoleHandState::kFree); });
}

// Climbing up.

ClimbAnswer BoyRole::ClimbingUp_Version1() {
    if (!active_ || state_.IsClimbRunning()) return ClimbAnswer::kBusy;
    // After the tween has ended his hands stay in this state until the last movement is over, so a
    // second climb cannot begin in between.
    if (state_.GetHandState() == RoleHandState::kClimbingUp) return ClimbAnswer::kAlreadyClimbing;
    // In the air he needs something to pull himself up by, a ledge or a ladder.
    if (state_.IsInAir() && !state_.IsHanging() && !state_.IsOnLadder()) return ClimbAnswer::kInAir;

    const Box2dWorld& world = *getB2World();
    // Asks first for free space above his head, before any ray is cast.
    if (!Room::Over(getPosition(), kHeadHalfWidth, kClimbHeadroom).IsFree(world, kNotInTheWay)) {
        return ClimbAnswer::kNoRoom;
    }
    const auto block =
        CastDown<RoleClampUpCallback>(world, PointAhead(kHandReach, 0.f), kClimbProbe);
    if (!block.hit() || !BodyRecordOf(block.fixture()).climbAllowed) {
        return ClimbAnswer::kNothingToClimb;
    }
    // ClimbUpOnto reads this body back, so it has to be set before the corners are tried.
    state_.SetClimbUpPlatformBody(block.fixture()->GetBody());

    for (const Vec2 corner :
         GetClimbUpCorners(*block.fixture(), getPosition(), state_.IsHeadingRight())) {
        // Facing right with a corner at x 300, the ray goes down at 303.2; facing left, at 296.8.
        const Vec2 inside(corner.x + state_.GetHeadingSign() * kCornerInset, getPositionY());
        const auto top = CastDown<RoleClampUpCallback>(world, inside, kClimbProbe);
        // The first corner with a surface under the ray decides: if there is no room on it, the
        // others are not tried.
        if (top.hit()) return ClimbUpOnto(top);
    }
    return ClimbAnswer::kNoCorner;
}

ClimbAnswer BoyRole::ClimbUpOnto(const BaseRayCastCallback& top) {
    b2Body* platform = state_.GetClimbUpPlatformBody();
    const Room room = Room::Over(ToPixels(top.point()), kHalfWidth, kRoomOnTop);
    // The platform is left out of the test, since parts of it may rise into the room on a slope.
    if (!room.IsFree(*getB2World(), kNotInTheWay, {platform})) return ClimbAnswer::kNoRoom;

    // Comes after the last refusal, so a climb that cannot start leaves his grip and his box as
    // they were.
    LeaveForClimb(RoleHandState::kClimbingUp);

    const b2Vec2 target = StandingPointOn(top.point(), top.normal());
    // The rise is measured from centre to centre, as the target is where his centre will be when
    // he stands on top.
    const RoleActionState action = ClimbUpActionFor(target.y - getB2Body()->GetPosition().y);
    LoadClimb(action, target, platform);
    StartClimb();
    // A low step up makes no climbing sound.
    if (action != RoleActionState::kClimbUpLow) MusicEffectClimbUp();
    return ClimbAnswer::kStarted;
}

// Climbing down. The tween is only loaded here: it starts when he has crouched at the edge.

ClimbAnswer BoyRole::ClimbingDown_Version1() {
    if (!active_ || state_.IsClimbRunning()) return ClimbAnswer::kBusy;
    if (state_.GetHandState() == RoleHandState::kClimbingDown) return ClimbAnswer::kAlreadyClimbing;
    if (state_.IsInAir() || state_.IsJumping()) return ClimbAnswer::kInAir;

    // If he stands on several grounds, only the first one is asked.
    b2Fixture* ground = state_.GetFirstCurrentFixtureLands();
    if (!ground || !BodyRecordOf(ground).climbAllowed) return ClimbAnswer::kNothingToClimb;
    state_.SetClimbDownPlatformBody(ground->GetBody());

    const auto corner = GetClimbDownHangPoint(*ground, state_.IsHeadingRight());
    // He must be within 19.2 pixels of the edge: with the corner at 300, 285 is near enough and
    // 280 is not.
    if (!corner || std::abs(corner->x - getPositionX()) > kEdgeReach) return ClimbAnswer::kNoCorner;

    // He goes over the edge in the direction he is facing and ends up turned back to the wall:
    // leaving to the right, he faces left.
    const Side towardsWall = Opposite(state_.GetDirectionState());
    // The x of his centre when his side touches the wall: half his width beyond the corner.
    const float besideWall = corner->x + state_.GetHeadingSign() * kHalfWidth;
    const auto floor =
        CastDown<RoleClampDownCallback>(*getB2World(), {besideWall, getPositionY()}, kFloorProbe);
    const ClimbAnswer answer = floor.hit()
                                   ? ClimbDownOnto(floor)
                                   : ClimbDownIntoHang({besideWall, corner->y - kHangDepth});
    if (answer == ClimbAnswer::kStarted) {
        // Turned only now, because both ways down take their signs from the old heading.
        Face(towardsWall);
        armature_->ClimbingDownBegin();
    }
    return answer;
}

ClimbAnswer BoyRole::ClimbDownOnto(const BaseRayCastCallback& floor) {
    b2Body* platform = state_.GetClimbDownPlatformBody();
    const float sign = state_.GetHeadingSign();
    // He is set down further out from a box than from a wall.
    const float stepOff = RecordOf(platform).identify == kBox ? kStepOffBox : kStepOffWall;
    const Vec2 place = ToPixels(floor.point()) + Vec2(sign * stepOff, 0.f);
    // The room is tested 2 pixels further out than he will stand, so that the wall he climbs down
    // along does not count as an obstacle.
    const Room room =
        Room::Over(place + Vec2(sign * kWallClearance, 0.f), kHalfWidth, kRoomOnFloor);
    if (!room.IsFree(*getB2World(), kNotInTheWayOfLanding, {floor.fixture()->GetBody()})) {
        return ClimbAnswer::kNoRoom;
    }

    LeaveForClimb(RoleHandState::kClimbingDown);
    const b2Vec2 target = StandingPointOn(ToMetres(place), floor.normal());
    // The drop is given as a positive height, from his present centre to the one he will have
    // below.
    LoadClimb(ClimbDownActionFor(getB2Body()->GetPosition().y - target.y), target, platform);
    return ClimbAnswer::kStarted;
}

ClimbAnswer BoyRole::ClimbDownIntoHang(Vec2 hangPoint) {
    const Box2dWorld& world = *getB2World();
    b2Body* platform = state_.GetClimbDownPlatformBody();
    const Vec2 offWall(state_.GetHeadingSign() * kWallClearance, 0.f);
    const Room room = Room::Over(hangPoint + offWall, kHalfWidth, kLoweredBody);

    // Nothing there at all, not even a ladder, so he will hang from the edge.
    if (room.IsFree(world, kNotInTheWayOfHanging)) {
        LeaveForClimb(RoleHandState::kHanging);
    } else {
        b2Body* ladder = room.FindLadder(world);
        // The second test leaves out the ladder and the platform he is leaving. Anything else in
        // the room still refuses the climb.
        if (!ladder || !room.IsFree(world, kNotInTheWayOfHanging, {ladder, platform})) {
            return ClimbAnswer::kNoRoom;
        }
        // FinishClimbDown frees his hands again at the end of the tween, and with grabbing allowed
        // he can then take the ladder.
        LeaveForClimb(RoleHandState::kOnLadder);
        state_.SetCanGrabLadder(true);
    }
    LoadClimb(RoleActionState::kClimbDownHigh, ToMetres(hangPoint), platform);
    return ClimbAnswer::kStarted;
}

// The tween.

void BoyRole::LeaveForClimb(RoleHandState hand) {
    StopMoveingX();
    FreeSquareBox();
    FreePrecipice(hand);
    FreeLadder_Version1(RoleHandState::kFree, false);
    // Must come last: releasing a ladder has just set his hands to kFree, and without any joint
    // neither release sets them at all.
    state_.SetHandState(hand);
}

b2Vec2 BoyRole::StandingPointOn(b2Vec2 surface, b2Vec2 normal) const {
    return {surface.x, surface.y + ToMetres(kHalfHeight) + GetBodyShifUpper(normal)};
}

// On a slope his round foot needs more room above the point under his centre.
float BoyRole::GetBodyShifUpper(b2Vec2 normal) const {
    // On level ground normal.y is 1 and only the lift remains. With a foot radius of 0.4 and a
    // normal.y of 0.8 the slope adds 0.1, making 0.235 metres. A normal without height would
    // divide by zero.
    return std::abs(footRadius_ / normal.y - footRadius_) + kLandingLiftMetres;
}

void BoyRole::LoadClimb(RoleActionState action, b2Vec2 target, b2Body* platform) {
    // The waypoints start from where he is now, so he must not move between loading and starting.
    for (const b2Vec2 waypoint : ClimbWaypoints(action, getB2Body()->GetPosition(), target)) {
        tween_->Append(waypoint);
    }
    // Only a kinematic platform is passed on to the tween; for any other kind it gets null.
    const bool platformMoves = platform->GetType() == b2_kinematicBody;
    tween_->EndAppend(getB2Body(), action, platformMoves ? platform : nullptr);
}

void BoyRole::StartClimb() {
    // From here he counts as climbing. For a climb down this waits until he has crouched, so
    // loading alone does not set the action.
    state_.SetActionState(tween_->GetActionID());
    tween_->StartMoving();
}

void BoyRole::TweenActionLogic() {
    int waypoint = CBTween::kIdleIndex;
    const RoleActionState action = tween_->Update(waypoint);
    // There is an action for as long as the tween runs. Without one, kIdleIndex means that there
    // was no tween, and any other waypoint means that it has just ended.
    if (action != RoleActionState::kNone) {
        state_.SetActionState(action);
        armature_->TweenaAction(action, waypoint);
        return;
    }
    if (waypoint == CBTween::kIdleIndex) return;

    // The action still names the climb that ended, and both finishing methods clear it, so it has
    // to be read first.
    if (IsClimbDown(state_.GetActionState())) {
        FinishClimbDown();
    } else if (state_.IsClimbRunning()) {
        FinishClimbUp();
    }
    FixFootRefrence();
    // Last, because Dead refuses while a climb is running.
    TweenDownCheckingDead();
}

void BoyRole::FinishClimbDown() {
    b2Body* ledge = state_.GetClimbDownPlatformBody();
    if (state_.IsHanging() && ledge) {
        // The joint is made only now that the tween has brought him to the place where he hangs.
        HangFrom(ledge);
    } else {
        if (!state_.IsHanging()) ForceStand();
        state_.SetHandState(RoleHandState::kFree);
        // His hands are free and he may take a ladder again, which also serves the climb that was
        // lowered onto one.
        state_.SetCanGrabLadder(true);
    }
    state_.SetActionState(RoleActionState::kNone);
}

// His hands come free when the last movement ends.
void BoyRole::FinishClimbUp() {
    // Whatever speed the tween left in him would carry him on past the edge.
    getB2Body()->SetLinearVelocity(b2Vec2_zero);
    // In Box2D a zero velocity does not wake a sleeping body, so he is woken explicitly.
    getB2Body()->SetAwake(true);
    state_.SetActionState(RoleActionState::kNone);
    armature_->ForceToAnimation(boy_movement::kClimbUpEnd, true);
}

}  // namespace umbrine
