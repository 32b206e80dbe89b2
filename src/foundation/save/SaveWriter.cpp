/*
 * Queues saves and puts them on the disk from one worker thread. Post adds to the queue and to a
 * tally by path, Run takes saves in order and lowers the tally, and Waiting and Flush consult it
 * for what is not yet down. Results go through Outcomes, which has its own mutex.
 */
#include "foundation/save/SaveWriter.h"

#include "engine/core/MainThread.h"

namespace umbrine {

SaveWriter::SaveWriter(Put put, Listener listener)
    : put_(std::move(put)), outcomes_(std::make_shared<Outcomes>(std::move(listener))) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    posted_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::Post(std::string path, std::string text) {
    {
        const std::lock_guard lock(mutex_);
        Pending& pending = pending_[path];
        ++pending.saves;
        pending.last = text;
        saves_.push_back({std::move(path), std::move(text)});
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    posted_.notify_one();
}

std::optional<std::string> SaveWriter::Waiting(const std::string& path) {
    const std::lock_guard lock(mutex_);
    const auto found = pending_.find(path);
    if (found == pending_.end()) return std::nullopt;
    return found->second.last;
}

void SaveWriter::Flush() {
    {
        std::unique_lock lock(mutex_);
        // A save stays in the tally while it is being put down, so a call from within put_ would
        // wait for itself.
        done_.wait(lock, [this] { return pending_.empty(); });
    }
    outcomes_->Tell();
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        posted_.wait(lock, [this] { return stopping_ || !saves_.empty(); });
        if (saves_.empty()) return;  // stopping, with nothing left to put down
        const Save save = std::move(saves_.front());
        saves_.pop_front();
        // Unlocked during the write, so that Post and Waiting need not wait for the disk.
        lock.unlock();
        const bool written = put_(save.path, save.text);
        lock.lock();
        // With two saves posted for one path, the first leaves a count of 1 and Waiting still
        // gives the second text; the second drops the entry.
        if (const auto pending = pending_.find(save.path); --pending->second.saves == 0) {
            pending_.erase(pending);
        }
        {
            const std::lock_guard told(outcomes_->mutex);
            outcomes_->untold.emplace_back(save.path, written);
        }
        runOnMainThread([outcomes = std::weak_ptr(outcomes_)] {
            if (const auto alive = outcomes.lock()) alive->Tell();
        });
        done_.notify_all();
    }
}

void SaveWriter::Outcomes::Tell() {
    std::vector<std::pair<std::string, bool>> told;
    {
        const std::lock_guard lock(mutex);
        // Swapping under the lock lets the listener run unlocked, and tells each outcome once,
        // whether Flush or a queued task comes first.
        told.swap(untold);
    }
    for (const auto& [path, written] : told) listener(path, written);
}

}  // namespace umbrine
