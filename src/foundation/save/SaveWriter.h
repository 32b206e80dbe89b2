#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace umbrine {

/// Puts saves on the disk on a thread of its own, one after the other in the order they were
/// made, so that a frame never waits for the disk to sync.
class SaveWriter {
public:
    /// A save's path, and whether it reached the disk.
    using Outcome = std::pair<std::string, bool>;
    using Job = std::function<Outcome()>;
    /// Told of each outcome, on the main thread.
    using Listener = std::function<void(const Outcome&)>;

    explicit SaveWriter(Listener listener) : listener_(std::move(listener)) {}
    /// Puts down what is still waiting before it returns.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Post(Job job);
    /// Waits until every job posted so far is done, and tells their outcomes.
    void Flush();

private:
    void Run();
    /// On the main thread.
    void TellOutcomes();

    Listener listener_;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::condition_variable done_;
    std::deque<Job> jobs_;
    std::vector<Outcome> outcomes_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // started by the first job
};

}  // namespace umbrine
