/*
 * Shows the ending's lines on black, then selects the first checkpoint of the first stage and
 * replaces itself with the loading scene.
 */
#include "app/GameOver.h"

#include "app/Controller.h"
#include "app/LoadScene.h"
#include "engine/scene/Director.h"

namespace umbrine {
namespace {

// The endings' lines are numbered on from the chapters'.
constexpr int kEarlyEnding = 9;
constexpr int kFinalEnding = 10;

}  // namespace

Scene* GameOver::createScene() { return make<Scene>(create()); }

bool GameOver::init() {
    addTouchListener({});
    addChild(make<GameOverDescribe>(*this));
    return true;
}

void GameOver::ChapterDescribeDown() {
    // Comes before the scene is made, since LoadScene::init already reads g_nextStage.
    Controller::SelectGame(kFirstStage, kFirstCheckpoint);
    Director::getInstance()->replaceScene(LoadScene::createScene());
}

int GameOverDescribe::GetContent() const {
    return Controller::GetGameStage() >= kLastStage ? kFinalEnding : kEarlyEnding;
}

}  // namespace umbrine
