#pragma once

#include "mechanisms/KinematicBase.h"

namespace umbrine {

/// A mover that, once started, shuttles between its origin and its destination for ever.
class KinematicRepeat : public KinematicBase {
public:
    static KinematicRepeat* create() { return make<KinematicRepeat>(); }

    /// Sets the type, and the one that a reset restores.
    void SetDefaultType(Type type);
    /// Sets the state, and the one that a reset restores.
    void SetDefaultState(State state) { state_ = defaultState_ = state; }
    void SetState(State state) { state_ = state; }
    State GetState() const { return state_; }

    /// Holds the mover and its sound where they are, or lets them go on.
    void PauseResume(bool pause);

    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;

private:
    void SetActivityFinal() override { DriveTowards(state_); }

    Type defaultType_ = Type::kUp;
    State defaultState_ = State::kOrigin;
    State state_ = State::kOrigin;
    bool paused_ = false;
};

}  // namespace umbrine
