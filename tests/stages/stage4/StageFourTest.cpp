/*
 * Drives the fourth chapter as a player would, by placing the boy, tapping buttons and pushing
 * switch boxes, then reads the traps' bodies and states to see the result. Each test starts the
 * chapter at a checkpoint, and the helpers let simulated time pass, so a statement depends on the
 * state left by those before it. Rise gives the common measure, metres moved since the reset
 * position. Some tests call Resetting, Breaking or Listening on a trap directly, which tries that
 * trap's reaction without a death or a contact.
 */
#include "engine/widgets/Button.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/KinematicBody_ZBN.h"
#include "mechanisms/KinematicRepeat.h"
#include "mechanisms/KinematicStepIn.h"
#include "mechanisms/OnOffButton.h"
#include "mechanisms/OnOffSeesaw.h"
#include "mechanisms/OnOffSwitch.h"
#include "mechanisms/Pool.h"
#include "roles/SquareBox.h"
#include "stages/stage4/S4DoorF.h"
#include "stages/stage4/S4DoorH.h"
#include "stages/stage4/S4FirstWaterPump.h"
#include "stages/stage4/S4SecondWaterPump.h"
#include "stages/stage4/S4SpilingWater.h"
#include "stages/stage4/S4TopTrap.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

// Only the first value is written out, so the rest count on from it: kHarbour is 3 and kLastDoor
// is 7. StartChapter takes these numbers, so a name put in the middle shifts all the later ones.
enum Checkpoint { kSpring = 1, kFourthPool, kHarbour, kPumps, kWell, kGallery, kLastDoor };
using enum BoxSwitch::State;

/// The real chapter. The walkthroughs show its puzzles being solved and its traps killing.
class StageFourTest : public StageTest {
protected:
    /// Taps a button from beside it, and lets its handle slide.
    void Work(const std::string& name) const {
        const Node& pedestal = *scene().findByName(name);
        // He stands 80 pixels below the pedestal's own position. One call takes at least 4.5
        // simulated seconds, which matters to tests that look at something still moving.
        PlaceBoy(pedestal.getPositionX(), pedestal.getPositionY() - 80.f);
        StepSeconds(4.f);  // for the camera
        TapNode(pedestal);
        StepSeconds(0.5f);
    }

    /// Slides a switch's box against its stop.
    void Throw(const BoxSwitch& gate, BoxSwitch::State side) const {
        // The velocity is set again at each poll, because contact and friction would otherwise use
        // it up before the box reaches its stop. A failed ASSERT leaves only this helper, so the
        // calling test goes on.
        ASSERT_TRUE(StepUntil([&] {
            gate.GetBoxBody()->SetLinearVelocity({side == kLeft ? -3.f : 3.f, 0.f});
            return gate.GetOnState() == side;
        }));
        StepSeconds(0.5f);
    }

    // Letters index the switches in child order, so 'A' is 0 and 'G' is 6, and a letter beyond the
    // last switch would read past the vector. The boy's three placements come after the whole
    // group is thrown, so two calls give the water two rounds of contacts, with the first group's
    // setting in force during the first.
    void ThrowGates(std::string_view letters, BoxSwitch::State side) const {
        const auto gates = ChildrenOf<OnOffSwitch>(TrapNamed("S4TopTrap"));
        for (char letter : letters) Throw(*gates[letter - 'A'], side);
        // The water moves on by one channel at each contact.
        for (float offset : {0.f, 20.f, 0.f}) PlaceBoyAt("checkpoint14", offset);
    }

    // Numbers are gathered in ascending order, so the result can be compared directly with a
    // sorted list.
    std::vector<int> FlowingChannels() const {
        std::vector<int> flowing;
        for (int n = 0; n < 14; ++n) {
            if (TrapNamed<S4TopTrap>("S4TopTrap").IsFlowing(n)) flowing.push_back(n);
        }
        return flowing;
    }

    // The result is signed: a body that has sunk below its reset position gives a negative number.
    static float Rise(const b2Body* body) {
        return body->GetPosition().y - RecordOf(body).resetPosition.y;
    }
};

TEST_F(StageFourTest, ARottenPadCountsOneDrowning) {
    StartChapter(4, kFourthPool);
    PlaceBoyAt("fourth6");
    ASSERT_TRUE(StepUntil([&] { return !boy().IsActive(); }));
    StepSeconds(1.f);
    // A pad that went on reporting the boy during the extra second would push this count above
    // one.
    EXPECT_EQ(GetAdditionalData(RunDeathsBy(RoleDeadType::kDrowned)).asInt(), 1);
}

