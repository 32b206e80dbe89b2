// The actions that take no time, and those that are made of others.

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace umbrine::act {

namespace {

using Actions = std::vector<Ref<Action>>;

// Takes effect in advance, not in start, and gives back the whole `dt`, so the next part of a
// sequence can run in the same frame.
class Instant : public Action {
public:
    using Effect = std::function<void(Node&)>;

    Instant(Effect effect, Effect undo) : effect_(std::move(effect)), undo_(std::move(undo)) {}

    void start(Node&) override {}
    std::optional<float> advance(Node& target, float dt) override {
        effect_(target);
        return dt;
    }
    Ref<Action> clone() const override { return new Instant(*this); }
    // Swapping the two effects makes the reverse of the reverse the same as the first action.
    Ref<Action> reverse() const override { return new Instant(undo_, effect_); }

private:
    Effect effect_;
    Effect undo_;
};

/// Runs its parts in turn, `rounds` times over.
class Sequence : public Action {
public:
    static constexpr int kEndless = -1;

    Sequence(Actions parts, int rounds) : parts_(std::move(parts)), rounds_(rounds) {}

    void start(Node&) override {
        index_ = 0;
        round_ = 0;
        partStarted_ = false;
        // Tells an advance that is still on the stack that the sequence has begun afresh.
        ++starts_;
    }

    // Time left over by one part goes to the next. With a delay of 0.5 s and then a call, a `dt`
    // of 0.6 ends the delay with 0.1 left, makes the call and returns 0.1.
    std::optional<float> advance(Node& target, float dt) override {
        // With no parts there is nothing to index, and even an endless sequence ends at once.
        if (parts_.empty()) return dt;
        // The time left when a round last ended within this call; empty until one has.
        std::optional<float> timeAtRoundStart;
        while (round_ != rounds_) {
            if (!std::exchange(partStarted_, true)) parts_[index_]->start(target);
            // If the count has changed after the part's advance, index_ and round_ belong to the
            // new run and must not be moved on.
            const int run = starts_;
            const std::optional<float> left = parts_[index_]->advance(target, dt);
            if (!left || run != starts_) return std::nullopt;  // a callback may start it anew
            dt = *left;
            partStarted_ = false;
            if (++index_ < parts_.size()) continue;

            index_ = 0;
            ++round_;
            // Endless rounds that take no time must leave the frame some.
            if (rounds_ == kEndless && timeAtRoundStart == dt) return std::nullopt;
            timeAtRoundStart = dt;
        }
        return dt;
    }

    Ref<Action> clone() const override;
    Ref<Action> reverse() const override;

private:
    Actions parts_;
    int rounds_;
    size_t index_ = 0;
    int round_ = 0;
    int starts_ = 0;
    bool partStarted_ = false;
};

// Gives all parts the same `dt` and skips those that have finished. The part that ends last
// decides what is left: parts of 0.2 and 0.25 s given 0.3 s leave 0.1 and 0.05, so 0.05 is
// returned.
class Spawn : public Action {
public:
    explicit Spawn(Actions parts) : parts_(std::move(parts)) {}

    void start(Node& target) override {
        // advance looks up a flag for each part, so start has to size the list first.
        finished_.assign(parts_.size(), false);
        for (const auto& part : parts_) part->start(target);
    }

    std::optional<float> advance(Node& target, float dt) override {
        float leastLeft = dt;
        for (size_t i = 0; i < parts_.size(); ++i) {
            if (finished_[i]) continue;
            const std::optional<float> left = parts_[i]->advance(target, dt);
            finished_[i] = left.has_value();
            leastLeft = std::min(leastLeft, left.value_or(dt));
        }
        if (std::ranges::count(finished_, false) > 0) return std::nullopt;
        return leastLeft;
    }

    Ref<Action> clone() const override;
    Ref<Action> reverse() const override;

private:
    Actions parts_;
    std::vector<bool> finished_;
};

// The vector is a copy but its references still point to the same parts, so each is replaced by
// its clone. Shared parts would share their clocks.
Actions cloned(Actions parts) {
    for (auto& part : parts) part = part->clone();
    return parts;
}

/// The parts' ways back, last first; nothing if one of them has none.
std::optional<Actions> reversed(Actions parts) {
    for (auto& part : parts) {
        part = part->reverse();
        if (!part) return std::nullopt;
    }
    // A sequence has to undo its last step first; for a spawn this only changes which part
    // advances first within a frame.
    std::ranges::reverse(parts);
    return parts;
}

// Composite clones are built by constructor and would begin with tag -1, so the tag is carried
// over here. Reversed composites do not pass through this and keep -1.
Ref<Action> tagged(Ref<Action> action, int tag) {
    action->setTag(tag);
    return action;
}

Ref<Action> Sequence::clone() const {
    return tagged(new Sequence(cloned(parts_), rounds_), getTag());
}

// The number of rounds stays the same, endless included; one part without a way back makes the
// whole result null.
Ref<Action> Sequence::reverse() const {
    const auto parts = reversed(parts_);
    return parts ? new Sequence(*parts, rounds_) : nullptr;
}

Ref<Action> Spawn::clone() const { return tagged(new Spawn(cloned(parts_)), getTag()); }

Ref<Action> Spawn::reverse() const {
    const auto parts = reversed(parts_);
    return parts ? new Spawn(*parts) : nullptr;
}

// The composites call their parts without checking them, so nulls, such as the result of a reverse
// that does not exist, are dropped beforehand.
Actions withoutNulls(Actions parts) {
    std::erase_if(parts, [](const Action* part) { return !part; });
    return parts;
}

Instant::Effect showing(bool visible) {
    return [visible](Node& node) { node.setVisible(visible); };
}

}  // namespace

// The same effect serves both ways, so a reversed sequence still makes its calls.
Ref<Action> call(std::function<void()> callback) {
    const auto effect = [callback = std::move(callback)](Node&) {
        if (callback) callback();
    };
    return new Instant(effect, effect);
}

// The reverse hides the node whatever its visibility was before.
Ref<Action> show() { return new Instant(showing(true), showing(false)); }

Ref<Action> hide() { return new Instant(showing(false), showing(true)); }

Ref<Action> sequence(Actions actions) { return new Sequence(withoutNulls(std::move(actions)), 1); }

Ref<Action> spawn(Actions actions) { return new Spawn(withoutNulls(std::move(actions))); }

Ref<Action> after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Ref<Action> repeat(Ref<Action> action, int times) {
    // Negative counts become 0, because -1 would mean endless. With 0 rounds the action ends
    // without starting its part.
    return new Sequence(withoutNulls({std::move(action)}), std::max(0, times));
}

Ref<Action> repeatForever(Ref<Action> action) {
    return new Sequence(withoutNulls({std::move(action)}), Sequence::kEndless);
}

}  // namespace umbrine::act
