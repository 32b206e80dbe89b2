/*
 * Decides, for the contacts that Box2D reports, which pairs collide, who is told and what is
 * heard. The pass flags stand in the BodyRecord of the body that is met, and PreSolve applies them
 * again because Box2D enables a touching contact anew in every step. The boy hears of a contact
 * only through the two tests IsFeltByBoy and BlocksBoy, while traps get it through the scene's
 * routes. ActivateBoy replays for the boy the touches that began while he was inactive.
 */
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/triggers/StageTriggers.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;

constexpr float kAudibleFallSpeed = 8.3f;  // metres a second
constexpr float kLoudestFallSpeed = 15.7f;
constexpr float kAudibleImpulse = 150.f;

/// What a body of that kind meets in the contact; null if none takes part.
const b2Fixture* MetBy(b2Contact* contact, UniquenessIdentify kind) {
    return IsContainBody(contact, kind) ? GetOtherFixture(contact, kind) : nullptr;
}

/// Lets a body of that kind through whatever has the flag. It lasts for this step only.
void ApplyPassFlag(b2Contact* contact, UniquenessIdentify kind, bool BodyRecord::*passes) {
    const b2Fixture* other = MetBy(contact, kind);
    if (other && BodyRecordOf(other).*passes) contact->SetEnabled(false);
}

/// The rules for roads, dog blocks and tread plates.
void ApplyGroundRules(b2Contact* contact) {
    ApplyPassFlag(contact, kRoad, &BodyRecord::roadPasses);
    if (IsContainBody(contact, kDogBlock) && !IsContainBody(contact, kDog)) {
        contact->SetEnabled(false);
    }
    ApplyPassFlag(contact, kTreadPlate, &BodyRecord::treadPlatePasses);
}

void PlayDropSound(const b2Body* body, float volume) {
    // Traps give this kind to stones too.
    const auto* box = OwnerOf<SquareBox>(body);
    const std::string sound = box ? box->GetDropEffect() : "";
    if (!sound.empty()) Audio3D::play2d(sound, /*loop=*/false, volume);
}

// Box2D reports the begin before it solves the step, so the velocity is still that of the fall and
// not of the rebound. A box falling at 9.42 metres a second plays at 9.42 / 15.7 = 0.6 of full
// volume; from 15.7 up the volume stays at 1.
void PlayLandingSound(b2Contact* contact) {
    if (!IsContainBody(contact, kBox, kRoad)) return;
    const b2Body* box = GetFixture(contact, kBox)->GetBody();
    const float fallSpeed = -box->GetLinearVelocity().y;
    if (fallSpeed > kAudibleFallSpeed) {
        PlayDropSound(box, std::min(fallSpeed / kLoudestFallSpeed, 1.f));
    }
}

void PlayImpactSound(b2Contact* contact, const b2ContactImpulse& impulse) {
    if (!IsContainBody(contact, kBox)) return;
    // The load is shared between the contact's points, so their sum is what counts. A box one
    // metre square, with a mass of 2, rests on its support with about 2 × 18 × 0.016667 = 0.6 a
    // step, far below the threshold.
    float total = 0.f;
    for (int point = 0; point < impulse.count; ++point) total += impulse.normalImpulses[point];
    if (total > kAudibleImpulse) PlayDropSound(GetFixture(contact, kBox)->GetBody(), 1.f);
}

}  // namespace

bool BaseScene::BlocksBoy(const b2Fixture* other) const {
    return IsFeltByBoy(other) && !BodyRecordOf(other).boyPasses;
}

bool BaseScene::IsFeltByBoy(const b2Fixture* other) const {
    if (!other || other->IsSensor() || !boy_->IsActive()) return false;
    const BodyRecord& record = BodyRecordOf(other);
    // A death area lets the boy through, so the pass flag alone would hide it from him; with this
    // exception he feels it without being stopped.
    return !record.boyPasses || record.identify == kDeathArea;
}

