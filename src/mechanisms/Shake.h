#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace umbrine {

/// An action that makes a node tremble about a rest position, and leaves it where it ends.
class Shake : public Tween {
public:
    /// The strengths are how far it strays, in pixels.
    static Ref<Shake> create(float seconds, float strength) {
        return create(seconds, strength, strength);
    }
    static Ref<Shake> create(float seconds, float strengthX, float strengthY) {
        return new Shake(seconds, {strengthX, strengthY});
    }

    void SetCurPos(Vec2 rest) { rest_ = rest; }
    /// Pixels a frame, on each axis.
    void SetStep(float step) { step_ = step; }

    Ref<Action> clone() const override { return new Shake(*this); }

private:
    Shake(float seconds, Vec2 strength) : Tween(seconds), strength_(strength) {}

    void apply(Node& target, float progress) override;
    Ref<Tween> opposite() const override;

    Vec2 rest_;
    Vec2 strength_;
    Vec2 offset_;
    float step_ = 0.f;
};

}  // namespace umbrine
