#include "stages/stage7/S7BatteryLamp.h"

#include "stages/stage7/S7BaseTrap.h"

namespace umbrine {
namespace {

int FrameOf(int state) {
    switch (state) {
        case S7BatteryLamp::kEmpty:
            return S7BaseTrap::kLampEmpty;
        case S7BatteryLamp::kRed:
            return S7BaseTrap::kLampRed;
        default:
            return S7BaseTrap::kLampGreen;
    }
}

}  // namespace

void S7BatteryLamp::SetPowerState(int state) {
    state_ = state;
    LoadLampFrame();
}

void S7BatteryLamp::LoadLampFrame() {
    if (state_ < kEmpty || state_ > kRed) return;
    // A blink that is cut short may have left the lamp hidden.
    stopAllActions();
    setVisible(true);
    setSpriteFrame(S7BaseTrap::GetLightingFrameName(FrameOf(state_)));
    if (state_ == kCharging) runAction(S7BaseTrap::GetLampBlink());
}

}  // namespace umbrine
