/*
 * Keeps the achievement table, its saved file and a second list of copies in display order.
 * Loading goes through TableFile with the format below, which turns records into positional lists
 * and carries progress from a saved table into a fresh one. Changes go to the table first; then
 * either the list is rebuilt from it or the matching copy is changed in place, and the file is
 * written. The order numbers drive the list, so they must stay distinct and run from 1 without
 * gaps.
 */
#include "foundation/save/Achievements.h"

#include <algorithm>
#include <ranges>

#include "app/Controller.h"
#include "foundation/Strings.h"
#include "foundation/save/TableFile.h"

namespace umbrine {
namespace {

using enum Value::Type;

struct AchievementFormat {
    using Key = AchievementId;
    using Record = AchievementRecord;
    // Positions in a stored record. Decode, Encode and CarryProgress all rely on them, so moving
    // one changes the file format.
    enum Field : std::size_t {
        kId,
        kPicture,
        kNamePicture,
        kGot,
        kNew,
        kOrder,
        kPending,
        kFirstText
    };

    static constexpr const char* kDefaultFile = "international/myAchievementData.plist";
    static constexpr const char* kSavedFile = save_file::kAchievements;

    /// The older layout has its two texts in front of the progress fields.
    static constexpr std::size_t kOlderShift = 2;
    /// In both layouts, a shorter record dates from before the pending flag.
    static constexpr std::size_t kSizeWithPending = 9;

    static Key ParseKey(const std::string& text) { return Key{StringToInt(text)}; }
    static std::string KeyText(Key id) { return IntToString(static_cast<int>(id)); }

    // In the older layout a text stands where the newer one has the got flag, so the type found
    // there tells the two apart.
    static bool IsOlderRecord(const Value& stored) { return !IsOfType(stored[kGot], kBool); }
    // One entry stands for the whole table here; the others are not examined.
    static bool IsOlderLayout(const Value& table) { return IsOlderRecord(table["3"]); }

    static std::optional<Record> Decode(const Value& stored) {
        if (!HasFields(stored, kId, {kInt, kString, kString, kBool, kBool, kInt, kBool})) {
            return std::nullopt;
        }
        Record record{.id = Key{stored[kId].asInt()},
                      .picture = stored[kPicture].asString(),
                      .namePicture = stored[kNamePicture].asString(),
                      .got = stored[kGot].asBool(),
                      .isNew = stored[kNew].asBool(),
                      .order = stored[kOrder].asInt(),
                      .pending = stored[kPending].asBool()};
        // From here on each language takes two places, name and then description: language 0 is at
        // 7 and 8, language 1 at 9 and 10.
        for (std::size_t field = kFirstText; field < stored.asVector().size(); field += 2) {
            record.texts.push_back({stored[field].asString(), stored[field + 1].asString()});
        }
        return record;
    }

    static ValueVector Encode(const Record& record) {
        // The sequence must follow Field, because Decode finds the values by position alone.
        ValueVector stored{static_cast<int>(record.id),
                           record.picture,
                           record.namePicture,
                           record.got,
                           record.isNew,
                           record.order,
                           record.pending};
        for (const AchievementText& text : record.texts) {
            stored.insert(stored.end(), {text.name, text.description});
        }
        return stored;
    }

