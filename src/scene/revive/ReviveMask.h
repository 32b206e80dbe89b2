#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace umbrine {

/// A black layer over the whole screen, transparent until it fades in.
class ReviveMask : public ColorLayer {
public:
    ReviveMask();

    /// Fades to black, calls `first`, waits and calls `second`.
    void FadeIning(float inSeconds, std::function<void()> first, float delaySeconds,
                   std::function<void()> second);
    void FadeOuting(float outSeconds, std::function<void()> done);
};

}  // namespace umbrine
