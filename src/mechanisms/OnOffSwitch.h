#pragma once

#include "mechanisms/BoxSwitch.h"

namespace umbrine {

/// A box switch on level ground. It reads `kBetween` as soon as the box leaves a side.
class OnOffSwitch : public BoxSwitch {
public:
    static OnOffSwitch* create() { return make<OnOffSwitch>(); }
    OnOffSwitch() : BoxSwitch(UniquenessIdentify::kSwitchSide) {}

    void EndContact(b2Contact* contact) override;
};

}  // namespace umbrine
