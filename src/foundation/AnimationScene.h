#pragma once

#include <functional>
#include <string>

#include "app/MainLayer.h"

namespace umbrine {

class Armature;
class Button;
enum class MovementEventType;

/// Plays one film with its music. Its owner removes it when the finish callback runs.
class AnimationScene : public MainLayer {
public:
    static Scene* createScene();
    static AnimationScene* create() { return make<AnimationScene>(); }
    /// The live player, or null.
    static AnimationScene* GetInstance();

    AnimationScene() : MainLayer(CurrenStayState::kFilm) {}

    /// Call it before the player enters the running scene. `delay` is the wait between the end of
    /// the movement and the fade-out; all times are seconds. `music` may be empty.
    void LoadAndPlay(const std::string& name, const std::string& path,
                     std::function<void()> onFinish, const std::string& music, float fadeIn,
                     float fadeOut, float delay);

    void OnClickSkipButton() { StartFadeOut(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    struct Film {
        std::string name;
        std::string path;
        std::function<void()> onFinish;
        std::string music;
        float fadeIn = 0.f;
        float fadeOut = 0.f;
        float delay = 0.f;
    };

    void AddSkipButton();
    void StartArmature();
    void StartMusic();
    bool onTouchBegan();
    void OnAnimationMovement(MovementEventType type);
    void StartFadeOut();
    void AlterScene();

    Film film_;
    bool musicStarted_ = false;
    TouchListener* touchListener_ = nullptr;
    Armature* armature_ = nullptr;
    Button* skipButton_ = nullptr;
};

}  // namespace umbrine
