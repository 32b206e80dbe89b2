#pragma once

#include "scene/FixButton.h"

namespace umbrine {

class BoyRole;

/// The unseen button on the boy. Tapping it calls the dog.
class BoyRoleInteraction : public FixButton {
public:
    using FixButton::init;
    /// Fails if its picture is missing.
    bool init(BoyRole* host);
};

}  // namespace umbrine
