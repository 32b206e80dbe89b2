#pragma once

#include <string>

#include "engine/armature/Armature.h"
#include "roles/RoleStates.h"
#include "scene/AnimationLock.h"

namespace umbrine {

class BoyRole;
class DogHuang;

/// The dog's picture. Its play operations may be called every frame: none starts a movement that
/// is locked, is running or has just run.
class DogHuangAnim : public Armature {
public:
    /// The tween action that shows as "climbing".
    static constexpr RoleActionState kClimbAction = RoleActionState::kClimbUpLow;

    static DogHuangAnim* create(const std::string& name) { return make<DogHuangAnim>(name); }
    bool init(const std::string& name);

    void SetHost(DogHuang* dog) { host_ = dog; }
    void SetBoyRole(BoyRole* boy) { boy_ = boy; }

    AnimationLock& GetLock() { return lock_; }
    /// Keeps standing, running and sitting from cutting into a jump.
    void LockGroundMovements();

    void PlayStand();
    void PlayRun();
    void PlayJump() { PlayOnce("jumping"); }
    void PlaySitdown();
    void PlayExcavate() { PlayOnce("dialTheSoil"); }
    void PlayShackingBody() { PlayOnce("jitter"); }
    void PlayLickingFeet() { PlayOnce("lickTheClaw"); }
    void PlaySniffing() { PlayOnce("lookingFor"); }
    void PlayHowl();
    /// Holds the frame of the climb that belongs to the waypoint being approached.
    void TweenaAction(RoleActionState action, int waypoint);
    /// Starts a movement unless it is the current one.
    void DirectToAnimtion(const std::string& name, bool play);

    void Pause() { animation().pause(); }
    void Resume() { animation().resume(); }

    /// Empty once the movement has completed, or has gone round once.
    const std::string& GetCurrentMovementId() const { return current_; }
    const std::string& GetPrevFinishedMovementId() const { return finished_; }
    const std::string& GetPrevLoopFinishedMovementId() const { return loopFinished_; }

    /// How loud a howl is that far from the boy, in pixels.
    static float HowlVolume(float distance);

private:
    bool Play(const std::string& name, const std::string& justDone);
    bool PlayOnce(const std::string& name) { return Play(name, finished_); }
    void PlayMusicEffectHowlBack();
    void AnimateEventCallback(MovementEventType type, const std::string& name);
    void FrameEventCallback(const std::string& event);

    DogHuang* host_ = nullptr;
    BoyRole* boy_ = nullptr;
    AnimationLock lock_;
    std::string current_;
    std::string finished_;
    std::string loopFinished_;
    std::string lastHowl_;
};

}  // namespace umbrine
