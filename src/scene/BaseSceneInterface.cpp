/*
 * Puts the stage's interface on screen and takes it through two changes: from the chapter intro to
 * play, and from a login timeout to the login dialog. The intro and the hidden key pad are made
 * first; ChapterContentDisplayDown then removes the intro, wakes the boy and adds touch input and
 * the display. GetHud looks for the display by name among this scene's children, so null means
 * that it is not on this screen.
 */
#include "account/ConformTurnReLoginLayer.h"
#include "account/SdkAgency.h"
#include "app/ChapterContent.h"
#include "app/Controller.h"
#include "engine/core/Log.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/Achievements.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"
#include "scene/controls/ScreenInput.h"
#include "scene/controls/VirtualLayer.h"
#include "scene/triggers/StageTriggers.h"
#include "ui/hud/GameLayer.h"

namespace umbrine {
namespace {

constexpr const char* kIntroName = "ChapterContentLayer_ChildName";
constexpr const char* kHudName = "gameLayer";
constexpr float kFirstSoundTickSeconds = 0.0167f;

void AddToScreen(Node& scene, Node* node, int z, const char* name) {
    scene.addChild(node, z, name);
    // The UI camera made in Init draws these nodes, so they do not move with the camera that
    // follows the boy.
    node->setCameraMask(CameraFlag::kUI);
}

void AnnouncePendingAchievements(GameLayer& hud) {
    for (const auto& [id, record] : g_AchievementData.records) {
        if (!record.pending) continue;
        hud.showAchievement("");
        // Clears the mark so that the next stage does not announce the achievement again. It runs
        // in mid-iteration, so it must not add or remove records.
        WriteAchievementIsNeedAppearToFile(id, false);
    }
}

}  // namespace

GameLayer* BaseScene::GetHud() const { return getChildByName<GameLayer>(kHudName); }

void BaseScene::CreateChapterContentLayer() {
    ChapterContent* intro = ChapterContent::create();
    intro->SetBaseScene(this);
    AddToScreen(*this, intro, stage_z::kChapterIntro, kIntroName);
}

void BaseScene::CreateVirturlKey() {
    virtualLayer_ = VirtualLayer::create();
    AddToScreen(*this, virtualLayer_, stage_z::kKeyPad, "VirtualLayer_Child");
    virtualLayer_->SetBoyRole(boy_);
    virtualLayer_->setVisible(false);
}

void BaseScene::ChapterContentDisplayDown() {
    removeChildByName(kIntroName);
    ActivateBoy();
    Audio3D::RoleMoving(kFirstSoundTickSeconds);
    InitTouchInput();
    // Has to come before GetHud, which finds no display until this one is attached.
    CreateUiLayer();
    if (triggers_->pages.HasOpeningPage()) GetHud()->showNotes();
    RoleEnterControl();

    const bool gestures = Controller::IsTouchHandlePlan();
    virtualLayer_->setVisible(!gestures);
    screenInput_->setTouchEnabled(gestures);
    lostTimeRunning_ = true;
}

void BaseScene::InitTouchInput() {
    screenInput_ = ScreenInput::create();
    screenInput_->SetHandler(boy_);
    addChild(screenInput_, stage_z::kTouchInput);
}

void BaseScene::CreateUiLayer() {
    // The display is one shared object that may still hang in another scene; the Ref keeps it
    // alive while it has no parent.
    const Ref<GameLayer> hud = GameLayer::getInstance();
    hud->setPosition(Vec2());
    hud->removeFromParent();
    AddToScreen(*this, hud, stage_z::kHud, kHudName);
    hud->EnableUITouch();
    AnnouncePendingAchievements(*hud);
}

void BaseScene::ZolkLoginOvertimeCallback() {
    log::info("BaseScene::ZolkLoginOvertimeCallback");
    SdkAgency::GetInstance()->Logout();
    // The display outlives a stage, so during the intro it may exist without being on screen.
    if (GameLayer* hud = GetHud()) {
        // The callback may run after the scene is gone, hence the weak pointer: in that case it
        // does nothing.
        hud->CloseAllUiAndTurnToHomeScene([scene = Weak<BaseScene>(this)] {
            if (scene) scene->TurningToHomeScene();
        });
    } else if (getChildByName(kIntroName)) {
        ShowReLoginDialog();
    }
}

void BaseScene::TurningToHomeScene() {
    if (GameLayer* hud = GetHud()) hud->EnableUITouch();
    ShowReLoginDialog();
}

void BaseScene::ShowReLoginDialog() {
    if (ConformTurnReLoginLayer* dialog = ConformTurnReLoginLayer::create()) {
        AddToScreen(*this, dialog, ConformTurnReLoginLayer::kZOrder,
                    ConformTurnReLoginLayer::kName);
    }
}

}  // namespace umbrine
