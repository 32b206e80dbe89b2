/*
 * Keeps a position in frames and turns it into bone poses on request. start sets up a movement;
 * advance moves the position on, reports the events it has reached, and then loops, completes or
 * goes on to the next of the list. Callbacks run in the middle of this and may play, stop or jump,
 * each of which changes jumps_. The reporting methods compare that count before and after, and
 * when they give false, their callers leave the new state alone.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureData.h"
#include "engine/files/FileUtils.h"

namespace umbrine {
namespace {

/// Thirty steps of 1/30 s must come to frame 30, not to a hair before it.
double snapToFrame(double position) {
    constexpr double kTolerance = 1e-3;
    const double nearest = std::round(position);
    return std::abs(position - nearest) < kTolerance ? nearest : position;
}

}  // namespace

// Movements are kept as plain pointers into `data`, so the shared ownership here keeps them valid.
ArmatureAnimation::ArmatureAnimation(Armature& owner, std::shared_ptr<const ArmatureData> data)
    : owner_(owner), data_(std::move(data)) {}

// Defined here because the header only declares BonePose, and destroying a vector of them needs
// the full type.
ArmatureAnimation::~ArmatureAnimation() = default;

void ArmatureAnimation::play(const std::string& name, Loop loop) { playList({name}, loop); }

void ArmatureAnimation::playIndex(int index, Loop loop) {
    if (index < 0 || index >= std::ssize(data_->movements)) {
        FileUtils::reportBadResource(fmt::format("{}/{}", data_->name, index), "no such movement");
        return;
    }
    // Cleared before start, whose callbacks may set up a list of their own.
    list_.clear();
    start(data_->movements[index], loop);
}

void ArmatureAnimation::playList(const std::vector<std::string>& names, Loop lastLoop) {
    std::vector<const Movement*> list;
    for (const std::string& name : names) {
        if (const Movement* movement = findMovement(name)) list.push_back(movement);
    }
    // Unknown names are left out. If none is known, the present movement and its list go on
    // untouched.
    if (list.empty()) return;
    list_ = std::move(list);
    lastLoop_ = lastLoop;
    startNextOfList();
}

void ArmatureAnimation::pause() {
    if (isPlaying()) state_ = State::kPaused;
}

void ArmatureAnimation::resume() {
    if (isPaused()) state_ = State::kPlaying;
}

void ArmatureAnimation::stop() {
    state_ = State::kStopped;
    list_.clear();
    ++jumps_;
}

void ArmatureAnimation::gotoAndPlay(int frame) { jumpTo(frame, State::kPlaying); }

void ArmatureAnimation::gotoAndPause(int frame) { jumpTo(frame, State::kPaused); }

const std::string& ArmatureAnimation::currentMovement() const {
    static const std::string none;
    // movement_ stays set after the end so that a jump can return to it; the state decides whether
    // it counts as current.
    return state_ == State::kStopped ? none : movement_->name;
}

int ArmatureAnimation::currentFrame() const {
    // A completed movement stands at `frames`, one past the last: with 30 frames this gives 29.
    return movement_ ? std::min(static_cast<int>(position_), movement_->frames - 1) : 0;
}

void ArmatureAnimation::advance(float seconds) {
    if (!movement_) return;
    // A held frame is blended into as well, so the blend goes on while paused.
    blendFramesLeft_ = std::max(blendFramesLeft_ - seconds * movement_->fps, 0.f);
    if (!isPlaying()) return;

    // A callback may drop the last other reference to the armature, which owns this object.
    const Ref<Armature> keepAlive(&owner_);
    position_ = snapToFrame(position_ + seconds * movement_->fps * std::max(speedScale_, 0.f));
    // Events up to the end come before the loop or completion is handled. With 20 frames, a step
    // from 18.5 to 21.5 reports the rest, wraps to 1.5, reports the loop, and then the events of
    // frames 0 and 1.
    if (!reportFrameEvents() || position_ < movement_->frames) return;
    if (!loops_) return complete();
    position_ = std::fmod(position_, movement_->frames);
    nextEvent_ = 0;
    if (report(MovementEventType::kLoopComplete)) reportFrameEvents();
}

const Skeleton& ArmatureAnimation::skeleton() const {
    return movement_ ? *movement_->skeleton : *data_->skeleton;
}

const Rect& ArmatureAnimation::bounds() const {
    return movement_ ? movement_->bounds : data_->restBounds;
}

void ArmatureAnimation::pose(std::vector<BonePose>& bones) const {
    if (!movement_) return skeleton().rest(bones);
    movement_->pose(static_cast<float>(position_), bones);
    if (blendFramesLeft_ <= 0.f) return;
    // The share of the old pose falls from 1 to 0: with 6 blend frames and 3 left it is 0.5.
    // Indexing blendFrom_ by bone works because start blends only within one skeleton.
    const float share = blendFramesLeft_ / movement_->blendFrames;
    for (size_t i = 0; i < bones.size(); ++i) bones[i].blendTowards(blendFrom_[i], share);
}

const Movement* ArmatureAnimation::findMovement(const std::string& name) const {
    const auto found = std::ranges::find(data_->movements, name, &Movement::name);
    if (found != data_->movements.end()) return &*found;
    FileUtils::reportBadResource(data_->name + "/" + name, "no such movement");
    return nullptr;
}

void ArmatureAnimation::start(const Movement& movement, Loop loop) {
    const bool blends =
        movement.blendFrames > 0.f && movement_ && movement_->skeleton == movement.skeleton;
    if (blends) {
        // Taken before movement_ changes, and into a local, since pose reads blendFrom_ while an
        // earlier blend is still going on.
        std::vector<BonePose> shown;
        pose(shown);
        blendFrom_ = std::move(shown);
    }
    blendFramesLeft_ = blends ? movement.blendFrames : 0.f;

    movement_ = &movement;
    loops_ = loop == Loop::kAsAuthored ? movement.loops : loop == Loop::kForever;
    state_ = State::kPlaying;
    position_ = 0.0;
    nextEvent_ = 0;
    ++jumps_;
    owner_.setContentSize(movement.size);

    const Ref<Armature> keepAlive(&owner_);
    // Reporting comes last, when the whole state is set, as a callback may already start something
    // else.
    if (report(MovementEventType::kStart)) reportFrameEvents();
}

void ArmatureAnimation::startNextOfList() {
    // Refers to the movement itself, not to the list's entry, so it outlasts the erase.
    const Movement& next = *list_.front();
    list_.erase(list_.begin());
    // All but the last play once, even if authored to loop, or the list would never move on.
    start(next, list_.empty() ? lastLoop_ : Loop::kOnce);
}

void ArmatureAnimation::jumpTo(int frame, State state) {
    if (!movement_) return;
    frame = std::clamp(frame, 0, movement_->frames - 1);
    const auto& events = movement_->events;
    position_ = frame;
    // Needs events sorted by frame, and counts those on the goal frame as passed. With events at
    // 0, 10, 10 and 20, a jump to 10 makes the one at 20 next.
    nextEvent_ = std::ranges::upper_bound(events, frame, {}, &FrameEvent::frame) - events.begin();
    state_ = state;
    ++jumps_;
}

void ArmatureAnimation::complete() {
    // Drops any overshoot, so the last pose is held. The state is set before the report, so the
    // callback finds the animation stopped and may play anew.
    position_ = movement_->frames;
    state_ = State::kStopped;
    if (report(MovementEventType::kComplete) && !list_.empty()) startNextOfList();
}

bool ArmatureAnimation::reportFrameEvents() {
    const unsigned jumps = jumps_;
    const std::vector<FrameEvent>& events = movement_->events;
    while (jumps == jumps_ && nextEvent_ < events.size() && events[nextEvent_].frame <= position_) {
        // Counted before the call, so a position set by the callback is not overwritten
        // afterwards.
        const FrameEvent& event = events[nextEvent_++];
        if (const FrameCallback callback = onFrame_) callback(event.name);
    }
    return jumps == jumps_;
}

bool ArmatureAnimation::report(MovementEventType type) {
    const unsigned jumps = jumps_;
    // A copy, because the callback may replace itself.
    if (const MovementCallback callback = onMovement_) callback(&owner_, type, movement_->name);
    return jumps == jumps_;
}

}  // namespace umbrine
