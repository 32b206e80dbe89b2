/*
 * Sets the volume of each positional sound from its listener's place, and stops and drops a sound
 * whose listener is gone or outside the zone.
 */
#include "foundation/audio/PositionalAudio.h"

#include "engine/scene/Node.h"
#include "foundation/audio/Audio3D.h"

namespace umbrine {
namespace {

/// A sound dies away this far inside its zone, so that stopping it at the edge is not heard.
constexpr float kSilentBorderPixels = 50.f;

}  // namespace

float PositionalSound::VolumeAt(Vec2 place) const {
    const Vec2 offset = place - centre;
    if (std::abs(offset.x) < innerHalfSize && std::abs(offset.y) < innerHalfSize) return maxVolume;

    const float reach = std::max(zone.size.width, zone.size.height) / 2 - kSilentBorderPixels;
    // A zone 900 by 500 with an inner half size of 100 gives a reach of 400 and a fall-off of 300,
    // so a distance of 250 gives half of maxVolume. In a zone too small for any fall-off, the last
    // test fails before the division.
    const float fallOff = reach - innerHalfSize;
    const float beyond = offset.length() - innerHalfSize;
    return beyond < fallOff ? (fallOff - beyond) / fallOff * maxVolume : 0.f;
}

void PositionalAudio::Listening() {
    StepEach([](PositionalSound& sound) {
        if (!sound.listener || !sound.zone.contains(sound.listener->getPosition())) {
            Audio3D::StopAudio(sound.name);
            return false;
        }
        const float volume = sound.enabled ? sound.VolumeAt(sound.listener->getPosition()) : 0.f;
        // A disabled sound is set to 0 at every pass, even if SetAudioVolume has raised it
        // meanwhile.
        if (!sound.enabled || volume != sound.volume) {
            sound.volume = volume;
            AudioEngine::setVolume(sound.id, volume);
        }
        return true;
    });
}

}  // namespace umbrine
