#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace umbrine {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

// Never destroyed: other threads may still post while the process exits.
Queue& queue() {
    static auto& instance = *new Queue;
    return instance;
}

}  // namespace

void runOnMainThread(std::function<void()> work) {
    const std::lock_guard lock(queue().mutex);
    queue().work.push_back(std::move(work));
}

void runQueuedWork() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(queue().mutex);
        batch.swap(queue().work);
    }
    for (const auto& work : batch) work();
}

}  // namespace umbrine
