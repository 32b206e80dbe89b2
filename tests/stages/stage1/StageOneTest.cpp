/*
 * Plays the first chapter on its real map: a test starts at a checkpoint, moves the boy or the dog
 * to named marks, lets time run and reads back positions, body types and causes of death. Traps
 * are found by name in the running scene, so the names used here must match those of the chapter.
 * Several tests also revive the boy, or call Breaking with an empty list, to check the state in
 * which a trap is then left. GateTest adds what the tests of the last checkpoint share.
 */
#include "engine/armature/Armature.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/PlayCourse.h"
#include "mechanisms/RupturePile.h"
#include "roles/DogHuang.h"
#include "roles/PlanconLadder.h"
#include "stages/stage1/S1FinalTrap.h"
#include "stages/stage1/S1SecondTrap.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

// The numbers count up from 1, so kGate is 7; StartChapter takes them as checkpoint numbers.
enum Checkpoint { kEdge = 1, kArrows, kRoots, kSpikes, kGears, kStone, kGate };

/// The real chapter. The walkthroughs show its puzzles being solved and its traps killing.
class StageOneTest : public StageTest {
protected:
    float HeightOf(const std::string& trap, const std::string& part) const {
        return TrapNamed(trap).getChildByName(part)->getPositionY();
    }

    /// Lets the dog down onto a mark, with the boy out of the way.
    void DropDogOn(const std::string& mark) const {
        dog().setPosition(scene().FindGroup("marks")->Find(mark)->center() + Vec2(40.f, 30.f));
        StepSeconds(2.f);
    }
};

TEST_F(StageOneTest, TheTutorialIsLeftOutOnceItHasBeenSeen) {
    // Set before StartChapter, so that the chapter is built with the hint already seen.
    AlterAdditionalData(Additional::kTreasureHintShown, true);
    StartChapter(1, kSpikes);
    EXPECT_TRUE(ChildrenOf<PlayCourse>(scene()).empty());
    PlaceBoyAt("spike_plate");
    EXPECT_EQ(TrapNamed<S1SecondTrap>("S1SecondTrap").GetSpikeState(),
              S1SecondTrap::SpikeState::kLowered);
}

TEST_F(StageOneTest, TheDogLoosesNeitherTheArrowsNorTheStone) {
    StartChapter(1, kArrows);
    const Node& arrow = *TrapNamed("S1FisrtTrap").getChildByTag(0);
    const float arrowHeight = arrow.getPositionY();
    DropDogOn("arrow_plate");
    EXPECT_EQ(arrow.getPositionY(), arrowHeight);
    DropDogOn("stone_plate");
    // Still enabled means that the stone has not been let go; the boy's own step on this plate
    // turns it off in the gear room test.
    EXPECT_TRUE(TrapNamed("S1RollingStonelTrap").IsTrapEnable());
}

TEST_F(StageOneTest, SpentArrowsAreHarmlessAndARevivePutsThemBack) {
    StartChapter(1, kArrows);
    const Node& arrow = *TrapNamed("S1FisrtTrap").getChildByTag(0);
    const Vec2 start = arrow.getPosition();
    PlaceBoyAt("arrow_plate", 20);
    PlaceBoyAt("arrow_plate", -100);
    StepSeconds(3.f);
    const Vec2 flight = arrow.getPosition() - start;
    EXPECT_LT(flight.y, -250.f);
    // The arrow drifts left by half of what it falls: a drop of 300 must come with a shift of 150,
    // give or take 3.
    EXPECT_NEAR(flight.x, flight.y / 2, 3.f);

    PlaceBoy(arrow.getPositionX(), boy().getPositionY() - BoyRole::kHalfHeight);
    EXPECT_EQ(boy().GetDeadReason(), RoleDeadReason::kNone);
    ASSERT_TRUE(DieAndRevive());
    EXPECT_LT(arrow.getPosition().distance(start), 0.01f);
}

