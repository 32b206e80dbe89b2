#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/armature/Armature.h"
#include "roles/RoleStates.h"
#include "roles/boy/BoyMovements.h"
#include "roles/boy/JumpCombine.h"

namespace umbrine {

class BoyRole;
class BoyRoleState;

/// The drawn boy. Jumps and climbs do not play freely: he holds the frame that suits his speed or
/// his waypoint, so that the picture follows the physics.
class BoyRoleAnim : public Armature {
public:
    static BoyRoleAnim* create(const std::string& name);

    void SetHost(BoyRole* boy) { host_ = boy; }
    const JumpCombine& GetJumpCombine() const { return jumps_; }
    void RandomAnimationPart() { jumps_.RandomAnimationPart(); }

    /// The movement that is playing or held; empty when it has ended.
    std::string_view GetCurrentMovement() const;
    /// The movement that has just ended; empty once another has started.
    std::string_view GetCompletedMovement() const { return completed_; }
    bool IsCurrentAnimationPlay() const;

    /// Starts the movement, paused unless `playing`.
    void ForceToAnimation(std::string_view name, bool playing);
    /// The same, unless it is the current one.
    void DirectToAnimtion(std::string_view name, bool playing);
    void ForceStop();

    // On the ground.
    void Standing();
    /// Starts or pauses walking, pushing or pulling, whichever suits his hands.
    void Moving(bool on);
    /// With `hold`, these two go straight to the finished pose.
    void ToPushState(bool hold);
    void ToGrabState(bool hold);
    void PlaySlopeAnimation();
    void PlayDeadAnimte();

    // In the air.
    void ToJumpState();
    void ToJumpOverFromLadder();
    /// Shows the frame for his vertical speed.
    void JumpAndDrop();
    void Landing();

    // On ladders and ledges.
    void ToClimbState();
    void Climbing(bool moving, bool up);
    void ToHangState();
    void ClimbingDownBegin();
    /// Shows the frame for the waypoint that his climb is heading for.
    void TweenaAction(RoleActionState action, int waypoint);

private:
    void InitCallback();
    void AnimateEventCallback(MovementEventType type, const std::string& name);
    void OnMovementStart(const std::string& name);
    void OnMovementComplete(const std::string& name);
    void FrameEventCallback(const std::string& event);

    BoyRoleState& State() const;
    void Play(std::string_view name);
    void PlayOrResume(std::string_view name);
    void Pose(std::string_view name, int frame);
    void HoldFrame(int frame);
    bool HasEnded(std::string_view name) const;
    void ShowFlight(std::string_view name, std::optional<int> frame);
    bool PlayLanding(std::string_view name);
    void StopPlayFootEffect();

    BoyRole* host_ = nullptr;
    JumpCombine jumps_;
    std::string current_;
    std::string completed_;
    std::string loopCompleted_;
    bool footSoundOn_ = false;
};

/// The frames of the jump-up and jump-down movements for a vertical speed in m/s; none near the top
/// of the jump, where the picture stays as it is.
std::optional<int> RisingFrame(float speed);
std::optional<int> FallingFrame(float speed);

}  // namespace umbrine
