#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace umbrine {

/// Puts saves on the disk on a thread of its own, one after the other in the order they were
/// made, so that a frame never waits for the disk to sync.
class SaveWriter {
public:
    /// Puts a text down at a path, on the writer's thread; false if it could not.
    using Put = std::function<bool(const std::string& path, std::string_view text)>;
    /// Told of each outcome, on the main thread.
    using Listener = std::function<void(const std::string& path, bool written)>;

    SaveWriter(Put put, Listener listener);
    /// Puts down what is still waiting before it returns.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Post(std::string path, std::string text);
    /// The text posted last for the path, while it is not yet on the disk.
    std::optional<std::string> Waiting(const std::string& path);
    /// Waits until everything posted so far is down, and tells the outcomes.
    void Flush();

private:
    struct Save {
        std::string path;
        std::string text;
    };
    struct Pending {
        int saves = 0;
        std::string last;
    };

    /// What the writer's thread hands to the main one. It outlives the writer while the main
    /// thread still has work that tells it.
    struct Outcomes {
        Listener listener;
        std::mutex mutex;
        std::vector<std::pair<std::string, bool>> untold;

        void Tell();
    };

    void Run();

    Put put_;
    std::shared_ptr<Outcomes> outcomes_;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::condition_variable done_;
    std::deque<Save> saves_;
    std::map<std::string, Pending, std::less<>> pending_;  // posted and not yet down, by path
    bool stopping_ = false;
    std::thread thread_;  // started by the first save
};

}  // namespace umbrine
