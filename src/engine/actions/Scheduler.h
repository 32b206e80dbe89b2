#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Events.h"

namespace umbrine {

class Node;

/// Clocks summed from frame times fall a rounding error short of their goal.
constexpr float kTimeToleranceSeconds = 1e-4f;

/// Work that the scheduler does every frame until it is cancelled.
class Job : public Registration {
public:
    /// With a node, the job waits while that node is paused or outside the running scene. The
    /// node must cancel the job before it goes.
    explicit Job(Node* node) : node_(node) {}

    Node* node() const { return node_; }
    virtual void tick(float dt) = 0;

private:
    Node* node_;
};

/// Runs the frame's jobs: actions, then per-frame updates, then timers, each in order of arrival.
class Scheduler {
public:
    enum class Phase { kActions, kUpdates, kTimers };

    /// A job added while its phase runs has its first tick in the next frame.
    void add(Phase phase, Job* job);
    void update(float dt);

private:
    std::array<std::vector<Ref<Job>>, 3> phases_;
};

/// Timers by key, for any owner; they end with this object. A key in use is replaced.
class Timers {
public:
    /// Gets the seconds since its last call.
    using Callback = std::function<void(float dt)>;
    static constexpr int kForever = -1;

    explicit Timers(Node* node = nullptr) : node_(node) {}

    /// Calls every `interval` seconds (0: every frame), `repeats` + 1 times in all. With a
    /// `delay`, the first call comes after that.
    void schedule(const std::string& key, Callback callback, float interval = 0,
                  int repeats = kForever, float delay = 0);
    void scheduleOnce(const std::string& key, std::function<void()> callback, float delay = 0);
    void unschedule(const std::string& key) { timers_.erase(key); }
    void unscheduleAll() { timers_.clear(); }
    bool isScheduled(const std::string& key) const;

private:
    Node* node_;
    std::map<std::string, Subscription> timers_;
};

}  // namespace umbrine
