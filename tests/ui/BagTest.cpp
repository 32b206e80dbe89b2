/*
 * Plays the bag screen through taps and checks what it then shows: its two tabs, the cards, the
 * detail panel, the notice and the way to the chapters. A test first gives treasures and
 * achievements and sets the counts of new ones, then opens the bag by itself or from the HUD.
 * Opening it again within a test runs a fresh bag, which shows what was given in between.
 */
#include "app/Controller.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/save/SaveData.h"
#include "ui/HudFixture.h"
#include "ui/bag/Baglayer.h"
#include "ui/bag/DetailLayer.h"
#include "ui/chapters/Bubblelayer.h"
#include "ui/hud/NewItemCounts.h"

namespace umbrine {
namespace {

class BagTest : public HudFixture {
protected:
    /// As the title opens it.
    static void OpenBag(float seconds = 1.f) {
        // The bag runs without a stage. A short time leaves it still opening, which some tests
        // rely on.
        Run(Baglayer::Create({}, true));
        StepSeconds(seconds);
    }
    // The counts are set apart from the finds, so a test can announce 11 new achievements and give
    // only one.
    static void CountAsNew(int treasures, int achievements) {
        for (int i = 0; i < treasures; ++i) NewItemCounts::AddOne(&NewItemCounts::treasures);
        for (int i = 0; i < achievements; ++i) NewItemCounts::AddOne(&NewItemCounts::achievements);
    }
    static std::string Picture(int treasure) { return GetTreasureDataByID(treasure)->picture; }
    /// The card that many places from the front.
    static std::string Card(int place) {
        // Places follow the sorted list, while the node is named after the id, so the id is looked
        // up by place.
        return "achievement" + std::to_string(static_cast<int>(g_AchievementDataForSort[place].id));
    }
};

TEST_F(BagTest, AnEmptyBagListsUnknownTreasuresAndItsTabsAreDead) {
    OpenBag();
    EXPECT_FALSE(Find(Picture(1)));
    // Treasure 9 is listed though not found, but darkened: its red stays below 50 of 255. Fragment
    // 1 is left out altogether.
    EXPECT_LT(Find(Picture(9))->getColor().r, 50);
    EXPECT_LT(Find("teasureName")->getOpacity(), kOpaque);
    TapOn("achieveName");
    EXPECT_TRUE(IsShown("treasurePage"));
    EXPECT_FALSE(Find("achievementPage"));
}

TEST_F(BagTest, FragmentsAreListedFromWhenTheyAreFoundUntilTheyAreJoined) {
    GiveTreasures({1, 8});
    OpenBag();
    EXPECT_TRUE(Find(Picture(1)) && Find(Picture(8)));
    // The fragments stay given; having the whole treasure is what takes them off the list.
    GiveTreasures({kWholeTreasureId});
    OpenBag();
    EXPECT_FALSE(Find(Picture(1)) || Find(Picture(8)));
    EXPECT_TRUE(Find(Picture(kWholeTreasureId)));
}

TEST_F(BagTest, EachPageClearsItsOwnCountAndTheBadgesFollow) {
    GiveTreasures({9});
    GiveAchievement(3);
    CountAsNew(3, 2);
    Start();
    Open("hudBag");
    EXPECT_TRUE(IsShown("treasurePage"));
    EXPECT_TRUE(ShowsFile(Find("achieveBadge")->getChildren().front(), "GameScene/Number/2.png"));
    // Of 3 + 2 = 5 new finds, the 3 treasures were cleared when the bag opened at their page, so 2
    // remain.
    EXPECT_TRUE(ShowsFile(Find("num"), "GameScene/Number/2.png"));

    TapOn("achieveName");
    EXPECT_TRUE(IsShown("achievementPage"));
    EXPECT_FALSE(IsShown("treasurePage"));
    // Both must be gone: the tab's badge and the number box for the total.
    EXPECT_FALSE(Find("achieveBadge") || Find("numBox"));
    EXPECT_EQ(NewItemCounts::Read().InBag(), 0);
    TapOn("teasureName");
    EXPECT_TRUE(IsShown("treasurePage"));
}

TEST_F(BagTest, OpensAtTheAchievementsWhenOnlyTheyAreNew) {
    GiveTreasures({9});
    GiveAchievement(3);
    CountAsNew(0, 11);
    OpenBag();
    EXPECT_TRUE(IsShown("achievementPage"));
    // Opening at this page has already cleared its count, so no badge is left without a tap.
    EXPECT_FALSE(Find("achieveBadge"));
}

TEST_F(BagTest, ATabPressedWhileTheBagOpensLeavesBothTabsAlive) {
    GiveTreasures({9});
    GiveAchievement(3);
    // At 0.3 seconds the bag is still opening when the tab is pressed. The tap back then shows
    // that the other tab still answers.
    OpenBag(0.3f);
    TapOn("achieveName");
    ASSERT_TRUE(IsShown("achievementPage"));
    TapOn("teasureName");
    EXPECT_TRUE(IsShown("treasurePage"));
}

TEST_F(BagTest, LookingAtAFindShowsItsTextsAndSavesItAsSeen) {
    GiveTreasures({65});
    GiveAchievement(3);
    OpenBag();
    // The halo, named after the treasure's id, marks a find that has not been looked at.
    ASSERT_TRUE(Find("halo65"));
    TapOn(Picture(65));
    EXPECT_EQ(TextOf("name"), GetTreasureNameAndDescriptionDataByID(65)->name);
    EXPECT_FALSE(Find("halo65"));
    // A tap at this point leaves the detail open, while one beside the panel closes it.
    Tap({255, 286});
    EXPECT_TRUE(Find("itemDetail"));
    TapBesideThePanel();
    EXPECT_FALSE(Find("itemDetail"));

    TapOn("achieveName");
    TapOn(Card(0));
    EXPECT_EQ(TextOf("description"), g_AchievementDataForSort[0].Text().description);
    EXPECT_FALSE(Find("halo3"));

    // Dropping the loaded data and reading it again makes the checks below look at what was saved,
    // not at what is in memory.
    ClearLoadedData();
    LoadAllData();
    EXPECT_TRUE(GetTreasureDataByID(65)->got);
    EXPECT_FALSE(GetTreasureDataByID(65)->isNew);
    EXPECT_FALSE(GetAchievementDataByID(AchievementId{3})->isNew);
}

TEST_F(BagTest, TheNoticeAlwaysGoesAndAlwaysComesBack) {
    GiveTreasures({9});
    GiveAchievement(3);
    OpenBag();
    TapOn(Picture(10), 2.f);
    // After 2 + 1.7 = 3.7 seconds the notice has gone, though the second tap is only 1.7 seconds
    // old.
    TapOn(Picture(11), 1.7f);  // does not prolong it
    EXPECT_FALSE(IsShown("notice"));

    TapOn(Picture(10));
    TapOn("achieveName");
    TapOn(Card(1));
    // The notice is still up 2.8 seconds after this tap, with the name of the last card tapped,
    // and gone one second later.
    TapOn(Card(2), 2.8f);
    EXPECT_TRUE(IsShown("notice"));
    EXPECT_EQ(TextOf("noticeText"), g_AchievementDataForSort[2].Text().name);
    StepSeconds(1.f);
    EXPECT_FALSE(IsShown("notice"));

    TapOn(Card(1));
    // Card 0 is the achievement that was given, so it opens its detail and cuts short the notice
    // from card 1. The notice must still appear for a later tap on the other page.
    TapOn(Card(0));
    EXPECT_FALSE(IsShown("notice"));
    TapBesideThePanel();
    TapOn("teasureName");
    TapOn(Picture(10));
    EXPECT_TRUE(IsShown("notice"));
}

TEST_F(BagTest, BothListsHaveRoomForTheirLastRow) {
    GiveTreasures({1});
    GiveAchievement(3);
    OpenBag();
    // Opening the tab first makes sure that the achievement page exists for the loop, which also
    // measures the page that is then hidden.
    TapOn("achieveName");
    for (const char* page : {"treasurePage", "achievementPage"}) {
        const auto* list = Find(page)->getChildByName<ScrollView>("ScrollView_1");
        // Starting from the list's own height, this ends as the lowest edge of any part. A value
        // below zero would put that part under the bottom of the scrolled area, out of reach.
        float lowest = list->getContentSize().height;
        for (Node* part : list->getInnerContainer()->getChildren()) {
            lowest = std::min(lowest, part->getBoundingBox().minY());
        }
        EXPECT_GE(lowest, 0.f) << page;
    }
}

TEST_F(BagTest, EveryDescriptionFitsItsBox) {
    const auto expectToFit = [](const std::string& description) {
        // A new layer for each text keeps one description from affecting the measure of the next.
        DetailLayer* detail = DetailLayer::Create({}, true);
        detail->setInfoSprite(nullptr, nullptr, nullptr, "", description);
        const Label* label = detail->getChildByName<Label>("description");
        EXPECT_LE(label->getTextSize().height, label->getContentSize().height) << description;
    };
    Run(Baglayer::Create({}, true));
    for (LanguageKinds language : {kEnglish, kSimplifiedChinese}) {
        Controller::SetCurrentLanguage(language);
        // The treasure texts are linked anew after each change of language, whereas achievements
        // are asked for theirs through Text() at the time of use.
        LinkTreasureNameAndDescriptionDataFromFile();
        for (const auto& text : g_treasureNameAndDescriptionVector) expectToFit(text.description);
        for (const auto& record : g_AchievementDataForSort) expectToFit(record.Text().description);
    }
}

TEST_F(BagTest, ClosesEvenWhileOpeningAndItsGuideIsThenDone) {
    // At 0.1 seconds the bag has barely begun to open. Closing it now must still count the guide
    // as done, so the second bag shows no hand.
    OpenBag(0.1f);
    EXPECT_TRUE(Find("guideHand"));
    TapBesideThePanel();
    EXPECT_FALSE(Showing<Baglayer>());
    OpenBag();
    EXPECT_FALSE(Find("guideHand"));
}

TEST_F(BagTest, TheBottleOpensTheChapterSelection) {
    OpenBag();
    Tap({810, 460});
    // The selection is the bag's last child, so the bag itself stays in place beneath it.
    EXPECT_TRUE(dynamic_cast<Bubblelayer*>(Showing<Baglayer>()->getChildren().back().get()));
}

}  // namespace
}  // namespace umbrine
