/*
 * Keeps the hint texts and whether each hint has been shown, in a table keyed by text. Callers use
 * a number, which is turned into the key's spelling before the lookup. Loading may merge saved
 * shown flags into fresh texts, and a text is picked by the current language when asked for.
 */
#include "foundation/save/Hints.h"

#include "app/Controller.h"
#include "foundation/save/TableFile.h"

namespace umbrine {
namespace {

using enum Value::Type;

struct HintFormat {
    using Key = std::string;
    using Record = BubbleRecord;
    enum Field : std::size_t { kId, kTopic, kShown, kFirstText };

    static constexpr const char* kDefaultFile = "international/BubbleData.plist";
    static constexpr const char* kSavedFile = save_file::kHints;

    // The key stays text because its leading zero matters: "042" and "42" are different entries.
    static Key ParseKey(const std::string& text) { return text; }
    static std::string KeyText(const Key& key) { return key; }

    static std::optional<Record> Decode(const Value& stored) {
        // Asks for the shown flag and at least one text; the types of id and topic are not
        // checked.
        if (!HasFields(stored, kShown, {kBool, kString})) return std::nullopt;
        Record hint{stored[kId].asInt(), stored[kTopic].asString(), stored[kShown].asBool()};
        // One place for each language, so language 0 is at 3 and language 1 at 4.
        for (std::size_t field = kFirstText; field < stored.asVector().size(); ++field) {
            hint.texts.push_back(stored[field].asString());
        }
        return hint;
    }

    static ValueVector Encode(const Record& hint) {
        ValueVector stored{hint.id, hint.topic, hint.shown};
        stored.insert(stored.end(), hint.texts.begin(), hint.texts.end());
        return stored;
    }

    static bool CarryProgress(const Value& saved, Record& fresh) {
        if (!HasFields(saved, kShown, {kBool})) return false;
        // A saved flag can only switch this on; a saved false leaves the default as it is.
        if (saved[kShown].asBool()) fresh.shown = true;
        return true;
    }
};

using HintFile = TableFile<HintFormat>;

}  // namespace

VersionedTable<std::string, BubbleRecord> g_BubbleData;

std::string BubbleRecord::Text() const {
    const std::size_t language = Controller::GetCurrentLanguage();
    return language < texts.size() ? texts[language] : std::string();
}

void LinkBubbleData() {
    if (HintFile::Load(g_BubbleData) != HintFile::Source::kSaved) writeBubbleDataToFile();
}

void writeBubbleDataToFile() { HintFile::Write(g_BubbleData); }

std::string processIDToStr(int id) {
    // Only two-digit numbers are padded: 7 gives "7", 42 gives "042" and 100 gives "100". The keys
    // in the data file must be spelt this way to be found.
    const bool twoDigits = id >= 10 && id <= 99;
    return (twoDigits ? "0" : "") + std::to_string(id);
}

// Points into the table, so a change through it alters the record itself but is not written to the
// file. Null when there is no such hint.
BubbleRecord* FindBubble(int id) { return g_BubbleData.Find(processIDToStr(id)); }

std::string GetStringFromBubbleDataByID(int id) {
    const BubbleRecord* hint = FindBubble(id);
    return hint ? hint->Text() : std::string();
}

}  // namespace umbrine
