/*
 * Plays stages frame by frame for tests. The fixture's constructor loads common resources, resets
 * shared state and lays out a basic map, which a test can extend before it starts a stage.
 * Starting writes the needed map files, selects stage and checkpoint, runs the scene and steps it
 * until it settles. The helpers then send touches and step frames until a condition holds. They
 * reach the scene through a weak pointer, so one must have been started and still be alive.
 */
#include "support/StageTest.h"

#include <fmt/format.h>

#include "app/Controller.h"
#include "app/LoadScene.h"
#include "app/StageFactories.h"
#include "engine/files/Plist.h"
#include "foundation/Localisation.h"
#include "roles/DogHuang.h"
#include "roles/tween/CBTween.h"
#include "scene/controls/KeyItem.h"
#include "scene/revive/Reviver.h"

namespace umbrine {
namespace {

constexpr int kFramesToSettle = 15;
constexpr int kFirstPadFinger = 100;

Vec2 ScreenCentreOf(const Node& node) {
    return node.convertToScreen(node.getContentSize().center());
}

void LoadList(const std::string& path) {
    const Value resources = readPlist(path);
    for (const Value& name : resources.asVector()) LoadScene::Load(name.asString());
}

// Each key has a finger of its own, so several can be held at once and let go separately: a key of
// value 2 gets finger 102.
int FingerOf(PadKey key) { return kFirstPadFinger + static_cast<int>(key); }

}  // namespace

bool TestStage::init(const StageSetup& setup) {
    if (!Init(setup.stage)) return false;
    if (setup.dog && !CreateDog()) return false;
    // The traps come after the dog, so they can refer to it, and before Finished(), so that they
    // are in place when set-up closes.
    if (setup.traps) setup.traps(*this);
    Finished();
    return true;
}

// It appends without looking for duplicates, so a second call with the same trap would list it
// twice everywhere.
void TestStage::RouteAllTo(BaseTrap* trap) {
    for (TrapList* list : {&routes_.listening, &routes_.beginContact, &routes_.endContact,
                           &routes_.preSolve, &routes_.postSolve}) {
        list->push_back(trap);
    }
}

StageTest::StageTest() {
    LoadList("ResourseData/gameResourse_common.plist");
    SpriteFrameCache::getInstance()->addAtlas(Localised("ChapterWords.plist"));
    SpriteFrameCache::getInstance()->addAtlas(Localised("UmbrineChapter.plist"));
    Controller::SetTouchHandlePlan(false);
    CBTween::ResetSharedState();
    DogHuang::ResetSharedState();
    // The rectangle starts at 320 - 128 = 192 and is 128 high, which puts its upper edge exactly
    // at kFloorY.
    map_.AddRoad({0.f, kFloorY - 128.f, kFloorLength, 128.f});
    map_.Add("role", "role", {}).Add("role", "dog", {});
    // The area spans 0 to 600, with the starting point at 300 in its middle.
    map_.AddCheckpoint(1, OnFloor(0.f, 2 * kStartX), {kStartX, kFloorY});
}

TestStage* StageTest::Start(const StageSetup& setup) {
    // The map is written out here, so changes to `map_` after this do not reach the running stage.
    data_.Write(fmt::format("scene/middlescene/{}M01.tmx", setup.stage), map_.ToTmx());
    HideBackgrounds(setup.stage);

    Controller::SelectGame(setup.stage, setup.checkpoint);
    stage_ = make<TestStage>(setup);
    if (!stage_) return nullptr;
    Run(stage_);
    if (setup.skipIntro) stage_->ChapterContentDisplayDown();
    Step(kFramesToSettle);
    return &stage();
}

void StageTest::HideBackgrounds(int stage) const {
    for (int layer : {1, 2, 3}) {
        data_.Write(fmt::format("scene/background/{}B0{}.tmx", stage, layer), TestMap().ToTmx());
    }
}

bool StageTest::StartChapter(int stage, int checkpoint) {
    const SceneFactory factory = FindStageFactory(stage);
    return factory && StartChapter(stage, checkpoint, factory);
}

bool StageTest::StartChapter(int stage, int checkpoint,
                             const std::function<Scene*()>& createScene) {
    LoadList(fmt::format("ResourseData/gameResourse_stage_{}.plist", stage));
    Controller::SelectGame(stage, checkpoint);
    Scene* chapter = createScene();
    if (!chapter) return false;
    Run(chapter);
    // The factory gives a plain Scene, so the stage is looked up once the chapter is running.
    stage_ = BaseScene::Current();
    stage_->ChapterContentDisplayDown();
    Step(kFramesToSettle);
    return true;
}

// Unlike StartChapter, this does not load the stage's resource list.
bool StageTest::StartOnMap(int stage, int checkpoint, const std::function<Scene*()>& createScene) {
    data_.Write(fmt::format("scene/middlescene/{}M01.tmx", stage), map_.ToTmx());
    HideBackgrounds(stage);
    Controller::SelectGame(stage, checkpoint);
    Scene* chapter = createScene();
    if (!chapter) return false;
    Run(chapter);
    stage_ = BaseScene::Current();
    stage_->ChapterContentDisplayDown();
    Step(kFramesToSettle);
    return true;
}

// The condition is tested before the first step, so one that already holds costs no frame. It is
// asked again for the result and so must bear repeated calls. Time is counted in frame intervals,
// not by the clock: at 60 frames a second, 10 seconds are about 600 steps.
bool StageTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    for (float passed = 0; passed < seconds && !condition();) {
        Step();
        passed += director().getAnimationInterval();
    }
    return condition();
}

