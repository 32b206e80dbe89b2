/*
 * Holds the treasures and their texts in memory, finds them by id and counts what the player has
 * got. Marking a treasure changes only its record: ReSortTreasureList has to run before its place
 * changes, and the list must then be written for the change to last. The lists are globals that
 * the loading functions fill, so the queries answer for whatever was loaded last.
 */
#include "foundation/save/Treasures.h"

#include <algorithm>
#include <array>

#include "foundation/save/SaveData.h"

namespace umbrine {
namespace {

constexpr int kOutsideStage = -1;

// Gives a pointer into the list itself, or null. It must not be kept across a sorting or a reload,
// and with duplicate ids the first record wins.
template <class List>
auto* FindById(List& list, int id) {
    const auto found = std::ranges::find(list, id, &List::value_type::id);
    return found == list.end() ? nullptr : &*found;
}

template <class Record>
std::optional<Record> CopyById(const std::vector<Record>& list, int id) {
    const Record* record = FindById(list, id);
    return record ? std::optional(*record) : std::nullopt;
}

/// Equal serials change places, which puts a treasure just got in front of the earlier first one.
void ExchangeSort(std::vector<TreasureRecord>& group) {
    // With A 1, B 2 and a newly got C 1, the first pass gives C, B, A and the second C, A, B. A
    // stable sort would leave C behind A.
    for (auto place = group.begin(); place != group.end(); ++place) {
        for (auto later = place + 1; later != group.end(); ++later) {
            if (place->serial >= later->serial) std::iter_swap(place, later);
        }
    }
}

int CountInThisStage(bool onlyGot) {
    if (g_curStage <= 0) return kOutsideStage;
    return std::ranges::count_if(g_treasureDataVector, [&](const TreasureRecord& treasure) {
        return treasure.stage == g_curStage && (treasure.got || !onlyGot);
    });
}

}  // namespace

std::vector<TreasureRecord> g_treasureDataVector;
std::vector<TreasureText> g_treasureNameAndDescriptionVector;
int g_treasureVersion = 0;
bool g_isNewTreasureVersion = false;
bool g_treasureDataIsEmpty = false;

void ReSortTreasureList() {
    std::array<std::vector<TreasureRecord>, 2 * kTreasureLevelCount> groups;
    for (TreasureRecord& treasure : g_treasureDataVector) {
        // Only levels 0 to 3 have a group. A record of another level would index outside the
        // array, so it is left out of the rebuilt list.
        if (treasure.level < 0 || treasure.level >= kTreasureLevelCount) continue;
        // Groups 0 to 3 hold the got treasures by level and 4 to 7 the missing ones: a missing
        // treasure of level 2 goes to 2 + 4 = 6.
        const int group = treasure.level + (treasure.got ? 0 : kTreasureLevelCount);
        groups[group].push_back(std::move(treasure));
    }
    g_treasureDataVector.clear();
    // Runs on through all the groups, so a serial is a place in the whole list, not in its group.
    int serial = 0;
    for (std::vector<TreasureRecord>& group : groups) {
        ExchangeSort(group);
        for (TreasureRecord& treasure : group) {
            treasure.serial = ++serial;
            g_treasureDataVector.push_back(std::move(treasure));
        }
    }
}

const std::vector<TreasureRecord>& GetTreasureData() { return g_treasureDataVector; }

std::optional<TreasureRecord> GetTreasureDataByID(int id, const std::vector<TreasureRecord>& list) {
    return CopyById(list, id);
}

std::optional<TreasureText> GetTreasureNameAndDescriptionDataByID(
    int id, const std::vector<TreasureText>& list) {
    return CopyById(list, id);
}

bool GetTreasureDataByID_Is_Got(int id) {
    const TreasureRecord* treasure = FindById(g_treasureDataVector, id);
    return treasure && treasure->got;
}

void WriterTreasureIsGetTureByID(int id) {
    if (TreasureRecord* treasure = FindById(g_treasureDataVector, id)) {
        treasure->got = treasure->isNew = true;
        // Sorting numbers from 1, so this ties with the first place at worst, and ExchangeSort
        // settles the tie for the newcomer. Until then two records may share the serial.
        treasure->serial = 1;
    }
}

void WriterTreasureIsNewGetTureByIDToFalse(int id) {
    if (TreasureRecord* treasure = FindById(g_treasureDataVector, id)) treasure->isNew = false;
}

int GetisGetTreasureCount() {
    return std::ranges::count_if(g_treasureDataVector, &TreasureRecord::got);
}

// An empty list also gives true.
bool TreasureIsAllGot() { return std::ranges::all_of(g_treasureDataVector, &TreasureRecord::got); }

int CalculateCurStageTreasureCount() { return CountInThisStage(false); }

int TreasureDataBelongToThisStageCount() { return CountInThisStage(true); }

bool IsGotAllDebris() {
    return std::ranges::all_of(g_treasureDataVector, [](const TreasureRecord& treasure) {
        // Treasures of other levels don't matter, and the whole one is exempt even at the fragment
        // level. An empty list gives true.
        return treasure.got || treasure.level != kFragmentLevel || treasure.id == kWholeTreasureId;
    });
}

}  // namespace umbrine
