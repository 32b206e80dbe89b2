/*
 * Follows the boy through checkpoints, deaths and revivals, and checks where he comes back, what
 * is saved and which traps are reset or struck. Checkpoints are added to the map before Start, and
 * PlaceBoy then makes him visit them. Checkpoint numbers differ from places among the archive
 * points, and several tests use checkpoints that are not archive points to keep the two apart.
 * SpyTrap records the calls it gets, so the order of a revival can be read from the traps.
 */
#include "scene/revive/Reviver.h"

#include <gmock/gmock.h>

#include "app/Controller.h"
#include "foundation/save/AdditionalData.h"
#include "roles/DogHuang.h"
#include "scene/SpyTrap.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ReviverTest : public StageTest {
protected:
    // The area is 100 wide and centred on x, where the boy is put back. By default it is an
    // archive point through "file"; empty area keys make a checkpoint that is not saved.
    void AddCheckpointAt(int number, float x, ValueMap areaKeys = {{"file", 1}},
                         ValueMap boyKeys = {}) {
        map_.AddCheckpoint(number, OnFloor(x - 50, 100), {x, kFloorY}, areaKeys, boyKeys);
    }

    /// With the traps "Gate" and "Gate/Lever".
    void StartWithTraps(StageSetup setup = {}) {
        setup.traps = [this](TestStage& stage) {
            stage.addChild(gate_ = stage.MakeTrap<SpyTrap>(), 0, "Gate");
            // The lever is a child of the gate, so map keys reach it by the path "Gate/Lever".
            // Both pointers are set anew by each start.
            gate_->addChild(lever_ = stage.MakeTrap<SpyTrap>(), 0, "Lever");
        };
        Start(setup);
    }

    Reviver& reviver() const { return *stage().GetReviver(); }
    int CheckpointAfterVisiting(float x) const {
        PlaceBoy(x);
        return reviver().GetCurrentCheckpoint().number;
    }
    static int SavedCheckpoint() { return GetAdditionalData(Additional::kLastCheckpoint).asInt(); }

    SpyTrap* gate_ = nullptr;
    SpyTrap* lever_ = nullptr;
};

TEST_F(ReviverTest, CheckpointsOnlyAdvanceAndOnlyArchivePointsAreSaved) {
    AddCheckpointAt(3, 1400);
    AddCheckpointAt(2, 1000, {});
    Start();
    EXPECT_EQ(CheckpointAfterVisiting(1000), 2);
    EXPECT_EQ(SavedCheckpoint(), 1);
    EXPECT_EQ(CheckpointAfterVisiting(1400), 3);
    EXPECT_EQ(CheckpointAfterVisiting(1000), 3);
    // Checkpoint 2 is not an archive point, so the archive points are checkpoints 1 and 3, and
    // reaching 3 saves place 2.
    EXPECT_EQ(SavedCheckpoint(), 2) << "it is the second archive point";
    EXPECT_THAT(GetArchivePointByStage(1),
                ElementsAre(true, true, false, false, false, false, false));
}

TEST_F(ReviverTest, ADetourIsTakenWhateverItsNumberAndLeadsBackToWhereHeWas) {
    AddCheckpointAt(2, 1000);
    AddCheckpointAt(3, 1400);
    AddCheckpointAt(4, 1800);
    AddCheckpointAt(0, 2200, {{"near", 0}});
    Start({.checkpoint = 4});
    EXPECT_EQ(CheckpointAfterVisiting(2200), 0);
    EXPECT_EQ(CheckpointAfterVisiting(1000), 2);
    // From the detour he may go to 2 although he had reached 4. The next checkpoint he touches is
    // 3, yet the answer is 4, the one he held before the detour.
    EXPECT_EQ(CheckpointAfterVisiting(1400), 4);
}

TEST_F(ReviverTest, AnArchivePointIsSavedOnlyOnceItsTrapsAreSolved) {
    // "Nonesuch" names no trap and must not hold up the saving for ever, while the unsolved lever
    // does.
    AddCheckpointAt(2, 1000, {{"file", 1}, {"fileStrike", "Nonesuch*|Gate/Lever*"}});
    StartWithTraps();
    PlaceBoy(1000);
    PlaceBoy(2000);
    EXPECT_EQ(SavedCheckpoint(), 1);
    lever_->solved_ = true;
    // He has already left the area, so the save has to follow from the lever being solved, within
    // these frames and without another visit.
    Step(11);
    EXPECT_EQ(SavedCheckpoint(), 2);
}

