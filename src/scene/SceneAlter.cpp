/*
 * Leads from the end of a stage to what follows: controls off, fade to the mask, a film where
 * there is one, then the next scene. `init` has to come first, as it sets the scene and makes the
 * mask that the fade runs on.
 */
#include "scene/SceneAlter.h"

#include "app/Controller.h"
#include "app/GameOver.h"
#include "app/LoadScene.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/Films.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/PassRules.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"
#include "scene/revive/ReviveMask.h"
#include "ui/hud/GameLayer.h"
#include "ui/title/HomeScene.h"

namespace umbrine {
namespace {

constexpr float kFadeSeconds = 1.5f;
constexpr GameStageId kStageWithFilm = 4;
constexpr FilmTiming kMidwayTiming{.fadeIn = 2.f, .fadeOut = 2.f, .delay = 2.f};
constexpr FilmTiming kEndingTiming{.fadeIn = 2.f, .fadeOut = 0.5f};

}  // namespace

bool SceneAlter::init(BaseScene* scene) {
    scene_ = scene;
    mask_ = make<ReviveMask>();
    addChild(mask_);
    return true;
}

void SceneAlter::ChangeSceneToNext(StageEnd end) {
    // Only the first call counts; a second would start another fade and change scenes twice.
    if (std::exchange(started_, true)) return;
    const bool lastStage = scene_->GetStage() == kLastStage;
    scene_->GetBoy()->SetControlDisenableWhenAlterScene();
    // A true end reported on an earlier stage is treated like an ordinary one.
    trueEnd_ = lastStage && end == StageEnd::kTrue;
    GameLayer::getInstance()->HideAll();
    mask_->runAction(
        act::sequence(act::fadeIn(kFadeSeconds), act::call([this] { PlayAlterAnimation(); })));
    // Granted at once for either ending, without waiting for the fade or the film.
    if (lastStage) GrantAchievementForLater(AchievementId::kJourneyEnded);
}

void SceneAlter::PlayAlterAnimation() {
    if (scene_->GetStage() == kStageWithFilm) {
        kMidwayFilm.Push(kMidwayTiming, AlterAnimationFinish);
    } else if (trueEnd_) {
        AnimationScene* film = AnimationScene::create();
        kEndingFilm.PlayOn(*film, kEndingTiming, TrueEndAnimationFinish);
        scene_->addChild(film, stage_z::kEndFilm);
        // Drawn by the UI camera, so the stage camera's position and zoom do not affect it.
        film->setCameraMask(CameraFlag::kUI);
    } else {
        AlterSceneBegin();
    }
}

void SceneAlter::AlterAnimationFinish() {
    // The film was pushed over the stage, so it has to go first; the replacement then takes the
    // stage's place.
    Director::getInstance()->popScene();
    AlterSceneBegin();
}

void SceneAlter::AlterSceneBegin() {
    const bool stageFollows = Controller::AlterGame();
    Director::getInstance()->replaceScene(stageFollows ? LoadScene::createScene()
                                                       : GameOver::createScene());
}

void SceneAlter::TrueEndAnimationFinish() {
    ProcessPassStageData();
    Controller::SelectGame(kFirstStage, kFirstCheckpoint);
    Director::getInstance()->replaceScene(HomeScene::createScene());
}

}  // namespace umbrine