TEST_F(StageOneTest, TheChainsReturnToTheirStartWhetherOrNotTheyHadMoved) {
    StartChapter(1, kGears);
    const auto heights = [this] {
        // Two heights packed in one Vec2: x is chain1, y is chain2. The shift of (-100, 100) below
        // thus means that chain1 sank by 100 while chain2 rose by as much.
        return Vec2(scene().getChildByName("chain1")->getPositionY(),
                    scene().getChildByName("chain2")->getPositionY());
    };
    const Vec2 start = heights();
    // A revive with the chains unmoved; a reset that merely took back a fixed 100 from each would
    // show up here.
    ASSERT_TRUE(DieAndRevive());
    EXPECT_EQ(heights(), start);

    PlaceBoyAt("weight");
    EXPECT_LT(heights().distance(start + Vec2(-100.f, 100.f)), 0.1f);
    EXPECT_EQ(boy().GetDeadReason(), RoleDeadReason::kCrushed);
    ASSERT_TRUE(DieAndRevive());
    EXPECT_EQ(heights(), start);
}

TEST_F(StageOneTest, ThePistonComesBackWhenItsPlateIsLeft) {
    StartChapter(1, kGears);
    Node* piston = nullptr;
    // The piston is known only by the name of its sprite; if several parts have such a child, the
    // last one wins.
    for (const BaseTrap* part : ChildrenOf<BaseTrap>(TrapNamed("S1ThirdTrap"))) {
        if (Node* sprite = part->getChildByName("sprite_child")) piston = sprite;
    }
    const float raised = piston->getPositionY();
    PlaceBoyAt("lift_plate");
    StepSeconds(1.5f);
    EXPECT_NEAR(piston->getPositionY(), raised - 45.f, 2.f);

    dog().Dead();  // or it would take his place
    dog().setPosition(dog().getPosition() - Vec2(200.f, 0.f));
    PlaceBoyAt("piston", 150);
    StepSeconds(1.5f);
    EXPECT_NEAR(piston->getPositionY(), raised, 0.1f);
}

TEST_F(StageOneTest, TheRollingStoneWindsUpTheGearRoom) {
    StartChapter(1, kGears);
    const float hung = HeightOf("S1ThirdTrap", "box2");
    b2Body* weight = TrapNamed("S1ThirdTrap").getChildByName<NPhysicsSprite>("box2")->getB2Body();
    SetBodyType(weight, b2_dynamicBody);
    StepSeconds(1.f);
    // Without this drop the equality at the end would prove nothing, as the weight would still
    // hang where it began.
    ASSERT_LT(HeightOf("S1ThirdTrap", "box2"), hung - 200.f);

    PlaceBoyAt("stone_plate", 60);
    EXPECT_FALSE(TrapNamed("S1RollingStonelTrap").IsTrapEnable());
    EXPECT_EQ(HeightOf("S1ThirdTrap", "box2"), hung);
}

TEST_F(StageOneTest, BrokenSpikesStayUpAndHarmNobody) {
    StartChapter(1, kSpikes);
    auto& spikes = TrapNamed<S1SecondTrap>("S1SecondTrap");
    spikes.Breaking({});
    PlaceBoyAt("spike_plate");
    PlaceBoyAt("past_spikes", -200);
    EXPECT_EQ(spikes.GetSpikeState(), S1SecondTrap::SpikeState::kShotUp);
    EXPECT_EQ(boy().GetDeadReason(), RoleDeadReason::kNone);
}

TEST_F(StageOneTest, TheBrokenStoneRollsOverTheTrenchAndNeverComesBackToPlugIt) {
    StartChapter(1, kStone);
    PlaceBoyAt("trench");
    BaseTrap& trap = TrapNamed("S1RollingStonelTrap");
    trap.Breaking({});
    StepSeconds(20.f);
    // The stone must end more than 600 to the left of the boy in the trench, so one that stuck
    // above him or fell in would fail.
    EXPECT_LT(trap.getChildByName("stone")->getPositionX(), boy().getPositionX() - 600.f);
    EXPECT_EQ(boy().GetDeadReason(), RoleDeadReason::kNone);
}

class GateTest : public StageOneTest {
protected:
    void SetUp() override { StartChapter(1, kGate); }

