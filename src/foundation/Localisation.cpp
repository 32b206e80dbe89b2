/*
 * Keeps the player's choice of language and finds the texts and resources that belong to a
 * language. LinkSwitchData settles the configuration from the shipped file and the saved one, and
 * later changes are written to the saved one. Resource paths follow the controller's current
 * language, not the selection in the configuration. LoadUITextFromFile must run before texts are
 * asked for, and again after a change of language, since the lookups read the table it filled.
 */
#include "foundation/Localisation.h"

#include <algorithm>
#include <optional>

#include "app/Controller.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "foundation/Strings.h"
#include "foundation/save/SaveFiles.h"
#include "foundation/save/Shape.h"

namespace umbrine {
namespace {

using enum Value::Type;

constexpr int kMostContentLines = 100;  // each is looked for and laid out

constexpr const char* kDefaultConfigFile = "SwitchLanguageModeConfig.plist";
constexpr const char* kSavedConfigFile = "SwitchLanguageModeConfig_real.plist";
constexpr const char* kUiTextFile = "UIText.plist";
constexpr const char* kSmallMapTextFile = "mySmallMapDataForText.plist";

// Places in the stored list, which is the offered flag, the version and then one list per
// language: [true, 3, [1, caption, true], ...].
enum ConfigField : std::size_t { kOffered, kVersion };
enum LanguageField : std::size_t { kNumber, kCaption, kSelected };

Value g_UITextDate;

std::string PrefixOf(LanguageKinds language) {
    return "international/" + IntToString(language) + "/";
}

/// A language without its texts would leave every film, chapter and menu waiting for them.
bool IsPlayable(LanguageKinds language) {
    // The range is tested first, so no path is built from a number outside the slots.
    return language >= 0 && language < kLanguageSlots &&
           FileUtils::exists(FileUtils::resourceRoot() + PrefixOf(language) + kUiTextFile);
}

std::optional<LanguageConfig> DecodeConfig(const Value& stored) {
    if (!HasFields(stored, kOffered, {kBool})) return std::nullopt;
    // A missing version is accepted and marked as unversioned, while a missing offered flag
    // rejects the whole file.
    const bool versioned = IsOfType(stored[kVersion], kInt);
    LanguageConfig config{stored[kOffered].asBool(),
                          versioned ? stored[kVersion].asInt() : kUnversioned};
    for (const Value& entry : stored.asVector()) {
        // Skips the flag and the version, which stand in the same list as the languages.
        if (!entry.isVector()) continue;
        if (!HasFields(entry, kNumber, {kInt, kString, kBool})) return std::nullopt;
        // One bad or unplayable language rejects the whole configuration; the list is not
        // shortened to what is left.
        if (!IsPlayable(entry[kNumber].asInt())) return std::nullopt;
        config.languages.push_back(
            {entry[kNumber].asInt(), entry[kCaption].asString(), entry[kSelected].asBool()});
    }
    if (config.languages.empty()) return std::nullopt;
    return config;
}

LanguageKinds SelectedIn(const LanguageConfig& config) {
    const auto found = std::ranges::find_if(config.languages, &LanguageEntry::selected);
    return found == config.languages.end() ? kDefaultLanguage : found->number;
}

// Takes a folder with or without its last slash and gives one spelling, so that paths can be
// compared as text: "ui" and "ui/" in language 12 are both "international/12/ui/".
std::string FolderOf(LanguageKinds language, std::string_view folder) {
    std::string path = PrefixOf(language).append(folder);
    return path.ends_with('/') ? path : path + '/';
}

// A missing key is reported and the null entry returned. The reference points into the table, so
// it must not be kept across a reload.
const Value& UiEntry(std::string_view key) {
    const Value& entry = g_UITextDate[key];
    if (entry.isNull()) {
        FileUtils::reportBadResource(Localised(kUiTextFile) + ": " + std::string(key),
                                     "no such text");
    }
    return entry;
}

}  // namespace

LanguageConfig g_SwitchLanguageValueVector;
SmallMapTexts g_smallMapInforText;

void LinkSwitchData() {
    const std::optional<LanguageConfig> fresh = DecodeConfig(readPlist(kDefaultConfigFile));
    std::optional<LanguageConfig> saved;
    SaveFile::Shared(kSavedConfigFile).Read([&](const Value& content) {
        saved = DecodeConfig(content);
        return saved.has_value();
    });

    // With equal versions the saved file wins, choice included. Without a usable shipped file the
    // saved one serves whatever its version, and with neither the list is empty and the default
    // language applies.
    if (!fresh || (saved && saved->version == fresh->version)) {
        g_SwitchLanguageValueVector = saved.value_or(LanguageConfig{});
        return;
    }
    g_SwitchLanguageValueVector = *fresh;
    if (saved) {
        // A new version brings its own list but keeps the player's choice: shipped version 3 over
        // saved version 2 with Arabic selected gives the new list with 12 selected. This call also
        // writes the file, as the other branch does.
        AlterCurLanguage(SelectedIn(*saved));
    } else {
        WriteSwitchLanguageDataToFile();
    }
}

// The order must match what DecodeConfig reads, or the next start rejects the file.
void WriteSwitchLanguageDataToFile() {
    const LanguageConfig& config = g_SwitchLanguageValueVector;
    ValueVector stored{config.offered, config.version};
    for (const LanguageEntry& entry : config.languages) {
        stored.push_back(ValueVector{entry.number, entry.caption, entry.selected});
    }
    SaveFile::Shared(kSavedConfigFile).Write(std::move(stored));
}

LanguageKinds GetCurLuageKind() { return SelectedIn(g_SwitchLanguageValueVector); }

bool IsOpenSwitchFunc() { return g_SwitchLanguageValueVector.offered; }

void AlterCurLanguage(LanguageKinds language) {
    for (LanguageEntry& entry : g_SwitchLanguageValueVector.languages) {
        // The other entries are cleared in the same pass, so one number is selected. A number that
        // is not in the list leaves none, and GetCurLuageKind then gives the default.
        entry.selected = entry.number == language;
    }
    WriteSwitchLanguageDataToFile();
}

std::string GetPrefixResourcePath() { return PrefixOf(Controller::GetCurrentLanguage()); }

std::string Localised(std::string_view name) { return GetPrefixResourcePath().append(name); }

void AddInternationalResourceSearchPath(std::string_view folder) {
    const LanguageKinds current = Controller::GetCurrentLanguage();
    std::vector<std::string> paths = FileUtils::searchPaths();
    for (LanguageKinds other = 0; other < kLanguageSlots; ++other) {
        const std::string path = FileUtils::resourceRoot() + FolderOf(other, folder);
        // Going from language 0 to 1, this removes the folder under "international/0/". Left in
        // the search, it would supply the old language's copy of a file that the new one lacks.
        if (other != current && std::erase(paths, path) > 0) {
            log::info("AddInternationalResourceSearchPath, remove path: {}", path);
        }
    }
    FileUtils::setSearchPaths(paths);
    FileUtils::addSearchPath(FolderOf(current, folder), true);
    log::info("AddInternationalResourceSearchPath, add path: {}", FolderOf(current, folder));
}

void LoadUITextFromFile() { g_UITextDate = readPlist(Localised(kUiTextFile)); }

std::string GetUITextByKey(std::string_view key) {
    return valueAt(UiEntry(key).asVector(), 0).asString();
}

int GetUITextValueAsInt(std::string_view key, int index) { return UiEntry(key)[index].asInt(); }

int GetContentCountFromConfig(int content) {
    // Contents count from 1 and the list from 0, so the first ending, content 9, reads index 8. A
    // larger count in the file is cut to the limit.
    return std::min(GetUITextValueAsInt("Stage_Content_Count", content - 1), kMostContentLines);
}

void GetSamllMapInforForText() {
    const std::string file = Localised(kSmallMapTextFile);
    // A language without this file leaves the texts already loaded in place.
    if (!FileUtils::exists(file)) return;
    const Value texts = readPlist(file);
    const auto text = [&](std::size_t index) { return texts[index].asString(); };
    // Filled by position, so the members of SmallMapTexts must keep the order of the file.
    g_smallMapInforText = {text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7)};
}

}  // namespace umbrine
