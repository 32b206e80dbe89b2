#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/GameIds.h"
#include "foundation/save/VersionedTable.h"

namespace umbrine {

/// The achievements. A "replay" is a run of a stage that has been passed before.
enum class AchievementId {
    kEnteredTheTomb = 1,
    kStage1ReplayNotCrushed = 2,
    kStage2Fragments = 3,
    kStage2ReplayInTime = 4,
    kRunePlatformRisen = 5,
    kStage3ReplayNotShot = 6,
    kChannelsSolved = 7,
    kStage4ReplayNotDrowned = 8,
    kThirdRoomSolved = 9,
    kStage5ReplayNotScraped = 10,
    kPairedBoxesSolved = 11,
    kBridgeCrossedInTheDark = 12,
    kCodeGrooveOpen = 13,
    kTwoBoxesDropped = 14,
    kFogEscaped = 15,
    kJourneyEnded = 16,
    kShared = 17,
    kReplayWithoutDeath = 18,
    kAllStagesInTime = 19,
    kFiveHoursPlayed = 20,
    kStage1Complete = 21,      ///< First of eight: see StageCompleteAchievement.
    kStage1RareTreasure = 29,  ///< First of eight: see RareTreasureAchievement.
    kSecretRooms4 = 37,
    kSecretRooms8 = 38,
    kSecretRooms12 = 39,
    kSecretRooms16 = 40,
    kTreasures16 = 41,
    kTreasures36 = 42,
    kTreasures56 = 43,
    kAllTreasures = 44,
};

/// For finding the stage's rooms and treasures.
constexpr AchievementId StageCompleteAchievement(GameStageId stage) {
    return AchievementId{static_cast<int>(AchievementId::kStage1Complete) + stage - kFirstStage};
}

/// For finding the stage's one level-3 treasure.
constexpr AchievementId RareTreasureAchievement(GameStageId stage) {
    return AchievementId{static_cast<int>(AchievementId::kStage1RareTreasure) + stage -
                         kFirstStage};
}

/// An achievement's texts in one language.
struct AchievementText {
    std::string name;
    std::string description;
};

/// One achievement and whether the player has it.
struct AchievementRecord {
    AchievementId id{};
    std::string picture;
    std::string namePicture;
    bool got = false;
    bool isNew = false;
    int order = 0;         ///< Place in the bag, from 1.
    bool pending = false;  ///< Got where it could not be announced; the pop-up is still owed.
    std::vector<AchievementText> texts;  ///< By language number.

    /// The texts in the current language; empty when there are none.
    AchievementText Text() const;
};

extern VersionedTable<AchievementId, AchievementRecord> g_AchievementData;
/// Copies of the records, in display order.
extern std::vector<AchievementRecord> g_AchievementDataForSort;

void LinkAchievementData();
void writeAchievementDataToFile();

/// An achievement that the table lacks counts as got, so that no rule tries to grant it.
bool GetAchievementDataByIDIsGot(AchievementId id);
std::optional<AchievementRecord> GetAchievementDataByID(AchievementId id);

// Each of these writes the table.

/// Marks the achievement got and new and moves it to the front.
void WriterAchievementIsGetAndIsNewGetTureByIDToTure(AchievementId id);
void WriterAchievementIsNewGetTureByIDToFalse(AchievementId id);
void WriteAchievementIsNeedAppearToFile(AchievementId id, bool pending);
void InsertAAchievementDataToFrontAndWriteToFile(AchievementId id);
void ResortAchievementDataAndWriteToFile();

/// Unless it is already got, grants the achievement and leaves its pop-up pending.
void GrantAchievementForLater(AchievementId id);

}  // namespace umbrine
