#pragma once

#include "mechanisms/KinematicBase.h"

namespace umbrine {

/// A mover that goes to its destination on one command and back to its origin on another: doors,
/// bridges, statues, the top of a pressure plate.
class KinematicPingPong : public KinematicBase {
public:
    static KinematicPingPong* create() { return make<KinematicPingPong>(); }

    void SetState(State state) { state_ = state; }
    State GetState() const { return state_; }

    void ForceForward() { HeadFor(State::kDestination); }
    void ForceBackward() { HeadFor(State::kOrigin); }
    void ForceReverse();
    void ForceStop();
    /// Stops and jumps to an end. Here the destination lies above the origin for `Type::kUp` and
    /// below it for every other type.
    void ForceToPoint(State end);

    bool IsReachedOriginal() const { return IsRestingAt(State::kOrigin); }
    bool IsReachedDestination() const { return IsRestingAt(State::kDestination); }

    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;

private:
    void SetActivityFinal() override { DriveTowards(state_); }
    void HeadFor(State end);
    bool IsRestingAt(State end) const;

    State state_ = State::kOrigin;
};

}  // namespace umbrine
