// The dog's set-up, its frame, its senses and its looks.

#include "roles/DogHuang.h"

#include <cmath>

#include "foundation/Maths.h"
#include "foundation/physics/Contacts.h"
#include "foundation/ui/CameraView.h"
#include "roles/BoyRole.h"
#include "roles/CastRay.h"
#include "roles/Footing.h"
#include "roles/dog/DogHuangAnim.h"
#include "roles/tween/BTween.h"

namespace umbrine {
namespace {

// Counted in frames on which RefreshAnimation finds the dog standing.
constexpr int kFramesBetweenIdleAnimations = 300;
constexpr Vec2 kFootRayStart{0.f, -5.f};  // pixels from its centre
constexpr Vec2 kFootRayEnd{0.f, -30.f};
constexpr float kMaxUphillDegrees = 30.f;
constexpr Size kViewMargin{60.f, 60.f};
constexpr float kSettlingImpulse = -5.f;

/// The faces of the die that picks an idle animation.
enum class Pastime { kNothing = 6, kDig, kShake, kLick, kSniff, kPerhapsHowl };

bool FeelsLikeHowling() { return GetRandomNumber(2, 10) == 6; }  // once in nine

}  // namespace

DogHuang::DogHuang() = default;
DogHuang::~DogHuang() = default;

void DogHuang::setB2Body(b2Body* body) {
    Character::setB2Body(body);
    SetFilter(body, {.category = category::kRole});
    RecordOf(body).identify = UniquenessIdentify::kDog;
    LetPass(body, {Passer::kBoy, Passer::kBox});
}

void DogHuang::setB2World(Box2dWorld* world) {
    // RefreshState uses the tween on each frame that passes the filter, so the world must be set
    // before the first one.
    Character::setB2World(world);
    tween_ = std::make_unique<BTween>(*world);
}

void DogHuang::SetHost(BoyRole* boy) {
    // Must be set before SetInitFinish, which hands the boy to the animation and looks up his
    // area.
    host_ = boy;
    master_.RefrenceMaster(boy);
}

bool DogHuang::SetInitFinish() {
    if (!InitAnimation()) return false;
    InitDestination();
    return true;
}

bool DogHuang::InitAnimation() {
    animation_ = DogHuangAnim::create("GG");
    if (!animation_) return false;
    addChild(animation_, 0, "armature");
    animation_->setAnchorPoint(kAnchorMiddle);
    // The host is set before the first movement plays, because frame events call it.
    animation_->SetHost(this);
    animation_->SetBoyRole(host_);
    animation_->PlayStand();
    return true;
}

void DogHuang::InitDestination() {
    // Null when the dog stands outside all areas; the same holds for the boy's area below.
    area_ = map_.GetAreaIn(getPosition());
    masterArea_ = map_.GetAreaIn(host_->getPosition());
    // Replaces the boy, whom SetHost had put there, with the dog itself.
    master_.RefrenceMaster(this);
}

void DogHuang::RefreshState(float) {
    if (GlobalFilter()) return;
    TweenActionLogic();
    // An idle animation or a running tween holds back everything below, so neither is cut short by
    // a new action.
    if (state_.playsIdleAnimation || tween_->IsBusy()) return;
    RefreshAnimation();
    RefreshSyncState();
    // A seated dog needs no ground test, turning or new action; ReviverDown clears the flag.
    if (state_.seated) return;

    FootRayCounting();
    Synchronization();
    TurnBackToHost();
    RefreshAction();
    // The lock overrides what RefreshAction chose: the dog rushes until the call rectangle is
    // reached, then sits. RefreshAnimation has already run, so the sitting shows on a later frame.
    if (!lockFollow_) return;
    if (host_->IsDogArrivedCallRectRegoin()) {
        action_ = DogAction::kSeated;
    } else {
        state_.rushing = true;
    }
}

void DogHuang::RefreshAnimation() {
    if (action_ == DogAction::kStanding) {
        animation_->PlayStand();
        // The old count is compared, so counts 0 to 299 return and the 301st standing frame draws
        // an idle animation.
        if (idleFrames_++ < kFramesBetweenIdleAnimations) return;
        idleFrames_ = 0;
        PlayIdleAnimation();
    } else if (action_ == DogAction::kRunning) {
        animation_->PlayRun();
    } else if (action_ == DogAction::kJumping) {
        // The flag lets the sitting movement start only once.
        animation_->PlayJump();
    } else if (action_ == DogAction::kSeated && !state_.seated) {
        state_.seated = true;
        animation_->PlaySitdown();
    }
}

void DogHuang::PlayIdleAnimation() {
    using enum Pastime;
    // Both ends can be drawn, so the numbers 6 to 11 match the six values of Pastime. New values
    // must stay consecutive and inside these two ends.
    switch (Pastime{GetRandomNumber(static_cast<int>(kNothing), static_cast<int>(kPerhapsHowl))}) {
        case kNothing:
            break;
        case kDig:
            animation_->PlayExcavate();
            break;
        case kShake:
            animation_->PlayShackingBody();
            break;
        case kLick:
            animation_->PlayLickingFeet();
            break;
        case kSniff:
            animation_->PlaySniffing();
            break;
        case kPerhapsHowl:
            // A howl comes in about one draw of 54: one face of six, then once in nine.
            if (FeelsLikeHowling()) animation_->PlayHowl();
            break;
    }
}

void DogHuang::StartHowlAnimation() {
    if (action_ == DogAction::kStanding) animation_->PlayHowl();
}

void DogHuang::FootRayCounting() {
    const auto ray = CastRay<DogFootRayCallback>(*getB2World(), getPosition() + kFootRayStart,
                                                 getPosition() + kFootRayEnd);
    if (ray.hit()) {
        const b2Vec2 normal = ray.normal();
        // The point and normal are stored only when the fixture changes, so they tell where the
        // dog met it. The direction below is renewed on each hit and so follows the bends of a
        // single fixture.
        if (ray.fixture() != state_.ground) {
            state_.lastGround = state_.ground = ray.fixture();
            state_.groundPoint = ray.point();
            state_.groundNormal = normal;
        }
        state_.moveDirection = TangentOf(normal, state_.direction == Direction::kRight);
    } else {
        // `lastGround` is kept, so the last footing is still known during a jump.
        state_.ground = nullptr;
        state_.groundPoint.SetZero();
    }

    const b2ContactEdge* firstContact = getB2Body()->GetContactList();
    const bool touching = firstContact && firstContact->contact->IsTouching();
    // Either support is enough: at the edge of a ledge the ray may miss while the body still
    // touches.
    state_.inAir = !touching && !state_.ground;
}

void DogHuang::Synchronization() {
    state_.orientation =
        state_.direction == Direction::kRight ? Orientation::kRight : Orientation::kLeft;
    FreshOrientation();
}

void DogHuang::FreshOrientation() {
    const float scale = getScaleX();
    // Flips only when the sign disagrees. A scale of 0.8 facing left becomes -0.8, and the next
    // call leaves it; flipping without the test would mirror the dog on every frame.
    if (state_.orientation == Orientation::kRight ? scale < 0.f : scale > 0.f) setScaleX(-scale);
}

void DogHuang::setScale(float scale) {
    FixAngle();
    Character::setScale(scale);
}

void DogHuang::setScaleX(float scale) {
    FixAngle();
    Character::setScaleX(scale);
}

void DogHuang::FixAngle() {
    // Mirroring the dog also mirrors the picture's lean, so a turn negates the rotation to keep it
    // along the slope. The picture is null until InitAnimation.
    if (animation_) animation_->setRotation(-animation_->getRotation());
}

bool DogHuang::DisableWhilePulled(b2Contact* contact) const {
    if (state_.tweenAction == RoleActionState::kNone) return false;
    // Box2D enables a contact again at each update, so PreSolve has to repeat this for as long as
    // the tween pulls the dog through.
    contact->SetEnabled(false);
    return true;
}

void DogHuang::BeginContact(b2Contact* contact) {
    if (DisableWhilePulled(contact)) return;
    const b2Body* other = GetOtherFixture(contact, getB2Body())->GetBody();
    const BodyRecord& record = RecordOf(other);
    if (record.dogAligns && !record.dogPasses && !other->GetFixtureList()->IsSensor()) {
        FreshAngle(contact);
    } else {
        // Bodies that the dog passes or does not align with, and sensors, set it upright.
        animation_->setRotation(0.f);
    }
}

void DogHuang::PreSolve(b2Contact* contact, const b2Manifold*) { DisableWhilePulled(contact); }

void DogHuang::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
    DisableWhilePulled(contact);
}

