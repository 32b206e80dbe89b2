#pragma once

#include <box2d/b2_contact.h>

#include <map>

#include "foundation/physics/Contacts.h"

namespace umbrine {

/// What each trigger body of one kind stands for.
template <class Record>
using TriggerTable = std::map<const b2Body*, Record>;

/// The body that the boy meets in a contact; null if he takes no part in it.
inline const b2Body* BodyMetByBoy(b2Contact* contact) {
    if (!IsContainBody(contact, UniquenessIdentify::kBoy)) return nullptr;
    return GetOtherFixture(contact, UniquenessIdentify::kBoy)->GetBody();
}

/// Null if the body is none of the table's triggers.
template <class Record>
Record* FindTrigger(TriggerTable<Record>& table, const b2Body* body) {
    const auto found = table.find(body);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace umbrine
