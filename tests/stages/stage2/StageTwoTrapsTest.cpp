/*
 * Tests the traps of the second chapter, most of them alone: a test adds map objects by name,
 * StartWith builds a stage with one trap class and keeps the trap in trap_, and Parts then lists
 * what the trap made of them. Objects must therefore be added before StartWith. The boy, a moved
 * box or a direct call to Breaking or Resetting then drives the trap, often with a few steps
 * before the result is read. StageTwoBreakingTest instead breaks traps in the real chapter.
 */
#include "engine/widgets/Button.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/save/TreasureButtons.h"
#include "mechanisms/KinematicBody_ZBN.h"
#include "stages/stage2/S2TrapColumn_1.h"
#include "stages/stage2/S2TrapColumn_4.h"
#include "stages/stage2/S2TrapColumn_RotationStone.h"
#include "stages/stage2/S2TrapForTortoise.h"
#include "stages/stage2/S2TrapSeesaw.h"
#include "stages/stage2/S2TrapThreeStonecone.h"
#include "stages/stage2/S2TrapTreeBox.h"
#include "stages/stage2/S2Trap_SliderStone.h"
#include "stages/stage2/S2WaterDragon.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

using ActionType = KinematicBody_ZBN::ActionType;

/// One trap of the second chapter, made of the objects that a test adds, on a bare floor.
class StageTwoTrapsTest : public StageTest {
protected:
    static constexpr const char* kFrame = "Glight.png";
    /// The size of the shape that all boxes have here.
    static constexpr Size kBox{130.f, 72.f};

    void Add(const std::string& name, Rect rect, ValueMap keys = {}) {
        // insert leaves keys that are already there, so a caller's shape_name wins over
        // long_stone: a plate from AddPlate keeps cone1.
        keys.insert({{"sprite_filename", kFrame}, {"shape_name", "long_stone"}});
        map_.Add("trap", name, rect, std::move(keys));
    }

    void AddBox(const std::string& name, float x, ValueMap keys = {}) {
        // The centre lies 72 / 2 + 1 = 37 above the floor, which leaves the box one pixel clear of
        // it at the start.
        Add(name, Rect::around({x, kFloorY + kBox.height / 2 + 1.f}, kBox), std::move(keys));
    }

    /// Overhead, where it is in nobody's way.
    void AddColumn(const std::string& name, float x, ActionType type) {
        Add(name, {x, kFloorY + 300.f, 64.f, 64.f},
            {{"body_type", "kinematic"},
             {"Action_Type", static_cast<int>(type)},
             {"moveRange", 2},
             {"actionSpeed", 2}});
    }

    void AddPlate(const std::string& name, float x) {
        Add(name, {x, kFloorY - 150.f, 100.f, 160.f},
            {{"type", 1}, {"tread_move", 0.1f}, {"tread_speed", 1}, {"shape_name", "cone1"}});
    }

    template <class Trap>
    void StartWith() {
        const auto addTrap = [this](TestStage& stage) {
            stage.RouteAllTo(trap_ = stage.AddTrap<Trap>("trap", "Trap", 0));
        };
        ASSERT_TRUE(Start({.stage = 2, .dog = true, .traps = addTrap}));
    }

    /// The trap's parts of one class, in the order in which they were made.
    template <class Part>
    std::vector<Part*> Parts() const {
        return ChildrenOf<Part>(*trap_);
    }

    BaseTrap* trap_ = nullptr;
};

TEST_F(StageTwoTrapsTest, TortoiseNeedsTwoTapsFromNearbyInEveryLife) {
    Add("tortoise", {460.f, kFloorY + 110.f, 64.f, 40.f}, {{"moveRange", 2}});
    StartWith<S2TrapForTortoise>();
    const auto startsAfter = [this](int taps) {
        for (int i = 0; i < taps; ++i) TapNode(*ChildrenOf<Button>(stage()).back());
        return Parts<KinematicBody_ZBN>().front()->isActive();
    };

    // Taps from afar are not saved up: after these two, one tap from nearby still does not start
    // it.
    EXPECT_FALSE(startsAfter(2));
    PlaceBoy(400.f);
    EXPECT_FALSE(startsAfter(1));
    trap_->Resetting({});
    // The reset has dropped the tap made before it, so this one counts as the first and the next
    // as the second.
    EXPECT_FALSE(startsAfter(1));
    EXPECT_TRUE(startsAfter(1));
}