    static bool CarryProgress(const Value& saved, Record& fresh) {
        // In an older record the shift moves got from 3 to 5 and pending from 6 to 8, the last
        // place of a nine-field record.
        const std::size_t shift = IsOlderRecord(saved) ? kOlderShift : 0;
        if (!HasFields(saved, kGot + shift, {kBool, kBool, kInt})) return false;
        // An achievement not yet got has no progress to carry, so the fresh record keeps its
        // default flags and order. This still counts as success; false is for fields of the wrong
        // types.
        if (!saved[kGot + shift].asBool()) return true;
        fresh.got = true;
        fresh.isNew = saved[kNew + shift].asBool();
        fresh.order = saved[kOrder + shift].asInt();
        if (saved.asVector().size() >= kSizeWithPending) {
            fresh.pending = saved[kPending + shift].asBool();
        }
        return true;
    }
};

using AchievementFile = TableFile<AchievementFormat>;

// A view onto the table itself, not a copy: changes made through it change the records.
auto AllAchievements() { return g_AchievementData.records | std::views::values; }

/// A merge mixes saved and default order numbers, and of two equal ones only one would be listed.
void RenumberGotFirst() {
    std::vector<AchievementRecord*> records;
    for (AchievementRecord& record : AllAchievements()) records.push_back(&record);
    std::ranges::stable_sort(records, {}, [](const AchievementRecord* record) {
        // False sorts before true, so negating the flag puts the got ones first, each group by its
        // old order. A got record with order 4 and two others with 1 and 4 become 1, 2 and 3.
        return std::pair(!record->got, record->order);
    });
    int order = 0;
    for (AchievementRecord* record : records) record->order = ++order;
}

void RebuildDisplayList() {
    g_AchievementDataForSort.clear();
    const auto records = AllAchievements();
    for (int order = 1; order <= std::ssize(records); ++order) {
        // Looks for each number from 1 to the record count, so a record whose order lies outside
        // that range is left out of the list, though it stays in the table.
        const auto found = std::ranges::find(records, order, &AchievementRecord::order);
        if (found != records.end()) g_AchievementDataForSort.push_back(*found);
    }
}

/// The display list's copy changes in place, so a caller may be walking that list.
void SetFlagAndWrite(AchievementId id, bool AchievementRecord::*flag, bool value) {
    AchievementRecord* record = g_AchievementData.Find(id);
    if (!record) return;
    // Neither flag affects the order, so the list needs no rebuilding; the table and the copy must
    // both change, or the list would show the old value.
    record->*flag = value;
    for (AchievementRecord& copy : g_AchievementDataForSort) {
        if (copy.id == id) copy.*flag = value;
    }
    writeAchievementDataToFile();
}

}  // namespace

VersionedTable<AchievementId, AchievementRecord> g_AchievementData;
std::vector<AchievementRecord> g_AchievementDataForSort;

AchievementText AchievementRecord::Text() const {
    const std::size_t language = Controller::GetCurrentLanguage();
    return language < texts.size() ? texts[language] : AchievementText{};
}

void LinkAchievementData() {
    if (AchievementFile::Load(g_AchievementData) == AchievementFile::Source::kMerged) {
        // Has to come before the list is rebuilt, which finds records by these numbers.
        RenumberGotFirst();
    }
    ResortAchievementDataAndWriteToFile();
}

void writeAchievementDataToFile() { AchievementFile::Write(g_AchievementData); }

bool GetAchievementDataByIDIsGot(AchievementId id) {
    const AchievementRecord* record = g_AchievementData.Find(id);
    return !record || record->got;
}

std::optional<AchievementRecord> GetAchievementDataByID(AchievementId id) {
    const AchievementRecord* record = g_AchievementData.Find(id);
    return record ? std::optional(*record) : std::nullopt;
}

void WriterAchievementIsGetAndIsNewGetTureByIDToTure(AchievementId id) {
    AchievementRecord* record = g_AchievementData.Find(id);
    if (!record) return;
    // Only the table changes here. The copies in the display list get the flags when the next call
    // rebuilds it.
    record->got = record->isNew = true;
    InsertAAchievementDataToFrontAndWriteToFile(id);
}

void WriterAchievementIsNewGetTureByIDToFalse(AchievementId id) {
    SetFlagAndWrite(id, &AchievementRecord::isNew, false);
}

void WriteAchievementIsNeedAppearToFile(AchievementId id, bool pending) {
    SetFlagAndWrite(id, &AchievementRecord::pending, pending);
}

void InsertAAchievementDataToFrontAndWriteToFile(AchievementId id) {
    if (AchievementRecord* moved = g_AchievementData.Find(id)) {
        for (AchievementRecord& record : AllAchievements()) {
            // Only records ahead of the moved one step back, which keeps the numbers distinct.
            // Moving the third of 1, 2, 3 to the front gives 2, 3, 1.
            if (record.order < moved->order) ++record.order;
        }
        moved->order = 1;
    }
    ResortAchievementDataAndWriteToFile();
}

// The list is cleared and refilled, so iterators and references into it do not survive this call,
// nor a grant or a move to the front, which end here.
void ResortAchievementDataAndWriteToFile() {
    RebuildDisplayList();
    writeAchievementDataToFile();
}

void GrantAchievementForLater(AchievementId id) {
    // Without this, a repeated grant would move the achievement to the front again, mark it new
    // and owe another pop-up.
    if (GetAchievementDataByIDIsGot(id)) return;
    WriterAchievementIsGetAndIsNewGetTureByIDToTure(id);
    WriteAchievementIsNeedAppearToFile(id, true);
}

}  // namespace umbrine
