/*
 * Checks how the director changes scenes and in what order a frame does its work. Layers that
 * write their life events into a shared diary make the order visible, and a test empties the diary
 * before the part it cares about. Scene changes are asked for first and take effect in the next
 * frame, so tests step between the request and the check. The last tests cover frame pacing and
 * screen mapping without a director.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/actions/Actions.h"
#include "engine/core/MainThread.h"
#include "engine/window/FramePacer.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Writes down its life. Its overrides never call the base.
class Witness : public Layer {
public:
    Witness(std::string name, Diary& diary) : diary_(diary) { setName(name); }
    // The diary is written even while a scene is torn down, so it must outlive every witness.
    ~Witness() override { Note("gone"); }
    void onEnter() override { Note("enter"); }
    void onEnterTransitionDidFinish() override { Note("ready"); }
    void onExit() override { Note("exit"); }
    void update(float) override { Note("update"); }

private:
    void Note(const char* event) { diary_.push_back(getName() + " " + event); }
    Diary& diary_;
};

struct DiaryKeeper {
    Diary diary;  // outlives the scenes
};

// Bases are destroyed in reverse order, so `DiaryKeeper` has to come first for the diary to
// outlast the engine and its scenes.
class DirectorTest : public DiaryKeeper, public EngineTest {
protected:
    Witness* Named(const char* name) { return make<Witness>(name, diary); }
    Scene* SceneOf(const char* name) { return make<Scene>(Named(name)); }
    Diary Told() { return std::exchange(diary, {}); }
};

TEST_F(DirectorTest, ReplaceWaitsForTheNextFrameAndDestroysTheOldSceneFirst) {
    Run(SceneOf("a"));
    Told();
    director().replaceScene(SceneOf("b"));
    EXPECT_THAT(Told(), IsEmpty());
    Step();
    // The old scene is destroyed before the new one enters, so the two are not live together.
    EXPECT_THAT(Told(), ElementsAre("a exit", "a gone", "b enter", "b ready"));
}

TEST_F(DirectorTest, PushedOverSceneKeepsItsActionsAndGoesOnAfterThePop) {
    Node* layer = Named("a");
    layer->runAction(act::moveBy(1, {30, 0}));
    Run(layer);
    Step(10);
    director().pushScene(SceneOf("film"));
    Step(60);
    // A third of the move is done, and sixty frames under the other scene add nothing to it.
    EXPECT_NEAR(layer->getPositionX(), 10, 0.01);
    director().popScene();
    // The remaining 20 of 30 take twenty frames.
    Step(20);
    EXPECT_EQ(layer->getPositionX(), 30);
}

TEST_F(DirectorTest, PopThenReplaceDoesNotReenterTheUncoveredScene) {
    Run(SceneOf("logo"));
    director().pushScene(SceneOf("film"));
    Step();
    Told();
    director().popScene();
    director().replaceScene(SceneOf("home"));
    Step();
    EXPECT_THAT(Told(),
                ElementsAre("logo gone", "film exit", "film gone", "home enter", "home ready"));
}

TEST_F(DirectorTest, FadeSwitchesAtItsDarkestAndTakesNoTouches) {
    Run(SceneOf("a"));
    Node* next = Named("b");
    int taps = 0;
    next->addTouchListener({.ended = [&](const Touch&) { ++taps; }});
    Told();
    director().replaceSceneWithFade(make<Scene>(next), 1);
    // The fade takes thirty frames and is darkest at the fifteenth, so nothing has changed yet.
    Step(14);
    EXPECT_THAT(Told(), IsEmpty());
    Step(2);
    // The new scene has entered, but it is ready only when the fade is over.
    EXPECT_THAT(Told(), ElementsAre("a exit", "a gone", "b enter"));
    Tap({5, 5});
    Step(12);
    EXPECT_THAT(Told(), ElementsAre("b ready"));
    Tap({5, 5});
    // Only the tap after the fade counts.
    EXPECT_EQ(taps, 1);
}

TEST_F(DirectorTest, ChildrenHearTheirLifeEventsWhateverTheParentOverrides) {
    Node* parent = Named("parent");
    parent->addChild(Named("child"));
    Run(parent);
    // The witnesses do not call the base, so the children's events cannot depend on it. Children
    // come before their parent.
    EXPECT_THAT(Told(), ElementsAre("child enter", "parent enter", "child ready", "parent ready"));
    parent->addChild(Named("late"));
    // A child added to a running parent catches up with both events at once.
    EXPECT_THAT(Told(), ElementsAre("late enter", "late ready"));
}

TEST_F(DirectorTest, PausedItStillTakesTouchesAndReplacesScenes) {
    Node* layer = Named("a");
    layer->scheduleUpdate();
    layer->addTouchListener(
        {.ended = [&](const Touch&) { director().replaceScene(SceneOf("b")); }});
    Run(layer);
    director().pause();
    Told();
    Tap({5, 5});
    Step();
    // No `a update` stands here, although the layer asked for updates: the pause stops those
    // alone.
    EXPECT_THAT(Told(), ElementsAre("a exit", "a gone", "b enter", "b ready"));
}

TEST_F(DirectorTest, AFrameRunsActionsUpdatesTimersAndThenTheAfterUpdateEvent) {
    Node* layer = Named("a");
    Run(layer);
    // The four are set up in the reverse of the expected order, so the result cannot come from the
    // order of registration. The subscription is kept because letting go of it ends the listening.
    const Subscription after = director().events().listen(Director::kAfterUpdateEvent,
                                                          [&](void*) { diary.push_back("after"); });
    layer->scheduleOnce("once", [&] { diary.push_back("timer"); });
    layer->scheduleUpdate();
    layer->runAction(act::call([&] { diary.push_back("action"); }));
    Told();
    Step();
    EXPECT_THAT(Told(), ElementsAre("action", "a update", "timer", "after"));
}

TEST_F(DirectorTest, EventListenersComeAndGoDuringNestedDispatch) {
    EventBus bus;
    Subscription second;
    Subscription added;
    const Subscription first = bus.listen(
        "outer", [&](void*) { bus.dispatch("inner"); }, 1);
    second = bus.listen(
        "outer", [&](void*) { diary.push_back("removed"); }, 2);
    const Subscription inner = bus.listen("inner", [&](void*) {
        // Runs while `outer` is still being dispatched: it drops a listener that is yet to be
        // called and adds a new one.
        second = {};
        if (!added)
            added = bus.listen(
                "outer", [&](void*) { diary.push_back("added"); }, 3);
    });
    bus.dispatch("outer");
    // The dropped listener is not called any more, and the added one has to wait for the next
    // dispatch.
    EXPECT_THAT(Told(), IsEmpty());
    bus.dispatch("outer");
    EXPECT_THAT(Told(), ElementsAre("added"));
}

TEST_F(DirectorTest, WorkFromAnotherThreadRunsInOrderInTheNextFrame) {
    std::thread([&] {
        for (const char* name : {"one", "two"})
            runOnMainThread([=, this] { diary.push_back(name); });
    }).join();
    EXPECT_THAT(Told(), IsEmpty());
    Step();
    EXPECT_THAT(Told(), ElementsAre("one", "two"));
}

TEST(FramePacerTest, GivesThirtyStepsASecondAtAnyRateAndDoesNotRushAfterAStall) {
    constexpr double kInterval = 1.0 / 30;
    for (int hertz : {24, 60, 144}) {
        FramePacer pacer(0);
        int steps = 0;
        // At 24 hertz some frames must take two steps to reach thirty a second; at 144 most take
        // none.
        for (int i = 0; i < 10 * hertz; ++i) steps += pacer.takeSteps(1.0 * i / hertz, kInterval);
        EXPECT_NEAR(steps, 300, 1) << hertz;
        // Ten seconds of stall would owe 300 steps, but the pacer caps them.
        EXPECT_EQ(pacer.takeSteps(20, kInterval), FramePacer::kMostCatchUpSteps);
        // What lay beyond the cap is forgotten and not paid off later.
        EXPECT_EQ(pacer.takeSteps(20.01, kInterval), 0);
    }
}

TEST(ViewTest, LetterBoxesTheDesignAreaAndMapsPixelsIntoIt) {
    View view("test", {2040, 1346});
    view.setDesignResolution({1020, 573});
    // The scale is 2, so the area is 1146 high and the other 200 pixels are split into bars of
    // 100.
    EXPECT_EQ(view.getViewport(), Rect(0, 100, 2040, 1146));
    // Pixels count down from the top and design units up from the bottom, so the area's top edge
    // maps to 573.
    EXPECT_EQ(view.frameToDesign({0, 100}), Vec2(0, 573));
    EXPECT_EQ(view.frameToDesign({2040, 1246}), Vec2(1020, 0));
}

}  // namespace
}  // namespace umbrine