    S1FinalTrap& gate() const { return TrapNamed<S1FinalTrap>("S1FinalTrap"); }
    bool IsLadderOpen() const {
        return gate().getChildByName<PlanconLadder>("PlanconLadder")->GetClimbAble();
    }
    void PressButton() const {
        gate().StoneBegainRollingFromButton(nullptr);
        StepSeconds(1.f);
    }
    /// The picture of the countdown sign over the ladder.
    std::string SignShows() const {
        // The sign is found by its picture: the first sprite child that shows one of the four
        // frames decides, and the text at the end makes a failed comparison readable.
        for (const Sprite* sprite : ChildrenOf<Sprite>(scene())) {
            for (const char* frame : {"EXTW001.png", "EXTW002.png", "EXTW003.png", "EXTW004.png"}) {
                if (sprite->getSpriteFrame() == SpriteFrameCache::getInstance()->find(frame)) {
                    return frame;
                }
            }
        }
        return "(no sign)";
    }
    // Leaves the plate for checkpoint12 afterwards, so that a second tread of the same plate is a
    // new press.
    void Tread(const std::string& plate) const {
        PlaceBoyAt(plate);
        StepSeconds(1.5f);
        PlaceBoyAt("checkpoint12");
    }
};

TEST_F(GateTest, BothPlatesInEitherOrderOpenTheLadderAndToppleTheSlab) {
    const Node& slab = *gate().getChildByName("stampBox");
    const Vec2 start = slab.getPosition();
    // This tread comes before the button and does not count: after the button, east alone, even
    // twice, leaves the ladder shut until west is trodden again.
    Tread("west_plate");
    PressButton();
    Tread("east_plate");
    Tread("east_plate");
    EXPECT_FALSE(IsLadderOpen());

    EXPECT_EQ(SignShows(), "EXTW003.png");
    Tread("west_plate");
    EXPECT_TRUE(IsLadderOpen());
    EXPECT_EQ(SignShows(), "EXTW003.png");
    EXPECT_FALSE(gate().IsTrapEnable());
    // The slab ends 5.8 metres left of its start and 5.95 below it, upside down.
    EXPECT_LT(slab.getPosition().distance(start - ToPixels(b2Vec2(5.8f, 5.95f))), 0.1f);
    EXPECT_NEAR(slab.getRotation(), 180.f, 0.1f);

    ASSERT_TRUE(DieAndRevive());
    EXPECT_FALSE(IsLadderOpen());
    EXPECT_FALSE(g_TrapVector[TrapFlag::kFinalButtonPressed]);
    EXPECT_LT(slab.getPosition().distance(start), 0.1f);
}

TEST_F(GateTest, BreakingOpensTheLadderAtOnce) {
    gate().Breaking({});
    EXPECT_TRUE(IsLadderOpen());
    EXPECT_EQ(SignShows(), "EXTW004.png");
}

TEST_F(GateTest, TheLastFloorHoldsUntilTheButtonsStoneHasFallen) {
    const b2Body& floor = *TrapNamed<RupturePile>("m_pRupturePileFinal").GetRoad();
    PlaceBoyAt("last_floor", 100);
    StepSeconds(2.f);
    EXPECT_EQ(floor.GetType(), b2_staticBody);

    // He leaves the floor before the button is pressed, so that the next placing is a fresh
    // arrival at the same spot that held before.
    PlaceBoyAt("last_floor", -100);
    PressButton();
    PlaceBoyAt("last_floor", 100);
    StepSeconds(1.5f);
    EXPECT_EQ(floor.GetType(), b2_dynamicBody);
}

TEST_F(StageOneTest, TheFirstFlockFliesOnceAndTheSecondForEver) {
    StartChapter(1, kEdge);
    const Node& startled = *ChildrenOf<Armature>(TrapNamed("S1FisrtBird")).front();
    const Node& circling = *scene().getChildByName("bird");
    const Vec2 perch = startled.getPosition();
    const auto touch = [this](const char* flock) {
        const Rect trigger = scene().FindGroup(flock)->Find("trigger")->rect();
        PlaceBoy(trigger.center().x, trigger.minY());
    };

    touch("S1FisrtBird");
    StepSeconds(8.f);
    EXPECT_NEAR(startled.getPositionY(), perch.y + 1100.f, 1.f);
    EXPECT_EQ(circling.getOpacity(), 0);

    const float startX = circling.getPositionX();
    touch("S1SecondBird");
    // One round is out past 700 and back to within 50 of the start; the second shows that the
    // flight repeats.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(StepUntil([&] { return circling.getPositionX() > startX + 700.f; }));
        EXPECT_EQ(circling.getOpacity(), 255);
        EXPECT_TRUE(StepUntil([&] { return circling.getPositionX() < startX + 50.f; }));
    }
}

}  // namespace
}  // namespace umbrine
