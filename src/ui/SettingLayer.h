#pragma once

#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

/// The settings panel.
class SettingLayer : public UIBaseLayer {
public:
    /// The sound switch.
    static bool GetSoundToggle() { return soundToggle_; }
    static void SetSoundToggle(bool on) { soundToggle_ = on; }

private:
    static inline bool soundToggle_ = true;
};

}  // namespace umbrine