void DogHuang::FreshAngle(b2Contact* contact) {
    const auto spot = SpotOf(contact);
    // Without a contact spot, or away from a road, the old rotation stays.
    if (!spot || !IsContainBody(contact, UniquenessIdentify::kRoad)) return;

    const b2Vec2 along = spot->normal.Skew();
    // An upright surface has no run to divide by, so the dog is set level.
    if (std::abs(along.x) <= b2_epsilon) {
        animation_->setRotation(0.f);
        return;
    }
    // The quotient is the same whichever way the tangent points. Only positive angles are capped:
    // 45 degrees becomes 30, which is set as -30 facing right and 30 facing left.
    const float slope = std::min(toDegrees(std::atan(along.y / along.x)), kMaxUphillDegrees);
    animation_->setRotation(state_.orientation == Orientation::kRight ? -slope : slope);
}

Rect DogHuang::VisibleView() { return GetCameraVisibleView(kViewMargin); }

bool DogHuang::IsInVisibleView() const { return VisibleView().contains(getPosition()); }

void DogHuang::Dead() {
    state_.alive = false;
    animation_->Pause();
}

void DogHuang::Reviving() {
    state_.alive = true;
    animation_->Resume();
    AbandonCrossing();
}

void DogHuang::ReviverDown() {
    // Looks up the areas from the present positions, so the dog and the boy must already be at
    // their revival places.
    InitDestination();
    state_.seated = false;
    action_ = DogAction::kStanding;
    animation_->PlayStand();
    // An idle animation that was cut off may never send its "End" event, and RefreshState would
    // then keep returning early.
    state_.playsIdleAnimation = false;
    lockFollow_ = false;
    // Wakes the body and pushes it down onto the ground.
    getB2Body()->ApplyLinearImpulseToCenter({0.f, kSettlingImpulse}, true);
}

}  // namespace umbrine
