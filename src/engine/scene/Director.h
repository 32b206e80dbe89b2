#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/actions/Scheduler.h"
#include "engine/core/Events.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace umbrine {

/// Keeps the stack of scenes and steps the frame. It has no clock of its own: the window's loop,
/// a test or a script calls `step`.
class Director {
public:
    /// Sent at the start of every frame, paused or not.
    static constexpr std::string_view kFrameEvent = "director_frame";
    /// Sent after all updates, before drawing.
    static constexpr std::string_view kAfterUpdateEvent = "director_after_update";

    static Director* getInstance();

    /// Null until one is set. Without a view the design area is `kDefaultSize`.
    View* getView() { return view_ ? &*view_ : nullptr; }
    void setView(View view) { view_ = std::move(view); }
    static constexpr Size kDefaultSize{1020, 573};
    Size getVisibleSize() const { return view_ ? view_->getDesignResolution() : kDefaultSize; }
    /// The camera distance at which depth 0 is life size.
    float getEyeDistance() const;

    float getAnimationInterval() const { return interval_; }
    void setAnimationInterval(float seconds) { interval_ = seconds; }
    /// Frames stepped so far.
    long getFrameCount() const { return frames_; }

    // Changes of scene take effect at the start of the next frame. Null scenes are ignored.

    void runWithScene(Scene* scene) { pushScene(scene); }
    /// The covered scene exits but keeps its actions and schedules.
    void pushScene(Scene* scene);
    void popScene();
    /// The old scene is destroyed before the new one enters.
    void replaceScene(Scene* scene);
    /// The same behind a fade to black and back, during which new touches and keys reach nobody.
    /// The new scene enters at the darkest moment, and hears of the transition's end at the end.
    void replaceSceneWithFade(Scene* scene, float seconds);
    Scene* getRunningScene() const { return running_; }
    /// Whether a change of scene is waiting or a fade is under way.
    bool isChangingScene() const;

    /// Stops actions and schedules. Touches, queued work, scene changes and drawing go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// Stops and starts the frames altogether, for the time in the background.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// Asks the loop to end the application.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    EventBus& events() { return events_; }
    Scheduler& scheduler() { return scheduler_; }
    Input& input() { return input_; }
    /// Drawn in design coordinates over every scene; it takes no touches and runs no actions.
    Node& overlay() { return *overlay_; }

    /// One frame: scene change, queued work, input, actions, updates, timers, after-update event.
    void step();
    void draw(Renderer& renderer);
    /// Destroys all scenes and returns to the state at launch.
    void reset();

private:
    struct Fade {
        float seconds = 0;
        float elapsed = 0;
        bool isDarkening() const { return elapsed < seconds / 2; }
    };

    Director();
    void changeScene();
    void leaveRunningScene();

    EventBus events_;
    Scheduler scheduler_;
    Input input_;
    std::optional<View> view_;
    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    Ref<Node> overlay_;
    std::optional<Fade> fade_;
    float interval_ = 1.f / 30;
    long frames_ = 0;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

}  // namespace umbrine