TEST_F(ReviverTest, AReviveRestoresTrapsBoyAndDogBehindTheBlack) {
    map_.Add("dog", "area", OnFloor(0, kFloorLength), {{"type", 1}});
    AddCheckpointAt(2, 1000, {}, {{"refers", "Gate*x/y|BoyRole|Gate/Lever"}, {"strike", "Gate*"}});
    StartWithTraps({.dog = true});
    PlaceBoy(1000);
    PlaceBoy(2000);

    boy().Dead(RoleDeadReason::kDeathArea, true);
    boy().RecordDeadType(RoleDeadType::kShot);
    ASSERT_TRUE(StepUntil([&] { return reviver().IsReviving(); }));
    // A second request while a revival is running is refused.
    EXPECT_FALSE(reviver().Reviving());
    StepSeconds(0.9f);
    EXPECT_THAT(gate_->calls, IsEmpty());
    StepSeconds(0.3f);
    // The waits bracket the change: nothing has happened 0.9 seconds in, and by 1.2 seconds the
    // traps, boy and dog are back. "Gate*x/y" arrives as reset with x and y, and the strike comes
    // after the reset.
    EXPECT_THAT(gate_->calls, ElementsAre("reset(x,y)", "break()"));
    EXPECT_THAT(lever_->calls, ElementsAre("reset()"));
    EXPECT_NEAR(boy().getPositionX(), 1000, 1);
    EXPECT_NEAR(dog().getPositionX(), 960, 40);

    StepSeconds(1.2f);
    // Control is still withheld at about 2.4 seconds, and the revival is over by 2.6.
    EXPECT_FALSE(boy().IsControl());
    StepSeconds(0.2f);
    EXPECT_FALSE(reviver().IsReviving());
    EXPECT_TRUE(WalkTo(1100));
    EXPECT_EQ(Controller::GetGameReviveId(), 2);
    EXPECT_EQ(reviver().GetDeadTimes(0), 0);
    EXPECT_EQ(reviver().GetDeadTimes(1), 1);
    EXPECT_EQ(reviver().GetDeadTimes(1, RoleDeadType::kShot), 1);
    // Deaths are counted by place from 0, so checkpoint 2 has place 1. There is no third
    // checkpoint, which gives -1 and not 0.
    EXPECT_EQ(reviver().GetDeadTimes(2), -1);
}

TEST_F(ReviverTest, EveryFourthReviveAtOneCheckpointAsksForThePauseAdvertisement) {
    AddCheckpointAt(2, 1000);
    Start();
    // This revival happens at the first checkpoint and must not count towards the four at the next
    // one.
    ASSERT_TRUE(DieAndRevive());
    PlaceBoy(1000);
    for (int revives = 1; revives <= 8; ++revives) {
        ASSERT_TRUE(DieAndRevive());
        // Whole division gives the expected total: 0 after three revivals, 1 after the fourth, 2
        // after the eighth.
        EXPECT_EQ(Logged("ADShowPause"), revives / 4) << revives;
    }
}

TEST_F(ReviverTest, EntryFromTheMenuStrikesByPlaceAmongAllCheckpointsAndThenTheAreasOwnList) {
    AddCheckpointAt(2, 1000, {}, {{"strike", "Gate*second"}});
    AddCheckpointAt(3, 1400, {{"file", 1}, {"uiStrike", "Gate*menu"}}, {{"strike", "Gate*third"}});
    StartWithTraps({.checkpoint = 2});
    EXPECT_NEAR(boy().getPositionX(), 1400, 1);
    // Entry 2 means the second archive point, checkpoint 3, so he stands at 1400. The strike list
    // is instead taken from the second of all checkpoints, which gives "second", and then the
    // area's "uiStrike" adds "menu"; "third" is not used.
    EXPECT_THAT(gate_->calls, ElementsAre("break(second)", "break(menu)"));
    EXPECT_EQ(Controller::GetGameReviveId(), 3);
    EXPECT_FALSE(Controller::IsEnterGameFromUI());
}

TEST_F(ReviverTest, OnceTheBlackHoleHasAppearedTheLastStageStartsAtItsSecondPlace) {
    map_.RemoveLayer("revive").AddCheckpoint(0, OnFloor(0, 600), {kStartX, kFloorY});
    map_.Add("revive", "dog", {2000, kFloorY + 52, 0, 0}, {{"type", 0}});
    Start({.stage = 8});
    EXPECT_NEAR(boy().getPositionX(), kStartX, 1);
    EXPECT_TRUE(GetArchivePointByStage(8)[kLastStageMenuCheckpoint - 1]);

    AlterAdditionalData(Additional::kBlackHoleAppeared, true);
    // The flag changes while the stage is running, so the next revival must already use the new
    // place, and so must a fresh start.
    ASSERT_TRUE(DieAndRevive());
    EXPECT_NEAR(boy().getPositionX(), 2000, 1);
    Start({.stage = 8});
    EXPECT_NEAR(boy().getPositionX(), 2000, 1);
}

}  // namespace
}  // namespace umbrine
