#include <gmock/gmock.h>

#include "engine/files/FileUtils.h"
#include "foundation/GameIds.h"
#include "scene/revive/Reviver.h"
#include "stages/stage7/S7Battery.h"
#include "stages/stage7/S7BatteryLamp.h"
#include "stages/stage7/S7BatteryPopup.h"
#include "stages/stage7/StageSeven.h"
#include "support/StageTest.h"

namespace umbrine {
namespace {

constexpr int kStage = 7;
constexpr const char* kTraps[] = {
    "S7TwoPushableBoxs", "S7BatteryPopup", "S7ShakingDoor", "S7BatteryLaser", "S7BatteryGroove1",
    "S7BatteryGroove2",  "S7ForthBattery", "S7HotAirSpray", "S7DroppingBox",  "S7ShakingPlayer"};

/// The chapter's own map, before the game lists the chapter: what the bake cannot see.
class ChapterSevenTest : public StageTest {
protected:
    void Enter(int checkpoint) {
        ASSERT_TRUE(StartChapter(kStage, checkpoint, [] { return StageSeven::createScene(); }));
    }
};

TEST_F(ChapterSevenTest, ItsMapHasEveryTrapAndItsLoadingListAllThatItUses) {
    Enter(kFirstCheckpoint);
    for (const char* trap : kTraps) EXPECT_TRUE(scene().FindTrap(trap)) << trap;
    EXPECT_THAT(FileUtils::badResources(), testing::IsEmpty());
    for (const Checkpoint& point : scene().GetReviver()->GetCheckpoints()) {
        for (const auto* list :
             {&point.refers, &point.strike, &point.uiStrike, &point.fileStrike}) {
            for (const TrapReference& trap : *list) {
                EXPECT_TRUE(scene().FindTrap(trap.path))
                    << trap.path << " at checkpoint " << point.number;
            }
        }
    }
}

TEST_F(ChapterSevenTest, EachCheckpointOfTheMenuStartsWithTheBatteryAsItIsNeeded) {
    constexpr int kCodeVault = 5;  // in the menu's order
    for (int checkpoint = 1; checkpoint <= 7; ++checkpoint) {
        SCOPED_TRACE(checkpoint);
        Enter(checkpoint);
        ASSERT_TRUE(boy().IsControl());
        const S7Battery& battery = *TrapNamed<S7BatteryPopup>("S7BatteryPopup").GetBattery();
        // Until the laser room has charged it the battery is empty or red; then it is full.
        EXPECT_EQ(battery.GetPowerQuantity(), checkpoint >= kCodeVault ? 4 : 0);
    }
}

}  // namespace
}  // namespace umbrine
