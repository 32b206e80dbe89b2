#pragma once

#include <SDL_audio.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/VorbisStream.h"

namespace umbrine {

/// One sound on its way to the device, decoded as it is needed. The main thread sets it up and
/// steers it; the device's thread calls `mixInto`.
class Voice {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    Voice(std::unique_ptr<VorbisStream> source, bool loop, float volume);

    void setVolume(float volume) { volume_ = volume; }
    void setPaused(bool paused) { paused_ = paused; }
    void stop() { stopped_ = true; }

    /// Adds the voice's next samples to interleaved stereo. False once it has no more to give.
    bool mixInto(std::span<int16_t> output);

private:
    void decodeAhead(int bytes);
    void mixWithRamp(std::span<const int16_t> samples, std::span<int16_t> output, float target);

    std::unique_ptr<VorbisStream> source_;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter_;
    const bool loop_;
    bool decodedAll_ = false;
    float heardVolume_;
    std::atomic<float> volume_;
    std::atomic<bool> paused_ = false;
    std::atomic<bool> stopped_ = false;
};

}  // namespace umbrine