TEST_F(StageTwoTrapsTest, AColumnAnswersOnlyItsOwnTrigger) {
    AddColumn("column_1", 1000.f, ActionType::kShuttleUp);
    AddColumn("column_2", 1100.f, ActionType::kShuttleUp);
    Add("trigger_1", OnFloor(900.f));
    Add("trigger_2", OnFloor(1200.f));
    StartWith<S2TrapColumn_1>();
    const auto columns = Parts<KinematicBody_ZBN>();
    // A sensor that is none of the trap's own triggers; the boy enters it first, and the column
    // must not answer.
    stage().CreateTriggerBody(OnFloor(500.f), UniquenessIdentify::kTrapSensor);

    PlaceBoy(530.f);
    EXPECT_FALSE(columns[0]->isActive());
    PlaceBoy(930.f);
    EXPECT_TRUE(columns[0]->isActive());
    EXPECT_FALSE(columns[1]->isActive());
}

TEST_F(StageTwoTrapsTest, TheHangingTreasureFallsOnlyBehindTheBoy) {
    AddPlate("step", 600.f);
    for (int n = 1; n <= 4; ++n) {
        AddColumn("column_" + std::to_string(n), 100.f * n, ActionType::kCommandedUp);
    }
    Add("trigger", OnFloor(1000.f));
    map_.Add("treasure", "", {2000.f, 900.f, 60.f, 60.f}, {{"id", 7}, {"getway", 1}});
    StartWith<S2TrapColumn_4>();
    const Button& treasure = *GetTreasureButtonByIDFromTreasureButtonMap(7);
    const auto pressAndLeave = [this] {
        PlaceBoy(650.f, kFloorY + 40.f);
        EXPECT_TRUE(Parts<KinematicBody_ZBN>().back()->isMoved());
        PlaceBoy(850.f, kFloorY + 20.f);
        EXPECT_FALSE(Parts<KinematicBody_ZBN>().back()->isMoved());
    };

    // Pressed before he has reached the trigger at 1000, the plate moves the last column but
    // leaves the treasure at 900 + 60 / 2 = 930. Once he has been there, the same press drops it
    // by 172, to about 758.
    pressAndLeave();
    EXPECT_EQ(treasure.getPositionY(), 930.f);
    PlaceBoy(1030.f);
    pressAndLeave();
    EXPECT_NEAR(treasure.getPositionY(), 930.f - 172.f, 1.f);
}

TEST_F(StageTwoTrapsTest, AReviveFreesABoxThatHadLocked) {
    AddPlate("step1", 2000.f);
    AddPlate("step2", 2200.f);
    for (int n = 1; n <= 4; ++n) {
        AddColumn("column_" + std::to_string(n), 100.f * n, ActionType::kCommandedUp);
    }
    for (int n = 1; n <= 3; ++n) AddBox("_box" + std::to_string(n), 600.f + 200.f * n);
    Add("trigger1_1", OnFloor(1450.f, 4.f));
    Add("trigger1_2", OnFloor(1550.f, 4.f));
    StartWith<S2TrapTreeBox>();
    SquareBox& box = *Parts<SquareBox>()[1];

    // The box is 130 wide. At 1420 it spans 1355 to 1485 and touches only the trigger at 1450; at
    // 1500 it spans 1435 to 1565 and touches the one at 1550 too, which locks it.
    box.setPosition(1420.f, box.getPositionY());
    Step(2);
    EXPECT_TRUE(box.GetPushable()) << "one sensor is not enough";
    box.setPosition(1500.f, box.getPositionY());
    Step(2);
    ASSERT_FALSE(box.GetPushable());

    trap_->Resetting({});
    Step(2);
    EXPECT_TRUE(box.GetPushable());
    EXPECT_NEAR(box.getPositionX(), 1000.f, 1.f);
    EXPECT_FALSE(Parts<KinematicBody_ZBN>().front()->isMoved());
}

