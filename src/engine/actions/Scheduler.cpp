/*
 * Passes each frame's time to the jobs, phase by phase, and builds keyed timers on top of them.
 * Timers::schedule wraps a callback in a Timer, adds it to the timer phase and keeps a
 * Subscription under the key. Scheduler::update ticks it while its node allows, and the sweep
 * after each phase drops cancelled jobs.
 */
#include "engine/actions/Scheduler.h"

#include "engine/scene/Director.h"

namespace umbrine {

namespace {

class Timer : public Job {
public:
    Timer(Node* node, Timers::Callback callback, float interval, int repeats, float delay)
        : Job(node),
          callback_(std::move(callback)),
          interval_(interval),
          due_(delay > 0 ? delay : interval),
          repeatsLeft_(repeats),
          startFrame_(Director::getInstance()->getFrameCount()) {}

    void tick(float dt) override {
        if (Director::getInstance()->getFrameCount() == startFrame_) return;
        elapsed_ += dt;
        if (elapsed_ + kTimeToleranceSeconds < due_) return;

        const float sinceLastCall = std::max(due_, dt);
        // Overshoot counts towards the next call, but by one interval at most, so a long frame
        // makes one call and no burst. With an interval of 0.5, a frame of 1.7 s keeps 0.5, and
        // the next frame calls again.
        elapsed_ = std::clamp(elapsed_ - due_, 0.f, interval_);
        due_ = interval_;
        // Compared before it is counted down: `repeats` of 2 calls at 2, 1 and 0, three times in
        // all.
        if (repeatsLeft_ != Timers::kForever && repeatsLeft_-- == 0) cancel();
        callback_(sinceLastCall);
    }

private:
    Timers::Callback callback_;
    float interval_;
    float due_;
    int repeatsLeft_;
    long startFrame_;  // that frame's time had passed before the timer was set
    float elapsed_ = 0;
};

}  // namespace

void Scheduler::add(Phase phase, Job* job) { phases_[static_cast<int>(phase)].emplace_back(job); }

void Scheduler::update(float dt) {
    for (auto& jobs : phases_) {
        // The count is fixed beforehand so that added jobs wait a frame, and indexing survives the
        // vector growing during a tick.
        for (size_t i = 0, count = jobs.size(); i < count; ++i) {
            Job* job = jobs[i];
            if (job->isCancelled()) continue;
            // Holds the node through the tick, which may remove it from the scene.
            const Ref<Node> node = job->node();
            if (!node || node->isActive()) job->tick(dt);
        }
        // Dropping a job can destroy what its callback held, and that may add jobs.
        std::vector<Ref<Job>> finished;
        std::ranges::copy_if(jobs, std::back_inserter(finished), isCancelled);
        std::erase_if(jobs, isCancelled);
    }
}

void Timers::schedule(const std::string& key, Callback callback, float interval, int repeats,
                      float delay) {
    const Ref<Job> timer = new Timer(node_, std::move(callback), interval, repeats, delay);
    Director::getInstance()->scheduler().add(Scheduler::Phase::kTimers, timer);
    timers_[key] = Subscription(timer);
}

void Timers::scheduleOnce(const std::string& key, std::function<void()> callback, float delay) {
    auto call = [callback = std::move(callback)](float) { callback(); };
    schedule(key, std::move(call), 0, 0, delay);
}

bool Timers::isScheduled(const std::string& key) const {
    const auto found = timers_.find(key);
    return found != timers_.end() && found->second;
}

}  // namespace umbrine
