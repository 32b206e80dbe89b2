#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "scene/BaseTrap.h"

namespace umbrine {

class Shake;
class Sprite;

/// Loose stones in the walls that tremble now and then. They are scenery, with no body.
class S6ShakeStone : public BaseTrap {
public:
    /// Seconds between the moments at which each stone may start to shake.
    static constexpr float kShakeInterval = 5.f;
    /// The chance, in per cent of 0 to 100, that a stone shakes at such a moment.
    static constexpr int kShakePercent = 80;

    static S6ShakeStone* create() { return make<S6ShakeStone>(); }

    void Configure(const ObjectGroup& group);

    /// Whether a number drawn from 0 to 100 is at most `percent`.
    static bool IsPassRand(int percent);

    void Listening(float dt) override;
    /// Only starts the wait for the next moment afresh; the stones stay where they are.
    void Resetting(const ReviveArgs& args) override;

    size_t GetStoneCount() const { return shakes_.size(); }
    Sprite* GetStone(size_t index) const { return shakes_[index].first; }

private:
    void CreateShakeStoneAndAction(const MapObject& object);

    /// Each stone with its shake, in map order, so that a seed repeats a run. The scene holds the
    /// sprites.
    std::vector<std::pair<Sprite*, Ref<Shake>>> shakes_;
    float timer_ = 0.f;
};

}  // namespace umbrine
