/*
 * Runs leg after leg: when `Listening` finds the end named by `state_` reached, it flips `state_`
 * and drives towards the other end at once, leaving activity on. While paused it returns early, so
 * neither the music nor the arrival check runs.
 */
#include "mechanisms/KinematicRepeat.h"

#include "foundation/audio/Audio3D.h"

namespace umbrine {

void KinematicRepeat::SetDefaultType(Type type) {
    defaultType_ = type;
    SetType(type);
}

void KinematicRepeat::PauseResume(bool pause) {
    paused_ = pause;
    if (pause) {
        body_->SetLinearVelocity(b2Vec2_zero);
        if (IsMusicPlaying()) Audio3D::PauseAudio(GetEffectName());
    } else {
        SetActivity(true);
        if (IsMusicPlaying()) Audio3D::ResumeAudio(GetEffectName());
    }
}

void KinematicRepeat::Listening(float) {
    if (paused_) return;
    PlayMusic(IsActivity());
    if (!IsActivity() || !HasReached(state_)) return;
    if (state_ == State::kDestination) {
        state_ = State::kOrigin;
    } else {
        // Done before the new leg is driven, so every outward trip after a return starts from the
        // saved pose and overshoot cannot build up.
        RestoreResetTransform(body_);
        state_ = State::kDestination;
    }
    DriveTowards(state_);
}

void KinematicRepeat::Resetting(const ReviveArgs&) {
    ReturnToOrigin();
    SetType(defaultType_);
    state_ = defaultState_;
    paused_ = false;
}

}  // namespace umbrine
