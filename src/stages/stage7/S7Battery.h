#pragma once

#include <array>
#include <string>

#include "roles/SquareBox.h"

namespace umbrine {

class Box2dWorld;
class S7BatteryLamp;

/// A pushable battery with a lamp on each side. Its charge is what the lamps show: its power state
/// is its top lamp's, and its power quantity the number of lamps that are powered.
class S7Battery : public SquareBox {
public:
    enum LampPlace { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

    explicit S7Battery(Box_Push_Able pushAble) : SquareBox(pushAble) {
        SetPushBoxPowerOffset(kPushPowerOffset);
    }

    static S7Battery* createWithSpriteFrameName(const std::string& frame, Box_Push_Able pushAble);
    /// The battery of a map object ("sprite_filename", "type" for pushable, the lamps' states) on
    /// its body, with the body's place saved for resets. The caller adds it.
    static S7Battery* CreateOnBody(Box2dWorld& world, const MapObject& object, b2Body* body);

    /// Makes the four lamps, from the keys "UState", "DState", "LState" and "RState".
    void CreateLamp(const MapObject& object);
    /// The lamp on that side however the battery is turned; null for no side.
    S7BatteryLamp* GetLamp(int place);
    int GetPowerState(int place = kTop);
    int GetPowerQuantity() const;
    /// Sets every lamp. The charge sound loops while the state is charging.
    void SetPowerState(int state);
    void SetPowerState(int state, int place);

    void SetChargeEffect(std::string name) { chargeSound_ = std::move(name); }
    const std::string& GetChargeEffect() const { return chargeSound_; }

private:
    static constexpr float kPushPowerOffset = 100.f;
    /// From the battery's middle to its lamps, in pixels.
    static constexpr float kLampRise = 42.f;
    static constexpr float kLampReach = 38.f;

    void RefreshChargeSound(int state) const;

    /// In the order top, bottom, left, right when made; sorting by place changes it.
    std::array<S7BatteryLamp*, 4> lamps_{};
    std::string chargeSound_;
};

}  // namespace umbrine
