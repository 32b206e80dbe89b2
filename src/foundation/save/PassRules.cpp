/*
 * Settles a passed stage from the counters of the run just played. ProcessPassStageData first
 * decides whether the pass is a replay and whether it began at the start; its helpers then grant
 * achievements and store times. The run is reset last, since the replay rules read its death
 * counters.
 */
#include "foundation/save/PassRules.h"

#include "foundation/save/Achievements.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveData.h"

namespace umbrine {
namespace {

/// The sum of all best times that earns an achievement.
constexpr float kFastJourneySeconds = 12000.f;

/// An achievement for replaying a stage without one kind of death.
struct CleanReplay {
    GameStageId stage;
    Additional deaths;
    AchievementId achievement;
    // When true, a run begun past the first checkpoint earns nothing from this row.
    bool onlyFromTheStart;
};

constexpr CleanReplay kCleanReplays[] = {
    {1, Additional::kRunCrushed, AchievementId::kStage1ReplayNotCrushed, true},
    {3, Additional::kRunShot, AchievementId::kStage3ReplayNotShot, true},
    {4, Additional::kRunDrowned, AchievementId::kStage4ReplayNotDrowned, false},
    {5, Additional::kRunScraped, AchievementId::kStage5ReplayNotScraped, true},
};

int IntAt(Additional index) { return GetAdditionalData(index).asInt(); }

void RewardReplay(GameStageId stage, bool fromTheStart) {
    if (IntAt(Additional::kRunDeaths) <= 0) {
        GrantAchievementForLater(AchievementId::kReplayWithoutDeath);
    }
    for (const CleanReplay& rule : kCleanReplays) {
        if (rule.stage != stage || (rule.onlyFromTheStart && !fromTheStart)) continue;
        if (IntAt(rule.deaths) <= 0) GrantAchievementForLater(rule.achievement);
    }
}

void RecordTimes(GameStageId stage) {
    AlterAdditionalData(Additional::kTotalPlayTime, g_totalGameTime);
    AlterAdditionalData(Additional::kRunTime, g_curLostTime);
    // Only a strictly lower time replaces the best: with 600 stored, a run of 550 is kept and
    // another of 600 changes nothing.
    if (GetAdditionalData(BestTimeOf(stage)).asFloat() > g_curLostTime) {
        AlterAdditionalData(BestTimeOf(stage), g_curLostTime);
    }
}

void RewardFastJourney() {
    float seconds = 0.f;
    for (GameStageId stage = kFirstStage; stage <= kLastStage; ++stage) {
        seconds += GetAdditionalData(BestTimeOf(stage)).asFloat();
    }
    if (seconds <= kFastJourneySeconds) GrantAchievementForLater(AchievementId::kAllStagesInTime);
}

}  // namespace

void ProcessPassStageData() {
    const GameStageId stage = g_curStage;
    // Taken before the highest stage is raised below. With 4 stored, passing 3 is a replay, while
    // passing 4 is a first pass and stores 5.
    const bool replay = stage < IntAt(Additional::kHighestStage);
    const bool fromTheStart =
        stage == kLastStage || IntAt(Additional::kRunStartCheckpoint) <= kFirstCheckpoint;

    if (replay) RewardReplay(stage, fromTheStart);
    if (!replay || stage >= kLastStage) AlterAdditionalData(Additional::kHighestStage, stage + 1);
    if (fromTheStart) RecordTimes(stage);
    // Comes after both updates, so that a first pass of the last stage counts and a new best time
    // is in the sum.
    if (IntAt(Additional::kHighestStage) > kLastStage) RewardFastJourney();
    ResetRun(0);
}

}  // namespace umbrine
