#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "scene/FuncPool.h"
#include "scene/MapObject.h"
#include "scene/StageLayers.h"
#include "scene/TrapRoutes.h"
#include "scene/physics/Box2dWorld.h"

namespace umbrine {

class BoyRole;
class BubbleWindow;
class Button;
class Command;
class DogHuang;
class GameLayer;
class LightingMask;
class MainCamera;
class Message;
class PlanconLadder;
class Reviver;
class SceneAlter;
class ScreenInput;
class StageAchievements;
class StageScenery;
class TileMap;
class VirtualLayer;
struct StageTriggers;

/// The play scene that every chapter derives from. It loads the maps, is the physics world and its
/// contact listener, and runs the frame loop.
///
/// A chapter's `init` calls `Init`, `CreateDog` if it has the dog, `AddTrap` or `PlaceTrap` for
/// each trap, fills `routes_`, and ends with `Finished`. It overrides a hook only for what a route
/// cannot say. Its `createScene` is `make<Scene>(make<Chapter>())`.
class BaseScene : public Layer, public Box2dWorld {
public:
    BaseScene();
    ~BaseScene() override;

    /// The stage scene that was set up last, or null once it is gone.
    static BaseScene* Current();

    int GetStage() const { return stage_; }
    /// Whether the stage had been passed before this visit.
    bool IsReplay() const { return replay_; }
    BoyRole* GetBoy() const { return boy_; }
    DogHuang* GetDog() const { return dog_; }
    Reviver* GetReviver() const { return reviver_; }
    MainCamera* GetMainCamera() const { return camera_; }
    TileMap* GetMiddleMap() const { return middleMap_; }
    SceneAlter* GetSceneAlter() const { return sceneAlter_; }
    VirtualLayer* GetKeyPad() const { return virtualLayer_; }
    StageAchievements& GetAchievements() const { return *achievements_; }
    /// The heads-up display; null until the intro has ended.
    GameLayer* GetHud() const;
    Node* GetComponent(ComponentIdentify component) const;
    Node* GetComponent(const std::string& name) const;

    /// The object layers of the middle map, in map order.
    const std::vector<ObjectGroup>& GetObjectGroups() const { return groups_; }
    /// The first layer of that name, or null.
    const ObjectGroup* FindGroup(std::string_view name) const;
    /// The objects of a layer; none if there is no such layer.
    const std::vector<MapObject>& ObjectsOf(std::string_view groupName) const;
    /// The trap at a path of node names such as "Parent/Child", or null.
    BaseTrap* FindTrap(const std::string& path) const;

    // Bodies from map objects.

    b2Body* CreateRoad(const MapObject& object);
    b2Body* CreateDeadArea(const MapObject& object);
    b2Body* CreateBoxBlock(const MapObject& object);
    b2Body* CreateBodyBasket(const MapObject& object);
    static void SetRoadTypeForBody(b2Body* body);
    /// Adds a climbable ladder without a picture to a node.
    PlanconLadder* AddLadderTo(Node& parent, const MapObject& object);

    /// Moves a node in front of the middle map, under the given parent or else this scene.
    void ApplyFrontGround(Node* node, Node* parent = nullptr);

    /// Queues a call for just after this frame's physics steps.
    void CacheFunction(std::function<void()> call) { deferredCalls_.PushBack(std::move(call)); }

    // Treasures and hints.

    /// Whether a treasure or coffin has already taken this frame's touch.
    bool GetTouchIsProceesed() const;
    void touchTreasure(Button* button);
    /// A treasure's button for a trap, not yet added or placed; null if the treasure is got.
    Button* CreateTrapTreasure(const MapObject& object);
    /// False while another hint shows. An empty text shows only the icon over the boy.
    bool showBubbleWindow(const std::string& text);
    void hideBubbleWindow();
    /// Gives the player a diary page and announces it, unless he has it.
    void CollectDiaryPage(int pageId);
    /// Deaths at a checkpoint, counted from 0 in the sorted list; -1 if there is no such one.
    int GetDeadTimes(int checkpointIndex) const;

    /// The chapter intro calls this as it ends: play starts.
    void ChapterContentDisplayDown();
    /// Called when the intro has ended, and at the end of every revive.
    virtual void RoleEnterControl() {}

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

protected:
    /// Loads a stage. False, with the reason logged, if its middle map cannot be played.
    bool Init(int stage);
    /// False, with the reason logged, if the map has no dog.
    bool CreateDog();
    /// The last step of set-up: puts boy, dog and traps at the checkpoint.
    void Finished();

    /// A trap that knows this scene, the boy and the dog; not yet configured or added.
    template <class Trap>
    Trap* MakeTrap() {
        Trap* trap = make<Trap>();
        trap->SetOwners(this, boy_, dog_);
        return trap;
    }

    /// Makes a trap, configures it from a layer, registers it under a name and adds it. A layer
    /// that lacks one of the trap's `kRequiredObjects` is logged and gives null. `prepare`, if any,
    /// is given the trap just before it reads the layer.
    template <class Trap>
    Trap* AddTrap(const ObjectGroup& group, const std::string& name, int z,
                  const std::function<void(Trap&)>& prepare = nullptr) {
        if (!HasRequiredObjects<Trap>(group)) return nullptr;
        Trap* trap = MakeTrap<Trap>();
        if (prepare) prepare(*trap);
        trap->Configure(group);
        trap->Register(name);
        addChild(trap, z);
        return trap;
    }

