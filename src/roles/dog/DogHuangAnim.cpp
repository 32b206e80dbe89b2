/*
 * Starts the dog's movements by name and remembers which one runs and which one last ended. The
 * armature's movement callback keeps that record, and Play reads it to turn down repeated
 * requests. Frame events go the other way and tell the dog when an idle animation begins and ends.
 * Both the dog and the boy must be set before a howl, whose volume depends on their distance.
 */
#include "roles/dog/DogHuangAnim.h"

#include <algorithm>

#include "foundation/Maths.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/audio/Falloff.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"

namespace umbrine {
namespace {

constexpr const char* kStand = "standing";
constexpr const char* kRun = "run";
constexpr const char* kSit = "sitDown";
constexpr const char* kClimb = "climbing";

/// Each of these has the frame events "...Begin" and "...End".
constexpr const char* kIdleAnimations[] = {"excavate", "shacking", "howl", "licking", "sniffing"};

constexpr Falloff kHowlFalloff{.farVolume = 0.1f, .lossPerSquarePixel = 0.0001f * 0.026f};

}  // namespace

bool DogHuangAnim::init(const std::string& name) {
    if (!Armature::init(name)) return false;
    animation().setFrameCallback([this](const std::string& event) { FrameEventCallback(event); });
    animation().setMovementCallback(
        [this](Armature*, MovementEventType type, const std::string& movement) {
            AnimateEventCallback(type, movement);
        });
    return true;
}

void DogHuangAnim::LockGroundMovements() {
    for (const char* name : {kStand, kRun, kSit}) lock_.AddLock(name);
}

// Standing and running loop, so they are checked against the last finished round; the other
// movements are checked against the last completed one.
void DogHuangAnim::PlayStand() { Play(kStand, loopFinished_); }

void DogHuangAnim::PlayRun() { Play(kRun, loopFinished_); }

void DogHuangAnim::PlaySitdown() { PlayOnce(kSit); }

void DogHuangAnim::PlayHowl() {
    // The sound is tied to a real start, so a refused request stays silent.
    if (PlayOnce("dogs")) PlayMusicEffectHowlBack();
}

bool DogHuangAnim::Play(const std::string& name, const std::string& justDone) {
    // After one round of "run" `current_` is empty and `loopFinished_` is "run". Without the last
    // test, the next PlayRun would start the loop afresh.
    if (lock_.IsLocked(name) || name == current_ || name == justDone) return false;
    DirectToAnimtion(name, true);
    return true;
}

void DogHuangAnim::DirectToAnimtion(const std::string& name, bool play) {
    // Neither the lock nor the finished names are checked here, so a direct call can replay a
    // movement that has just ended.
    if (!current_.empty() && name == current_) return;
    animation().play(name);
    if (!play) Pause();
}

void DogHuangAnim::TweenaAction(RoleActionState action, int waypoint) {
    if (action != kClimbAction) return;
    // Waypoints 0 and 1 both show frame 0, and waypoint 5 shows frame 4.
    const int frame = std::max(waypoint - 1, 0);
    if (current_ != kClimb) {
        // The climb is started only to make it the current movement; the jump below then holds it
        // on one frame.
        animation().play(kClimb);
    } else if (animation().currentFrame() == frame) {
        return;
    }
    animation().gotoAndPause(frame);
}

float DogHuangAnim::HowlVolume(float distance) { return kHowlFalloff.VolumeAt(distance); }

void DogHuangAnim::PlayMusicEffectHowlBack() {
    // A howl that is still sounding is not overlaid by another.
    if (Audio3D::IsAudioPlaying(lastHowl_)) return;
    // The draw is 0, 1 or 2, so the first sound comes once in three times and the second twice.
    lastHowl_ = GetRandomNumber(0, 2) == 1 ? "sound/Sgj01" : "sound/Sgj02";
    const float distance = host_->getPosition().distance(boy_->getPosition());
    Audio3D::PlayAudio(lastHowl_, false, HowlVolume(distance));
}

void DogHuangAnim::AnimateEventCallback(MovementEventType type, const std::string& name) {
    switch (type) {
        case MovementEventType::kStart:
            current_ = name;
            // A new start forgets both ended movements, which may then be played again.
            finished_.clear();
            loopFinished_.clear();
            break;
        case MovementEventType::kComplete:
            finished_ = name;
            // The name moves from running to ended, so Play still refuses it until another
            // movement starts.
            current_.clear();
            break;
        case MovementEventType::kLoopComplete:
            loopFinished_ = name;
            current_.clear();
            break;
    }
}

void DogHuangAnim::FrameEventCallback(const std::string& event) {
    // These are event prefixes, not movement names: PlayExcavate starts "dialTheSoil", but the
    // events awaited are "excavateBegin" and "excavateEnd".
    for (const std::string idle : kIdleAnimations) {
        if (event == idle + "Begin") host_->SetPlayRandAnimation(true);
        if (event == idle + "End") host_->SetPlayRandAnimation(false);
    }
}

}  // namespace umbrine
