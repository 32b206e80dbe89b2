/*
 * Decodes one sound, converts it to the output format and adds it to the device's buffer. Each
 * call for a buffer looks at the stop, pause and volume settings, decodes just enough, and mixes
 * with a gliding volume. Its result tells the device whether to keep the voice.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace umbrine {
namespace {

constexpr size_t kDecodeSamples = 4096;
constexpr size_t kRampStepSamples = 16;

}  // namespace

// The source must not be null, as its format sets up the converter. The heard volume starts at the
// wanted one, so a sound begins without a fade.
Voice::Voice(std::unique_ptr<VorbisStream> source, bool loop, float volume)
    : source_(std::move(source)),
      converter_(SDL_NewAudioStream(AUDIO_S16SYS, source_->channels(), source_->sampleRate(),
                                    AUDIO_S16SYS, kChannels, kSampleRate),
                 SDL_FreeAudioStream),
      loop_(loop),
      heardVolume_(volume),
      volume_(volume) {}

bool Voice::mixInto(std::span<int16_t> output) {
    if (!converter_) return false;
    // Read once, so that a stop arriving during this call waits for the next one and still gets
    // its fade.
    const bool stopped = stopped_;
    const bool held = paused_ || stopped;
    // A pause or stop fades out over one buffer. After that a paused voice stands still without
    // decoding, and a stopped one is dropped.
    const float target = held ? 0.f : volume_.load();
    // Nobody can tell where a silent loop has got to, so it is not decoded either.
    if (target == 0.f && heardVolume_ == 0.f && (held || loop_)) return !stopped;

    const int wanted = static_cast<int>(output.size_bytes());
    decodeAhead(wanted);
    // Starts as silence, so a short read at the end of the sound leaves the rest quiet.
    std::vector<int16_t> samples(output.size());
    const int got = SDL_AudioStreamGet(converter_.get(), samples.data(), wanted);
    mixWithRamp(samples, output, target);
    return got == wanted && !stopped;
}

void Voice::decodeAhead(int bytes) {
    std::array<int16_t, kDecodeSamples> block;
    while (!decodedAll_ && SDL_AudioStreamAvailable(converter_.get()) < bytes) {
        size_t count = source_->read(block);
        if (count == 0 && loop_) {
            source_->rewind();
            // Tried only once: a source that is empty even after rewinding ends the voice instead
            // of looping here forever.
            count = source_->read(block);
        }
        const int size = static_cast<int>(count * sizeof(int16_t));
        if (size == 0 || SDL_AudioStreamPut(converter_.get(), block.data(), size) != 0) {
            // Brings out the last samples, which the converter may hold back for resampling.
            SDL_AudioStreamFlush(converter_.get());
            decodedAll_ = true;
        }
    }
}

/// A jump in volume would click, so the change is spread over the whole buffer.
void Voice::mixWithRamp(std::span<const int16_t> samples, std::span<int16_t> output, float target) {
    for (size_t first = 0; first < samples.size(); first += kRampStepSamples) {
        const size_t count = std::min(kRampStepSamples, samples.size() - first);
        // Measured at the end of each step, so the last step reaches the target exactly. In 2048
        // samples the first step is at 16/2048, and a fade from 1 to 0 is at 0.5 after 1024.
        const float progress = static_cast<float>(first + count) / samples.size();
        const float volume = std::lerp(heardVolume_, target, progress);
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(&output[first]),
                           reinterpret_cast<const Uint8*>(&samples[first]), AUDIO_S16SYS,
                           count * sizeof(int16_t), std::lround(volume * SDL_MIX_MAXVOLUME));
    }
    // The next buffer's ramp starts where this one ended.
    heardVolume_ = target;
}

}  // namespace umbrine
