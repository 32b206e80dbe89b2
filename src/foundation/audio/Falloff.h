#pragma once

#include <algorithm>

namespace umbrine {

/// How a sound fades with the square of the distance at which it is heard.
struct Falloff {
    float fullWithinPixels = 100.f;
    float farBeyondPixels = 600.f;
    float farVolume = 0.f;
    float lossPerSquarePixel = 0.0001f * 0.028f;

    constexpr float VolumeAt(float distance) const {
        if (distance >= farBeyondPixels) return farVolume;
        if (distance <= fullWithinPixels) return 1.f;
        return std::max(1.f - distance * distance * lossPerSquarePixel, 0.f);
    }
};

}  // namespace umbrine
