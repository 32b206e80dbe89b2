/*
 * Builds each blade in a fixed order: owners first, then its body, then the particles, which hang
 * on that body's sprite, and last its registration by name.
 */
#include "stages/stage5/S5GlobleTable.h"

#include "stages/stage5/S5RotateTable.h"

namespace umbrine {

void S5GlobleTable::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) CreateTable(object);
}

void S5GlobleTable::CreateTable(const MapObject& object) {
    auto* table = make<S5RotateTable>();
    table->SetOwners(scene_, boy_, nullptr);
    addChild(table);
    table->CreateTable(object);
    table->CreateParticles(object);
    AddS5RotateTable(table, object.name());
}

}  // namespace umbrine
