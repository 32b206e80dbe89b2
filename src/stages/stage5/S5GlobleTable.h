#pragma once

#include "stages/stage5/S5BaseTrap.h"

namespace umbrine {

/// Makes the chapter's blades, one for each object of its layer, and hands them to the stage,
/// which moves them on every frame.
class S5GlobleTable : public S5BaseTrap {
public:
    static S5GlobleTable* create() { return make<S5GlobleTable>(); }

    void Configure(const ObjectGroup& group);
    void CreateTable(const MapObject& object);

    void Resetting(const ReviveArgs&) override { solved_ = false; }
    void Breaking(const ReviveArgs&) override { solved_ = true; }
};

}  // namespace umbrine
