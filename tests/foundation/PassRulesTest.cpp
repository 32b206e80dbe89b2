/*
 * Checks what passing a stage does to achievements, the highest stage, the best times and the
 * values of the run. Play starts from empty saves, writes the situation before the pass, sets the
 * globals that ProcessPassStageData reads, and reloads afterwards, so the tests see what reached
 * the files and not only what was in memory.
 */
#include "foundation/save/PassRules.h"

#include <set>

#include "foundation/save/Achievements.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"
#include "support/GameTest.h"

namespace umbrine {
namespace {

using enum RoleDeadType;

// The best time before the pass: 300 seconds beat it, 2500 do not.
constexpr float kOldBest = 2000.f;

// The upper fields describe the situation before the pass, the lower ones what must hold after it.
struct Pass {
    const char* what;
    GameStageId stage;
    GameStageId highest;
    // In the table 0 and 1 stand for a run from the stage's start, and a higher number for one
    // from a later checkpoint.
    GameSaveId start;
    RoleDeadType death;
    float seconds;

    std::set<int> achievements;
    GameStageId highestAfter;
    float bestAfter;
};

class PassRulesTest : public GameTest {
protected:
    // The other stages' best times matter only for the sum over the whole journey; the passed
    // stage always begins with kOldBest.
    static void Play(const Pass& pass, float otherBestTimes = kOldBest) {
        RemoveAllData();
        LoadAllData();
        for (GameStageId stage = kFirstStage; stage <= kLastStage; ++stage) {
            AlterAdditionalData(BestTimeOf(stage), stage == pass.stage ? kOldBest : otherBestTimes);
        }
        AlterAdditionalData(Additional::kHighestStage, pass.highest);
        AlterAdditionalData(Additional::kRunStartCheckpoint, pass.start);
        if (pass.death != kNone) {
            // A death is entered twice, in the total and under its type, as the rules can ask for
            // either.
            AlterAdditionalData(Additional::kRunDeaths, 1);
            AlterAdditionalData(RunDeathsBy(pass.death), 1);
        }
        g_curStage = pass.stage;
        g_curLostTime = pass.seconds;
        ProcessPassStageData();
        LoadAllData();
    }

    static std::set<int> Pending() {
        std::set<int> ids;
        for (const AchievementRecord& record : g_AchievementDataForSort) {
            if (record.got && record.pending) ids.insert(static_cast<int>(record.id));
        }
        return ids;
    }
};

TEST_F(PassRulesTest, APassGrantsUnlocksRecordsAndClears) {
    // In these rows achievements come only with a replay, where the highest stage is already
    // beyond the passed one. A first pass raises the highest stage by one and grants nothing. A
    // time from a checkpoint leaves the best time alone, except in the last stage.
    const Pass passes[] = {
        {"very first pass", 1, 0, 0, kNone, 300, {}, 2, 300},
        {"first pass", 3, 3, 1, kNone, 300, {}, 4, 300},
        {"first pass from a checkpoint", 3, 3, 2, kNone, 300, {}, 4, kOldBest},
        {"clean replay", 1, 4, 1, kNone, 300, {2, 18}, 4, 300},
        {"slower replay, crushed", 1, 4, 1, kCrushed, 2500, {}, 4, kOldBest},
        {"replay from a checkpoint", 1, 4, 3, kNone, 300, {18}, 4, kOldBest},
        {"not shot", 3, 4, 1, kCrushed, 300, {6}, 4, 300},
        {"shot", 3, 4, 1, kShot, 300, {}, 4, 300},
        {"not drowned, from a checkpoint", 4, 5, 5, kShot, 300, {8}, 5, kOldBest},
        {"drowned", 4, 5, 1, kDrowned, 300, {}, 5, 300},
        {"not scraped", 5, 6, 1, kLostFooting, 300, {10}, 6, 300},
        {"scraped", 5, 6, 1, kScraped, 300, {}, 6, 300},
        {"the last stage always counts from its start", 8, 8, 4, kNone, 300, {}, 9, 300},
    };
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.what);
        Play(pass);
        EXPECT_EQ(Pending(), pass.achievements);
        EXPECT_EQ(GetAdditionalData(Additional::kHighestStage).asInt(), pass.highestAfter);
        EXPECT_EQ(GetAdditionalData(BestTimeOf(pass.stage)).asFloat(), pass.bestAfter);
        for (int index = 9; index <= 16; ++index) {
            EXPECT_EQ(GetAdditionalData(Additional{index}).asFloat(), 0.f) << index;
        }
    }
}

TEST_F(PassRulesTest, TheFastJourneyNeedsTheEndAndASumOfAtMost12000Seconds) {
    // Seven other stages at 1500 seconds and this one at 1500 make exactly 12000, which still
    // counts. One second more is too much, and in stage 7 even a tiny sum grants nothing because
    // the journey has not ended.
    Play({"", 8, 8, 1, kShot, 1500}, 1500);
    EXPECT_EQ(Pending(), std::set{19});
    Play({"", 8, 8, 1, kShot, 1501}, 1500);
    EXPECT_TRUE(Pending().empty());
    Play({"", 7, 7, 1, kShot, 1}, 1);
    EXPECT_TRUE(Pending().empty());
}

}  // namespace
}  // namespace umbrine