TEST_F(StageFourTest, AReviveWhileADoorMovesLeavesItsButtonAlive) {
    StartChapter(4, kLastDoor);
    PlaceBoyAt("column", 600.f);  // it shoots up, and so has far to come back
    for (const std::string name : {"S4DoorF", "S4DoorH"}) {
        auto& trap = TrapNamed<S4LeverDoor>(name);
        Work(name + "_first");
        // The disabled button is the sign that the door is still moving. The reset has to fall
        // inside that time, or the test would show nothing about a reset that interrupts a move.
        ASSERT_TRUE(StepUntil([&] { return !trap.GetButton()->GetEnable(); }, 0.1f)) << name;
        trap.Resetting({});
        StepSeconds(1.f);
        EXPECT_TRUE(trap.GetButton()->GetEnable()) << name;
    }
}

TEST_F(StageFourTest, AReviveWithTheColumnDrawnBackStartsItsPuzzleAfresh) {
    StartChapter(4, kFourthPool);
    PlaceBoyAt("checkpoint6");
    StepSeconds(0.5f);
    Work("S4DoorF_first");
    StepSeconds(2.f);
    const b2Body* column = TrapNamed<S4DoorF>("S4DoorF").GetDoor()->GetBody();
    // One tap draws the column back, half a metre below its start. This is asserted first so that
    // the zero after the revive proves a return, not a column that never moved.
    ASSERT_NEAR(Rise(column), -0.5f, 0.01f);

    ASSERT_TRUE(DieAndRevive());
    EXPECT_EQ(Rise(column), 0.f);
}

TEST_F(StageFourTest, TheColumnIgnoresItsButtonOnceItHasLocked) {
    StartChapter(4, kFourthPool);
    // The first tap alone would leave the column at -0.5 m. The further taps must not bring it
    // down again from its final height of about 2.6 m.
    for (int tap = 0; tap < 3; ++tap) Work("S4DoorF_first");
    StepSeconds(2.f);
    EXPECT_NEAR(Rise(TrapNamed<S4DoorF>("S4DoorF").GetDoor()->GetBody()), 2.6f, 0.2f);
}

TEST_F(StageFourTest, ThePlateLocksEvenPastItsStopAndIsFreedByEitherSluice) {
    StartChapter(4, kHarbour);
    b2Body* plate = TrapNamed<S4SpilingWater>("S4SpilingWater").GetPlateBody();
    Work("S4SpilingWater_first");
    Work("S4SpilingWater_second");
    ASSERT_EQ(plate->GetType(), b2_dynamicBody);

    // As when it swings through the last degree between two frames.
    plate->SetTransform(plate->GetPosition(), toRadians(90.5f));
    // Calling Listening by hand lets the trap look at the angle before a physics step can swing
    // the plate back. At 90.5 degrees the plate is already past the right angle, so a test for
    // exactly 90 would miss it.
    TrapNamed("S4SpilingWater").Listening(0.f);
    EXPECT_EQ(plate->GetType(), b2_staticBody);

    Work("S4SpilingWater_first");
    StepSeconds(3.f);
    // Falling below 85 degrees shows that the plate swings again, since a static body would have
    // stayed at about 90.
    EXPECT_LT(plate->GetAngle(), toRadians(85.f));
}

TEST_F(StageFourTest, TheFirstPumpMovesAllItsPlatformsButTheSecond) {
    StartChapter(4, kWell);
    // Platforms are numbered from 1 here, not from 0.
    for (int number = 1; number <= 5; ++number) {
        EXPECT_EQ(TrapNamed<WaterPump>("S4FirstWaterPump").GetPlatform(number)->IsActivity(),
                  number != 2);
    }
}

