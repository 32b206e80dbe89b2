#pragma once

#include "scene/BaseScene.h"

namespace umbrine {

/// A sensor over the object that stops nothing: a place that a trap wants to know is touched.
inline b2Body* CreateMarker(BaseScene& scene, const MapObject& object) {
    b2Body* marker = scene.CreateRoad(object);
    LetPass(marker, {Passer::kBoy, Passer::kDog, Passer::kBox, Passer::kRoad});
    RecordOf(marker).identify = UniquenessIdentify::kNone;
    marker->GetFixtureList()->SetSensor(true);
    return marker;
}

}  // namespace umbrine
