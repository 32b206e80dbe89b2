/*
 * Loads, empties and deletes an account's progress as a whole, and keeps the death count in its
 * own file. LoadAllData has each table's loader fill its globals, ClearLoadedData empties them
 * without touching the disk, and RemoveAllData deletes the files but leaves memory as it is.
 */
#include "foundation/save/SaveData.h"

#include "engine/files/FileUtils.h"
#include "foundation/Localisation.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/DiaryPages.h"
#include "foundation/save/Hints.h"
#include "foundation/save/SaveFiles.h"
#include "foundation/save/Shape.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/save/TreasureButtons.h"
#include "foundation/save/Treasures.h"

namespace umbrine {
namespace {

constexpr const char* kDeadCountKey = "DeadCount";

}  // namespace

int g_deadCount = 0;
float g_totalGameTime = 0.f;
float g_curLostTime = 0.f;
GameStageId g_curStage = kNoStage;

void LoadAllData() {
    FileUtils::addSearchPath(FileUtils::writablePath());
    LinkRankDataFromFile();
    LinkTreasureVersionFromFile();
    LinkTreasureDataFromFile();
    LinkTreasureNameAndDescriptionDataFromFile();
    initTrapData();
    LinkBubbleData();
    LinkScriptData();
    LinkAchievementData();
    LinkAdditionalData();
    GetSamllMapInforForText();
    LoadUITextFromFile();
    // Has to follow LinkAdditionalData, which fills the table read here.
    g_totalGameTime = GetAdditionalData(Additional::kTotalPlayTime).asFloat();
    g_curStage = kNoStage;
}

bool RemoveAllData() {
    using namespace save_file;
    bool removed = true;
    for (const char* name : {kHints, kNotesPosition, kGameData, kAchievements, kAdditional,
                             kDiaryPages, kSecretRoomCount}) {
        // The &= does not short-circuit, so after one failure the remaining files are still tried
        // and the result stays false.
        removed &= SaveFile::OfAccount(name).Remove();
    }
    for (GameStageId stage = kFirstStage; stage <= kLastStage; ++stage) {
        removed &= SaveFile::OfAccount(SmallMap(stage)).Remove();
    }
    for (const char* name : {kNewItemCounts, kTreasures, kTreasureVersion}) {
        removed &= SaveFile::OfAccount(name).Remove();
    }
    return removed;
}

void ClearLoadedData() {
    g_deadCount = 0;
    g_totalGameTime = g_curLostTime = 0.f;
    g_curStage = kNoStage;
    g_BubbleData = {};
    g_ScriptData = {};
    g_AchievementData = {};
    g_AchievementDataForSort.clear();
    g_AdditionalData.clear();
    // This also clears the flags that start set; initTrapData, called by LoadAllData, sets them
    // again.
    g_TrapVector = {};
    g_treasureDataVector.clear();
    g_treasureNameAndDescriptionVector.clear();
    g_treasureDataFromTileMap.clear();
    g_triggerWithTreasureID.clear();
    g_isNewTreasureVersion = g_treasureDataIsEmpty = false;
}

void LinkRankDataFromFile() {
    g_deadCount = 0;
    const bool found = SaveFile::OfAccount(save_file::kGameData).Read([](const Value& saved) {
        // A count of the wrong type rejects this content, and Read goes on to its next source,
        // such as the plain file after the good copy.
        if (!IsOfType(saved[kDeadCountKey], Value::Type::kInt)) return false;
        // Clamped on the way in: a stored -5 loads as 0.
        g_deadCount = CountOf(saved[kDeadCountKey]);
        return true;
    });
    // With nothing fit to read, the zero set above becomes the saved count.
    if (!found) writeDataToFile();
}

void writeDataToFile() {
    SaveFile::OfAccount(save_file::kGameData).Write(ValueMap{{kDeadCountKey, g_deadCount}});
}

}  // namespace umbrine
