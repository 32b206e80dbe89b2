/*
 * Puts the title menu on stage and keeps its resources loaded while it is there. init loads the
 * texts and atlases, the first onEnter adds a Loginlayer as a child, and a later onEnter only
 * loads again what onExit has let go. The sound updates and the banner ad run from onEnter to
 * onExit. The back key opens a quit dialog, and a message that sharing succeeded writes an
 * achievement.
 */
#include "ui/title/HomeScene.h"

#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "engine/files/UserDefault.h"
#include "foundation/Localisation.h"
#include "foundation/save/Achievements.h"
#include "scene/controls/OperationChooseLayer.h"
#include "ui/MenuSounds.h"
#include "ui/Widgets.h"
#include "ui/dialogs/QuitConfirmLayer.h"
#include "ui/hud/GameLayer.h"
#include "ui/title/Loginlayer.h"

namespace umbrine {
namespace {

constexpr int kQuitDialogZ = 10;

}  // namespace

HomeScene::HomeScene() {
    Controller::SetPassFrontEnterHome(true);
    AddSearchPaths({"UIScene/Loginlayer", "UIScene/GameScene", "UIScene/CSB", "UIScene"});
}

bool HomeScene::init() {
    LoadUiResource();
    addKeyListener([this](KeyCode key) { onKeyPressed(key); });
    Controller::SetTouchHandlePlan(UserDefault::getBool(kTouchPlanKey, true));
    ListenForSharing();
    return true;
}

void HomeScene::onEnter() {
    scheduleUpdate();
    SdkAgency::GetInstance()->ShowBannerAd(true);
    // The exchange gives the old value: false on the first entry, which builds the menu, and true
    // on later ones, where the menu is still a child and only its resources are needed.
    if (std::exchange(entered_, true)) {
        LoadUiResource();
    } else {
        Initialization();
    }
}

void HomeScene::onEnterTransitionDidFinish() { menu_sound::FadeHomeMusicIn(); }

void HomeScene::update(float dt) { Audio3D::Listening(dt); }

void HomeScene::onExit() {
    unscheduleUpdate();
    SdkAgency::GetInstance()->ShowBannerAd(false);
    UnloadUiResource();
}

void HomeScene::Initialization() {
    ListenForSharing();  // again: the scene before has gone since, and may have taken it along
    GameLayer::destroyInstance();  // the next stage may be another account's
    CreateOldModule();
}

void HomeScene::CreateOldModule() { addChild(Loginlayer::Create(nullptr, true)); }

void HomeScene::onKeyPressed(KeyCode key) {
    // One dialog at a time: a back key pressed while it shows is dropped.
    if (key != KeyCode::kBack || QuitConfirmLayer::Showing()) return;
    addChild(QuitConfirmLayer::Create(nullptr, true), kQuitDialogZ);
}

void HomeScene::LoadUiResource() {
    LoadUITextFromFile();
    GetSamllMapInforForText();
    Loginlayer::AddAtlases();
}

void HomeScene::UnloadUiResource() {
    Loginlayer::RemoveAtlases();
    TextureCache::getInstance()->remove(Localised("LoginLayerAtlas.png"));
}

void HomeScene::ListenForSharing() {
    messages_.Listen(message::kShareSucceeded, [](Message) { ShareSuccessed(); });
}

void HomeScene::ShareSuccessed() {
    // Makes a repeated message harmless: once the achievement is held, nothing is written again.
    if (GetAchievementDataByIDIsGot(AchievementId::kShared)) return;
    WriterAchievementIsGetAndIsNewGetTureByIDToTure(AchievementId::kShared);
}

}  // namespace umbrine
