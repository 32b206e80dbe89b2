#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"

namespace umbrine {

class Node;

/// A change to a node that takes time. It can be kept and run again; to run it on two nodes at
/// once, clone it. The kinds there are come from the functions in Actions.h.
class Action : public RefCounted {
public:
    /// Begins afresh.
    virtual void start(Node& target) = 0;
    /// Lets `dt` seconds pass. Once finished, gives how much of them was left over.
    virtual std::optional<float> advance(Node& target, float dt) = 0;

    virtual Ref<Action> clone() const = 0;
    /// The way back. An action with an absolute goal (a move to a place) has none: null.
    virtual Ref<Action> reverse() const { return nullptr; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    int tag_ = -1;
};

/// An action that takes one property through a set time, evenly unless it is eased.
class Tween : public Action {
public:
    /// Maps the fraction of the time passed to the fraction of the way gone.
    using Easing = std::function<float(float)>;

    explicit Tween(float seconds) : seconds_(seconds) {}

    void setEasing(Easing easing) { easing_ = std::move(easing); }
    void start(Node& target) final;
    std::optional<float> advance(Node& target, float dt) final;
    Ref<Action> reverse() const final;

protected:
    virtual void begin(Node&) {}
    virtual void apply(Node& target, float progress) = 0;
    virtual Ref<Tween> opposite() const { return nullptr; }
    float seconds() const { return seconds_; }

private:
    float seconds_;
    float elapsed_ = 0;
    Easing easing_;
};

}  // namespace umbrine
