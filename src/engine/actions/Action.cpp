/*
 * Turns elapsed seconds into progress for a subclass's apply, after start has reset the clock.
 */
#include "engine/actions/Action.h"

#include "engine/actions/Scheduler.h"

namespace umbrine {

void Tween::start(Node& target) {
    elapsed_ = 0;
    begin(target);
}

std::optional<float> Tween::advance(Node& target, float dt) {
    elapsed_ += dt;
    // The end passes exactly 1, past any easing, and a zero length never gets to the division
    // below.
    if (elapsed_ + kTimeToleranceSeconds >= seconds_) {
        apply(target, 1);
        return std::max(0.f, elapsed_ - seconds_);
    }
    const float time = elapsed_ / seconds_;
    apply(target, easing_ ? easing_(time) : time);
    return std::nullopt;
}

Ref<Action> Tween::reverse() const {
    const Ref<Tween> back = opposite();
    if (back && easing_) {
        // Mirrored in time: where the way out squares the time, the way back is at 1 - 0.5 * 0.5 =
        // 0.75 by half time.
        back->setEasing([easing = easing_](float time) { return 1 - easing(1 - time); });
    }
    return back;
}

}  // namespace umbrine
