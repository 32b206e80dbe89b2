/*
 * Builds a battery from a map object and keeps its charge in four lamp children instead of a field
 * of its own. CreateOnBody sets the frame, binds the body and then calls CreateLamp; afterwards
 * the charge of one side is read and written through GetLamp, which finds a lamp by its position.
 * Both setters end in RefreshChargeSound, so the looping sound follows the last state set.
 */
#include "stages/stage7/S7Battery.h"

#include <algorithm>

#include "foundation/audio/Audio3D.h"
#include "scene/MapObject.h"
#include "scene/physics/Bodies.h"
#include "stages/stage7/S7BatteryLamp.h"

namespace umbrine {

S7Battery* S7Battery::createWithSpriteFrameName(const std::string& frame, Box_Push_Able pushAble) {
    S7Battery* battery = make<S7Battery>(pushAble);
    battery->setSpriteFrame(frame);
    return battery;
}

S7Battery* S7Battery::CreateOnBody(Box2dWorld& world, const MapObject& object, b2Body* body) {
    // Every "type" but the number of kFixed gives a pushable battery.
    const auto pushAble = object.GetInt("type") == static_cast<int>(Box_Push_Able::kFixed)
                              ? Box_Push_Able::kFixed
                              : Box_Push_Able::kPushable;
    S7Battery* battery = createWithSpriteFrameName(object.GetString("sprite_filename"), pushAble);
    battery->setB2World(&world);
    battery->setB2Body(body, false);
    SaveResetTransform(body);
    battery->setStartPosition(PixelPositionOf(body));
    battery->CreateLamp(object);
    return battery;
}

void S7Battery::CreateLamp(const MapObject& object) {
    // The lamps are placed from the middle of the content size, so the sprite frame has to be set
    // before this runs.
    const Vec2 middle = getContentSize().center();
    // With a 100 by 100 frame the middle is (50, 50), so the lamps stand at (50, 92), (50, 8),
    // (12, 50) and (88, 50).
    const std::pair<Vec2, const char*> places[] = {{middle + Vec2(0, kLampRise), "UState"},
                                                   {middle - Vec2(0, kLampRise), "DState"},
                                                   {middle - Vec2(kLampReach, 0), "LState"},
                                                   {middle + Vec2(kLampReach, 0), "RState"}};
    for (std::size_t n = 0; n < lamps_.size(); ++n) {
        S7BatteryLamp* lamp = S7BatteryLamp::create();
        lamp->setPosition(places[n].first);
        lamp->SetPowerState(object.GetInt(places[n].second));
        addChild(lamp);
        lamps_[n] = lamp;
    }
}

S7BatteryLamp* S7Battery::GetLamp(int place) {
    if (place < kTop || place > kRight || !lamps_.front()) return nullptr;
    const auto byY = [](const S7BatteryLamp* a, const S7BatteryLamp* b) {
        return a->getPositionY() < b->getPositionY();
    };
    const auto byX = [](const S7BatteryLamp* a, const S7BatteryLamp* b) {
        return a->getPositionX() < b->getPositionX();
    };
    // Sorting reorders lamps_ itself, so an index into it no longer tells the side. The unary plus
    // turns both lambdas into function pointers, which gives the conditional a single type.
    std::stable_sort(lamps_.begin(), lamps_.end(), place <= kBottom ? +byY : +byX);
    return place == kTop || place == kRight ? lamps_.back() : lamps_.front();
}

int S7Battery::GetPowerState(int place) {
    const S7BatteryLamp* lamp = GetLamp(place);
    return lamp ? lamp->GetPowerState() : S7BatteryLamp::kEmpty;
}

// A charging lamp does not count: powered, charging, powered and empty give 2.
int S7Battery::GetPowerQuantity() const {
    return static_cast<int>(std::ranges::count_if(lamps_, [](const S7BatteryLamp* lamp) {
        return lamp && lamp->GetPowerState() == S7BatteryLamp::kPowered;
    }));
}

void S7Battery::SetPowerState(int state) {
    for (S7BatteryLamp* lamp : lamps_) {
        if (lamp) lamp->SetPowerState(state);
    }
    RefreshChargeSound(state);
}

void S7Battery::SetPowerState(int state, int place) {
    if (S7BatteryLamp* lamp = GetLamp(place)) lamp->SetPowerState(state);
    RefreshChargeSound(state);
}

void S7Battery::RefreshChargeSound(int state) const {
    if (chargeSound_.empty()) return;
    if (state == S7BatteryLamp::kCharging) {
        Audio3D::PlayAudio(chargeSound_, /*loop=*/true, 1.f);
    } else {
        Audio3D::StopAudio(chargeSound_);
    }
}

}  // namespace umbrine
