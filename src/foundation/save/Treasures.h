#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/GameIds.h"

namespace umbrine {

inline constexpr int kFragmentLevel = 0;
inline constexpr int kTreasureLevelCount = 4;

/// Treasures 1 to 8 are the fragments; together they make the whole.
inline constexpr int kLastFragmentId = 8;
inline constexpr int kWholeTreasureId = 73;

/// One treasure and whether the player has it.
struct TreasureRecord {
    int id = 0;
    int serial = 0;  ///< Place in the bag, from 1.
    std::string picture;
    std::string namePicture;
    int getWay = 0;  ///< Only carried: the map's treasure object decides.
    int level = 0;
    bool isNew = false;
    bool got = false;
    GameStageId stage = 0;
};

/// A treasure's texts in the current language.
struct TreasureText {
    int id = 0;
    std::string name;
    std::string description;
};

/// In display order.
extern std::vector<TreasureRecord> g_treasureDataVector;
extern std::vector<TreasureText> g_treasureNameAndDescriptionVector;
extern int g_treasureVersion;
/// The copy of the treasure texts is out of date.
extern bool g_isNewTreasureVersion;
/// The last load found no treasures, not even in the default table.
extern bool g_treasureDataIsEmpty;

void LinkTreasureVersionFromFile();
void LinkTreasureDataFromFile();
void LinkTreasureNameAndDescriptionDataFromFile();
void WriteNewTreasureDatatoFile();
/// The treasures as the saved file holds them, without changing it or what is in memory.
std::vector<TreasureRecord> ReadSavedTreasureData();

/// Orders the list (got before missing, then by level, then by serial) and numbers it from 1.
/// Writes nothing.
void ReSortTreasureList();

const std::vector<TreasureRecord>& GetTreasureData();
std::optional<TreasureRecord> GetTreasureDataByID(
    int id, const std::vector<TreasureRecord>& list = g_treasureDataVector);
std::optional<TreasureText> GetTreasureNameAndDescriptionDataByID(
    int id, const std::vector<TreasureText>& list = g_treasureNameAndDescriptionVector);
bool GetTreasureDataByID_Is_Got(int id);

/// Marks the treasure got and new, and first of its group at the next sorting. Writes nothing.
void WriterTreasureIsGetTureByID(int id);
/// Clears the treasure's new flag. Writes nothing.
void WriterTreasureIsNewGetTureByIDToFalse(int id);

int GetisGetTreasureCount();
bool TreasureIsAllGot();
/// How many treasures the running stage holds; -1 outside a stage.
int CalculateCurStageTreasureCount();
/// How many of the running stage's treasures are got; -1 outside a stage.
int TreasureDataBelongToThisStageCount();
/// Whether every fragment is got.
bool IsGotAllDebris();

}  // namespace umbrine
