/*
 * Handles a stage scene's arrival and departure, its message listeners and the look-up of its
 * parts. The scene makes itself the current one when constructed, and on destruction gives up the
 * shared state only if no later scene has replaced it. Listeners are recorded by name as they are
 * registered, so that the destructor can remove them. Look-ups search the map's object layers or
 * the child nodes and give null or an empty list on a miss. Requests about treasures, hints, diary
 * pages and deaths are passed on to the objects that deal with them.
 */
#include "scene/BaseScene.h"

#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "app/LoadScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/Strings.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/TreasureButtons.h"
#include "mechanisms/CircleAudio.h"
#include "roles/BoyRole.h"
#include "scene/MainCamera.h"
#include "scene/StageAchievements.h"
#include "scene/StageLayers.h"
#include "scene/StageScenery.h"
#include "scene/revive/Reviver.h"
#include "scene/triggers/BubbleWindow.h"
#include "scene/triggers/Command.h"
#include "scene/triggers/StageTriggers.h"
#include "ui/hud/GameLayer.h"
#include "ui/map/MapLayer.h"

namespace umbrine {
namespace {

constexpr int kStage1FinalTrapPage = 6;

// Not an owner. It points to the scene constructed last, even while an earlier one is still alive.
BaseScene* currentScene = nullptr;

}  // namespace

BaseScene::BaseScene() {
    currentScene = this;
    FileUtils::addSearchPath("UIScene/MapLayer");
    // This is a global, so without the reset it would carry its value over from the previous
    // stage.
    g_curLostTime = 0.f;
    // Registered here and not with the stage messages, so that it is heard from construction on.
    Listen(message::kLoginExpired, [this](Message) { ZolkLoginOvertimeCallback(); });
}

BaseScene::~BaseScene() {
    // Children may destroy bodies as they go: they go before the world, and nobody hears of it.
    if (GetWorld()) GetWorld()->SetContactListener(nullptr);
    // Bases are destroyed in reverse order, `Box2dWorld` before `Layer`. Children left for `Layer`
    // to release would find the world already gone.
    removeAllChildren();
    // When stage B is constructed before stage A is destroyed, A finds B here and leaves. Going on
    // would remove B's listeners, as they are dropped by name alone, and would stop B's sounds and
    // clear its globals.
    if (currentScene != this) return;  // the next stage has taken over what follows

    for (const char* name : heardMessages_) {
        MessageDispatchManager::getInstance()->removeEventDispatch(name);
    }
    AudioEngine::stopAll();
    currentScene = nullptr;
    g_curStage = kNoStage;
    g_CameraForUI = nullptr;
    g_GamingCamera = nullptr;
    g_curMidSceneData = nullptr;
    g_treasureDataFromTileMap.clear();
    g_triggerWithTreasureID.clear();
    MapLayer::destroyInstance();
    Controller::SetCurrenStayState(CurrenStayState::kNone);
}

BaseScene* BaseScene::Current() { return currentScene; }

// Keeps the bare pointer to the name, not a copy, so the name must outlive the scene. A listener
// registered without going through here would not be removed by the destructor.
void BaseScene::Listen(const char* name, std::function<void(Message)> listener) {
    MessageDispatchManager::getInstance()->registEventDispatch(name, std::move(listener));
    heardMessages_.push_back(name);
}

void BaseScene::ListenToStageMessages() {
    using namespace message;
    Listen(kAddDeadTimes, [](Message) { StageAchievements::AddDeadTimes(); });
    Listen(kShowHint, [this](Message hint) { triggers_->hints.processCollideBubbleTrriger(hint); });
    Listen(kInformDeadType,
           [](Message type) { StageAchievements::processDeadType(RoleDeadType{type.number()}); });
    Listen(kStage2TreasureShouldFall,
           [this](Message) { triggers_->treasures.stage2_should_fall(); });
    Listen(kSmallMapCouldOpen, [this](Message) {
        // The display does not exist until the intro has ended; a message that comes earlier is
        // dropped.
        if (GameLayer* hud = GetHud()) hud->showMap();
    });
    Listen(kStage1FinalTrapBegins, [this](Message) { CollectDiaryPage(kStage1FinalTrapPage); });
    Listen(kTreasureShouldAddTouch, [](Message) {});
    Listen(kWillPassStage, [this](Message) { achievements_->StageWillPass(); });
}

void BaseScene::onEnter() {
    Layer::onEnter();
    SdkAgency::GetInstance()->SetAsycRootLayer(this);
}

void BaseScene::onEnterTransitionDidFinish() {
    Controller::SetCurrenStayState(CurrenStayState::kStage);
    // Set-up must have made both the camera and the boy by now.
    camera_->RealSetCameraPosition(boy_->getPosition());
    LoadScene::ReleaseOwnPictures();
}

void BaseScene::onExit() {
    Layer::onExit();
    unscheduleUpdate();
    Audio3D::ClearAudio();
    CircleAudio::GetInstance()->Clearing();
}

Node* BaseScene::GetComponent(ComponentIdentify component) const {
    // Finds only direct children, and only those added with the component's enum value as their
    // tag.
    return getChildByTag(static_cast<int>(component));
}

Node* BaseScene::GetComponent(const std::string& name) const { return getChildByName(name); }

const ObjectGroup* BaseScene::FindGroup(std::string_view name) const {
    const auto found = std::ranges::find(groups_, name, &ObjectGroup::name);
    // The pointer leads into `groups_`, so it holds only as long as that vector is not changed.
    return found == groups_.end() ? nullptr : &*found;
}

const ObjectGroup* BaseScene::RequireGroup(std::string_view name) const {
    const ObjectGroup* group = FindGroup(name);
    if (!group) log::error("BaseScene: the map of stage {} has no layer \"{}\"", stage_, name);
    return group;
}

// Stops at the first miss: if two of three names are absent, only the earlier one is logged. An
// empty list of names passes.
bool BaseScene::RequireObjects(const ObjectGroup& group, std::span<const char* const> names) const {
    for (const char* name : names) {
        if (group.Find(name)) continue;
        log::error("BaseScene: the layer \"{}\" of stage {} has no object named \"{}\"",
                   group.name(), stage_, name);
        return false;
    }
    return true;
}

const std::vector<MapObject>& BaseScene::ObjectsOf(std::string_view groupName) const {
    // The method returns a reference, so the empty list has to outlive the call.
    static const std::vector<MapObject> kNone;
    const ObjectGroup* group = FindGroup(groupName);
    return group ? group->objects() : kNone;
}

// Goes down one level for each name: for "Parent/Child" it looks for Parent among the scene's
// children, then for Child among Parent's. An empty name or a miss ends the search with null, and
// so does a node that is not a `BaseTrap`.
BaseTrap* BaseScene::FindTrap(const std::string& path) const {
    const Node* parent = this;
    Node* node = nullptr;
    for (const std::string& name : CutStringIntoVessol(path, '/')) {
        parent = node = name.empty() ? nullptr : parent->getChildByName(name);
        if (!node) break;
    }
    return dynamic_cast<BaseTrap*>(node);
}

void BaseScene::ApplyFrontGround(Node* node, Node* parent) {
    // The old parent may hold the last reference. Without this one, removing the node could delete
    // it before it is added again.
    const Ref<Node> held = node;
    node->removeFromParent(/*cleanup=*/false);
    // Only the depth is set. The node keeps its x and y, which from now on count from the new
    // parent.
    node->setPositionZ(stage_z::kFrontDepth);
    (parent ? parent : this)->addChild(node, stage_z::kFrontDecoration);
}

bool BaseScene::GetTouchIsProceesed() const { return triggers_->treasures.IsTouchProcessed(); }

void BaseScene::touchTreasure(Button* button) { triggers_->treasures.touchTreasure(button); }

Button* BaseScene::CreateTrapTreasure(const MapObject& object) {
    return triggers_->treasures.CreateButton(object);
}

bool BaseScene::showBubbleWindow(const std::string& text) {
    return bubbleWindow_->showBubbleWindow(text);
}

void BaseScene::hideBubbleWindow() { bubbleWindow_->hideBubbleWindow(); }

// The stage 1 final trap message ends up here as well, with page 6.
void BaseScene::CollectDiaryPage(int pageId) { triggers_->pages.Collect(pageId); }

int BaseScene::GetDeadTimes(int checkpointIndex) const {
    return reviver_->GetDeadTimes(checkpointIndex);
}

}  // namespace umbrine
