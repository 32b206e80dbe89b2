/*
 * Finds a fixture's record through its user-data slot; on first use it is added to the body's
 * list, whose elements never move.
 */
#include "scene/physics/BodyRecord.h"

namespace umbrine {

FixtureRecord& RecordOf(const b2Fixture* fixture) {
    uintptr_t& slot = const_cast<b2Fixture*>(fixture)->GetUserData().pointer;
    if (slot == 0) {
        slot = reinterpret_cast<uintptr_t>(&RecordsOf(fixture->GetBody()).fixtures.emplace_back());
    }
    return *reinterpret_cast<FixtureRecord*>(slot);
}

}  // namespace umbrine
