#pragma once

#include <vector>

#include "mechanisms/KinematicBase.h"

namespace umbrine {

/// A mover that travels between stations: offsets from its origin, which is station 0.
class KinematicStepIn : public KinematicBase {
public:
    /// Whether the last leg ran along the mover's type or against it.
    enum class State { kForward = 0, kBackward = 1 };

    static KinematicStepIn* create() { return make<KinematicStepIn>(); }

    void PushBackPath(float offset) { stations_.push_back(offset); }
    /// Chooses the station, wrapping round at both ends; false if `index` is the present one.
    bool SetPathIndex(int index);
    /// Chooses a station that is known to exist.
    void SetPathindex(int index) { index_ = index; }
    int GetPathindex() const { return index_; }

    void ForceForwarkToNext() { HeadFor(index_ + 1); }
    void ForceBackwarkToNext() { HeadFor(index_ - 1); }
    void ForceToBegin() { HeadFor(0); }
    void ForceToEnd() { HeadFor(StationCount() - 1); }
    /// Stops and jumps to a station. Here the stations of `Type::kDown` lie above the origin.
    void ForceToPoint(int index);

    void SetState(State state) { state_ = state; }
    State GetState() const { return state_; }

    /// With this on, the boy passes through the body while it moves.
    void SetSenserRoleControl(bool on) { boyPassesWhileMoving_ = on; }
    bool IsSenserRoleControl() const { return boyPassesWhileMoving_; }

    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;

private:
    void SetActivityFinal() override;
    void HeadFor(int index);
    int StationCount() const { return static_cast<int>(stations_.size()); }

    std::vector<float> stations_{0.f};
    int index_ = 0;
    State state_ = State::kBackward;
    bool boyPassesWhileMoving_ = false;
};

}  // namespace umbrine
