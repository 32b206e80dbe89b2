/*
 * Fades one picture in, holds it and fades it out, 1.6 + 1 + 1.6 = 4.2 seconds together, and then
 * replaces the scene. The callback that ends the picture's actions picks the successor.
 */
#include "app/SplashLayer.h"

#include "app/LaunchLayer.h"
#include "app/UiResources.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "foundation/Localisation.h"
#include "foundation/save/AdditionalData.h"
#include "ui/title/SwitchLanguageScene.h"

namespace umbrine {
namespace {

constexpr float kFadeSeconds = 1.6f;
constexpr float kHoldSeconds = 1.f;

}  // namespace

Scene* SplashLayer::createScene() { return make<Scene>(create()); }

bool SplashLayer::init() {
    MainLayer::init();
    StartAction(AddCentredPicture(*this, "ui/UiSplash.png"));
    return true;
}

void SplashLayer::StartAction(Node* picture) {
    picture->setOpacity(0);
    picture->runAction(act::sequence(act::fadeIn(kFadeSeconds), act::delay(kHoldSeconds),
                                     act::fadeOut(kFadeSeconds),
                                     act::call([this] { ActionDown(); })));
}

void SplashLayer::ActionDown() {
    // The language is asked for when the switch is open and there is no run to continue; a player
    // with a run goes straight to the logo.
    const bool askLanguage = IsOpenSwitchFunc() && !HasRunToContinue();
    Director::getInstance()->replaceScene(askLanguage ? SwitchLanguageScene::createScene()
                                                      : LaunchLayer::createScene());
}

}  // namespace umbrine
