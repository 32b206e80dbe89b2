#pragma once

#include <array>
#include <optional>

#include "engine/core/Value.h"
#include "foundation/GameIds.h"
#include "foundation/Identify.h"

namespace umbrine {

/// The values of an account's run state. Times are float seconds, 9 and 11 to 19 are ints, and
/// everything from 20 on is a bool.
enum class Additional {
    kTotalPlayTime = 0,
    kBestTimeOfStage1 = 1,  ///< First of eight: see BestTimeOf.
    kRunStartCheckpoint = 9,
    kRunTime = 10,
    kRunDeaths = 11,
    kRunCrushed = 12,
    kRunShot = 13,
    kRunDrowned = 14,
    kRunScraped = 15,
    kRunLostFooting = 16,
    kHighestStage = 17,  ///< The highest stage unlocked; 9 once the last has been passed.
    kLastStage = 18,
    kLastCheckpoint = 19,
    kFirstCheckpointReached = 20,  ///< First of 56: see CheckpointReached.
    kTreasureHintShown = 76,
    kDogCallLearnt = 77,
    kBagGuideShown = 78,
    kMapGuideShown = 79,
    kNotesGuideShown = 80,
    kBagAndNotesGuideSeen = 81,
    kBlackHoleAppeared = 82,
};

inline constexpr int kAdditionalCount = 83;

constexpr Additional BestTimeOf(GameStageId stage) {
    return Additional{static_cast<int>(Additional::kBestTimeOfStage1) + stage - kFirstStage};
}

constexpr Additional RunDeathsBy(RoleDeadType type) {
    return Additional{static_cast<int>(Additional::kRunCrushed) + static_cast<int>(type)};
}

constexpr Additional CheckpointReached(GameStageId stage, GameSaveId point) {
    return Additional{static_cast<int>(Additional::kFirstCheckpointReached) +
                      (stage - kFirstStage) * kCheckpointsPerStage + point - kFirstCheckpoint};
}

extern ValueVector g_AdditionalData;
extern int g_curAdditionalVersion;

void LinkAdditionalData();
void writeAdditionalDataToFile();
/// The values as the saved file holds them, without changing it or what is in memory; nothing
/// when it is missing or damaged.
std::optional<ValueVector> ReadSavedAdditionalData();

/// A null value for an index that does not exist.
Value GetAdditionalData(Additional index);

/// Stores the value as the index's type and writes the table. Ignores an index that does not exist.
void AlterAdditionalData(Additional index, const Value& value);

/// Which checkpoints of the stage have been reached; element 0 is checkpoint 1.
std::array<bool, kCheckpointsPerStage> GetArchivePointByStage(GameStageId stage);
void SetSomeStage_ArchiveIsActive(GameStageId stage, GameSaveId point);

/// Whether there is a stage and a checkpoint to go back to.
bool HasRunToContinue();

/// Clears the time and the death counts of the run and notes where the next one starts.
void ResetRun(GameSaveId startCheckpoint);

}  // namespace umbrine
