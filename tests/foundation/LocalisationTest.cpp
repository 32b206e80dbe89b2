/*
 * Checks how the chosen language is kept, merged with new defaults and applied to the game's
 * texts. AlterCurLanguage changes the choice, and LinkSwitchData reads the configuration again as
 * a restart would, so the tests alter files in the writable folder and then call it. The later
 * tests look at the effect: the texts loaded for a language and the folder they are found in.
 */
#include "foundation/Localisation.h"

#include <filesystem>

#include "app/Controller.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/Hints.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/Treasures.h"
#include "support/GameTest.h"

namespace umbrine {
namespace {

constexpr const char* kSavedConfig = "SwitchLanguageModeConfig_real.plist";

using LocalisationTest = GameTest;

TEST_F(LocalisationTest, TheChoiceSurvivesARestartAndANewVersion) {
    EXPECT_TRUE(IsOpenSwitchFunc());
    EXPECT_EQ(GetCurLuageKind(), kEnglish);
    AlterCurLanguage(kSimplifiedChinese);
    LinkSwitchData();
    EXPECT_EQ(GetCurLuageKind(), kSimplifiedChinese);

    // The list holds the switch, the version, and then a number, a name and a selected mark for
    // each language. This newer default selects English, but the saved choice must win: the
    // switch, version and names come from the default and only the marks from the saved file.
    const ValueVector fresh{false, 7, ValueVector{kEnglish, "Anglais", true},
                            ValueVector{1, "中", false}};
    writePlist(data_.path() + "SwitchLanguageModeConfig.plist", fresh);
    LinkSwitchData();
    EXPECT_FALSE(IsOpenSwitchFunc());
    EXPECT_EQ(readPlist(kSavedConfig),
              Value(ValueVector{false, 7, ValueVector{kEnglish, "Anglais", false},
                                ValueVector{1, "中", true}}));
    // No language has the number 19, so the call leaves none marked and the default language
    // answers.
    AlterCurLanguage(19);
    EXPECT_EQ(GetCurLuageKind(), kDefaultLanguage) << "none is selected";
}

TEST_F(LocalisationTest, AnUnversionedCopyIsMergedAndADamagedOneKeptAside) {
    // As an older game left them, without the last good copies.
    const auto removeGoodCopy = [&] {
        std::filesystem::remove(data_.path() + kSavedConfig + ".good");
    };
    // A layout without a version number and with only one language. The merge has to add the
    // missing language and still keep the selected one.
    writePlist(data_.path() + kSavedConfig, ValueVector{true, ValueVector{1, "中", true}});
    removeGoodCopy();
    LinkSwitchData();
    EXPECT_EQ(g_SwitchLanguageValueVector.languages.size(), 2u);
    EXPECT_EQ(GetCurLuageKind(), kSimplifiedChinese);

    // The text breaks off inside the array, so it cannot be parsed, and with no good copy the
    // defaults take over.
    data_.Write(kSavedConfig, "<plist><array><true/>");
    removeGoodCopy();
    LinkSwitchData();
    EXPECT_EQ(GetCurLuageKind(), kEnglish);
    EXPECT_TRUE(FileUtils::exists(std::string(kSavedConfig) + ".damaged"));
}

TEST_F(LocalisationTest, ALanguageWithoutItsTextsIsRefusedWithItsFile) {
    // Two numbers lie past the two known languages, one is negative and one is the largest int.
    // Each is marked as selected, so accepting the file would make it the current language.
    for (const int number : {2, -1, kLanguageSlots, 2147483647}) {
        SCOPED_TRACE(number);
        writePlist(data_.path() + kSavedConfig,
                   ValueVector{true, 1, ValueVector{0, "English", false},
                               ValueVector{number, "Elsewhere", true}});
        std::filesystem::remove(data_.path() + kSavedConfig + ".good");
        LinkSwitchData();
        EXPECT_EQ(GetCurLuageKind(), kEnglish);
        EXPECT_EQ(g_SwitchLanguageValueVector.languages.size(), 2u);
        EXPECT_TRUE(FileUtils::exists(std::string(kSavedConfig) + ".damaged"));
        // Otherwise the next number would find this round's file and pass the check without having
        // been set aside itself.
        std::filesystem::remove(data_.path() + kSavedConfig + ".damaged");
    }
}

TEST_F(LocalisationTest, EveryKindOfTextFollowsTheLanguage) {
    // One text from each kind of table, so a table that ignores the language shows up by its
    // index.
    const auto samples = [] {
        return std::vector{GetUITextByKey("Common_Confim"), g_smallMapInforText.treasures,
                           GetTreasureNameAndDescriptionDataByID(73)->description,
                           g_AchievementDataForSort.back().Text().description,
                           g_BubbleData.Find(kFallbackHintKey)->Text()};
    };
    const auto english = samples();
    Controller::SetCurrentLanguage(kSimplifiedChinese);
    // The texts are loaded into tables, so the samples are taken again only after a reload.
    LoadAllData();
    const auto chinese = samples();
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_TRUE(std::isupper(english[i][0])) << english[i];
        // Chinese characters in UTF-8 begin with a byte of 0x80 or more. Without the cast that
        // byte could be a negative char and fail the comparison.
        EXPECT_GE(static_cast<unsigned char>(chinese[i][0]), 0x80) << chinese[i];
    }
    for (int content = 1; content <= 10; ++content)
        EXPECT_GT(GetContentCountFromConfig(content), 0);
    EXPECT_EQ(GetUITextByKey("no such key"), "");
    EXPECT_EQ(GetStringFromBubbleDataByID(9999), "");
}

TEST_F(LocalisationTest, OnlyTheCurrentLanguagesFolderIsSearched) {
    AddInternationalResourceSearchPath("");
    Controller::SetCurrentLanguage(kSimplifiedChinese);
    // The second call must also take away the English folder that the first one added, or both
    // would be searched.
    AddInternationalResourceSearchPath("");
    EXPECT_EQ(FileUtils::fullPath("UIText.plist"), ResourceDir() + "international/1/UIText.plist");
    EXPECT_EQ(std::ranges::count(FileUtils::searchPaths(), ResourceDir() + "international/0/"), 0);
}

}  // namespace
}  // namespace umbrine
