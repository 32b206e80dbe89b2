/*
 * Turns the boy's speed, hands and footing into armature movements, and turns the armature's
 * callbacks back into game state and sounds. A start callback records the movement in current_,
 * and its end moves the name to completed_ or loopCompleted_ and empties current_. The playing
 * methods compare against these names so that calls repeated every frame do not restart a
 * movement. State() goes through the host unchecked, so SetHost has to come before any of them.
 */
#include "roles/boy/BoyRoleAnim.h"

#include <algorithm>

#include "foundation/audio/Audio3D.h"
#include "roles/BoyRole.h"

namespace umbrine {
namespace {

using namespace boy_movement;
using Loop = ArmatureAnimation::Loop;

constexpr const char* kFootSound = "sound/Sntjb01";
constexpr const char* kSlideSound = "sound/Shp01";
constexpr const char* kVeryHardLandingSound = "sound/Stl01";

constexpr int kHoldBoxFrame = 4;
constexpr int kLeanOnBoxFrame = 8;
constexpr int kOnLadderFrame = 5;

// Metres a second.
constexpr float kHoverSpeed = 0.01f;
constexpr float kHardLandingSpeed = 8.5f;
constexpr float kVeryHardLandingSpeed = 12.f;
/// Each frame shows above its speed.
constexpr float kRisingSpeeds[] = {6.5f, 5.8f, 5.f, 4.3f, 3.5f, 2.8f, 2.f, 1.2f, 0.9f, 0.5f, 0.2f};
// The position in the table is the frame number, so adding or removing a speed shifts the later
// frames.
constexpr float kFallingSpeeds[] = {0.2f, 1.f,  1.5f, 2.2f, 2.9f, 3.7f,
                                    4.6f, 5.5f, 6.3f, 7.5f, 8.2f};

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// Empty when his hands are in no state to climb.
std::string_view ClimbMovement(RoleHandState hand, RoleActionState action) {
    switch (hand) {
        case RoleHandState::kClimbingUp:
            if (action == RoleActionState::kClimbUpHigh) return kClimbUpHigh;
            // Any action other than high or middle falls back to the low climb, and the same holds
            // for climbing down.
            return action == RoleActionState::kClimbUpMiddle ? kClimbUpMiddle : kClimbUpLow;
        case RoleHandState::kClimbingDown:
        case RoleHandState::kOnLadder:
        case RoleHandState::kHanging:
            if (action == RoleActionState::kClimbDownHigh) return kClimbDownHigh;
            return action == RoleActionState::kClimbDownMiddle ? kClimbDownMiddle : kClimbDownLow;
        default:
            return {};
    }
}

}  // namespace

std::optional<int> RisingFrame(float speed) {
    // Takes the first speed that he exceeds, so the table must descend. At 3 m/s the first five
    // entries fail and 2.8 passes, which gives frame 5; at 0.2 or less there is no frame.
    const auto* step = std::ranges::find_if(kRisingSpeeds, [=](float s) { return speed > s; });
    if (step == std::end(kRisingSpeeds)) return std::nullopt;
    return step - kRisingSpeeds;
}

std::optional<int> FallingFrame(float speed) {
    // Counts the speeds that his fall exceeds; the last one passed is the frame. At -3 m/s he
    // passes five, up to 2.9, and shows frame 4; at -10 he passes all eleven and stays on frame
    // 10.
    const auto passed = std::ranges::count_if(kFallingSpeeds, [=](float s) { return -speed > s; });
    if (passed == 0) return std::nullopt;
    return passed - 1;
}

BoyRoleAnim* BoyRoleAnim::create(const std::string& name) {
    BoyRoleAnim* armature = make<BoyRoleAnim>(name);
    if (armature) armature->InitCallback();
    return armature;
}

// Events.

void BoyRoleAnim::InitCallback() {
    animation().setFrameCallback([this](const std::string& event) { FrameEventCallback(event); });
    animation().setMovementCallback(
        [this](Armature*, MovementEventType type, const std::string& name) {
            AnimateEventCallback(type, name);
        });
}

void BoyRoleAnim::AnimateEventCallback(MovementEventType type, const std::string& name) {
    switch (type) {
        case MovementEventType::kStart:
            OnMovementStart(name);
            break;
        case MovementEventType::kComplete:
            OnMovementComplete(name);
            break;
        case MovementEventType::kLoopComplete:
            loopCompleted_ = name;
            // A loop that has come round also empties current_, although the movement may still be
            // running. This is why Standing, Moving and Climbing accept an empty name as well.
            current_.clear();
            break;
    }
}

void BoyRoleAnim::OnMovementStart(const std::string& name) {
    // His box joints must not tie him to the box once he starts down over an edge.
    if (name == kClimbDownBegin) host_->SafeReleaseBoxRelavJointsOnlyFree();
    // A slide may cut the end of a climb short, and then its completion never comes.
    if (current_ == kClimbUpEnd) State().SetHandState(RoleHandState::kFree);
    if (name == kRun) {
        host_->canJumpAgain_ = true;
    } else {
        StopPlayFootEffect();
    }
    if (name != kSlide) Audio3D::StopAudio(kSlideSound);
    // Overwritten after the checks above, because one of them needs to know which movement is
    // being left.
    current_ = name;
    completed_.clear();
    loopCompleted_.clear();
}

void BoyRoleAnim::OnMovementComplete(const std::string& name) {
    completed_ = name;
    current_.clear();
    // Landings and the end of a climb up have consequences; other movements just end.
    if (name != kClimbUpEnd && !jumps_.IsJumpOverAnimation(name)) return;

    BoyRoleState& state = State();
    if (state.IsInAir()) {
        // Does nothing unless his hands are in the hanging state.
        ToHangState();
    } else if (state.IsOnGround() && host_->IsActive()) {
        Play(kStand);
        state.SetJumping(false);
    }
    // Comes after ToHangState, which still has to read the old hand state.
    if (name == kClimbUpEnd) state.SetHandState(RoleHandState::kFree);
}

void BoyRoleAnim::FrameEventCallback(const std::string& event) {
    if (event == "downBlockBeginEnd") {
        host_->StartClimb();
    } else if (event == "deadDropEnd") {
        host_->ReviverStart();
    } else if (event == "slideDownStart") {
        Audio3D::PlayAudio(kSlideSound, true, 1.f);
    } else if (event == "runFootMusic" && !footSoundOn_) {
        // The sound loops by itself, so footSoundOn_ keeps later foot events from starting it
        // again until StopPlayFootEffect clears the flag.
        Audio3D::PlayAudio(kFootSound, true, 1.f);
        footSoundOn_ = true;
    }
}

// Playing. The start of any movement but the run silences his steps.

BoyRoleState& BoyRoleAnim::State() const { return host_->GetState(); }

std::string_view BoyRoleAnim::GetCurrentMovement() const {
    // Once an ending has emptied current_, the armature's own record answers instead.
    return current_.empty() ? animation().currentMovement() : current_;
}

bool BoyRoleAnim::IsCurrentAnimationPlay() const { return animation().isPlaying(); }

bool BoyRoleAnim::HasEnded(std::string_view name) const {
    return name == completed_ || name == loopCompleted_;
}

void BoyRoleAnim::Play(std::string_view name) { animation().play(std::string(name)); }

void BoyRoleAnim::PlayOrResume(std::string_view name) {
    // A paused movement goes on from its frame, a playing one is left alone, and anything else
    // starts from the beginning.
    if (current_ == name && animation().isPaused()) {
        animation().resume();
    } else if (current_ != name || !IsCurrentAnimationPlay()) {
        Play(name);
    }
}

void BoyRoleAnim::Pose(std::string_view name, int frame) {
    // The movement has to be playing first, since the frame number refers to it.
    Play(name);
    animation().gotoAndPause(frame);
}

void BoyRoleAnim::HoldFrame(int frame) {
    if (animation().currentFrame() != frame) animation().gotoAndPause(frame);
}

void BoyRoleAnim::ForceToAnimation(std::string_view name, bool playing) {
    Play(name);
    if (!playing) animation().pause();
}

void BoyRoleAnim::DirectToAnimtion(std::string_view name, bool playing) {
    // His steps fall silent even if the movement is already current and nothing new starts.
    if (name != kRun) StopPlayFootEffect();
    if (current_ != name) ForceToAnimation(name, playing);
}

void BoyRoleAnim::ForceStop() {
    animation().stop();
    StopPlayFootEffect();
}

void BoyRoleAnim::StopPlayFootEffect() {
    if (std::exchange(footSoundOn_, false)) Audio3D::StopAudio(kFootSound);
}

// On the ground.

void BoyRoleAnim::Standing() {
    // These are the movements that standing may cut short. Others, such as a landing or the lean
    // on a box, are left to run, and the empty name stands for a loop that has come round.
    if (!IsOneOf(current_,
                 {"", kRun, kWalk, kPullBox, kPushBox, jumps_.GetJumpDown(), kLadderUp})) {
        return;
    }
    if (State().IsHoldingBox() || State().IsOnLadder()) {
        // With his hands on a box or a ladder he freezes in the pose he has, instead of dropping
        // into the stand.
        animation().pause();
    } else if (State().HasFreeHands()) {
        Play(kStand);
    }
    StopPlayFootEffect();
}

void BoyRoleAnim::Moving(bool on) {
    std::string_view name;
    if (State().IsHoldingBox()) {
        // Every box state other than pushing, including none, shows the pull.
        name = host_->GetDealBoxState() == BoyRole::DealBoxState::kPushing ? kPushBox : kPullBox;
    } else if (State().HasFreeHands()) {
        name = State().IsSlowWalk() ? kWalk : kRun;
    } else {
        return;
    }

    if (on) {
        PlayOrResume(name);
    } else if (IsOneOf(current_, {"", name})) {
        // Pauses the movement that suits his hands, or an ended loop, so a stop request cannot
        // freeze an unrelated movement.
        animation().pause();
    }
}

void BoyRoleAnim::ToPushState(bool hold) {
    if (State().IsInAir()) return;
    Play(kHoldBox);
    if (hold) animation().gotoAndPause(kHoldBoxFrame);
}

void BoyRoleAnim::ToGrabState(bool hold) {
    if (State().IsInAir()) return;
    if (hold) {
        // Goes to the finished pose at once, even if the movement is current or has just
        // completed.
        Pose(kLeanOnBox, kLeanOnBoxFrame);
    } else if (current_ != kLeanOnBox && completed_ != kLeanOnBox) {
        ForceStop();
        Play(kLeanOnBox);
    }
}

void BoyRoleAnim::PlaySlopeAnimation() {
    if (State().GetStandState() != RoleStandState::kSliding || !host_->IsActive()) return;
    // Slope checks may repeat, so a running slide is not restarted; a stand or a death is not
    // replaced either.
    if (!IsOneOf(current_, {kStand, kDie, kSlide})) Play(kSlide);
}

void BoyRoleAnim::PlayDeadAnimte() {
    ForceStop();
    // Set by hand before Play, so that the start callback finds the death here and not a cut-short
    // climb end, which would free his hands.
    current_ = kDie;
    Play(kDie);
}

// In the air.

void BoyRoleAnim::ToJumpState() { Pose(jumps_.GetJumpUp(), 0); }

void BoyRoleAnim::ToJumpOverFromLadder() {
    if (!HasEnded(jumps_.GetJumpDown())) Pose(jumps_.GetJumpDown(), 0);
}

void BoyRoleAnim::JumpAndDrop() {
    const BoyRoleState& state = State();
    if (!state.IsInAir() || !host_->IsActive() || current_ == kDie) return;

    if (!state.GetCurrentFootRayCastFixture() && state.HasFreeHands()) {
        // A swinging bridge tosses him a little without his jumping.
        const b2Vec2 slack = host_->GetAlterToJPAnimationSpeedOffset();
        const float speed = host_->getB2Body()->GetLinearVelocity().y;
        // The slack widens the band in which the picture stays as it is. With a slack of (0.5, 1)
        // he shows the rise above 0.51 m/s and the fall below -1.01.
        if (speed > kHoverSpeed + slack.x) {
            ShowFlight(jumps_.GetJumpUp(), RisingFrame(speed));
        } else if (speed < -kHoverSpeed - slack.y) {
            ShowFlight(jumps_.GetJumpDown(), FallingFrame(speed));
        }
    }
    StopPlayFootEffect();
}

void BoyRoleAnim::ShowFlight(std::string_view name, std::optional<int> frame) {
    // The first call poses frame 0 and later calls follow the speed. A flight movement that has
    // ended counts as shown, so it does not begin again.
    if (current_ != name && !HasEnded(name)) {
        Pose(name, 0);
    } else if (frame) {
        HoldFrame(*frame);
    }
}

void BoyRoleAnim::Landing() {
    if (IsOneOf(current_, {kStand, kWalk, kRun, kDie}) || !host_->IsActive()) return;
    jumps_.RandomAnimationAll();
    if (!State().IsOnGround()) return;

    StopPlayFootEffect();
    // Falling speed is negative, so the sign is turned. A fall of 13 takes the hardest landing, 10
    // the middle one, and exactly 8.5 still counts as soft.
    const float fall = -State().GetDropSpeed().y;
    if (fall > kVeryHardLandingSpeed) {
        // The sound depends on the landing really starting, so further calls during the same
        // landing stay silent.
        if (PlayLanding(jumps_.GetJumpOver2())) Audio3D::PlayAudio(kVeryHardLandingSound);
    } else if (fall > kHardLandingSpeed) {
        PlayLanding(jumps_.GetJumpOver1());
    } else if (current_ == kClimbUpEnd) {
        // A soft touch lets the end of the climb play out, because its completion frees his hands.
        return;
    } else if (State().IsWillRunning()) {
        // If he is about to run on, the soft landing is skipped.
        Play(kStand);
    } else {
        PlayLanding(jumps_.GetJumpOver0());
    }
}

bool BoyRoleAnim::PlayLanding(std::string_view name) {
    // False means that this landing is already playing and has been left alone.
    if (current_ == name && IsCurrentAnimationPlay()) return false;
    animation().playList({std::string(name), std::string(kStand)}, Loop::kForever);
    return true;
}

// On ladders and ledges.

void BoyRoleAnim::ToClimbState() {
    if (State().IsOnLadder()) Pose(kLadderUp, kOnLadderFrame);
}

void BoyRoleAnim::Climbing(bool moving, bool up) {
    if (!moving) {
        // An ended loop has an empty name and must be paused too, or he would go on climbing on
        // the spot.
        if (IsOneOf(current_, {"", kLadderUp, kLadderDown})) animation().pause();
    } else if (State().IsOnLadder()) {
        PlayOrResume(up ? kLadderUp : kLadderDown);
    }
    StopPlayFootEffect();
}

void BoyRoleAnim::ToHangState() {
    if (State().IsHanging()) Pose(kHang, 0);
}

void BoyRoleAnim::ClimbingDownBegin() { Play(kClimbDownBegin); }

void BoyRoleAnim::TweenaAction(RoleActionState action, int waypoint) {
    if (action == RoleActionState::kNone) return;
    StopPlayFootEffect();
    const std::string_view name = ClimbMovement(State().GetHandState(), action);
    // His hands may have left the climb already; then the picture stays as it is.
    if (name.empty()) return;

    // Waypoint 3 shows frame 2; waypoints 0 and 1 both show frame 0.
    const int frame = std::max(0, waypoint - 1);
    if (current_ == name) {
        HoldFrame(frame);
    } else {
        Pose(name, frame);
    }
}

}  // namespace umbrine
