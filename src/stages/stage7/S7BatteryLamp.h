#pragma once

#include "mechanisms/ExtendSprite.h"

namespace umbrine {

/// One lamp of a battery or of a route: empty, charging (a green that blinks now and then),
/// powered or red.
class S7BatteryLamp : public ExtendSprite {
public:
    enum State { kEmpty = 0, kCharging = 1, kPowered = 2, kRed = 3 };

    static S7BatteryLamp* create() { return make<S7BatteryLamp>(); }

    /// Shows the state's look. A value that is no state is kept and changes nothing else.
    void SetPowerState(int state);
    int GetPowerState() const { return state_; }

private:
    void LoadLampFrame();

    /// A new lamp shows nothing until its state is first set.
    int state_ = kPowered;
};

}  // namespace umbrine
