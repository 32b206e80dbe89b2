// The actions that change one property over a set time.

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace umbrine::act {

namespace {

/// Sets the property for a progress of 0 to 1.
using Stepper = std::function<void(Node&, float progress)>;
/// Looks at the node as the tween starts, and says how to go on from there.
using Planner = std::function<Stepper(Node&)>;
using Reverser = std::function<Ref<Tween>()>;

// Splits a tween in two: the plan reads the node when the tween starts and returns the step that
// each frame then calls with its progress. Starting again plans again, so a kept tween sets out
// from wherever the node is by then. step_ is empty until the first start, which therefore has to
// come before advance.
class PlannedTween : public Tween {
public:
    PlannedTween(float seconds, Planner plan, Reverser reverse)
        : Tween(seconds), plan_(std::move(plan)), reverse_(std::move(reverse)) {}

    Ref<Action> clone() const override { return new PlannedTween(*this); }

private:
    void begin(Node& target) override { step_ = plan_(target); }
    void apply(Node& target, float progress) override { step_(target, progress); }
    Ref<Tween> opposite() const override { return reverse_ ? reverse_() : nullptr; }

    Planner plan_;
    Reverser reverse_;
    Stepper step_;
};

// Without a reverser the tween has no way back, and reverse gives null.
Ref<Tween> tween(float seconds, Planner plan, Reverser reverse = {}) {
    return new PlannedTween(seconds, std::move(plan), std::move(reverse));
}

/// Leads the node along `offsetAt(progress)`, on top of whatever else moves it meanwhile.
template <class Path>
Stepper follow(const Node& node, Path offsetAt) {
    const Vec3 here = node.getPosition3D();
    return [offsetAt, start = here, last = here](Node& target, float progress) mutable {
        // Movement by others since the last step shifts the start. With a way of 10 from x = 0,
        // progress 0.5 sets 5; if another tween adds 3, the next step sees 8 - 5 = 3, and at 0.6
        // it sets 3 + 6 = 9.
        start = start + (target.getPosition3D() - last);
        target.setPosition3D(start + offsetAt(progress));
        // Read back from the node, so a difference between the value set and the value kept is not
        // taken for movement by others.
        last = target.getPosition3D();
    };
}

Stepper slide(const Node& node, Vec3 delta) {
    return follow(node, [delta](float progress) { return delta * progress; });
}

// Works from the rotation at the start and overwrites what others set meanwhile, so two turns at
// once do not add up as moves do.
Stepper turn(const Node& node, float degrees) {
    return [start = node.getRotation(), degrees](Node& target, float progress) {
        target.setRotation(start + degrees * progress);
    };
}

Stepper stretch(const Node& node, Vec2 goal) {
    return [x = node.getScaleX(), y = node.getScaleY(), goal](Node& target, float progress) {
        target.setScale(std::lerp(x, goal.x, progress), std::lerp(y, goal.y, progress));
    };
}

Planner fading(int goal) {
    return [goal](Node& node) -> Stepper {
        return [start = node.getOpacity(), goal](Node& target, float progress) {
            // The cast drops the fraction of the change: from 255 to 0, half way is 255 - 127 =
            // 128. Progress 1 gives the goal exactly.
            target.setOpacity(start + static_cast<int>((goal - start) * progress));
        };
    };
}

Ref<Tween> eased(Ref<Tween> tween, Tween::Easing easing) {
    tween->setEasing(std::move(easing));
    return tween;
}

}  // namespace

Ref<Tween> delay(float seconds) {
    const auto plan = [](Node&) -> Stepper { return [](Node&, float) {}; };
    // A delay is its own reverse, so a reversed sequence keeps its pauses.
    return tween(seconds, plan, [=] { return delay(seconds); });
}

Ref<Tween> moveBy(float seconds, Vec2 delta) {
    const auto plan = [=](Node& node) { return slide(node, Vec3(delta, 0)); };
    return tween(seconds, plan, [=] { return moveBy(seconds, -delta); });
}

// The way is worked out when the tween starts, not when it is made. Its z is 0, which leaves the
// node's depth to others.
Ref<Tween> moveTo(float seconds, Vec2 position) {
    return tween(seconds,
                 [=](Node& node) { return slide(node, Vec3(position - node.getPosition(), 0)); });
}

Ref<Tween> moveTo3D(float seconds, Vec3 position) {
    return tween(seconds, [=](Node& node) { return slide(node, position - node.getPosition3D()); });
}

Ref<Tween> jumpTo(float seconds, Vec2 position, float height) {
    return tween(seconds, [=](Node& node) {
        return follow(node, [height, way = position - node.getPosition()](float t) {
            // The added height is a parabola, 0 at both ends and full at the middle: a height of
            // 40 gives 30 at a quarter of the time and 40 at half.
            return Vec3(way * t + Vec2(0, 4 * height * t * (1 - t)), 0);
        });
    });
}

Ref<Tween> bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    const auto curve = [=](float t) {
        const float u = 1 - t;
        // The curve starts at offset 0, so the term for its first point falls away.
        return Vec3(3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end, 0);
    };
    const auto plan = [=](Node& node) { return follow(node, curve); };
    // Seen from the end, the control points swap places and are measured from there. Controls (0,
    // 10) and (10, 10) with end (10, 0) come back as (0, 10), (-10, 10) and (-10, 0).
    return tween(seconds, plan,
                 [=] { return bezierBy(seconds, control2 - end, control1 - end, -end); });
}

