/*
 * Tracks the boxes that touch a left and a right sensor, so that GetBattery can answer while both
 * are touched. BeginContact records the toucher of each side and the newest fixture for the pair,
 * and EndContact undoes only what the leaving body itself had set.
 */
#include "stages/stage7/S7BatteryChecker.h"

#include <string>

#include "foundation/physics/Contacts.h"

namespace umbrine {

void S7BatteryChecker::Configure(const ObjectGroup& group, std::string_view prefix) {
    const std::string leftName = "l" + std::string(prefix);
    const std::string rightName = "r" + std::string(prefix);
    for (const MapObject& object : group.objects()) {
        if (object.name() == leftName) {
            left_.sensor = CreatePassingSensor(object);
        } else if (object.name() == rightName) {
            right_.sensor = CreatePassingSensor(object);
        }
    }
}

void S7BatteryChecker::BeginContact(b2Contact* contact) {
    if (!IsContainBody(contact, UniquenessIdentify::kBox)) return;
    b2Fixture* fixture = GetFixture(contact, UniquenessIdentify::kBox);
    for (Side* side : {&left_, &right_}) {
        if (side->sensor &&
            GetOtherFixture(contact, UniquenessIdentify::kBox)->GetBody() == side->sensor) {
            side->touched = true;
            side->toucher = fixture->GetBody();
            Note(fixture);
        }
    }
}

void S7BatteryChecker::EndContact(b2Contact* contact) {
    if (!IsContainBody(contact, UniquenessIdentify::kBox)) return;
    const b2Body* leaving = GetFixture(contact, UniquenessIdentify::kBox)->GetBody();
    for (Side* side : {&left_, &right_}) {
        if (!side->sensor || !IsContainBody(contact, side->sensor)) continue;
        // If box B touched this side after box A, the toucher is B, so the flag stays up when A
        // leaves.
        if (side->toucher == leaving) {
            side->touched = false;
            side->toucher = nullptr;
        }
        if (fixture_ && fixture_->GetBody() == leaving) Forget();
    }
}

void S7BatteryChecker::Resetting(const ReviveArgs&) {
    left_.touched = right_.touched = false;
    left_.toucher = right_.toucher = nullptr;
    Forget();
}

void S7BatteryChecker::Note(b2Fixture* fixture) {
    // A fixture already noted needs no second owner lookup when it reaches the other sensor.
    // Forget clears fixture_ as well, so that the same box is looked up again when it comes back.
    if (fixture == fixture_) return;
    fixture_ = fixture;
    battery_ = OwnerOf<Node>(fixture->GetBody());
}

void S7BatteryChecker::Forget() {
    battery_ = nullptr;
    fixture_ = nullptr;
}

}  // namespace umbrine