void BaseScene::BeginContact(b2Contact* contact) {
    triggers_->BeginContact(contact);
    BeginBoyContact(contact);
    ApplyPassFlag(contact, kBox, &BodyRecord::boxPasses);
    PlayLandingSound(contact);
    ApplyPassFlag(contact, kDog, &BodyRecord::dogPasses);
    // CreateDog sets dog_ before it makes the dog's body, so a contact of this kind implies a dog.
    if (IsContainBody(contact, kDog)) dog_->BeginContact(contact);
    ApplyGroundRules(contact);
    BeginContactChildren(contact);
}

void BaseScene::BeginBoyContact(b2Contact* contact) {
    const b2Fixture* other = MetBy(contact, kBoy);
    if (!other) return;
    const BodyRecord& record = BodyRecordOf(other);
    // Ends the updates, and with them the world's steps; a frame in progress still runs to its
    // end.
    if (record.identify == kStopTrigger) unscheduleUpdate();
    if (record.boyPasses) {
        contact->SetEnabled(false);
        // The order matters: Dead is called first, for its effect, and the type is recorded only
        // if that call succeeds and the type counts.
        if (record.identify == kKillingSurface &&
            boy_->Dead(RoleDeadReason::kKillingSurface, /*force=*/true) &&
            IsCountedDeadType(record.deadType)) {
            boy_->RecordDeadType(record.deadType);
        }
    }
    if (IsFeltByBoy(other)) boy_->BeginContact(contact);
}

void BaseScene::ActivateBoy() {
    boy_->SetActive(true);
    // He came down on the ground, or into a ladder, while he felt nothing.
    for (b2ContactEdge* edge = boy_->getB2Body()->GetContactList(); edge; edge = edge->next) {
        // Box2D does not report again the start of a touch that already exists. The list also
        // holds pairs that are merely near each other, hence the test. SetActive has to come
        // first, because IsFeltByBoy turns everything down while he is inactive.
        if (edge->contact->IsTouching()) BeginBoyContact(edge->contact);
    }
}

void BaseScene::EndContact(b2Contact* contact) {
    triggers_->portals.updatePortalControll_EndContact(contact);
    EndContactChildren(contact);
    if (IsFeltByBoy(MetBy(contact, kBoy))) boy_->EndContact(contact);
}

void BaseScene::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    ApplyPassFlag(contact, kBoy, &BodyRecord::boyPasses);
    if (BlocksBoy(MetBy(contact, kBoy))) boy_->PreSolve(contact, oldManifold);
    ApplyPassFlag(contact, kBox, &BodyRecord::boxPasses);
    ApplyPassFlag(contact, kDog, &BodyRecord::dogPasses);
    if (IsContainBody(contact, kDog)) dog_->PreSolve(contact, oldManifold);
    ApplyGroundRules(contact);
    // The traps come last, so a trap can still override what the rules above decided.
    PreSolveChildren(contact, oldManifold);
}

void BaseScene::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    PostSolveChildren(contact, impulse);
    if (BlocksBoy(MetBy(contact, kBoy))) boy_->PostSolve(contact, impulse);
    PlayImpactSound(contact, *impulse);
    if (IsContainBody(contact, kDog)) dog_->PostSolve(contact, impulse);
}

void BaseScene::BeginContactChildren(b2Contact* contact) {
    Forward(routes_.beginContact, &BaseTrap::BeginContact, contact);
}

void BaseScene::EndContactChildren(b2Contact* contact) {
    Forward(routes_.endContact, &BaseTrap::EndContact, contact);
}

void BaseScene::PreSolveChildren(b2Contact* contact, const b2Manifold* oldManifold) {
    Forward(routes_.preSolve, &BaseTrap::PreSolve, contact, oldManifold);
}

void BaseScene::PostSolveChildren(b2Contact* contact, const b2ContactImpulse* impulse) {
    Forward(routes_.postSolve, &BaseTrap::PostSolve, contact, impulse);
}

}  // namespace umbrine
