#pragma once

#include <array>

namespace umbrine {

class Value;

/// A number that differs from particle to particle by up to `variance` either way.
struct Varied {
    float value = 0.f;
    float variance = 0.f;

    float highest() const { return value + (variance < 0.f ? -variance : variance); }
};

/// How a particle system emits, and how its particles move and look. The members are the keys of
/// a particle file, which docs/formats.md explains.
struct ParticleSettings {
    using Rgba = std::array<float, 4>;  ///< each 0 to 255

    /// Keys that are absent keep the defaults below.
    static ParticleSettings read(const Value& file);

    bool additive = false;
    float rate = 10.f;
    int maxParticles = 500;
    float duration = -1.f;
    bool prewarm = false;
    float areaX = 0.f;
    float areaY = 0.f;

    Varied life = {1.f};
    Varied angle = {90.f};
    Varied speed;
    float gravityX = 0.f;
    float gravityY = 0.f;
    float drag = 0.f;
    Varied radialAcceleration;
    Varied tangentialAcceleration;

    Varied startSize = {8.f};
    Varied endSize = {-1.f};
    float aspect = 1.f;
    bool alignToMotion = false;
    Varied startSpin;
    Varied endSpin;
    Rgba startColor = {255.f, 255.f, 255.f, 255.f};
    Rgba endColor = startColor;
    float fadeIn = 0.f;
    float fadeOut = 0.f;
};

}  // namespace umbrine
