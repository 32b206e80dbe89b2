#include "stages/stage6/S6Blowers.h"

#include "foundation/audio/Audio3D.h"

namespace umbrine::s6blower {
namespace {

// Squared pixels.
constexpr float kSilentBeyond = 1'720'000.f;
constexpr float kFullWithin = 10'000.f;
constexpr float kFadeScale = 1'000'000.f;

}  // namespace

float BlowerVolume(Vec2 listener, Vec2 emitter) {
    const Vec2 apart = listener - emitter;
    const float squared = apart.x * apart.x + apart.y * apart.y;
    if (squared >= kSilentBeyond) return 0.f;
    if (squared <= kFullWithin) return 1.f;
    // Below 0 from 1000 pixels on, which the sound facade plays as silence.
    return 1.f - squared / kFadeScale;
}

void PlayBlow(Vec2 boy, Vec2 emitter) {
    Audio3D::play2d(kBlowSound, false, BlowerVolume(boy, emitter));
}

}  // namespace umbrine::s6blower
