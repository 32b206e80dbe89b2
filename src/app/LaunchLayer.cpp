/*
 * Fades the logo in, loads the menus' atlases while it stands, fades it out, pushes the opening
 * film and ends in the home scene. The steps are chained by callbacks at the end of the logo's
 * actions, and the film is handed the last step as its own callback.
 */
#include "app/LaunchLayer.h"

#include "account/SdkAgency.h"
#include "app/UiResources.h"
#include "engine/actions/Actions.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "foundation/Films.h"
#include "foundation/Localisation.h"
#include "ui/title/HomeScene.h"

namespace umbrine {
namespace {

constexpr float kLogoFadeSeconds = 2.f;
constexpr std::uint32_t kLogoMilliseconds = 3000;

constexpr FilmTiming kFilmTiming{.fadeIn = 3.f, .fadeOut = 2.f, .delay = 2.f};

}  // namespace

bool g_isFirst = true;

Scene* LaunchLayer::createScene() { return make<Scene>(create()); }

std::uint32_t LaunchLayer::getCurrentTime() { return wall_clock::milliseconds(); }

float LaunchLayer::HoldSeconds(std::uint32_t start, std::uint32_t end) {
    // A load from 4294967000 to 704 took 296 + 704 = 1000 ms across the wrap, so the logo stays 2
    // s more; a load of 3000 ms or longer gives 0.
    const std::uint32_t elapsed = end - start;  // unsigned, so right across the wrap
    return elapsed < kLogoMilliseconds ? (kLogoMilliseconds - elapsed) / 1000.f : 0.f;
}

bool LaunchLayer::init() {
    MainLayer::init();
    g_isFirst = false;
    logo_ = AddCentredPicture(*this, Localised("CPLogo.png"));
    logo_->setOpacity(0);
    return true;
}

void LaunchLayer::onEnter() {
    MainLayer::onEnter();
    logo_->runAction(
        act::sequence(act::fadeIn(kLogoFadeSeconds), act::call([this] { LogoFadeIn(); })));
    SdkAgency::GetInstance()->RequestGameDatasFromServer();
}

void LaunchLayer::LogoFadeIn() {
    const std::uint32_t start = getCurrentTime();
    ReloadUIResource();
    logo_->runAction(act::sequence(act::delay(HoldSeconds(start, getCurrentTime())),
                                   act::fadeOut(kLogoFadeSeconds),
                                   act::call([this] { PlayOA(); })));
}

void LaunchLayer::PlayOA() {
    logo_->removeFromParent();
    kOpeningFilm.Push(kFilmTiming, TurningGameScene);
}

void LaunchLayer::TurningGameScene() {
    // The film lies on top of this scene. Popping it first makes the replacement take this scene's
    // place, so the launch scene does not stay underneath.
    Director::getInstance()->popScene();
    Director::getInstance()->replaceScene(HomeScene::createScene());
}

}  // namespace umbrine