TEST_F(StageFourTest, TheSecondPumpKeepsItsStrokeWhenSwitchedOnAfterAPause) {
    StartChapter(4, kPumps);
    auto& pump = TrapNamed<S4SecondWaterPump>("S4SecondWaterPump");
    const auto seesaws = ChildrenOf<OnOffSeesaw>(pump);
    const KinematicRepeat& piston = *pump.GetPlatform(1);
    PlaceBoyAt("checkpoint12");
    StepSeconds(0.5f);
    // One seesaw is enough to make the piston run while the boy is on the treadle, which gives the
    // revive a stroke under way to undo.
    Throw(*seesaws[0], kRight);
    PlaceBoyAt("treadle");
    StepSeconds(1.f);
    ASSERT_GT(Rise(piston.GetBody()), 1.f);

    ASSERT_TRUE(DieAndRevive());
    EXPECT_EQ(Rise(piston.GetBody()), 0.f);
    Throw(*seesaws[0], kRight);
    // With the first seesaw to the right and the second to the left the pump counts as solved, and
    // the piston runs without the treadle.
    Throw(*seesaws[1], kLeft);
    ASSERT_TRUE(pump.IsSolved());
    ASSERT_TRUE(StepUntil([&] { return Rise(piston.GetBody()) > 1.f; }));
    // This wait is meant to run out: it succeeds only if the piston never climbs more than half a
    // metre beyond its skewing. A stroke measured from the paused height, not from the origin,
    // would overshoot.
    EXPECT_FALSE(StepUntil([&] { return Rise(piston.GetBody()) > piston.GetSkewing() + 0.5f; }));
}

TEST_F(StageFourTest, LeavingTheSecondPumpPutsItsPlatformsBack) {
    StartChapter(4, kPumps);
    auto& pump = TrapNamed<S4SecondWaterPump>("S4SecondWaterPump");
    Throw(*ChildrenOf<OnOffSeesaw>(pump)[0], kRight);
    PlaceBoyAt("treadle");
    StepSeconds(1.f);
    PlaceBoyAt("checkpoint12");
    const float pausedAt = Rise(pump.GetPlatform(1)->GetBody());
    StepSeconds(1.f);
    EXPECT_GT(pausedAt, 1.f);
    // Exact equality is intended, because a paused platform must not creep at all during the
    // second.
    EXPECT_EQ(Rise(pump.GetPlatform(1)->GetBody()), pausedAt);

    // The first spot by the checkpoint only pauses the platforms. Being 115 pixels to the left of
    // it is what sends them back to their reset positions.
    PlaceBoyAt("checkpoint12", -115.f);
    EXPECT_EQ(Rise(pump.GetPlatform(1)->GetBody()), 0.f);
}

TEST_F(StageFourTest, EnteredAtTheGalleryTheLiftAndTheWaterStayUp) {
    StartChapter(4, kGallery);
    const BaseTrap& well = TrapNamed("S4RisablePlatform");
    const auto& lift = *ChildrenOf<KinematicStepIn>(well)[0];
    StepSeconds(12.f);
    EXPECT_GT(Rise(lift.GetBody()), 19.f);
    // Water and lift are compared by how far each has risen, so their different starting heights
    // don't matter.
    EXPECT_NEAR(Rise(ChildrenOf<Pool>(well)[0]->GetWaterBody()), Rise(lift.GetBody()), 0.2f);
}

TEST_F(StageFourTest, BreakingTheColumnWhileItIsDrawnBackBuildsItsStair) {
    StartChapter(4, kFourthPool);
    auto& trap = TrapNamed<S4DoorF>("S4DoorF");
    const Node& crate = *trap.findByName("box");
    const float start = crate.getPositionX();
    Work("S4DoorF_first");
    StepSeconds(2.f);
    // Breaking is called while the column is at its drawn-back place, so it has to rise from below
    // its reset position and still end at the usual 2.6 m.
    trap.Breaking({});
    StepSeconds(2.f);
    EXPECT_NEAR(Rise(trap.GetDoor()->GetBody()), 2.6f, 0.2f);
    EXPECT_LT(crate.getPositionX(), start - 400.f);
}

