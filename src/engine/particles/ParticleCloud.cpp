/*
 * Simulates a cloud of particles around the origin. `advance` cuts the elapsed time into steps,
 * and in each it moves the living, erases the dead and then emits, with `owedParticles_` carrying
 * fractions of a birth from step to step. Size, color and turn are not stored but worked out from
 * a particle's age as a share of its life. All randomness flows through `vary` and its state
 * `chance_`.
 */
#include "engine/particles/ParticleCloud.h"

#include <algorithm>
#include <random>

namespace umbrine {
namespace {

constexpr float kLongestStepSeconds = 0.05f;
constexpr int kMostSteps = 60;

// The farthest from zero that `vary` can get: -20 with variance 5 gives 25.
float magnitude(Varied varied) { return std::abs(varied.value) + std::abs(varied.variance); }

/// Rises from 0 to 1 as `progress` goes from 0 to `length`.
float ramp(float progress, float length) { return progress < length ? progress / length : 1.f; }

}  // namespace

void Particle::move(const ParticleSettings& settings, float seconds) {
    Vec2 acceleration(settings.gravityX, settings.gravityY);
    if (radialAcceleration != 0.f || tangentialAcceleration != 0.f) {
        const Vec2 outwards = position.normalized();
        acceleration += outwards * radialAcceleration;
        // The outward direction turned by a quarter: (1, 0) becomes (0, 1).
        acceleration += Vec2(-outwards.y, outwards.x) * tangentialAcceleration;
    }
    const Vec2 before = velocity;
    velocity += acceleration * seconds;
    // Drag is the share of speed lost per second. The power makes it independent of the step: 0.5
    // halves the speed over one second, whether in one step or two.
    if (settings.drag > 0.f) velocity *= std::pow(1.f - settings.drag, seconds);
    // Uses the mean of the old and new velocity: from rest, an acceleration of 10 over one second
    // without drag moves it by 5, not 10.
    position += (before + velocity) * (seconds / 2.f);
    age += seconds;
}

Size Particle::size(const ParticleSettings& settings) const {
    // `advance` keeps only particles younger than their life, so the quotient stays below 1.
    const float width = std::lerp(startSize, endSize, age / life);
    return {width, width * settings.aspect};
}

Color Particle::color(const ParticleSettings& settings) const {
    const float progress = age / life;
    const auto level = [&](size_t index, float share = 1.f) {
        const float mixed =
            std::lerp(settings.startColor[index], settings.endColor[index], progress);
        return static_cast<uint8_t>(std::clamp(mixed * share, 0.f, 255.f));
    };
    // Only alpha fades. With `fadeIn` 0.2, a progress of 0.1 gives half presence; a length of 0
    // skips the division and gives 1.
    const float presence = ramp(progress, settings.fadeIn) * ramp(1.f - progress, settings.fadeOut);
    return {level(0), level(1), level(2), level(3, presence)};
}

float Particle::turn(const ParticleSettings& settings) const {
    const float spin = -toRadians(std::lerp(startSpin, endSpin, age / life));
    // The added angle is 0 for motion along (0, 1) and minus a quarter turn along (1, 0).
    return settings.alignToMotion ? spin + std::atan2(-velocity.x, velocity.y) : spin;
}

// A bound for the worst case: speed and all accelerations are taken at their largest and as if
// they pulled the same way, without drag. Speed 100, acceleration 50 and life 2 give (100 + 50) *
// 2 = 300, plus `side`. A whole side covers any rotation, as half a square's diagonal is about
// 0.71 sides.
Rect ParticleCloud::reach(const ParticleSettings& settings) {
    const float life = settings.life.highest();
    const float acceleration = std::hypot(settings.gravityX, settings.gravityY) +
                               magnitude(settings.radialAcceleration) +
                               magnitude(settings.tangentialAcceleration);
    const float side = std::max(magnitude(settings.startSize), magnitude(settings.endSize)) *
                       std::max(settings.aspect, 1.f);
    const float radius = (magnitude(settings.speed) + acceleration * life / 2.f) * life + side;
    const Vec2 corner(settings.areaX + radius, settings.areaY + radius);
    return Rect::between(-corner, corner);
}

// Leaves `chance_` alone, so the next particles continue the random sequence instead of repeating
// it.
void ParticleCloud::clear() {
    particles_.clear();
    bounds_ = {};
    owedParticles_ = 0.f;
}

void ParticleCloud::advance(const ParticleSettings& settings, float seconds, bool emitting) {
    if (seconds <= 0.f) return;
    // Whatever is born earlier than one life before the end will be dead by then.
    const float kept = emitting ? std::min(seconds, settings.life.highest()) : seconds;
    // When time is skipped, the whole span is longer than the longest life, so these particles die
    // in the first steps or later ones and their missing motion does not matter.
    for (Particle& particle : particles_) particle.age += seconds - kept;

    // 0.12 seconds make 3 steps of 0.04. Beyond 3 seconds the cap holds and the steps grow longer
    // instead.
    const int steps = std::clamp<float>(std::ceil(kept / kLongestStepSeconds), 1, kMostSteps);
    const auto isDead = [](const Particle& particle) { return particle.age >= particle.life; };
    for (int step = 0; step < steps; ++step) {
        for (Particle& particle : particles_) particle.move(settings, kept / steps);
        // The dead go before the births, to make room under `maxParticles`.
        std::erase_if(particles_, isDead);
        if (emitting) emit(settings, kept / steps);
    }
    bounds_ = {};
    for (const Particle& particle : particles_) bounds_ = bounds_.united({particle.position, {}});
}

/// Births are spread over the step, or a fast jet would come out in beads.
void ParticleCloud::emit(const ParticleSettings& settings, float seconds) {
    // At rate 25, a step of 0.05 adds 1.25: one birth now, and 0.25 carried over.
    owedParticles_ =
        std::min<float>(owedParticles_ + settings.rate * seconds, settings.maxParticles);
    while (owedParticles_ >= 1.f) {
        owedParticles_ -= 1.f;
        // A full cloud still uses up its births, so they do not burst out once there is room.
        if (std::ssize(particles_) >= settings.maxParticles) continue;
        Particle particle = bear(settings);
        // What is still owed tells how long ago the birth was: 0.25 left at rate 25 means 0.01
        // seconds. At rate 0 the loop is not entered, so nothing is divided by zero.
        particle.move(settings, owedParticles_ / settings.rate);
        if (particle.age < particle.life) particles_.push_back(particle);
    }
}

Particle ParticleCloud::bear(const ParticleSettings& settings) {
    const float angle = toRadians(vary(settings.angle));
    const float startSize = std::max(vary(settings.startSize), 0.f);
    // A negative `endSize` value means that the particle keeps its start size.
    const bool keepsSize = settings.endSize.value < 0.f;
    // Braced initializers run in order, so reordering them changes which random number each
    // property gets.
    return {.position = {vary({0.f, settings.areaX}), vary({0.f, settings.areaY})},
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * vary(settings.speed),
            .life = vary(settings.life),
            .radialAcceleration = vary(settings.radialAcceleration),
            .tangentialAcceleration = vary(settings.tangentialAcceleration),
            .startSize = startSize,
            .endSize = keepsSize ? startSize : std::max(vary(settings.endSize), 0.f),
            .startSpin = vary(settings.startSpin),
            .endSpin = vary(settings.endSpin)};
}

float ParticleCloud::vary(Varied varied) {
    std::minstd_rand generator(chance_);  // its whole state is the last number it gave
    chance_ = generator();
    // Maps the number to between -1 and 1: value 10 with variance 2 gives 8 to 12.
    return varied.value + varied.variance * (2.f * chance_ / generator.max() - 1.f);
}

}  // namespace umbrine
