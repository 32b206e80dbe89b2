#pragma once

#include "mechanisms/OnOffSwitch.h"

namespace umbrine {

class S7Battery;

/// A switch thrown by pushing a battery against its left or its right block. Its owner hands it
/// the frames, contacts and resets, and hears through the collide callback when a block is hit.
class OnOffBattery : public OnOffSwitch {
public:
    static OnOffBattery* create() { return make<OnOffBattery>(); }
    OnOffBattery() { SetOnState(State::kLeft); }

    S7Battery* GetBattery() const;

protected:
    /// Always pushable, with the lamps of its object.
    SquareBox* CreateSwitchBox(const MapObject& object) override;
};

}  // namespace umbrine