    /// The same by the layer's name. A missing layer is logged and gives null.
    template <class Trap>
    Trap* AddTrap(std::string_view groupName, const std::string& name, int z,
                  const std::function<void(Trap&)>& prepare = nullptr) {
        const ObjectGroup* group = RequireGroup(groupName);
        return group ? AddTrap<Trap>(*group, name, z, prepare) : nullptr;
    }

    /// The same for a trap that goes by its layer's name.
    template <class Trap>
    Trap* AddTrap(const std::string& name, int z = stage_z::kTrap) {
        return AddTrap<Trap>(name, name, z);
    }

    /// Like `AddTrap`, but the trap joins the scene before it reads its layer, for a trap that
    /// lays its pieces out by its own place among the scene's children: the pieces that it adds to
    /// the scene come after it. `prepare`, if any, is given the trap just before it reads the
    /// layer.
    template <class Trap>
    Trap* PlaceTrap(std::string_view groupName, const std::string& name, int z = stage_z::kTrap,
                    const std::function<void(Trap&)>& prepare = nullptr) {
        const ObjectGroup* group = RequireGroup(groupName);
        if (!group || !HasRequiredObjects<Trap>(*group)) return nullptr;
        Trap* trap = MakeTrap<Trap>();
        addChild(trap, z);
        if (prepare) prepare(*trap);
        trap->Configure(*group);
        trap->Register(name);
        return trap;
    }

    /// The same for a trap that goes by its layer's name.
    template <class Trap>
    Trap* PlaceTrap(const std::string& name) {
        return PlaceTrap<Trap>(name, name);
    }

    /// Whether the layer has each of the trap's `kRequiredObjects`; a miss is logged.
    template <class Trap>
    bool HasRequiredObjects(const ObjectGroup& group) const {
        if constexpr (requires { Trap::kRequiredObjects; }) {
            return RequireObjects(group, Trap::kRequiredObjects);
        }
        return true;
    }

    /// Like `FindGroup`, but a miss is logged.
    const ObjectGroup* RequireGroup(std::string_view name) const;
    /// Whether the layer has an object of each name; a miss is logged.
    bool RequireObjects(const ObjectGroup& group, std::span<const char* const> names) const;

    // The hooks follow `routes_`; `updateChildren` steps the dog first.

    virtual void updateChildren(float dt);
    virtual void BeginContactChildren(b2Contact* contact);
    virtual void EndContactChildren(b2Contact* contact);
    virtual void PreSolveChildren(b2Contact* contact, const b2Manifold* oldManifold);
    virtual void PostSolveChildren(b2Contact* contact, const b2ContactImpulse* impulse);

    TrapRoutes routes_;

private:
    static constexpr float kSoundTickSeconds = 0.25f;

    // Set-up.
    void ReadRunData();
    bool LoadMiddleMap();
    bool HasPlayableLayers() const;
    void Listen(const char* name, std::function<void(Message)> listener);
    void ListenToStageMessages();
    bool InitOther();
    void CreateCommands();
    void CreateLightingMask();
    void FinishedWord(int checkpointIndex);

    // Map objects.
    /// A static body over the object that boy and dog pass.
    b2Body* CreateStaticArea(const MapObject& object, UniquenessIdentify identify, Filter filter);
    bool CreateBoy(const MapObject& object);
    b2Body* CreateLadder(const MapObject& object);
    b2Body* CreateBox(const MapObject& object);
    b2Body* CreateRemoveScheduleTrigger(const MapObject& object);
    void CreateDogBlcok(const MapObject& area);

    // The frame loop.
    void MobileTouchLogic(float dt);
    void TickSound(float dt);
    void JumpThroughPortal();
    void KeepTime(float dt);

    // Contacts.
    bool IsFeltByBoy(const b2Fixture* other) const;
    bool BlocksBoy(const b2Fixture* other) const;
    void BeginBoyContact(b2Contact* contact);
    void ActivateBoy();

    // The intro, the heads-up display and the login.
    void CreateChapterContentLayer();
    void CreateVirturlKey();
    void InitTouchInput();
    void CreateUiLayer();
    void ZolkLoginOvertimeCallback();
    void TurningToHomeScene();
    void ShowReLoginDialog();

    int stage_ = 0;
    bool replay_ = false;
    std::vector<ObjectGroup> groups_;
    std::vector<const char*> heardMessages_;

    TileMap* middleMap_ = nullptr;
    BoyRole* boy_ = nullptr;
    DogHuang* dog_ = nullptr;
    Reviver* reviver_ = nullptr;
    SceneAlter* sceneAlter_ = nullptr;
    MainCamera* camera_ = nullptr;
    LightingMask* lightingMask_ = nullptr;
    ScreenInput* screenInput_ = nullptr;
    VirtualLayer* virtualLayer_ = nullptr;

    FuncPool deferredCalls_;
    std::unique_ptr<Command> command_;
    std::unique_ptr<StageScenery> scenery_;
    std::unique_ptr<StageAchievements> achievements_;
    std::unique_ptr<BubbleWindow> bubbleWindow_;
    std::unique_ptr<StageTriggers> triggers_;

    /// The checkpoint at which the run began. Only a run from the first is timed.
    int startPoint_ = 0;
    bool lostTimeRunning_ = false;
    float soundTimer_ = kSoundTickSeconds;  // so that the first frame ticks
    float achievementTimer_ = 0.f;
    float saveTimer_ = 0.f;
};

}  // namespace umbrine
