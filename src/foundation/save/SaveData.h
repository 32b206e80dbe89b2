#pragma once

#include "foundation/GameIds.h"

namespace umbrine {

inline constexpr GameStageId kNoStage = -1;

/// All deaths of the account.
extern int g_deadCount;
/// The account's play time in seconds; the stage scene advances it.
extern float g_totalGameTime;
/// The time of the current run in seconds; the stage scene advances it.
extern float g_curLostTime;
/// The stage that is running, or kNoStage.
extern GameStageId g_curStage;

/// Loads every table of the current account, making each missing one from its default.
void LoadAllData();

/// Deletes the current account's files, those of the menus included. False when one would not go.
bool RemoveAllData();

/// Empties the progress held in memory, and the running stage's treasure tables.
void ClearLoadedData();

void LinkRankDataFromFile();
/// Writes the death count.
void writeDataToFile();

}  // namespace umbrine
