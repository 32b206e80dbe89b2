/*
 * Plays an armature animation once with optional music, then fades it out, clears up and calls the
 * finish callback. LoadAndPlay just stores the request and onEnter acts on it, so the request must
 * come first. The end of the movement and the skip button both lead to StartFadeOut, which stops
 * the music and fades the picture, and from there to AlterScene. A failure to create the armature
 * goes straight to AlterScene.
 */
#include "foundation/AnimationScene.h"

#include "app/UiResources.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/ui/SkipButton.h"
#include "foundation/ui/VisibleView.h"

namespace umbrine {
namespace {

constexpr int kArmatureZ = 1;
constexpr int kSkipButtonZ = 2;
constexpr float kSkipButtonFadeSeconds = 1.f;
constexpr float kLastFadeSeconds = 1.2f;

// Volume for each frame.
constexpr float kMusicStepIn = 0.6f;
constexpr float kMusicStepOut = 0.03f;

Weak<AnimationScene> livePlayer;

}  // namespace

Scene* AnimationScene::createScene() { return make<Scene>(create()); }

AnimationScene* AnimationScene::GetInstance() { return livePlayer; }

bool AnimationScene::init() {
    ReleaseUnusedPictures();
    Audio3D::ClearAudio();
    ReloadUIResource();
    MainLayer::init();
    touchListener_ = addTouchListener({.began = [this](const Touch&) { return onTouchBegan(); }});
    livePlayer = this;
    return true;
}

void AnimationScene::LoadAndPlay(const std::string& name, const std::string& path,
                                 std::function<void()> onFinish, const std::string& music,
                                 float fadeIn, float fadeOut, float delay) {
    // A refused request leaves the stored film as it was and drops its callback.
    if (name.empty() || path.empty()) {
        log::error("[error]can't load Animation with Empty Name or Path!");
        return;
    }
    film_ = {name, path, std::move(onFinish), music, fadeIn, fadeOut, delay};
}

void AnimationScene::onEnter() {
    MainLayer::onEnter();
    if (film_.name.empty()) return;

    AddSkipButton();
    ArmatureDataManager::addFile(film_.path);
    armature_ = Armature::create(film_.name);
    if (!armature_) {
        log::error("[error] Can't create animation:{}", film_.path);
        // The callback still runs, so the owner can move on without the film.
        AlterScene();
        return;
    }
    StartArmature();
    StartMusic();
    scheduleUpdate();
}

void AnimationScene::onExit() { unscheduleUpdate(); }

void AnimationScene::update(float dt) { Audio3D::Listening(dt); }

void AnimationScene::AddSkipButton() {
    skipButton_ = CreateSkipButton([this] { OnClickSkipButton(); });
    if (!skipButton_) log::error("[error] Can't create skip button!");
    addChild(skipButton_, kSkipButtonZ);
}

void AnimationScene::StartArmature() {
    addChild(armature_, kArmatureZ);
    armature_->setPosition(0.f, VisibleView::getVisibleRect().size.height);
    // Transparent before the first frame, so that the fade-in has no flash ahead of it.
    armature_->setOpacity(0);
    armature_->runAction(act::fadeIn(film_.fadeIn));

    ArmatureAnimation& animation = armature_->animation();
    animation.setMovementCallback([this](Armature*, MovementEventType type, const std::string&) {
        OnAnimationMovement(type);
    });
    // The language number picks the movement: language 1 plays the movement at index 1. It plays
    // once, so that the completion which starts the ending can come.
    animation.playIndex(Controller::GetCurrentLanguage(), ArmatureAnimation::Loop::kOnce);
}

void AnimationScene::StartMusic() {
    if (film_.music.empty()) return;
    // Remembered so that StartFadeOut stops only music that really began. Without sound the film
    // plays on.
    musicStarted_ = Audio3D::PlayAudioStepIn(film_.music, false, kMusicStepIn, kMusicStepOut,
                                             1.f) != Audio3D::kNoSound;
    if (!musicStarted_) log::error("[error] Play BGM failed!");
}

bool AnimationScene::onTouchBegan() {
    if (skipButton_ && !skipButton_->isVisible()) {
        skipButton_->stopAllActions();
        skipButton_->setVisible(true);
        skipButton_->setOpacity(0);
        skipButton_->runAction(act::fadeIn(kSkipButtonFadeSeconds));
    }
    touchListener_->cancel();
    return true;
}

void AnimationScene::OnAnimationMovement(MovementEventType type) {
    if (type != MovementEventType::kComplete) return;
    // With a delay of 2 s and a fade of 1 s, StartFadeOut runs 3 s after the movement ends and
    // AlterScene 1.2 s later. By then the picture is gone, but that last wait still separates
    // stopping the music from the callback.
    armature_->runAction(act::sequence(act::delay(film_.delay), act::fadeOut(film_.fadeOut),
                                       act::call([this] { StartFadeOut(); })));
}

void AnimationScene::StartFadeOut() {
    // Null once AlterScene has cleared up, when nothing is left to fade.
    if (!armature_) return;
    if (musicStarted_) Audio3D::StopAudio(film_.music, true);
    if (skipButton_) {
        skipButton_->stopAllActions();
        skipButton_->setVisible(false);
    }
    armature_->runAction(
        act::sequence(act::fadeOut(kLastFadeSeconds), act::call([this] { AlterScene(); })));
}

void AnimationScene::AlterScene() {
    // Removing the armature or running the callback can drop the last other reference to this
    // player, whose members are still in use here.
    const Ref<Node> keepAlive = this;
    if (armature_) {
        armature_->animation().stop();
        // The member is null before the removal starts, so nothing called from it finds an
        // armature that is going away.
        removeChild(std::exchange(armature_, nullptr));
        ArmatureDataManager::removeFile(film_.path);
    }
    removeChild(std::exchange(skipButton_, nullptr));
    unscheduleAll();
    // Last, because the owner may remove the player in it.
    if (film_.onFinish) film_.onFinish();
}

}  // namespace umbrine
