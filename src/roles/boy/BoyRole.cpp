// The boy's set-up and the order of his frame.

#include "roles/BoyRole.h"

#include <cmath>

#include "engine/core/Log.h"
#include "foundation/Maths.h"
#include "mechanisms/ArmaturePool.h"
#include "roles/SquareBox.h"
#include "roles/boy/BoyRoleAnim.h"
#include "roles/dog/CallDogArea.h"
#include "roles/tween/CBTween.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr Vec2 kArmatureOffset{20.f, 0.f};
constexpr int kFootDustCount = 5;
constexpr int kFootDustZ = 45;
constexpr float kMostLedgeTiltRadians = toRadians(20.f);

}  // namespace

BoyRole::BoyRole() = default;

BoyRole::~BoyRole() = default;

bool BoyRole::init() { return NPhysicsSprite::init() && InitAminition(); }

bool BoyRole::InitAminition() {
    armature_ = BoyRoleAnim::create("newRole3");
    if (!armature_) return false;
    addChild(armature_, 0, "armature");
    armature_->setAnchorPoint(kAnchorMiddle);
    armature_->setPosition(kArmatureOffset);
    // The callbacks reach the boy through this pointer without a null check, so it is set before
    // the first movement plays.
    armature_->SetHost(this);
    ForceStand();
    return true;
}

void BoyRole::setB2Body(b2Body* body) {
    SetFilter(body, {.category = category::kRole});
    RecordOf(body).identify = UniquenessIdentify::kBoy;
    NPhysicsSprite::setB2Body(body);
}

void BoyRole::setB2World(Box2dWorld* world) {
    NPhysicsSprite::setB2World(world);
    tween_ = std::make_unique<CBTween>(*world);
    // InitRealBody walks the fixtures of his body, so setB2Body has to come before setB2World.
    InitRealBody();
}

void BoyRole::InitRealBody() {
    ladderPartner_ = getB2World()->CreateEmptyShapeBody();
    for (b2Fixture* fixture : FixturesOf(getB2Body())) {
        // The circle is his foot; if the body had several, the last one visited would set the
        // radius.
        if (fixture->GetType() == b2Shape::e_circle) footRadius_ = fixture->GetShape()->m_radius;
        RecordOf(fixture).savedFilter = fixture->GetFilterData();
    }
}

void BoyRole::SetFinished(GameStageId stage) {
    CreateFootDust();
    if (stage >= kFirstStage && stage <= kLastStageWithDog) CreateInteraction();
}

void BoyRole::CreateFootDust() {
    footDust_ = std::make_unique<ArmaturePool>();
    footDust_->CreateArmature(scene_, "effect1", kFootDustCount, 0.f, kFootDustZ, 1.f);
}

// The frame.

void BoyRole::RefreshState(float dt) {
    if (active_) {
        FootRayCounting();
        FreshRoadNormalWillEntrance(dt);
    }

    CheckingBox_Version1();
    if (heldBox_) {
        heldBox_->Listening(dt);
        CheckPrecipice();
        // SafeReleaseBoxRelavJointsOnlyFree can destroy the joint while heldBox_ stays set, and
        // CheckingBreak dereferences both, so the joint needs its own test.
        if (grabJoint_) CheckingBreak();
    }
    CheckingBreakGrabJoint();

    if (!state_.IsButtressBox()) {
        SideRayCounting();
    } else if (dealBoxState_ == DealBoxState::kPulling) {
        // Side rays are skipped while he leans on a box. A leftover pulling state lets them
        // through for one frame and is cleared here, so the next leaning frame skips them again.
        dealBoxState_ = DealBoxState::kNone;
        SideRayCounting();
    }

    GrabPrecipice_Version2();
    if (!state_.IsClimbRunning()) armature_->JumpAndDrop();
    // Twice, so that a climb can pass two waypoints that lie close together in one frame.
    TweenActionLogic();
    TweenActionLogic();
    NotifyControlleds();
    // Death comes last, after the joints, the climb and the picture have had their turn in this
    // frame.
    if (active_ && deadReason_ != RoleDeadReason::kNone) DealDead();
}

