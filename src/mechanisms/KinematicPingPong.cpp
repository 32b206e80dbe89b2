/*
 * Each command stores the wanted end in `state_` and switches activity on; `Listening` then waits
 * for that end, stops the body and switches activity off. While moving, `state_` is therefore the
 * end being headed for, not the one left behind.
 */
#include "mechanisms/KinematicPingPong.h"

namespace umbrine {

void KinematicPingPong::HeadFor(State end) {
    state_ = end;
    SetActivity(true);
}

void KinematicPingPong::ForceReverse() {
    HeadFor(state_ == State::kOrigin ? State::kDestination : State::kOrigin);
}

void KinematicPingPong::ForceStop() {
    SetActivity(false);
    StopBody(body_);
}

void KinematicPingPong::ForceToPoint(State end) {
    SetActivity(false);
    PlaceAt(GetType() == Type::kUp ? Type::kUp : Type::kDown,
            end == State::kDestination ? GetSkewing() : 0.f);
    state_ = end;
}

bool KinematicPingPong::IsRestingAt(State end) const {
    const b2Vec2 velocity = body_->GetLinearVelocity();
    const float pace = IsTurning() ? body_->GetAngularVelocity() : velocity.x + velocity.y;
    return !IsActivity() && state_ == end && GetSpeed() > pace;
}

void KinematicPingPong::Listening(float) {
    PlayMusic(IsActivity());
    if (!IsActivity() || !HasReached(state_)) return;
    SetActivity(false);
    Drive(0.f);
    // The check runs once per update, so the body may have gone a little past its end. Restoring
    // the saved pose at the origin keeps such errors from adding up over many trips.
    if (state_ == State::kOrigin) RestoreResetTransform(body_);
}

void KinematicPingPong::Resetting(const ReviveArgs&) {
    ReturnToOrigin();
    state_ = State::kOrigin;
}

}  // namespace umbrine