Ref<Tween> rotateBy(float seconds, float degrees) {
    const auto plan = [=](Node& node) { return turn(node, degrees); };
    return tween(seconds, plan, [=] { return rotateBy(seconds, -degrees); });
}

Ref<Tween> scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Ref<Tween> scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return stretch(node, {scaleX, scaleY}); });
}

// The goal is a multiple of the scale found at the start, and the way back divides by the same
// factor: 2 is undone by 0.5.
Ref<Tween> scaleBy(float seconds, float factor) {
    const auto plan = [=](Node& node) {
        return stretch(node, Vec2(node.getScaleX(), node.getScaleY()) * factor);
    };
    return tween(seconds, plan, [=] { return scaleBy(seconds, 1 / factor); });
}

Ref<Tween> fadeTo(float seconds, int opacity) { return tween(seconds, fading(opacity)); }

// The reverse goes to 0, not to the opacity from which this fade began.
Ref<Tween> fadeIn(float seconds) {
    return tween(seconds, fading(kOpaque), [=] { return fadeOut(seconds); });
}

Ref<Tween> fadeOut(float seconds) {
    return tween(seconds, fading(0), [=] { return fadeIn(seconds); });
}

Ref<Tween> blink(float seconds, int times) {
    const auto plan = [=](Node& node) -> Stepper {
        return [times, wasVisible = node.isVisible()](Node& target, float progress) {
            // Each blink hides the node for its first half and shows it for the second. With 3
            // times, progress 0.1 gives 0.3, hidden, and 0.25 gives 0.75, shown.
            target.setVisible(progress < 1 ? std::fmod(progress * times, 1.f) > 0.5f : wasVisible);
        };
    };
    return tween(seconds, plan, [=] { return blink(seconds, times); });
}

Ref<Tween> animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame, bool restore) {
    // The tween holds references to its frames, so they live as long as it may show them.
    const std::vector<Ref<SpriteFrame>> held(frames.begin(), frames.end());
    return tween(secondsPerFrame * frames.size(), [held, restore](Node& node) -> Stepper {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // On a node that is no sprite, or without frames, the tween changes nothing.
        if (!sprite || held.empty()) return [](Node&, float) {};
        const Ref<SpriteFrame> last = restore ? sprite->getSpriteFrame() : held.back().get();
        return [held, last, sprite](Node&, float progress) {
            // An easing may give negative progress, which must not be turned into an index. With 4
            // frames, 0.5 shows index 2, and 1 gives 4, past the end, so `last` is shown.
            const auto index = static_cast<size_t>(std::max(0.f, progress) * held.size());
            sprite->setSpriteFrame(index < held.size() ? held[index] : last);
        };
    });
}

// Changes the given tween itself and replaces any easing it had. A rate of 2 has gone a quarter of
// the way at half time.
Ref<Tween> easeIn(Ref<Tween> tween, float rate) {
    return eased(std::move(tween), [rate](float time) { return std::pow(time, rate); });
}

Ref<Tween> easeBackInOut(Ref<Tween> tween) {
    return eased(std::move(tween), [](float time) {
        constexpr float kPull = 2.595f;  // draws back by a tenth of the way
        const auto backIn = [](float t) { return t * t * ((kPull + 1) * t - kPull); };
        // The second half is the first one turned around, and they meet at 0.5. At time 0.25
        // progress is about -0.1, and at 0.75 about 1.1.
        return time < 0.5f ? backIn(2 * time) / 2 : 1 - backIn(2 - 2 * time) / 2;
    });
}

}  // namespace umbrine::act