void StageTest::Hold(PadKey key) const {
    director().input().touchDown(FingerOf(key), ScreenCentreOf(*stage_->GetKeyPad()->GetKey(key)));
}

void StageTest::Release(PadKey key) const {
    director().input().touchUp(FingerOf(key), ScreenCentreOf(*stage_->GetKeyPad()->GetKey(key)));
}

bool StageTest::WalkTo(float x) const {
    constexpr float kSecondsAllowed = 60.f;
    const bool right = x > boy().getPositionX();
    const PadKey key = right ? PadKey::kRight : PadKey::kLeft;
    Hold(key);
    // From 300 to 500 this waits until x exceeds 500; from 500 to 300, until x is no longer above
    // 300.
    const bool arrived =
        StepUntil([&] { return right == (boy().getPositionX() > x); }, kSecondsAllowed);
    Release(key);
    Step(2);
    return arrived;
}

void StageTest::PlaceBoy(float x, float feetY) const {
    // One pixel of clearance keeps him from starting inside the floor; the frames that follow let
    // him drop onto it.
    boy().setPosition(x, feetY + BoyRole::kHalfHeight + 1.f);
    Step(kFramesToSettle);
}

void StageTest::PlaceBoyAt(const std::string& mark, float offsetX) const {
    const MapObject* place = stage_->FindGroup("marks")->Find(mark);
    // A failed assertion leaves only this function, so the calling test goes on unless it checks
    // for a fatal failure.
    ASSERT_TRUE(place) << mark;
    PlaceBoy(place->center().x + offsetX, place->center().y);
}

bool StageTest::DieAndRevive() const {
    boy().Dead(RoleDeadReason::kDeathArea, /*force=*/true);
    const Reviver& reviver = *stage_->GetReviver();
    // Revival need not have begun right after the death, so its start is awaited first. Otherwise
    // the second wait could succeed before anything has happened.
    return StepUntil([&] { return reviver.IsReviving(); }) &&
           StepUntil([&] { return !reviver.IsReviving() && boy().IsControl(); });
}

void StageTest::TapNode(const Node& node) { Tap(ScreenCentreOf(node)); }

}  // namespace umbrine
