/*
 * Fires a row of arrows one at a time. The boy's contact with the trigger launches the next arrow,
 * Listening watches until it comes to rest, and only then can another contact launch one. index_
 * is the last arrow launched, or -1 before the first, and finished_ shuts the trap down after the
 * last until Resetting.
 */
#include "stages/stage8/S8ArrowTreasure.h"

#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/KinematicPingPong.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr const char* kShotSound = "sound/3Snj01";

}  // namespace

void S8ArrowTreasure::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "arrow") {
            CreateArrow(object);
        } else if (name == "trigger") {
            CreateTrigger(object);
        } else if (name == "treasure") {
            CreateTreasure(object);
        }
    }
}

void S8ArrowTreasure::CreateArrow(const MapObject& object) {
    auto* arrow = AddMechanism<KinematicPingPong>(object, /*useEditorShape=*/true);
    arrow->ConfigureMotion(object);
    BodyRecord& record = RecordOf(arrow->GetBody());
    // It flies through whatever moves, and kills by this trap's own rule.
    LetPass(arrow->GetBody(), {Passer::kBoy, Passer::kDog, Passer::kBox});
    record.mayCrush = false;
    record.deadType = RoleDeadType::kShot;
    // Arrows fly in the order in which the layer lists them.
    arrows_.push_back(arrow);
}

void S8ArrowTreasure::CreateTrigger(const MapObject& object) {
    trigger_ = scene_->CreateRoad(object);
    LetPass(trigger_, {Passer::kDog, Passer::kBoy, Passer::kBox});
}

// While an arrow flies, trigger contacts are ignored and not remembered, so the boy must touch the
// zone again after it stops. The death type is recorded only when Dead accepts the death.
void S8ArrowTreasure::BeginContact(b2Contact* contact) {
    if (finished_) return;
    if (flying_) {
        const KinematicPingPong* arrow = arrows_[index_];
        if (IsContainBody(contact, boy_->getB2Body(), arrow->GetBody()) &&
            boy_->Dead(RoleDeadReason::kArrowOrThorn, /*force=*/false)) {
            boy_->RecordDeadType(RoleDeadType::kShot);
        }
    } else if (index_ < std::ssize(arrows_) &&
               IsContainBody(contact, trigger_, boy_->getB2Body())) {
        ShootingArrow();
    }
}

void S8ArrowTreasure::ShootingArrow() {
    // Advancing first turns the initial -1 into 0 for the first arrow. With an empty row the index
    // also becomes 0, the check below returns, and later contacts no longer get here.
    ++index_;
    if (index_ >= std::ssize(arrows_)) return;
    flying_ = true;
    arrows_[index_]->ForceForward();
    PlayMusic();
}

void S8ArrowTreasure::PlayMusic() { Audio3D::play2d(kShotSound); }

void S8ArrowTreasure::Listening(float dt) {
    if (finished_) return;
    for (KinematicPingPong* arrow : arrows_) arrow->Listening(dt);
    if (index_ >= 0 && index_ < std::ssize(arrows_)) {
        // Read after the arrows have moved, so an arrow that stops in this frame can no longer
        // kill. With three arrows, the trap finishes when index 2 stops.
        flying_ = arrows_[index_]->IsActivity();
        if (!flying_ && index_ + 1 == std::ssize(arrows_)) finished_ = true;
    } else {
        flying_ = false;
    }
}

void S8ArrowTreasure::Resetting(const ReviveArgs& args) {
    index_ = -1;
    flying_ = finished_ = false;
    for (KinematicPingPong* arrow : arrows_) arrow->Resetting(args);
}

}  // namespace umbrine
