#pragma once

#include <functional>
#include <string>
#include <vector>

namespace umbrine {

/// Plays Ogg Vorbis files, each playing an instance with an id of its own. Instances live and end
/// on the clock that `update` steps, so the game behaves alike with and without a sound device.
/// Main thread only. An id that is not live is ignored everywhere.
class AudioEngine {
public:
    static constexpr int kInvalidId = -1;

    /// `kError` is the state of every id that is not live.
    enum class State { kError, kPlaying, kPaused };

    using FinishCallback = std::function<void(int id, const std::string& file)>;

    /// Makes the instances started from now on audible. False if there is no sound device.
    static bool openDevice();

    /// Stops everything, empties the cache and closes the device.
    static void reset();

    /// Lets time pass, and calls back for the instances that reach their end.
    static void update(float seconds);

    /// Gives `kInvalidId` if the file cannot be played.
    static int play(const std::string& file, bool loop = false, float volume = 1.f);

    /// The oldest live instance that was started with this file name, or `kInvalidId`.
    static int firstInstanceOf(const std::string& file);
    /// Every live instance that was started with this file name, the oldest first.
    static std::vector<int> instancesOf(const std::string& file);

    static State state(int id);
    static float volume(int id);

    /// Clamped to 0..1. An instance at volume 0 stays live.
    static void setVolume(int id, float volume);

    /// Called once the instance has played to its end; not when it is stopped.
    static void setFinishCallback(int id, FinishCallback callback);

    static void pause(int id);
    static void resume(int id);
    static void stop(int id);
    static void pauseAll();
    static void resumeAll();
    static void stopAll();

    /// Reads the file ahead of its first playing. False if it cannot be played.
    static bool preload(const std::string& file);

    /// Stops the file's instances and forgets its data.
    static void uncache(const std::string& file);
};

}  // namespace umbrine
