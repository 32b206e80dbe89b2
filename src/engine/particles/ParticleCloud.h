#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/particles/ParticleSettings.h"

namespace umbrine {

/// One particle in flight, with what chance gave it at birth.
struct Particle {
    void move(const ParticleSettings& settings, float seconds);

    Size size(const ParticleSettings& settings) const;
    Color color(const ParticleSettings& settings) const;
    /// Radians anticlockwise.
    float turn(const ParticleSettings& settings) const;

    Vec2 position;
    Vec2 velocity;
    float age = 0.f;
    float life = 0.f;
    float radialAcceleration = 0.f;
    float tangentialAcceleration = 0.f;
    float startSize = 0.f;
    float endSize = 0.f;
    float startSpin = 0.f;
    float endSpin = 0.f;
};

/// The particles of one system. It draws on a chance of its own, because it only runs when it is
/// seen and must leave the game's alone.
class ParticleCloud {
public:
    /// A box that no particle of these settings can leave.
    static Rect reach(const ParticleSettings& settings);

    void seed(uint32_t seed) { chance_ = seed; }
    void clear();

    /// However long the time, it costs no more than one life's worth of steps.
    void advance(const ParticleSettings& settings, float seconds, bool emitting);

    /// Oldest first.
    const std::vector<Particle>& particles() const { return particles_; }

    /// The box around the particles' centres and the origin.
    const Rect& bounds() const { return bounds_; }

private:
    void emit(const ParticleSettings& settings, float seconds);
    Particle bear(const ParticleSettings& settings);
    float vary(Varied varied);

    std::vector<Particle> particles_;
    Rect bounds_;
    float owedParticles_ = 0.f;
    uint32_t chance_ = 0;
};

}  // namespace umbrine
