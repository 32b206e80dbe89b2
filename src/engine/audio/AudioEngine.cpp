/*
 * Keeps the live instances, counted down on the game's clock, and a cache of compressed files.
 * Playing loads the file, notes its length and records an instance; a voice is attached only if a
 * device is open, so all the rest works from the record alone. Updating takes out the instances
 * whose time is up and calls back, while stopping takes one out silently and tells its voice.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Voice.h"
#include "engine/files/FileUtils.h"

namespace umbrine {
namespace {

/// A sound file, held compressed: a minute of music takes about a megabyte.
struct Sound {
    std::shared_ptr<const std::string> bytes;
    double seconds = 0.0;
};

struct Instance {
    std::string file;
    bool loop = false;
    bool paused = false;
    float volume = 1.f;
    // Counts down only while the instance is neither looping nor paused.
    double secondsLeft = 0.0;
    AudioEngine::FinishCallback onFinish;
    std::shared_ptr<Voice> voice;  ///< null without a device

    void setPaused(bool value) {
        // The record is set even without a voice, since it is what halts the countdown.
        paused = value;
        if (voice) voice->setPaused(value);
    }
};

struct Playback {
    std::unique_ptr<AudioDevice> device;
    std::map<std::string, Sound> sounds;
    std::map<int, Instance> instances;  ///< ids only grow, so the oldest comes first
    int nextId = 0;
};

Playback& playback() {
    static Playback instance;
    return instance;
}

Instance* find(int id) {
    // The pointer stays good while other entries come and go, but not once its own is taken out.
    const auto found = playback().instances.find(id);
    return found == playback().instances.end() ? nullptr : &found->second;
}

// Comparing this way turns a value that is not a number into 0, where std::clamp would pass it on.
float clampVolume(float volume) { return volume > 0.f ? std::min(volume, 1.f) : 0.f; }

// Gives the cached sound, reading the file on first use. A failure is not remembered, so the next
// call tries again. The pointer lasts until the file is uncached or everything is reset.
const Sound* load(const std::string& file) {
    auto& sounds = playback().sounds;
    if (const auto found = sounds.find(file); found != sounds.end()) return &found->second;
    std::optional<std::string> content = FileUtils::read(file);
    if (!content) return nullptr;
    auto bytes = std::make_shared<const std::string>(std::move(*content));
    // Opened only to check the format and learn the length; each voice opens a stream of its own
    // on the same bytes.
    const std::unique_ptr<VorbisStream> stream = VorbisStream::open(bytes);
    if (!stream) {
        FileUtils::reportBadResource(file, "not Ogg Vorbis");
        return nullptr;
    }
    return &(sounds[file] = {std::move(bytes), stream->seconds()});
}

}  // namespace

bool AudioEngine::openDevice() {
    // A device that is open is kept, and a failed attempt is made again on the next call.
    // Instances that started without a device stay silent to their end.
    if (!playback().device) playback().device = AudioDevice::open();
    return playback().device != nullptr;
}

// No finish callbacks run. Ids start from 0 again, so callers must forget those from before.
void AudioEngine::reset() { playback() = Playback(); }

void AudioEngine::update(float seconds) {
    // The ended ids are gathered first because a callback may play or stop sounds, and changing
    // the map inside the loop over it could break the iteration.
    std::vector<int> ended;
    for (auto& [id, instance] : playback().instances) {
        if (instance.loop || instance.paused) continue;
        instance.secondsLeft -= seconds;
        if (instance.secondsLeft <= 0.0) ended.push_back(id);
    }
    for (const int id : ended) {
        // The voice is left to run out by itself: the device's clock is not ours.
        const auto entry = playback().instances.extract(id);
        if (entry && entry.mapped().onFinish) entry.mapped().onFinish(id, entry.mapped().file);
    }
}

int AudioEngine::play(const std::string& file, bool loop, float volume) {
    const Sound* sound = load(file);
    if (!sound) return kInvalidId;
    const int id = playback().nextId++;
    Instance& instance = playback().instances[id];
    instance = {
        .file = file, .loop = loop, .volume = clampVolume(volume), .secondsLeft = sound->seconds};
    if (playback().device) {
        instance.voice =
            std::make_shared<Voice>(VorbisStream::open(sound->bytes), loop, instance.volume);
        // Device and instance now share the voice, so it can play out its last samples after the
        // instance is gone.
        playback().device->add(instance.voice);
    }
    return id;
}

int AudioEngine::firstInstanceOf(const std::string& file) {
    for (const auto& [id, instance] : playback().instances) {
        if (instance.file == file) return id;
    }
    return kInvalidId;
}

std::vector<int> AudioEngine::instancesOf(const std::string& file) {
    std::vector<int> ids;
    for (const auto& [id, instance] : playback().instances) {
        if (instance.file == file) ids.push_back(id);
    }
    return ids;
}

AudioEngine::State AudioEngine::state(int id) {
    const Instance* instance = find(id);
    if (!instance) return State::kError;
    return instance->paused ? State::kPaused : State::kPlaying;
}

float AudioEngine::volume(int id) {
    const Instance* instance = find(id);
    return instance ? instance->volume : 0.f;
}

void AudioEngine::setVolume(int id, float volume) {
    Instance* instance = find(id);
    if (!instance) return;
    // Kept in the record as well, so the volume can be asked for without a voice.
    instance->volume = clampVolume(volume);
    if (instance->voice) instance->voice->setVolume(instance->volume);
}

void AudioEngine::setFinishCallback(int id, FinishCallback callback) {
    if (Instance* instance = find(id)) instance->onFinish = std::move(callback);
}

void AudioEngine::pause(int id) {
    if (Instance* instance = find(id)) instance->setPaused(true);
}

void AudioEngine::resume(int id) {
    if (Instance* instance = find(id)) instance->setPaused(false);
}

void AudioEngine::stop(int id) {
    const auto entry = playback().instances.extract(id);
    // The voice is only told to stop. The device lets go of it later, after it has faded out.
    if (entry && entry.mapped().voice) entry.mapped().voice->stop();
}

void AudioEngine::pauseAll() {
    for (auto& [id, instance] : playback().instances) instance.setPaused(true);
}

void AudioEngine::resumeAll() {
    for (auto& [id, instance] : playback().instances) instance.setPaused(false);
}

// Going through stop tells each voice; clearing the map would leave them sounding on the device.
void AudioEngine::stopAll() {
    while (!playback().instances.empty()) stop(playback().instances.begin()->first);
}

bool AudioEngine::preload(const std::string& file) { return load(file) != nullptr; }

// Instances are matched by the name they were played with, so another spelling of the same path is
// not affected.
void AudioEngine::uncache(const std::string& file) {
    while (firstInstanceOf(file) != kInvalidId) stop(firstInstanceOf(file));
    playback().sounds.erase(file);
}

}  // namespace umbrine
