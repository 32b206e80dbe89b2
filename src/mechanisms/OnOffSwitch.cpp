/*
 * Sets the state to `kBetween` when a contact of the box ends and `TouchedSide` finds it on
 * neither side.
 */
#include "mechanisms/OnOffSwitch.h"

#include "foundation/physics/Contacts.h"

namespace umbrine {

void OnOffSwitch::EndContact(b2Contact* contact) {
    if (IsContainBody(contact, GetBoxBody()) && TouchedSide() == State::kBetween) {
        state_ = State::kBetween;
    }
}

}  // namespace umbrine
