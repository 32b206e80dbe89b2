#pragma once

#include "foundation/Maths.h"

namespace umbrine {

/// Draws whether an effort on a ledge or a ladder is heard: five times in eleven.
inline bool IsClimbHeard() { return GetRandomNumber(0, 10) > 5; }

}  // namespace umbrine
