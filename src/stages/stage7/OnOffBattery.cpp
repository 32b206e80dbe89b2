#include "stages/stage7/OnOffBattery.h"

#include "scene/BaseScene.h"
#include "stages/stage7/S7Battery.h"

namespace umbrine {

S7Battery* OnOffBattery::GetBattery() const { return static_cast<S7Battery*>(GetBox()); }

SquareBox* OnOffBattery::CreateSwitchBox(const MapObject& object) {
    // Whatever its "type", the battery of a switch can be pushed.
    S7Battery* battery = S7Battery::CreateOnBody(*scene_, object.With("type", 0),
                                                 CreateShapeBody(object, b2_dynamicBody));
    battery->SetEffectName(object.GetString("effect"));
    battery->SetEffectValume(object.GetFloat("volume", 1.f));
    return battery;
}

}  // namespace umbrine
