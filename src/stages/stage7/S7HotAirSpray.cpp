/*
 * Ties the objects "air1" to "air5" to jets and, on each Listening(), runs them and kills the boy
 * if one reaches him.
 */
#include "stages/stage7/S7HotAirSpray.h"

#include <string>

#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"
#include "roles/BoyRole.h"

namespace umbrine {

void S7HotAirSpray::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        for (std::size_t n = 0; n < jets_.size(); ++n) {
            if (object.name() != "air" + std::to_string(n + 1)) continue;
            jets_[n] = AddJet(object);
        }
    }
}

ParticleAndB2World_Interactive_ZBN* S7HotAirSpray::GetJet(int number) const {
    return number >= 1 && number <= static_cast<int>(jets_.size()) ? jets_[number - 1] : nullptr;
}

void S7HotAirSpray::Listening(float dt) {
    // Gathered over the whole loop, so that a hit on one jet does not keep the later ones from
    // their own Listening().
    bool burnt = false;
    for (ParticleAndB2World_Interactive_ZBN* jet : jets_) {
        if (!jet) continue;
        jet->Listening(dt);
        burnt = burnt || jet->IsRayCastBoy();
    }
    if (burnt) boy_->Dead(RoleDeadReason::kBlast, /*force=*/false);
}

}  // namespace umbrine
