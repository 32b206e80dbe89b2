/*
 * Opens the SDL sound output and mixes the voices into it. SDL calls the fill function on a thread
 * of its own whenever it wants another buffer; each voice adds its samples and is dropped once it
 * reports its end. That thread and the one that adds voices share the list, and SDL holds the
 * device's lock during the callback.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

namespace umbrine {
namespace {

constexpr int kBufferFrames = 1024;  // 23 ms: less than one frame of the game

/// Sends what is written to the standard error to nowhere while it lives. The sound libraries
/// under SDL print a screenful there when no device answers, of which the player needs one line.
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // On failure the standard error stays as it was. Without a saved copy there would be no
        // way back.
        if (saved_ < 0 || nowhere < 0) {
            if (nowhere >= 0) close(nowhere);
            return;
        }
        // Text buffered earlier still belongs to the real standard error, so it goes out before
        // the switch.
        std::fflush(stderr);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        // Text buffered meanwhile must go while the redirection stands, or it would appear after
        // it.
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    // A copy would restore and close the same descriptor a second time.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    // Made before the device is opened, because SDL gets its address for the callback.
    std::unique_ptr<AudioDevice> device(new AudioDevice);
    const SDL_AudioSpec format = {.freq = Voice::kSampleRate,
                                  .format = AUDIO_S16SYS,
                                  .channels = Voice::kChannels,
                                  .samples = kBufferFrames,
                                  .callback = fill,
                                  .userdata = device.get()};
    {
        // The inner scope ends before the warning below, which would otherwise be lost if it goes
        // to the standard error.
        const QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            device->id_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
        }
    }
    if (device->id_ == 0) {
        log::warn("Running without sound: {}", SDL_GetError());
        return nullptr;
    }
    // SDL opens a device paused, and the callback runs only from here on.
    SDL_PauseAudioDevice(device->id_, SDL_FALSE);
    return device;
}

AudioDevice::~AudioDevice() {
    // Closing waits for a running callback, so the voices can be destroyed after it.
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::add(std::shared_ptr<Voice> voice) {
    SDL_LockAudioDevice(id_);
    voices_.push_back(std::move(voice));
    SDL_UnlockAudioDevice(id_);
}

void AudioDevice::fill(void* self, uint8_t* buffer, int bytes) {
    const std::span output(reinterpret_cast<int16_t*>(buffer), bytes / sizeof(int16_t));
    // Voices add to what is in the buffer, and SDL does not clear it beforehand.
    std::ranges::fill(output, 0);
    std::erase_if(static_cast<AudioDevice*>(self)->voices_,
                  [&](const std::shared_ptr<Voice>& voice) { return !voice->mixInto(output); });
}

}  // namespace umbrine