TEST_F(StageTwoTrapsTest, BreakingPutsTheLooseStoneAtItsSolvedPose) {
    AddColumn("column_1", 2000.f, ActionType::kSpinClockwise);
    AddBox("_box", 800.f);
    AddBox("_box_final", 1400.f, {{"myRotation", 90}});
    StartWith<S2TrapColumn_RotationStone>();
    const SquareBox& stone = *Parts<SquareBox>().front();

    trap_->Breaking({});
    EXPECT_NEAR(stone.getPositionX(), 1400.f, 0.1f);
    // The map's myRotation of 90 becomes -90 on the sprite, as the two turn in opposite senses.
    EXPECT_NEAR(stone.getRotation(), -90.f, 0.1f);
    trap_->Resetting({});
    EXPECT_NEAR(stone.getPositionX(), 800.f, 0.1f);
    EXPECT_EQ(stone.getRotation(), 0.f);
}

class SeesawTest : public StageTwoTrapsTest {
protected:
    void SetUp() override {
        Add("pivot", Rect::around({2500.f, 800.f}, {8.f, 8.f}));
        Add("seesaw", Rect::around({2500.f, 800.f}, kBox));
        // box_1 stands over trigger_1 from the start and so holds box_2 fast; box_2_final gives
        // the pose that box_2 takes when the seesaw is solved.
        AddBox("box_1", 800.f);
        AddBox("box_2", 1200.f);
        AddBox("box_2_final", 1900.f, {{"rotation", 90}});
        Add("trigger_1", OnFloor(790.f, 20.f));
        Add("trigger_2", OnFloor(1600.f));
        StartWith<S2TrapSeesaw>();
        const auto boxes = Parts<SquareBox>();
        // Relies on the order in which the trap makes its boxes: the plank, the latch, then the
        // stone that has to be moved.
        std::tie(plank_, latch_, stone_) = std::tuple(boxes[0], boxes[1], boxes[2]);
    }

    static void Slide(SquareBox* box, float x) {
        // Sets the place directly, with no push, then takes two steps so that the trap can notice
        // what the box touches now.
        box->setPosition(x, box->getPositionY());
        Step(2);
    }

    static bool IsLoose(const SquareBox* box) {
        return box->getB2Body()->GetType() == b2_dynamicBody;
    }

    SquareBox* plank_ = nullptr;
    SquareBox* latch_ = nullptr;
    SquareBox* stone_ = nullptr;
};

TEST_F(SeesawTest, TheSecondBoxIsFreeWhileTheFirstIsOffItsPlace) {
    // The last row puts the first box back, so the second must lock again and not stay free for
    // good.
    for (const auto& [x, free] : {std::pair{800.f, false}, {600.f, true}, {800.f, false}}) {
        Slide(latch_, x);
        EXPECT_EQ(IsLoose(stone_), free) << x;
        EXPECT_EQ(stone_->GetPushable(), free) << x;
    }
}

TEST_F(SeesawTest, OnlyAFullResetUndoesTheSolution) {
    Slide(latch_, 600.f);
    Slide(stone_, 1600.f);
    // With the first box aside and the second on trigger_2 the seesaw is solved. Resetting group1
    // keeps that; resetting group2 loosens the plank and takes the second box back to 1200,
    // locked.
    trap_->Resetting({"group1"});
    EXPECT_FALSE(IsLoose(plank_));
    EXPECT_NEAR(stone_->getRotation(), -90.f, 0.1f);

    trap_->Resetting({"group2"});
    Step(2);
    EXPECT_TRUE(IsLoose(plank_));
    EXPECT_FALSE(IsLoose(stone_));
    EXPECT_NEAR(stone_->getPositionX(), 1200.f, 0.1f);
}

