#pragma once

#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

/// A row of looping ripples along the top edge of a water object. It is only a picture.
class WaterSpray : public BaseTrap {
public:
    static WaterSpray* create() { return make<WaterSpray>(); }

    /// Builds nothing when the object has no "water_json".
    void Configure(const MapObject& object);
    /// From left to right.
    const std::vector<Armature*>& GetWaterSets() const { return ripples_; }

    void Resetting(const ReviveArgs&) override {}

private:
    std::vector<Armature*> ripples_;
};

}  // namespace umbrine
