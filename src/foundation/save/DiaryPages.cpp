/*
 * Keeps the diary's pages in a table by page id and ties it to its saved file. The format below
 * tells TableFile how to read a page, write it and carry the got and new flags into a fresh table.
 * Lookups work on the table in memory, and changes there reach the file only through
 * writeScriptDataToFile.
 */
#include "foundation/save/DiaryPages.h"

#include "foundation/Strings.h"
#include "foundation/save/TableFile.h"

namespace umbrine {
namespace {

using enum Value::Type;

struct PageFormat {
    using Key = int;
    using Record = ScriptRecord;
    enum Field : std::size_t { kId, kPicture, kFigure, kCondition, kGot, kNew };

    static constexpr const char* kDefaultFile = "myScriptData.plist";
    static constexpr const char* kSavedFile = save_file::kDiaryPages;

    static Key ParseKey(const std::string& text) { return StringToInt(text); }
    static std::string KeyText(Key id) { return IntToString(id); }

    static std::optional<Record> Decode(const Value& stored) {
        // All six fields must have their types, or the page is refused as a whole.
        if (!HasFields(stored, kId, {kInt, kString, kString, kInt, kBool, kBool})) {
            return std::nullopt;
        }
        return Record{.id = stored[kId].asInt(),
                      .picture = stored[kPicture].asString(),
                      .figure = stored[kFigure].asString(),
                      .condition = PageCondition{stored[kCondition].asInt()},
                      .got = stored[kGot].asBool(),
                      .isNew = stored[kNew].asBool()};
    }

    static ValueVector Encode(const Record& page) {
        return {page.id,  page.picture, page.figure, static_cast<int>(page.condition),
                page.got, page.isNew};
    }

    static bool CarryProgress(const Value& saved, Record& fresh) {
        if (!HasFields(saved, kGot, {kBool, kBool})) return false;
        // For a page not yet got, the fresh record keeps its default flags. Picture, figure and
        // condition come from the fresh table in either case.
        if (saved[kGot].asBool()) {
            fresh.got = true;
            fresh.isNew = saved[kNew].asBool();
        }
        return true;
    }
};

using PageFile = TableFile<PageFormat>;

}  // namespace

VersionedTable<int, ScriptRecord> g_ScriptData;

void LinkScriptData() {
    // Unless the table came straight from the saved file, it is written at once, so that the file
    // matches memory.
    if (PageFile::Load(g_ScriptData) != PageFile::Source::kSaved) writeScriptDataToFile();
}

void writeScriptDataToFile() { PageFile::Write(g_ScriptData); }

VersionedTable<int, ScriptRecord> ReadSavedScriptData() { return PageFile::Peek(); }

bool GetScriptDataByIDIsGot(int id) {
    const ScriptRecord* page = g_ScriptData.Find(id);
    // A page that the table lacks counts as not got, the opposite of the rule for achievements.
    return page && page->got;
}

std::optional<ScriptRecord> GetScriptDataByID(int id) {
    const ScriptRecord* page = g_ScriptData.Find(id);
    return page ? std::optional(*page) : std::nullopt;
}

void WriterScriptIsNewGetTureByIDToFalse(int id) {
    // To outlast the session, the change needs a later writeScriptDataToFile.
    if (ScriptRecord* page = g_ScriptData.Find(id)) page->isNew = false;
}

}  // namespace umbrine
