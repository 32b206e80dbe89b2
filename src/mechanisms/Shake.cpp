/*
 * Moves a node by a fixed step on both axes towards a random goal near the rest position, and
 * picks a new goal once the node is within a tenth of a pixel of the old one.
 */
#include "mechanisms/Shake.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace umbrine {
namespace {

constexpr float kArrivalPixels = 0.1f;

// Maps 0..1 onto -strength..strength: a unit of 0.75 with strength 4 gives 2.
float Stray(float strength) { return strength * (2 * random::unit() - 1); }

}  // namespace

void Shake::apply(Node& target, float) {
    const Vec2 position = target.getPosition();
    if (position.distance(rest_ + offset_) < kArrivalPixels) {
        offset_ = {Stray(strength_.x), Stray(strength_.y)};
    }
    const Vec2 goal = rest_ + offset_;
    target.setPosition(position + Vec2(position.x > goal.x ? -step_ : step_,
                                       position.y > goal.y ? -step_ : step_));
}

Ref<Tween> Shake::opposite() const {
    const Ref<Shake> shake = new Shake(*this);
    shake->strength_ = -strength_;
    return shake;
}

}  // namespace umbrine
