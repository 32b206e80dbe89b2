/*
 * Creates one DustPlayer per numbered spot, then passes frames to all of them and a contact to the
 * one it concerns.
 */
#include "stages/stage7/S7ShakingPlayer.h"

#include <string>

#include "mechanisms/DustPlayer.h"

namespace umbrine {

void S7ShakingPlayer::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        // The wanted name follows the list size: "shake1" matches only once "shake0" is stored, so
        // an object met before its turn is passed over for good.
        const std::string name = "shake" + std::to_string(spots_.size());
        if (object.name() != name) continue;
        auto* spot = MakeMechanism<DustPlayer>();
        spot->Configure(group, name + "D", name, name + "T");
        addChild(spot);
        spots_.push_back(spot);
    }
}

void S7ShakingPlayer::Listening(float dt) {
    for (DustPlayer* spot : spots_) spot->Listening(dt);
}

void S7ShakingPlayer::BeginContact(b2Contact* contact) {
    for (DustPlayer* spot : spots_) {
        if (spot->IsThisTrggered(contact)) {
            spot->BeginContact(contact);
            return;
        }
    }
}

}  // namespace umbrine