TEST_F(SeesawTest, BreakingSetsTheSecondBoxFastAtItsSolvedPose) {
    trap_->Breaking({});
    // Moving the first box away would free the second in an unsolved trap; after Breaking it must
    // not.
    Slide(latch_, 600.f);
    EXPECT_FALSE(IsLoose(stone_));
    EXPECT_FALSE(IsLoose(plank_));
    EXPECT_NEAR(stone_->getPositionX(), 1900.f, 0.1f);
}

TEST_F(StageTwoTrapsTest, TheWhiteTurtleFadesWithItsHint) {
    AddBox("sliderStone", 2000.f);
    Add("white_turtle", OnFloor(900.f));
    map_.Add("bubble", "", OnFloor(800.f), {{"id", 207}});
    StartWith<S2Trap_SliderStone>();
    const auto sprites = ChildrenOf<Sprite>(stage());
    // Picked out of the stage's sprites by its place, the centre of its map object, so no earlier
    // sprite may share that point.
    const auto turtle = std::ranges::find(sprites, OnFloor(900.f).center(), &Sprite::getPosition);
    ASSERT_NE(turtle, sprites.end());
    EXPECT_TRUE((*turtle)->isVisible());

    PlaceBoy(830.f);
    StepSeconds(6.f);
    EXPECT_EQ((*turtle)->getOpacity(), 0);
}

TEST_F(StageTwoTrapsTest, ARevivedSledgeWaitsAtItsPlaceForTheBoyToStartItAgain) {
    AddBox("sliderStone", 1400.f);
    Add("trigger_1", OnFloor(800.f));
    Add("trigger_2", OnFloor(3000.f));
    StartWith<S2Trap_SliderStone>();
    const SquareBox& sledge = *Parts<SquareBox>().front();
    const b2Body& body = *sledge.getB2Body();
    const float start = sledge.getPositionX();
    const auto started = [] { return g_TrapVector[TrapFlag::kSlidingStoneStarted]; };
    const auto grinds = [] { return Audio3D::IsAudioPlaying("sound/1Sstmc02"); };
    const auto enter = [this] {
        // He is first put at 600, away from the trigger, so that coming to 830 is a new entry each
        // time.
        PlaceBoy(600.f);
        Step(2);
        PlaceBoy(830.f);
        Step(2);
    };
    ASSERT_FALSE(started());

    enter();
    EXPECT_EQ(body.GetType(), b2_dynamicBody);
    EXPECT_TRUE(started());
    EXPECT_TRUE(grinds());
    StepSeconds(0.5f);
    ASSERT_GT(sledge.getPositionX(), start + 10.f);

    trap_->Resetting({});
    Step(1);
    EXPECT_EQ(body.GetType(), b2_staticBody);
    EXPECT_NEAR(sledge.getPositionX(), start, 0.1f);
    EXPECT_FALSE(grinds());
    EXPECT_TRUE(started()) << "a revive keeps the flag";

    // The flag still stands from the first run, yet entering must start the sledge again.
    enter();
    EXPECT_EQ(body.GetType(), b2_dynamicBody);
    EXPECT_TRUE(grinds());
}

