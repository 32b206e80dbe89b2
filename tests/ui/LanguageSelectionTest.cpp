/*
 * Checks the language screen: where its buttons stand, when a choice takes effect and which scene
 * Back leads to. A tap only marks a language; the texts and pictures change when the screen is
 * left.
 */
#include "app/LaunchLayer.h"
#include "engine/render/SpriteFrame.h"
#include "ui/MenuTest.h"
#include "ui/title/SwitchLanguageScene.h"

namespace umbrine {
namespace {

using LanguageSelectionTest = MenuTest;

TEST_F(LanguageSelectionTest, TheButtonsStandInACentredGridOfThreeColumns) {
    Run(SwitchLanguageScene::createScene());
    // The columns are 280 apart and centred on x = 510, so two buttons stand at 510 - 140 and 510
    // + 140.
    EXPECT_EQ(Find("Language0")->getPosition(), Vec2(370, 286.5f));
    EXPECT_EQ(Find("Language1")->getPosition(), Vec2(650, 286.5f));

    g_SwitchLanguageValueVector.languages.push_back({2, "Français"});
    g_SwitchLanguageValueVector.languages.push_back({3, "Italiano"});
    Run(SwitchLanguageScene::createScene());
    // Four languages need two rows, 50 above and below y = 286.5. The first row fills 230, 510 and
    // 790, and the fourth button starts the second row at 230.
    EXPECT_EQ(Find("Language2")->getPosition(), Vec2(790, 336.5f));
    EXPECT_EQ(Find("Language3")->getPosition(), Vec2(230, 236.5f));
    EXPECT_EQ(Find("Language0")->getTag(), 100086);
    EXPECT_EQ(Find("Language3")->getTag(), 100089);

    g_SwitchLanguageValueVector.offered = false;
    Run(SwitchLanguageScene::createScene());
    EXPECT_FALSE(Find("Language0"));
    TapOn("Back");
    EXPECT_GE(SecondsUntilShowing<LaunchLayer>(1), 0);
}

TEST_F(LanguageSelectionTest, AChoiceTakesEffectOnLeavingAndUnloadsTheOldPictures) {
    g_isFirst = false;
    const std::string english = GetUITextByKey("Common_Cancel");
    Run(SwitchLanguageScene::createScene());
    TapOn("Language1");
    EXPECT_EQ(Opacity("Language0"), 128);
    EXPECT_EQ(Controller::GetCurrentLanguage(), kEnglish);
    // Shows that the old pictures are loaded, so that their absence after Back means something.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->find("title1.png"));

    TapOn("Back");
    EXPECT_GE(SecondsUntilShowing<LaunchLayer>(1), 0);
    EXPECT_NE(GetUITextByKey("Common_Cancel"), english);
    EXPECT_FALSE(SpriteFrameCache::getInstance()->find("title1.png"));
    LinkSwitchData();
    EXPECT_EQ(GetCurLuageKind(), kSimplifiedChinese);
}

TEST_F(LanguageSelectionTest, LeavingWithoutAChangeGoesStraightHome) {
    g_isFirst = false;
    Run(SwitchLanguageScene::createScene());
    TapOn("Back");
    // With g_isFirst false as in the test before, only the unchanged language makes Back skip
    // LaunchLayer.
    EXPECT_GE(SecondsUntilShowing<HomeScene>(1), 0);
}

}  // namespace
}  // namespace umbrine
