#pragma once

#include <deque>
#include <functional>

namespace umbrine {

/// Calls that wait for the end of the physics step, inside which bodies must not change.
class FuncPool {
public:
    void PushBack(std::function<void()> call) { calls_.push_back(std::move(call)); }

    /// Runs the calls in order, including those that they queue themselves.
    void CallFuncs() {
        for (; !calls_.empty(); calls_.pop_front()) calls_.front()();
    }

private:
    std::deque<std::function<void()>> calls_;
};

}  // namespace umbrine
