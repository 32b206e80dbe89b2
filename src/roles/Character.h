#pragma once

#include "roles/RigidSprite.h"

namespace umbrine {

/// A rigid sprite that walks about by itself.
class Character : public RigidSprite {
public:
    /// The way its picture faces.
    enum class Orientation { kLeft = 0, kRight = 1 };
    /// The way it wants to go.
    enum class Direction { kLeft = 0, kRight = 1 };
};

}  // namespace umbrine
