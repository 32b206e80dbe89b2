#pragma once

#include "engine/scene/Director.h"
#include "foundation/AnimationScene.h"

namespace umbrine {

/// In seconds; see `AnimationScene::LoadAndPlay`. A replay has its own.
struct FilmTiming {
    float fadeIn = 0.f;
    float fadeOut = 0.f;
    float delay = 0.f;
};

/// The resources of one film.
struct Film {
    const char* armature;
    const char* file;
    const char* music;

    void PlayOn(AnimationScene& player, FilmTiming timing, std::function<void()> onFinish) const {
        player.LoadAndPlay(armature, file, std::move(onFinish), music, timing.fadeIn,
                           timing.fadeOut, timing.delay);
    }

    /// Plays it in a scene that is pushed over the running one, for `onFinish` to pop.
    void Push(FilmTiming timing, std::function<void()> onFinish) const {
        Director::getInstance()->pushScene(AnimationScene::createScene());
        PlayOn(*AnimationScene::GetInstance(), timing, std::move(onFinish));
    }
};

inline constexpr Film kOpeningFilm{"OpenAnimation", "Animation/OpenAnimation.ExportJson",
                                   "sound/KPRTm1"};
inline constexpr Film kMidwayFilm{"Chapter4Animation", "Animation/Chapter4Animation.ExportJson",
                                  "sound/KPRTm4"};
inline constexpr Film kEndingFilm{"EndAnimation", "Animation/EndAnimation.ExportJson",
                                  "sound/KPRTm8"};

}  // namespace umbrine