void BoyRole::NotifyControlleds() {
    const bool flying = !landed_ && state_.IsInAir() && state_.HasFreeHands() && !IsCurrentRun();
    if (flying && state_.CanGrabLadder()) GrabLadder_Version1();
    DelayToNextFrameDeleteLadderJoint();

    if (callDogArea_) callDogArea_->Listening();

    if (state_.IsHanging() && hangJoint_) {
        // Compares the ledge body's angle now with the angle stored in his state. The limit of 20
        // degrees is about 0.35 radians: from 0.1 to 0.5 the tilt is 0.4, and he lets go.
        const float tilt = hangJoint_->GetBodyB()->GetAngle() - state_.GetHangBodyAngle();
        if (std::abs(tilt) > kMostLedgeTiltRadians) FreePrecipice(RoleHandState::kFree);
    }
    if (heldBox_) {
        log::debug("*************************** {:f}",
                   heldBox_->getB2Body()->GetLinearVelocity().x);
    }
}

// Unlike FreeSquareBox, this leaves heldBox_ and his hand state as they are. It needs tween_,
// which setB2World creates.
void BoyRole::DeleteJoints() {
    DestroyJoint(hangJoint_);
    DestroyJoint(grabJoint_);
    SafeDeleteGrabBoxJoint();
    DestroyJoint(ladderJoint_);
    tween_->Stoping();
}

// Control.

void BoyRole::SetControl(bool control) {
    state_.SetCanControl(control);
    if (control) return;
    StopMoving();
    // The end of such a movement is what finishes his climb, or starts the revive.
    if (!IsCurrentUninterruptible()) ShowStand();
}

void BoyRole::SetControlDisenableWhenAlterScene() {
    // SetControl(false) would also call StopMoving and could show him standing in mid-air, so the
    // airborne case takes the other call.
    if (state_.IsInAir()) {
        EnableControl(false);
    } else {
        SetControl(false);
    }
}

// Facing.

void BoyRole::setScaleX(float scale) {
    // While he holds a box the picture keeps its side and the direction state alone turns.
    // FreshPushPullBoxState tells a push from a pull by comparing the two.
    if (!HoldsBox()) NPhysicsSprite::setScaleX(scale);
    state_.SetDirectionState(scale >= 0.f ? Side::kRight : Side::kLeft);
}

void BoyRole::setScale(float scale) {
    if (!HoldsBox()) NPhysicsSprite::setScaleY(scale);
    setScaleX(scale);
}

void BoyRole::Face(Side side) {
    // Changes the sign and keeps the size: a scale of -0.8 becomes 0.8 when he faces right.
    setScaleX(std::copysign(getScaleX(), side == Side::kRight ? 1.f : -1.f));
}

// Brings the direction state back in line with the picture. After a pull to the left while drawn
// facing right, the state says left until this sets it to right.
void BoyRole::FaceAsDrawn() { setScaleX(getScaleX()); }

Vec2 BoyRole::PointAhead(float ahead, float up) const {
    // Ahead follows the heading in his state, not the drawn side, so while he pulls a box it lies
    // behind his drawn back.
    return getPosition() + Vec2(state_.GetHeadingSign() * ahead, up);
}

Rect BoyRole::getRect() const { return GetSpriteRect(this); }

// What the armature shows.

bool BoyRole::IsCurrent(std::string_view movement) const {
    return armature_->GetCurrentMovement() == movement;
}

bool BoyRole::IsCurrentStand() const { return IsCurrent(boy_movement::kStand); }

bool BoyRole::IsCurrentOnSlop() const { return IsCurrent(boy_movement::kSlide); }

bool BoyRole::IsCurrentRun() const { return IsCurrent(boy_movement::kRun); }

bool BoyRole::IsCurrentLanding() const {
    return armature_->GetJumpCombine().IsJumpOverAnimation(armature_->GetCurrentMovement());
}

bool BoyRole::IsCurrentUninterruptible() const {
    using namespace boy_movement;
    // CheckSquareBox and FixGrabBoxPosition also refuse to start while one of these is current.
    return IsCurrent(kClimbUpEnd) || IsCurrent(kClimbDownBegin) || IsCurrent(kDie);
}

void BoyRole::ShowStand() { armature_->DirectToAnimtion(boy_movement::kStand, true); }

// Restarts the stand even if it is already current, which ShowStand would leave alone.
void BoyRole::ForceStand() { armature_->ForceToAnimation(boy_movement::kStand, true); }

void BoyRole::StopAnimationAndStand() {
    armature_->ForceStop();
    ShowStand();
}

}  // namespace umbrine
