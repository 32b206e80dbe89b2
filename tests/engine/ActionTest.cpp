/*
 * Checks the timing of actions and timers on a node in a running scene, by stepping whole frames
 * of a thirtieth of a second. An action spends its first frame at time zero, so its length in
 * frames needs one step more, while a timer counts from its first step.
 */
#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

class ActionTest : public EngineTest {
protected:
    ActionTest() { Run()->addChild(node); }

    Ref<Node> node = make<Node>();
};

TEST_F(ActionTest, FirstStepIsAtZeroAndARelativeMoveEndsExactly) {
    node->setPosition(0.1f, 7);
    node->runAction(act::easeIn(act::moveBy(0.7f, {33.3f, 0}), 0.3f));
    Step();
    EXPECT_EQ(node->getPositionX(), 0.1f);
    // 0.7 seconds are 21 frames. The end must be the exact float sum, with no error gathered on
    // the way.
    Step(21);
    EXPECT_EQ(node->getPosition(), Vec2(0.1f + 33.3f, 7));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, MovesAtTheSameTimeAddUp) {
    node->runAction(act::moveBy(1, {60, 0}));
    node->runAction(act::bezierBy(0.5f, {0, 80}, {10, 80}, {10, 20}));
    StepSeconds(2);
    // The straight move gives 60 and the curve's last point (10, 20), so the sum is (70, 20).
    EXPECT_NEAR(node->getPositionX(), 70, 0.001);
    EXPECT_NEAR(node->getPositionY(), 20, 0.001);
}

TEST_F(ActionTest, FadesStartFromTheCurrentOpacityAndRotationIsNotWrapped) {
    node->setOpacity(100);
    node->setRotation(300);
    node->runAction(act::spawn(act::fadeOut(1), act::rotateBy(0.5f, 200)));
    // Fifteen of the sixteen steps advance time, which is half of the fade and all of the
    // rotation.
    Step(16);
    EXPECT_NEAR(node->getOpacity(), 50, 1);
    EXPECT_EQ(node->getRotation(), 500);
}

TEST_F(ActionTest, AKeptActionIsRunAgainClonedReversedAndFoundByTag) {
    const Ref<Action> hop = act::sequence(act::moveBy(0.2f, {10, 0}), act::fadeOut(0.2f));
    node->runAction(hop, 7);
    EXPECT_EQ(node->getActionByTag(7), hop);
    // The three forward runs reach 30 and the reversed one goes back to 20, fading in first.
    for (const Ref<Action>& next : {hop, hop->clone(), hop->reverse()}) {
        StepSeconds(1);
        node->runAction(next);
    }
    StepSeconds(1);
    EXPECT_EQ(node->getPositionX(), 20);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
}

TEST_F(ActionTest, RepeatsCarryTimeOverAndNeverHangAFrame) {
    int rounds = 0;
    node->runAction(act::repeatForever(act::after(0.05f, [&] { ++rounds; })));
    node->runAction(act::repeatForever(act::show()));
    Step(31);
    // Thirty frames hold twenty rounds of 0.05 seconds. If each round dropped its leftover time it
    // would take two frames, giving fifteen.
    EXPECT_EQ(rounds, 20);
}

TEST_F(ActionTest, StartedOutsideTheSceneItWaits) {
    const Ref<Node> loose = make<Node>();
    loose->runAction(act::moveBy(0.1f, {5, 0}));
    StepSeconds(1);
    EXPECT_EQ(loose->getPositionX(), 0);
    node->addChild(loose);
    StepSeconds(1);
    EXPECT_EQ(loose->getPositionX(), 5);
}

TEST_F(ActionTest, ANodeMayRemoveItselfInItsOwnCallback) {
    Node* child = make<Node>();
    const Weak<Node> watch = child;
    node->addChild(child);
    child->runAction(act::after(0.1f, [child] {
        child->removeFromParent();
        // Touches the node after its removal, so it must stay alive until the callback returns.
        child->setName("still here");
    }));
    child->runAction(act::after(0.5f, [] { FAIL() << "clean-up ends the other actions"; }));
    StepSeconds(1);
    EXPECT_EQ(watch, nullptr);
}

TEST_F(ActionTest, SixtyRepeatsAreSixtyOneCalls) {
    int calls = 0;
    node->schedule(
        "shake", [&](float) { ++calls; }, 0, 60);
    Step(61);
    EXPECT_EQ(calls, 61);
    EXPECT_FALSE(node->isScheduled("shake"));
}

TEST_F(ActionTest, TimersOfAnyOwnerGoByKeyAndEndWithIt) {
    std::string calls;
    {
        Timers timers;
        timers.scheduleOnce(
            "key", [&] { calls += "replaced"; }, 0.1f);
        timers.scheduleOnce(
            "key", [&] { calls += "once"; }, 0.3f);
        timers.scheduleOnce(
            "late", [&] { calls += "late"; }, 1);
        // 0.3 seconds are nine frames: eight stay silent and the ninth fires.
        Step(8);
        EXPECT_EQ(calls, "");
        Step();
    }
    // The timers are gone by now, so `late` has no chance to fire.
    StepSeconds(2);
    EXPECT_EQ(calls, "once");
}

}  // namespace
}  // namespace umbrine
