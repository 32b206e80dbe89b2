/*
 * Moves the body to the station chosen by `index_`. A command changes the index and switches
 * activity on, the direction is worked out from where the body stands, and `Listening` stops it
 * once the station is reached or passed.
 */
#include "mechanisms/KinematicStepIn.h"

namespace umbrine {

bool KinematicStepIn::SetPathIndex(int index) {
    if (index == index_) return false;
    // The second addition lifts negative remainders: with 3 stations, -1 becomes -1 + 3 = 2, and 3
    // becomes 0 + 3, which wraps to 0.
    index_ = (index % StationCount() + StationCount()) % StationCount();
    return true;
}

void KinematicStepIn::HeadFor(int index) {
    if (SetPathIndex(index)) SetActivity(true);
}

void KinematicStepIn::ForceToPoint(int index) {
    SetPathIndex(index);
    SetActivity(false);
    SetSkewing(stations_[index_]);
    PlaceAt(GetType() == Type::kDown ? Type::kUp : GetType(), GetSkewing());
}

void KinematicStepIn::SetActivityFinal() {
    SetSkewing(stations_[index_]);
    // Standing exactly at the station counts as backward, and the backward arrival test accepts
    // that position too.
    state_ = IsAtOrBeyond(GetSkewing()) ? State::kBackward : State::kForward;
    Drive(state_ == State::kForward ? GetSpeed() : -GetSpeed());
}

void KinematicStepIn::Listening(float) {
    PlayMusic(IsActivity());
    if (boyPassesWhileMoving_) RecordOf(body_).boyPasses = IsActivity();
    if (!IsActivity()) return;

    const bool forward = state_ == State::kForward;
    const bool arrived = forward ? IsAtOrBeyond(GetSkewing()) : IsAtOrBefore(GetSkewing());
    if (!arrived) return;
    SetActivity(false);
    Drive(0.f);
    if (!forward && index_ == 0) RestoreResetTransform(body_);
}

void KinematicStepIn::Resetting(const ReviveArgs&) {
    ReturnToOrigin();
    state_ = State::kBackward;
    index_ = 0;
}

}  // namespace umbrine
