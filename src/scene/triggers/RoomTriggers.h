#pragma once

#include "scene/triggers/TriggerTable.h"
#include "ui/map/MapLayer.h"

namespace umbrine {

class BaseScene;

/// The map's "small_map" layer: lights the small map's rooms as the boy enters them.
class RoomTriggers {
public:
    explicit RoomTriggers(BaseScene& scene);

    void updateSmallMapControll_BegainContact(b2Contact* contact);

private:
    BaseScene& scene_;
    TriggerTable<RoomRecord> triggers_;
};

}  // namespace umbrine
