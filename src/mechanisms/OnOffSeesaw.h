#pragma once

#include "mechanisms/BoxSwitch.h"

namespace umbrine {

/// A box switch on a plank that tilts a little. Its state changes only when the box meets
/// something, and a reset leaves the plank as it is.
class OnOffSeesaw : public BoxSwitch {
public:
    static OnOffSeesaw* create() { return make<OnOffSeesaw>(); }
    OnOffSeesaw() : BoxSwitch(UniquenessIdentify::kNone) {}

    void CreateBaseSeesaw(const MapObject& object);
    NPhysicsSprite* GetPlank() const { return plank_; }

private:
    NPhysicsSprite* plank_ = nullptr;
};

}  // namespace umbrine
