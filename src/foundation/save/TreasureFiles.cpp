/*
 * Loads the treasure list, its texts and their version, preferring saved copies to the default
 * tables, and writes the list back. One member table per record type pairs JSON names with fields,
 * and the treasure table drives both reading and writing. An empty list is the sign that a copy
 * can't be used, and it sends the loaders to the default. The version has to be loaded first,
 * because that clears the treasure list and decides whether the saved texts may be used.
 */
#include <variant>

#include "app/Controller.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "engine/files/Plist.h"
#include "foundation/Localisation.h"
#include "foundation/Strings.h"
#include "foundation/save/SaveFiles.h"
#include "foundation/save/Shape.h"
#include "foundation/save/Treasures.h"

namespace umbrine {
namespace {

constexpr const char* kDefaultVersionFile = "treasureVersion_local.plist";
constexpr const char* kDefaultTableFile = "treasure_data.json";
constexpr const char* kDefaultTextFile = "treasure_nameAndDescription.json";
constexpr const char* kTextCopySuffix = "treasure_nameAndDescription_realRead.json";
constexpr const char* kVersionKey = "version";
constexpr const char* kListKey = "array";
constexpr const char* kIdKey = "id";

/// A member of a JSON object and the field of the record that holds it.
template <class Record>
struct Member {
    const char* name;
    // The alternative held here picks the Take overload, and with it the JSON type that the member
    // must have.
    std::variant<int Record::*, bool Record::*, std::string Record::*> field;
};

/// In the order of writing.
const std::vector<Member<TreasureRecord>> kTreasureMembers = {
    {kIdKey, &TreasureRecord::id},
    {"serial_Num", &TreasureRecord::serial},
    {"treasure_filename", &TreasureRecord::picture},
    {"treasure_name_filename", &TreasureRecord::namePicture},
    {"treasure_get_way", &TreasureRecord::getWay},
    {"treasure_level", &TreasureRecord::level},
    {"treasure_is_new_got", &TreasureRecord::isNew},
    {"treasure_is_got", &TreasureRecord::got},
    {"treasure_stage", &TreasureRecord::stage},
};

const std::vector<Member<TreasureText>> kTextMembers = {
    {kIdKey, &TreasureText::id},
    {"treasure_name_str", &TreasureText::name},
    {"treasure_describe_str", &TreasureText::description},
};

// Each gives false when the stored value is of another type.

bool Take(const Value& stored, int& field) {
    // The field is overwritten even when the type is wrong. Decode then throws the whole list
    // away, so the stray value goes no further.
    field = stored.asInt();
    return IsOfType(stored, Value::Type::kInt);
}

bool Take(const Value& stored, bool& field) {
    field = stored.asBool();
    return IsOfType(stored, Value::Type::kBool);
}

bool Take(const Value& stored, std::string& field) {
    field = stored.asString();
    return stored.isString();
}

/// Empty when the file is malformed. Only a record's id has to be present.
template <class Record>
std::vector<Record> Decode(const Value& file, const std::vector<Member<Record>>& members) {
    std::vector<Record> records;
    for (const Value& object : file[kListKey].asVector()) {
        // One object without an id rejects the whole file, not just that object.
        if (object[kIdKey].isNull()) return {};
        Record& record = records.emplace_back();
        for (const Member<Record>& member : members) {
            const Value& stored = object[member.name];
            const auto take = [&](auto field) { return Take(stored, record.*field); };
            // An absent member leaves the field at its default from the struct, while one of the
            // wrong type rejects the file.
            if (!stored.isNull() && !std::visit(take, member.field)) return {};
        }
    }
    return records;
}

/// Empty when the copy is missing or damaged.
template <class Record>
std::vector<Record> ReadCopy(const SaveFile& copy, const std::vector<Member<Record>>& members,
                             bool (SaveFile::*read)(const SaveFile::Reader&)
                                 const = &SaveFile::Read) {
    // Since `read` is a member pointer, ReadSavedTreasureData can pass Peek and share the decoding
    // with the ordinary loaders.
    std::vector<Record> records;
    (copy.*read)([&](const Value& content) {
        records = Decode(content, members);
        return !records.empty();
    });
    return records;
}

/// Copies a default byte for byte. The records come from the default itself, so that a disk that
/// takes no copy costs the player nothing.
template <class Record>
std::vector<Record> CopyDefault(const std::string& name, const SaveFile& copy,
                                const std::vector<Member<Record>>& members) {
    std::vector<Record> records = Decode(readJson(name), members);
    // A default that yields no records is reported and not copied, so it can't replace what the
    // copy holds.
    if (records.empty()) {
        FileUtils::reportBadResource(name, "not a list of treasures");
    } else if (const auto text = FileUtils::read(name)) {
        copy.WriteText(*text);
    }
    return records;
}

}  // namespace

void LinkTreasureVersionFromFile() {
    g_treasureDataVector.clear();
    g_treasureVersion = readPlist(kDefaultVersionFile)[kVersionKey].asInt();
    // Stays true unless a saved integer version equals the default's. With a default of 3, a saved
    // 3 makes it false, while a saved 2, a saved 4 or no saved version leaves it true.
    g_isNewTreasureVersion = true;

    const SaveFile file = SaveFile::OfAccount(save_file::kTreasureVersion);
    file.Read([](const Value& saved) {
        if (!IsOfType(saved[kVersionKey], Value::Type::kInt)) return false;
        g_isNewTreasureVersion = saved[kVersionKey].asInt() != g_treasureVersion;
        return true;
    });
    if (g_isNewTreasureVersion) file.Write(ValueMap{{kVersionKey, g_treasureVersion}});
}

// The version flag plays no part here. The copy holds what the player has got, so a new default
// version alone doesn't replace it.
void LinkTreasureDataFromFile() {
    const SaveFile copy = SaveFile::OfAccount(save_file::kTreasures);
    g_treasureDataVector = ReadCopy(copy, kTreasureMembers);
    if (g_treasureDataVector.empty()) {
        g_treasureDataVector = CopyDefault(kDefaultTableFile, copy, kTreasureMembers);
    }
    // Set before the sorting, which can drop records, so that the flag tells only what the load
    // found.
    g_treasureDataIsEmpty = g_treasureDataVector.empty();
    ReSortTreasureList();
    // Sorting renumbers the records, so the file is written at once to agree with memory.
    WriteNewTreasureDatatoFile();
}

void LinkTreasureNameAndDescriptionDataFromFile() {
    // The language number begins the file name, so each language has its own copy: language 2 uses
    // "2treasure_nameAndDescription_realRead.json".
    const SaveFile copy =
        SaveFile::Shared(IntToString(Controller::GetCurrentLanguage()) + kTextCopySuffix);
    std::vector<TreasureText> texts;
    // After a version change the copy is not even read. The list stays empty, and the next line
    // takes the default and writes it over the copy.
    if (!g_isNewTreasureVersion) texts = ReadCopy(copy, kTextMembers);
    if (texts.empty()) texts = CopyDefault(Localised(kDefaultTextFile), copy, kTextMembers);
    g_treasureNameAndDescriptionVector = std::move(texts);
    g_isNewTreasureVersion = false;
}

std::vector<TreasureRecord> ReadSavedTreasureData() {
    return ReadCopy(SaveFile::OfAccount(save_file::kTreasures), kTreasureMembers, &SaveFile::Peek);
}

void WriteNewTreasureDatatoFile() {
    // A failed load leaves the list empty, and writing that would wipe the saved progress.
    if (g_treasureDataVector.empty()) return;
    ValueVector objects;
    for (const TreasureRecord& record : g_treasureDataVector) {
        ValueMap& object = objects.emplace_back().editMap();
        for (const auto& member : kTreasureMembers) {
            // Each field is stored as its own int, bool or string, which is the type that Take
            // asks for at the next load.
            std::visit([&](auto field) { object[member.name] = record.*field; }, member.field);
        }
    }
    std::vector<std::string> memberOrder;
    for (const auto& member : kTreasureMembers) memberOrder.emplace_back(member.name);
    SaveFile::OfAccount(save_file::kTreasures)
        .WriteText(toJson(ValueMap{{kListKey, std::move(objects)}}, memberOrder));
}

}  // namespace umbrine
