/*
 * Makes four red lamps in init(), places them in Configure() and then passes states to them by
 * side.
 */
#include "stages/stage7/S7GrooveLamp.h"

#include "stages/stage7/S7BatteryLamp.h"

namespace umbrine {

bool S7GrooveLamp::init() {
    for (S7BatteryLamp*& lamp : lamps_) {
        lamp = S7BatteryLamp::create();
        lamp->SetPowerState(S7BatteryLamp::kRed);
        addChild(lamp);
    }
    return true;
}

// A rectangle from (100, 200) to (300, 260) puts top at (200, 260) and left at (100, 230).
void S7GrooveLamp::Configure(const MapObject& object) {
    const Rect edges = object.rect();
    const Vec2 middle = object.center();
    lamps_[kTop]->setPosition(middle.x, edges.maxY());
    lamps_[kBottom]->setPosition(middle.x, edges.minY());
    lamps_[kLeft]->setPosition(edges.minX(), middle.y);
    lamps_[kRight]->setPosition(edges.maxX(), middle.y);
}

S7BatteryLamp* S7GrooveLamp::GetLampSprite(int place) const {
    return place >= kTop && place <= kRight ? lamps_[place] : nullptr;
}

// A place outside 0 to 3 is ignored.
void S7GrooveLamp::SetPowerState(int state, int place) const {
    if (S7BatteryLamp* lamp = GetLampSprite(place)) lamp->SetPowerState(state);
}

}  // namespace umbrine
