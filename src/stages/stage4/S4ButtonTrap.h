#pragma once

#include <string>

#include "mechanisms/OnOffButton.h"

namespace umbrine {

/// A trap of this chapter that is worked by wall buttons, and has something to push.
class S4ButtonTrap : public BaseTrap {
protected:
    /// The button of the objects `ordinal` + "OPedestal" and `ordinal` + "OSwitch". It goes into
    /// the stage scene, since the trap itself is drawn in front of the boy.
    OnOffButton* CreateButton(const ObjectGroup& group, const std::string& ordinal,
                              OnOffButton::State initial);
    /// A pushable box of the object's shape, added to the trap under the object's name.
    SquareBox* AddBox(const MapObject& object);
};

}  // namespace umbrine
