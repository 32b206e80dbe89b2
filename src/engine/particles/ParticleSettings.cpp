/*
 * Builds the settings of a particle system from a parsed file. Reading starts from a
 * default-constructed object and overwrites it key by key, through small overloads for a plain
 * number, a colour and a number with its variance. The particle count and the drag are clamped;
 * the other numbers are taken as they come.
 */
#include "engine/particles/ParticleSettings.h"

#include <algorithm>

#include "engine/core/Value.h"

namespace umbrine {
namespace {

constexpr int kMostParticles = 10'000;

// The number is its own fallback, so whatever it held before the call survives an absent key.
void readInto(float& number, const Value& value) { number = value.asFloat(number); }

void readInto(ParticleSettings::Rgba& color, const Value& value) {
    for (size_t i = 0; i < color.size(); ++i) readInto(color[i], value[i]);
}

// With the key "life" this reads "life" and "lifeVariance", each falling back on its own default.
void readInto(Varied& varied, const Value& file, const std::string& key) {
    readInto(varied.value, file[key]);
    readInto(varied.variance, file[key + "Variance"]);
}

}  // namespace

ParticleSettings ParticleSettings::read(const Value& file) {
    ParticleSettings settings;
    settings.additive = file["additive"].asBool();
    readInto(settings.rate, file["rate"]);
    // A count of 50'000 becomes 10'000 and a negative one 0.
    settings.maxParticles =
        std::clamp(file["maxParticles"].asInt(settings.maxParticles), 0, kMostParticles);
    readInto(settings.duration, file["duration"]);
    settings.prewarm = file["prewarm"].asBool();
    readInto(settings.areaX, file["area"][0]);
    readInto(settings.areaY, file["area"][1]);

    readInto(settings.life, file, "life");
    readInto(settings.angle, file, "angle");
    readInto(settings.speed, file, "speed");
    readInto(settings.gravityX, file["gravity"][0]);
    readInto(settings.gravityY, file["gravity"][1]);
    settings.drag = std::clamp(file["drag"].asFloat(), 0.f, 1.f);
    readInto(settings.radialAcceleration, file, "radialAcceleration");
    readInto(settings.tangentialAcceleration, file, "tangentialAcceleration");

    readInto(settings.startSize, file, "startSize");
    readInto(settings.endSize, file, "endSize");
    readInto(settings.aspect, file["aspect"]);
    settings.alignToMotion = file["alignToMotion"].asBool();
    readInto(settings.startSpin, file, "startSpin");
    readInto(settings.endSpin, file, "endSpin");
    readInto(settings.startColor, file["startColor"]);
    // Must stand between the two colour reads: a file that gives only startColor then keeps that
    // colour to the end, instead of turning to the white default.
    settings.endColor = settings.startColor;
    readInto(settings.endColor, file["endColor"]);
    readInto(settings.fadeIn, file["fadeIn"]);
    readInto(settings.fadeOut, file["fadeOut"]);
    return settings;
}

}  // namespace umbrine
