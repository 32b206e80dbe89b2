#include "foundation/save/SaveWriter.h"

#include "engine/core/MainThread.h"

namespace umbrine {

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    posted_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::Post(Job job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    posted_.notify_one();
}

void SaveWriter::Flush() {
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }
    TellOutcomes();
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        posted_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with nothing left to put down
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        Outcome outcome = job();
        lock.lock();
        busy_ = false;
        outcomes_.push_back(std::move(outcome));
        runOnMainThread([this] { TellOutcomes(); });
        done_.notify_all();
    }
}

void SaveWriter::TellOutcomes() {
    std::vector<Outcome> outcomes;
    {
        const std::lock_guard lock(mutex_);
        outcomes.swap(outcomes_);
    }
    for (const Outcome& outcome : outcomes) listener_(outcome);
}

}  // namespace umbrine