TEST_F(StageTwoTrapsTest, AConeFallsAfterItsWarningAndIsHarmlessOnceItHasLanded) {
    const ValueMap cone{{"shape_name", "cone1"}, {"scale", 1}};
    Add("cone_1", Rect::around({900.f, kFloorY + 300.f}, kBox), cone);
    Add("cone_2", Rect::around({1500.f, kFloorY + 300.f}, kBox), cone);
    Add("trigger_1", OnFloor(600.f), {{"type", -1}});
    Add("trigger_2", OnFloor(1300.f), {{"type", -1}});
    StartWith<S2TrapThreeStonecone>();
    const auto cones = Parts<NPhysicsSprite>();
    ASSERT_EQ(cones.size(), 2u);
    const auto hangs = [&](int i) { return cones[i]->getPositionY() > kFloorY + 299.f; };

    ASSERT_TRUE(WalkTo(590.f));
    // StepUntil gives false when its time runs out, so for the first 0.7 seconds after he arrives
    // the cone has to stay up.
    EXPECT_FALSE(StepUntil([&] { return !hangs(0); }, 0.7f));
    StepSeconds(2.f);
    EXPECT_FALSE(hangs(0));
    EXPECT_TRUE(hangs(1));
    // The way to 1000 leads past the cone that fell at 900, so reaching it shows that the cone
    // neither kills nor bars the way.
    EXPECT_TRUE(WalkTo(1000.f));

    trap_->Resetting({});
    StepSeconds(1.f);
    EXPECT_TRUE(hangs(0));
    EXPECT_FALSE(RecordOf(cones[0]->getB2Body()).boyPasses);
}

TEST_F(StageTwoTrapsTest, OnlyABoyUnderTheSprayBringsUpTheArrows) {
    Add("senser_1", OnFloor(600.f, 600.f), {{"type", 4}});
    Add("senser_2", OnFloor(1000.f, 200.f));
    StartWith<S2WaterDragon>();
    const auto isDead = [this] { return !boy().IsActive(); };

    PlaceBoy(700.f);
    EXPECT_FALSE(StepUntil(isDead, 8.f));
    trap_->Resetting({});
    PlaceBoy(1100.f);
    // Counted from his arrival, the arrows have to kill him after more than 4.3 seconds but within
    // about 4.8. At 700, short of the second sensor, he lived through 8.
    EXPECT_FALSE(StepUntil(isDead, 4.3f));
    EXPECT_TRUE(StepUntil(isDead, 0.5f));
    EXPECT_EQ(boy().GetDeadReason(), RoleDeadReason::kPierced);
}

/// The traps that no checkpoint of the map enters solved.
class StageTwoBreakingTest : public StageTest {
protected:
    void SetUp() override { StartChapter(2, 1); }

    BaseTrap& Break(const std::string& name) {
        BaseTrap& trap = TrapNamed(name);
        trap.Breaking({});
        return trap;
    }
};

TEST_F(StageTwoBreakingTest, SetsEveryWaitingMoverGoing) {
    for (const char* name : {"S1TrapForTortoise", "S2TrapColumn_1"}) {
        const auto movers = ChildrenOf<KinematicBody_ZBN>(Break(name));
        // all_of is true of an empty list, so without this a trap with no movers would pass.
        ASSERT_FALSE(movers.empty());
        EXPECT_TRUE(std::ranges::all_of(movers, &KinematicBody_ZBN::isActive)) << name;
    }
}

TEST_F(StageTwoBreakingTest, HidesTheThreeBoxesAndOpensTheirGate) {
    const BaseTrap& trap = Break("S2TrapTreeBox");
    for (const SquareBox* box : ChildrenOf<SquareBox>(trap)) {
        EXPECT_FALSE(box->isVisible() || box->GetPushable());
    }
    EXPECT_TRUE(ChildrenOf<KinematicBody_ZBN>(trap).back()->isActive());
}

TEST_F(StageTwoBreakingTest, SendsTheSledgeDownToItsStop) {
    const SquareBox& sledge = *ChildrenOf<SquareBox>(Break("S2Trap_SliderStone")).front();
    const float start = sledge.getPositionX();
    // A static body marks the stop. A sledge that never set off would be static as well, which the
    // distance below rules out.
    ASSERT_TRUE(StepUntil([&] { return sledge.getB2Body()->GetType() == b2_staticBody; }, 20.f));
    EXPECT_GT(sledge.getPositionX(), start + 1000.f);
}

}  // namespace

}  // namespace umbrine
