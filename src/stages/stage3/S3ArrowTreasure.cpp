/*
 * Looses a row of arrows one at a time, in the order the map lists them, as the boy enters a
 * trigger. A contact either goes to the arrow in flight or looses the next one, never both.
 * Listening drives that arrow and lets go of it once it is no longer active, which arms the
 * trigger again.
 */
#include "stages/stage3/S3ArrowTreasure.h"

#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/triggers/StageTreasures.h"
#include "stages/stage3/S3Arrow.h"

namespace umbrine {
namespace {

constexpr int kTreasure = 14;
constexpr size_t kShotsToUncover = 2;

}  // namespace

void S3ArrowTreasure::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "arrow") {
            arrows_.push_back(AddMechanism<S3Arrow>(object));
        } else if (object.name() == "trigger") {
            CreateTrigger(object);
        }
    }
}

void S3ArrowTreasure::CreateTrigger(const MapObject& object) {
    trigger_ = scene_->CreateRoad(object);
    LetPass(trigger_, {Passer::kBoy, Passer::kDog, Passer::kBox});
}

void S3ArrowTreasure::BeginContact(b2Contact* contact) {
    if (inFlight_) {
        inFlight_->StrikeBoy(contact);
    } else if (IsContainBody(contact, trigger_, boy_->getB2Body())) {
        ShootingArrow();
    }
}

void S3ArrowTreasure::ShootingArrow() {
    // Also covers an empty group, where 0 equals 0. With three arrows the steps take indices 0, 1
    // and 2, the treasure shows as the count reaches 2, and a fourth step does nothing.
    if (arrowsShot_ == arrows_.size()) return;
    inFlight_ = arrows_[arrowsShot_++];
    inFlight_->ForceForward();
    Audio3D::play2d(S3Arrow::kShotSound);
    if (arrowsShot_ == kShotsToUncover) {
        g_TrapVector[TrapFlag::kArrowTreasureReachable] = true;
        RevealTreasure(kTreasure);
    }
}

void S3ArrowTreasure::Listening(float dt) {
    if (!inFlight_) return;
    inFlight_->Listening(dt);
    if (!inFlight_->IsActivity()) inFlight_ = nullptr;
}

void S3ArrowTreasure::Resetting(const ReviveArgs& args) {
    arrowsShot_ = 0;
    inFlight_ = nullptr;
    for (S3Arrow* arrow : arrows_) arrow->Resetting(args);
    g_TrapVector[TrapFlag::kArrowTreasureReachable] = false;
    HideTreasure(kTreasure);
}

}  // namespace umbrine
