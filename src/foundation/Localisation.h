#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/GameIds.h"

namespace umbrine {

/// One language that the player can choose.
struct LanguageEntry {
    LanguageKinds number = 0;
    std::string caption;
    bool selected = false;
};

/// The languages and the player's choice, shared by all accounts.
struct LanguageConfig {
    bool offered = false;
    int version = 0;
    std::vector<LanguageEntry> languages;
};

/// The captions and units of the small map and its statistics.
struct SmallMapTexts {
    std::string completeness;
    std::string bestTime;
    std::string hoursUnit;
    std::string minutesUnit;
    std::string treasures;
    std::string deathsUnit;
    std::string treasuresUnit;
    std::string achievementsUnit;
};

extern LanguageConfig g_SwitchLanguageValueVector;
extern SmallMapTexts g_smallMapInforText;

void LinkSwitchData();
void WriteSwitchLanguageDataToFile();
/// The selected language, or kDefaultLanguage when none is.
LanguageKinds GetCurLuageKind();
/// Whether the player is offered a choice of language.
bool IsOpenSwitchFunc();
/// Selects the language and writes the configuration.
void AlterCurLanguage(LanguageKinds language);

/// The folder of the current language's resources, ending in a slash.
std::string GetPrefixResourcePath();
/// The path of the current language's copy of a resource.
std::string Localised(std::string_view name);
/// Lets the current language's copy of a resource folder win the file search.
void AddInternationalResourceSearchPath(std::string_view folder);

void LoadUITextFromFile();
/// Empty, and logged, when the table lacks the key.
std::string GetUITextByKey(std::string_view key);
int GetUITextValueAsInt(std::string_view key, int index);
/// The number of lines of a chapter's intro (1 to 8) or of an ending (9 and 10).
int GetContentCountFromConfig(int content);

void GetSamllMapInforForText();

}  // namespace umbrine
