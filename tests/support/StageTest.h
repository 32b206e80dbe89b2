#pragma once

#include <functional>
#include <vector>

#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/controls/VirtualLayer.h"
#include "support/GameTest.h"
#include "support/TestMap.h"

namespace umbrine {

class TestStage;

/// How `StageTest::Start` enters its stage.
struct StageSetup {
    int stage = 1;
    int checkpoint = 1;
    bool dog = false;
    /// Otherwise the chapter intro plays, and the boy has no control yet.
    bool skipIntro = true;
    /// Adds traps and fills the routes, where a chapter would.
    std::function<void(TestStage&)> traps;
};

/// A chapter whose traps come from the test.
class TestStage : public BaseScene {
public:
    bool init(const StageSetup& setup);

    using BaseScene::AddTrap;
    using BaseScene::MakeTrap;
    using BaseScene::routes_;

    /// Gives the trap every per-frame and contact call.
    void RouteAllTo(BaseTrap* trap);
};

/// Plays a small map through the real frame loop, with the real boy, key pad and resources:
///
///     map_.Add("box", "", {600, kFloorY, 80, 80});
///     Start();
///     Hold(PadKey::kRight);
///     ASSERT_TRUE(StepUntil([&] { return boy().getPositionX() > 500; }));
class StageTest : public GameTest {
protected:
    /// `map_` starts with one long floor, and checkpoint 1 with boy and dog at `kStartX`.
    static constexpr float kFloorY = 320.f;
    static constexpr float kFloorLength = 4000.f;
    static constexpr float kStartX = 300.f;

    StageTest();

    /// Loads `map_` and runs it until the boy stands. Null if the stage refuses the map.
    TestStage* Start(const StageSetup& setup = {});

    /// Enters a real chapter, with its own map and traps, at a checkpoint of the menu. False if it
    /// refuses its map.
    bool StartChapter(int stage, int checkpoint);
    /// The same for a chapter that the game does not list yet, by its own scene.
    bool StartChapter(int stage, int checkpoint, const std::function<Scene*()>& createScene);
    /// Runs a chapter's own scene on `map_` from a checkpoint of the menu. False if it refuses it.
    bool StartOnMap(int stage, int checkpoint, const std::function<Scene*()>& createScene);
    /// Puts empty backgrounds in place of the chapter's own, which take long to load.
    void HideBackgrounds(int stage) const;

    BaseScene& scene() const { return *stage_; }
    /// Only after `Start`.
    TestStage& stage() const { return dynamic_cast<TestStage&>(*stage_); }
    BoyRole& boy() const { return *stage_->GetBoy(); }
    DogHuang& dog() const { return *stage_->GetDog(); }

    template <class Trap = BaseTrap>
    Trap& TrapNamed(const std::string& name) const {
        return dynamic_cast<Trap&>(*scene().FindTrap(name));
    }

    template <class T>
    static std::vector<T*> ChildrenOf(const Node& parent) {
        std::vector<T*> found;
        for (Node* child : parent.getChildren()) {
            if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
        }
        return found;
    }

    /// A rectangle that stands on the floor.
    static Rect OnFloor(float x, float width = 64.f, float height = 200.f) {
        return {x, kFloorY, width, height};
    }

    /// Steps until the condition holds. False if it does not within the time.
    static bool StepUntil(const std::function<bool()>& condition, float seconds = 10.f);

    /// A finger on or off a key of the pad; it counts from the next frame.
    void Hold(PadKey key) const;
    void Release(PadKey key) const;
    /// Walks until he has passed `x`. False if he does not get there.
    bool WalkTo(float x) const;
    /// Puts him down with his feet at a place, and lets the world notice.
    void PlaceBoy(float x, float feetY = kFloorY) const;
    /// The same at one of the map's marks, or `offsetX` to its right.
    void PlaceBoyAt(const std::string& mark, float offsetX = 0.f) const;
    /// Kills him and waits until he has control again.
    bool DieAndRevive() const;
    /// Taps the middle of a node, wherever the camera shows it.
    static void TapNode(const Node& node);

    TestMap map_;

private:
    Weak<BaseScene> stage_;
};

}  // namespace umbrine
