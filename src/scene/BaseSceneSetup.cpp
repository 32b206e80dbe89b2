/*
 * Builds a stage from its map and places the roles in it. Init reads the saved run, loads and
 * checks the map, sets up the physics world, creates the objects and starts the updates; a false
 * answer means that the stage cannot be played. Finished belongs after Init and before the first
 * update: it creates the reviver and moves the boy and the dog to the starting checkpoint. A stage
 * with a dog has to call CreateDog between the two, or the dog misses that move.
 */
#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/tilemap/TileMap.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/VisibleView.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "scene/BaseScene.h"
#include "scene/LightingMask.h"
#include "scene/MainCamera.h"
#include "scene/SceneAlter.h"
#include "scene/StageAchievements.h"
#include "scene/StageLayers.h"
#include "scene/StageScenery.h"
#include "scene/revive/Reviver.h"
#include "scene/triggers/BubbleWindow.h"
#include "scene/triggers/Command.h"
#include "scene/triggers/StageTriggers.h"
#include "ui/map/MapLayer.h"

namespace umbrine {
namespace {

// In free fall a body gains 18 × 0.016667 = 0.3 metres a second in a step, so 0.6 in a frame of
// two steps.
const b2Vec2 kGravity{0.f, -18.f};  // metres a second squared

}  // namespace

bool BaseScene::Init(int stage) {
    if (!Layer::init()) return false;
    SdkAgency::GetInstance()->SetAsycRootLayer(this);
    Controller::SetCurrenStayState(CurrenStayState::kStage);
    g_curStage = stage_ = stage;
    ReadRunData();

    g_CameraForUI = make<Camera>(CameraFlag::kUI);
    addChild(g_CameraForUI);
    g_VisibleSize = Director::getInstance()->getVisibleSize();
    AddShapesWithFile("config/peconfig.plist");

    // The check comes before any body is made, and later code relies on it when it uses the "role"
    // and "revive" groups without a test.
    if (!LoadMiddleMap() || !HasPlayableLayers()) return false;
    scenery_ = std::make_unique<StageScenery>(*this);
    ListenToStageMessages();
    // Bodies need the world, and InitOther also needs scenery_ for the particles, so both are made
    // before it.
    SetupBox2d(kGravity);
    if (!InitOther()) return false;

    g_GamingCamera = camera_ = MainCamera::getInstance(this);
    bubbleWindow_ = std::make_unique<BubbleWindow>(*this);
    triggers_ = std::make_unique<StageTriggers>(*this);
    achievements_ = std::make_unique<StageAchievements>(*this);

    // The world does not step before this, so no contact callback can reach triggers_ while it is
    // still null.
    scheduleUpdate();
    MapLayer::destroyInstance();  // in case the last stage has not gone yet
    MapLayer::getInstance();
    CreateChapterContentLayer();
    CreateVirturlKey();
    return true;
}

void BaseScene::ReadRunData() {
    // The last stage ignores the saved checkpoint and counts as begun from the first one, which
    // also lets KeepTime count its run time.
    startPoint_ = stage_ == kLastStage ? kFirstCheckpoint
                                       : GetAdditionalData(Additional::kRunStartCheckpoint).asInt();
    g_curLostTime = GetAdditionalData(Additional::kRunTime).asFloat();
    // With 5 as the highest stage, stage 3 is a replay and stage 5 is not.
    replay_ = stage_ < GetAdditionalData(Additional::kHighestStage).asInt();
    AlterAdditionalData(Additional::kLastStage, stage_);
}

bool BaseScene::LoadMiddleMap() {
    // Stage 3, for example, reads scene/middlescene/3M01.tmx.
    middleMap_ = TileMap::create(fmt::format("scene/middlescene/{}M01.tmx", stage_));
    if (!middleMap_) return false;
    middleMap_->setName("component_middle_scene");
    addChild(middleMap_, stage_z::kMiddleMap, static_cast<int>(ComponentIdentify::kMiddleMap));
    g_curMidSceneData = middleMap_;

    for (const ObjectLayer& layer : middleMap_->getObjectLayers()) groups_.emplace_back(layer);
    return true;
}

bool BaseScene::HasPlayableLayers() const {
    const ObjectGroup* roles = RequireGroup("role");
    const ObjectGroup* revive = RequireGroup("revive");
    if (!roles || !revive) return false;
    if (!roles->Find("role")) {
        log::error("BaseScene::Init: stage {} has no object named \"role\" for the boy", stage_);
        return false;
    }
    if (ReadCheckpoints(*revive).empty()) {
        log::error("BaseScene::Init: stage {} has no checkpoint", stage_);
        return false;
    }
    return true;
}

bool BaseScene::InitOther() {
    for (const MapObject& object : ObjectsOf("road")) CreateRoad(object);
    // The boy comes before the commands and the lighting mask, which are handed boy_ when they are
    // made.
    if (!CreateBoy(*FindGroup("role")->Find("role"))) return false;
    for (const MapObject& object : ObjectsOf("ladder")) CreateLadder(object);
    for (const MapObject& object : ObjectsOf("box")) CreateBox(object);
    for (const MapObject& object : ObjectsOf("dead")) CreateDeadArea(object);
    for (const MapObject& object : ObjectsOf("block")) CreateBoxBlock(object);
    for (const MapObject& object : ObjectsOf("basket")) CreateBodyBasket(object);
    CreateCommands();
    scenery_->CreateParticles();
    for (const MapObject& object : ObjectsOf("unschedule")) CreateRemoveScheduleTrigger(object);
    CreateLightingMask();
    return true;
}

void BaseScene::CreateCommands() {
    sceneAlter_ = SceneAlter::create(this);
    sceneAlter_->setName("SceneAlter");
    sceneAlter_->setCameraMask(CameraFlag::kUI);
    addChild(sceneAlter_, stage_z::kFade, static_cast<int>(ComponentIdentify::kSceneAlter));

    command_ = std::make_unique<Command>(*boy_, *sceneAlter_);
    command_->Configure(ObjectsOf("command"));
}

void BaseScene::CreateLightingMask() {
    lightingMask_ = LightingMask::createWithSpriteFrameName("PRWHT01.png");
    addChild(lightingMask_, stage_z::kLightingMask, "RoleLightingMask");
    lightingMask_->setPosition(g_VisibleSize.center());
    lightingMask_->setOpacity(0);
    lightingMask_->SetBoyRole(boy_);
    if (const ObjectGroup* zones = FindGroup("aperture")) {
        lightingMask_->Configure(*zones);
    } else {
        // Hidden and not left out, because update calls the mask in every frame without testing
        // for null.
        lightingMask_->setVisible(false);
    }
}

void BaseScene::Finished() {
    reviver_ = Reviver::create(this);
    reviver_->setName("Reviver");
    reviver_->setCameraMask(CameraFlag::kUI);
    addChild(reviver_, stage_z::kFade, static_cast<int>(ComponentIdentify::kReviver));
    reviver_->Configure(ReadCheckpoints(*FindGroup("revive")));
    boy_->SetReviver(reviver_);

    // Born points count from kFirstCheckpoint and archive points from 0, so a born point two above
    // the first gives index 2. Index 0 is the entry of the stage, which has its own position for
    // the boy.
    const int index = Controller::GetBornPoint() - kFirstCheckpoint;
    const Checkpoint* start = reviver_->GetArchivePoint(index);
    if (!start) {
        log::warn(
            "BaseScene::Finished: stage {} has no archive point {}; starting at its beginning",
            stage_, Controller::GetBornPoint());
        // HasPlayableLayers has made sure that the list given to Configure is not empty, so there
        // is a checkpoint to fall back on.
        start = &reviver_->GetCurrentCheckpoint();
    }
    if (dog_) dog_->setPosition(start->dogPosition);
    boy_->setPosition(Reviver::BoyPositionAt(*start, /*isEntry=*/index == 0));
    reviver_->ReConfigCurrentPointData(start->number);
    FinishedWord(index);
}

void BaseScene::FinishedWord(int checkpointIndex) {
    if (!Controller::IsEnterGameFromUI() || checkpointIndex < 0) return;
    // Cleared so that the traps are struck once for an entry from the interface, and not again
    // when the stage is next set up without one. A negative index returns above and leaves the
    // flag set.
    Controller::SetEnterGameFromUI(false);
    reviver_->StrikeTrapsFromReiver(checkpointIndex);
    reviver_->StrikeTrapsFromUiEnter(checkpointIndex);
}

}  // namespace umbrine