TEST_F(StageFourTest, AChannelKeepsItsWaterUntilItsOwnGateIsWrong) {
    using Channels = std::vector<int>;
    StartChapter(4, kGallery);
    EXPECT_EQ(FlowingChannels(), (Channels{4, 5, 6, 8, 11}));

    // The right branch alone solves nothing.
    ThrowGates("G", kLeft);
    // Compared with the start, channels 1, 7, 9, 10, 12 and 13 have gained water, and none has
    // lost it.
    ThrowGates("CDEFH", kRight);
    EXPECT_EQ(FlowingChannels(), (Channels{1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_FALSE(TrapNamed("S4TopTrap").IsSolved());

    ThrowGates("H", kLeft);
    // H goes first and gets its own round of contacts. After both calls 1, 7 and 13 have run dry
    // and 0, 2 and 3 have filled, while 9, 10 and 12 keep the water they gained earlier.
    ThrowGates("BCD", kLeft);
    EXPECT_EQ(FlowingChannels(), (Channels{0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));

    TrapNamed("S4TopTrap").Resetting({});
    EXPECT_EQ(FlowingChannels(), (Channels{4, 5, 6, 8, 11}));
}

TEST_F(StageFourTest, SolvingTheChannelsSwitchesAnEarlyTapOffAgain) {
    StartChapter(4, kGallery);
    const auto& door = TrapNamed<S4DoorH>("S4DoorH");
    Work("S4DoorH_first");
    ASSERT_TRUE(door.GetButton()->IsOn());
    EXPECT_FALSE(door.GetDoor()->isMoved());

    PlaceBoyAt("checkpoint14");
    ThrowGates("BCDG", kLeft);
    // D is in both groups on purpose of order: it goes left with the first and ends on the right
    // with the second, so swapping the two calls would leave it on the wrong side.
    ThrowGates("DEFH", kRight);
    // The early tap must not open the door by itself once the channels are solved. The button goes
    // off, and a fresh tap is needed.
    EXPECT_FALSE(door.GetButton()->IsOn());
    Work("S4DoorH_first");
    EXPECT_TRUE(door.GetDoor()->isMoved());
}

TEST_F(StageFourTest, OnceTheChannelsRunRevivesLeavePumpsAndLiftAlone) {
    StartChapter(4, kGallery);
    PlaceBoyAt("checkpoint14");
    ThrowGates("BCDG", kLeft);
    ThrowGates("DEFH", kRight);
    ASSERT_TRUE(TrapNamed("S4TopTrap").IsSolved());

    for (const std::string name : {"S4FirstWaterPump", "S4SecondWaterPump"}) {
        // Resetting would normally put a trap back to its start, so a platform still active right
        // after it shows that the solved channels take precedence.
        TrapNamed(name).Resetting({});
        EXPECT_TRUE(TrapNamed<WaterPump>(name).GetPlatform(1)->IsActivity()) << name;
    }
    BaseTrap& well = TrapNamed("S4RisablePlatform");
    well.Resetting({});
    EXPECT_GT(Rise(ChildrenOf<KinematicStepIn>(well)[0]->GetBody()), 19.f);
}

TEST_F(StageFourTest, TheFerrysSecondDoorRunsOnUntilARevive) {
    StartChapter(4, kHarbour);
    BaseTrap& ferry = TrapNamed("S4ShipAndDoor");
    const KinematicRepeat& door = *ChildrenOf<KinematicRepeat>(ferry).front();
    const Node& pedestal = *scene().findByName("S4ShipAndDoor_second");
    // The named node is only the pedestal, and the button is its parent. A cast to a reference
    // throws if the parent is of another type, which ends the test at once.
    const auto& button = dynamic_cast<const OnOffButton&>(*pedestal.getParent());
    ASSERT_FALSE(door.IsActivity());

    Work("S4ShipAndDoor_second");
    EXPECT_TRUE(door.IsActivity());
    // The door sweeps the deck, so he taps as soon as he stands by the button.
    PlaceBoy(pedestal.getPositionX(), pedestal.getPositionY() - 80.f);
    TapNode(pedestal);
    StepSeconds(3.f);
    ASSERT_TRUE(button.IsOn());
    EXPECT_TRUE(door.IsActivity());
    ferry.Resetting({});
    EXPECT_FALSE(door.IsActivity());
}

TEST_F(StageFourTest, AnEarlierVisitDoesNotUnlockTheLastDoor) {
    // The flag is set before the chapter starts, so that it is already there when the traps are
    // built. The chapter then begins at kWell, ahead of the gallery, where the channels can't have
    // been solved yet.
    g_TrapVector[TrapFlag::kChannelsSolved] = true;
    StartChapter(4, kWell);
    Work("S4DoorH_first");
    const auto& door = TrapNamed<S4DoorH>("S4DoorH");
    ASSERT_TRUE(door.GetButton()->IsOn());
    EXPECT_FALSE(door.GetDoor()->isMoved());
}

}  // namespace
}  // namespace umbrine
