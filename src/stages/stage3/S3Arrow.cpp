/*
 * Sets up a moving arrow that boy, dog and box pass through, and kills the boy on a contact its
 * owner hands to StrikeBoy.
 */
#include "stages/stage3/S3Arrow.h"

#include "foundation/physics/Contacts.h"
#include "roles/BoyRole.h"

namespace umbrine {

void S3Arrow::Configure(const MapObject& object) {
    KinematicPingPong::Configure(object, /*useEditorShape=*/true);
    ConfigureMotion(object);
    LetPass(body_, {Passer::kBoy, Passer::kDog, Passer::kBox});
    RecordOf(body_).mayCrush = false;
    RecordOf(body_).deadType = RoleDeadType::kShot;
}

void S3Arrow::StrikeBoy(const b2Contact* contact) {
    if (!IsContainBody(contact, boy_->getB2Body(), body_)) return;
    // The dead type is recorded only if Dead returns true.
    if (boy_->Dead(RoleDeadReason::kArrowOrThorn, /*force=*/false)) {
        boy_->RecordDeadType(RoleDeadType::kShot);
    }
}

}  // namespace umbrine
