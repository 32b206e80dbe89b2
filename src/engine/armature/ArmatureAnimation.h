#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace umbrine {

class Armature;
struct ArmatureData;
struct BonePose;
struct Movement;
struct Rect;
struct Skeleton;

enum class MovementEventType { kStart = 0, kComplete = 1, kLoopComplete = 2 };

/// Plays an armature's movements and reports their events. It only keeps time: bones are posed
/// when somebody asks. A callback may play, stop or remove the armature.
class ArmatureAnimation {
public:
    enum class Loop { kAsAuthored, kOnce, kForever };

    using MovementCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& name)>;
    using FrameCallback = std::function<void(const std::string& event)>;

    ArmatureAnimation(Armature& owner, std::shared_ptr<const ArmatureData> data);
    ~ArmatureAnimation();

    void setMovementCallback(MovementCallback callback) { onMovement_ = std::move(callback); }
    void setFrameCallback(FrameCallback callback) { onFrame_ = std::move(callback); }

    /// Starts a movement, and reports its start and the events of frame 0 before returning.
    /// An unknown movement is reported as a bad resource and changes nothing.
    void play(const std::string& name, Loop loop = Loop::kAsAuthored);
    void playIndex(int index, Loop loop = Loop::kAsAuthored);

    /// Plays each movement once, the last one as `lastLoop` says. Playing or stopping from
    /// anywhere, a callback included, drops the rest of the list.
    void playList(const std::vector<std::string>& names, Loop lastLoop = Loop::kAsAuthored);

    void pause();
    void resume();

    /// Ends the movement in the pose it has reached, with no event.
    void stop();

    /// Jump within the movement played last, even a finished one. No event is reported for the
    /// jump; a frame out of range is the nearest one.
    void gotoAndPlay(int frame);
    void gotoAndPause(int frame);

    /// False while paused, too.
    bool isPlaying() const { return state_ == State::kPlaying; }
    bool isPaused() const { return state_ == State::kPaused; }

    /// The movement that is playing or paused; empty once it has completed or was stopped.
    const std::string& currentMovement() const;
    int currentFrame() const;

    void setSpeedScale(float scale) { speedScale_ = scale; }

private:
    friend class Armature;

    enum class State { kStopped, kPlaying, kPaused };

    void advance(float seconds);
    const Skeleton& skeleton() const;
    const Rect& bounds() const;
    void pose(std::vector<BonePose>& bones) const;

    const Movement* findMovement(const std::string& name) const;
    void start(const Movement& movement, Loop loop);
    void startNextOfList();
    void jumpTo(int frame, State state);
    void complete();

    /// Each gives false if a callback took the animation elsewhere.
    bool reportFrameEvents();
    bool report(MovementEventType type);

    Armature& owner_;
    std::shared_ptr<const ArmatureData> data_;
    MovementCallback onMovement_;
    FrameCallback onFrame_;

    const Movement* movement_ = nullptr;
    State state_ = State::kStopped;
    bool loops_ = false;
    double position_ = 0.0;  ///< in frames
    size_t nextEvent_ = 0;
    unsigned jumps_ = 0;  ///< counts every play, stop and jump
    float speedScale_ = 1.f;

    std::vector<const Movement*> list_;  ///< still to be played
    Loop lastLoop_ = Loop::kAsAuthored;

    std::vector<BonePose> blendFrom_;
    float blendFramesLeft_ = 0.f;
};

}  // namespace umbrine
