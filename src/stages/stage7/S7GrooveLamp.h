#pragma once

#include <array>

#include "stages/stage7/S7BaseTrap.h"

namespace umbrine {

class S7BatteryLamp;

/// Four lamps on the edges of a rectangle of the map, which show the way a route takes. They start
/// red; the owner lights them.
class S7GrooveLamp : public S7BaseTrap {
public:
    enum LampPlace { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

    static S7GrooveLamp* create() { return make<S7GrooveLamp>(); }
    bool init() override;

    /// Puts the lamps on the middles of the object's edges, in map pixels: the owner adds this
    /// node to the scene at the origin.
    void Configure(const MapObject& object);

    /// Null for no side.
    S7BatteryLamp* GetLampSprite(int place) const;
    void SetPowerState(int state, int place) const;

    void Resetting(const ReviveArgs&) override {}

private:
    std::array<S7BatteryLamp*, 4> lamps_{};
};

}  // namespace umbrine
