/*
 * Moves each fading sound one step towards its ceiling or towards silence, and drops the record of
 * a sound in the pass that stops it.
 */
#include "foundation/audio/FadeinoutAudio.h"

#include "foundation/audio/Audio3D.h"

namespace umbrine {
namespace {

constexpr float kInaudibleVolume = 0.05f;

void StepIn(FadingSound& sound) {
    // A held sound that is told to fade in again is already at its ceiling and leaves here
    // untouched.
    if (sound.volume >= sound.ceiling) return;
    sound.volume += sound.stepIn;
    AudioEngine::setVolume(sound.id, sound.volume);
    if (sound.volume > sound.ceiling) {
        sound.volume = sound.ceiling;
        sound.state = FadingSound::State::kHolding;
    }
}

/// False once the sound has been stopped.
bool StepOut(FadingSound& sound) {
    if (sound.volume <= 0.f) return true;
    sound.volume -= sound.stepOut;
    AudioEngine::setVolume(sound.id, sound.volume);
    // From 0.5 by steps of 0.2 the volume passes 0.3 and 0.1, and the third step stops the sound.
    if (sound.volume > kInaudibleVolume) return true;
    Audio3D::StopAudio(sound.name);
    return false;
}

}  // namespace

void FadeinoutAudio::Listening() {
    StepEach([](FadingSound& sound) {
        if (sound.state == FadingSound::State::kFadingIn) StepIn(sound);
        return sound.state != FadingSound::State::kFadingOut || StepOut(sound);
    });
}

}  // namespace umbrine
