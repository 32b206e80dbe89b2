/*
 * Works the HUD of a running stage: the ring that unfolds its buttons, the pop-ups for finds, the
 * badges that count them, and the panels behind the buttons. The tests call the HUD's show methods
 * as the game would, let time pass and then read positions, pictures and the stored NewItemCounts.
 * The second fixture runs the same three checks on notes, bag and map, as each has to take the
 * keyboard from the boy and close when the stage ends.
 */
#include "account/ReturnHome.h"
#include "desktop/KeyFingers.h"
#include "foundation/save/AdditionalData.h"
#include "ui/HudFixture.h"
#include "ui/dialogs/QuitConfirmLayer.h"
#include "ui/hud/ItemButton.h"
#include "ui/hud/NewItemCounts.h"

namespace umbrine {
namespace {

class HudTest : public HudFixture {
protected:
    /// Its tag says so as well.
    static bool IsOut(const std::string& button) {
        const Node& item = *Find(button);
        const bool out = item.getPositionY() == ItemButton::ShownY();
        // A tag that disagrees with the position fails the test but does not stop it, so the
        // answer still follows the position.
        EXPECT_EQ(item.getTag(), out ? 1 : 0) << button;
        return out;
    }
    static bool BadgeShows(const std::string& button, const std::string& digit) {
        return ShowsFile(Find(button)->findByName("num"), "GameScene/Number/" + digit + ".png");
    }
    static bool PopUpShows(const std::string& frame) {
        const Sprite* popUp = Find<Sprite>("treasurePopUp");
        return popUp->getOpacity() == kOpaque &&
               popUp->getSpriteFrame() == SpriteFrameCache::getInstance()->find(frame);
    }
};

TEST_F(HudTest, TheRingUnfoldsWhatIsAvailableAndFoldsByItself) {
    GivePages({1});
    Start();
    TapOn("hudRing", 0.2f);
    TapOn("hudRing");  // too soon after the first
    EXPECT_TRUE(IsOut("hudNotes"));
    EXPECT_FALSE(IsOut("hudBag"));
    EXPECT_FALSE(IsOut("hudMap"));

    TapOn("hudRing");
    EXPECT_FALSE(IsOut("hudNotes"));
    // Read together with the 0.6 seconds below, this places the automatic fold between about 2.8
    // and 3.4 seconds after the tap that unfolded the ring.
    TapOn("hudRing", 2.8f);
    EXPECT_TRUE(IsOut("hudNotes"));
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOut("hudNotes"));
}

TEST_F(HudTest, PopUpsTakeTurnsAndEachCountsOnce) {
    Start();
    hud().showTreasure("bingo.png", 1);
    hud().showAchievement("");
    hud().showTreasure("bingo_open.png", 3);

    StepSeconds(2.f);
    EXPECT_TRUE(PopUpShows("bingo.png"));
    // A tap ends the pop-up early, and the two seconds after it are enough for the next in the
    // queue to appear.
    TapOn("treasurePopUp", 2.f);
    EXPECT_TRUE(BadgeShows("hudBag", "1"));
    EXPECT_EQ(Find("achievementPopUp")->getOpacity(), kOpaque);
    TapOn("achievementPopUp", 2.f);
    EXPECT_TRUE(PopUpShows("bingo_open.png"));

    // The last pop-up is not tapped and has to end by itself. The bag's badge adds both kinds, two
    // treasures and one achievement, hence 3, while the stored counts keep them apart.
    StepSeconds(10.f);
    EXPECT_TRUE(BadgeShows("hudBag", "3"));
    EXPECT_EQ(NewItemCounts::Read().treasures, 2);
    EXPECT_EQ(NewItemCounts::Read().achievements, 1);
}

TEST_F(HudTest, TheVeryFirstFindLeavesBagAndMapAvailable) {
    Start({.stage = 2});
    hud().showTreasure("bingo.png", 1);
    StepSeconds(12.f);
    TapOn("hudRing");
    EXPECT_TRUE(IsOut("hudBag"));
    EXPECT_TRUE(IsOut("hudMap"));
}

TEST_F(HudTest, TheNotesBadgeCountsPagesUntilTheBookIsOpened) {
    Start();
    for (int i = 0; i < 9; ++i) hud().showNotes();
    // One digit is all the badge can show: nine pages give 9, and the tenth turns it into n.
    EXPECT_TRUE(BadgeShows("hudNotes", "9"));
    hud().showNotes();
    EXPECT_TRUE(BadgeShows("hudNotes", "n"));
    Open("hudNotes");
    EXPECT_FALSE(Find("hudNotes")->findByName("numBox"));
    EXPECT_EQ(NewItemCounts::Read().notes, 0);
}

TEST_F(HudTest, AHandPointsAtAButtonOnlyTheFirstTime) {
    AlterAdditionalData(Additional::kBagAndNotesGuideSeen, true);
    Start();
    hud().showNotes();
    StepSeconds(0.5f);
    EXPECT_TRUE(Find("guideHand"));
    Open("hudNotes");
    EXPECT_FALSE(Find("guideHand"));
    TapBesideThePanel();
    hud().showNotes();
    StepSeconds(0.5f);
    EXPECT_FALSE(Find("guideHand"));
}

TEST_F(HudTest, TheCountdownRestsWhileAPanelIsOpen) {
    Start();
    hud().showNotes();
    StepSeconds(2.f);
    // The panel stays open for ten seconds, longer than the buttons would stay out. None of that
    // time may count, so they are still out 5.2 seconds after the closing tap and folded one
    // second later.
    TapOn("hudNotes", 10.f);
    TapBesideThePanel(0.7f + 4.5f);
    EXPECT_TRUE(IsOut("hudNotes"));
    StepSeconds(1.f);
    EXPECT_FALSE(IsOut("hudNotes"));
}

TEST_F(HudTest, APopUpAtTheEndOfAStageIsNotCounted) {
    Start();
    hud().showTreasure("bingo.png", 1);
    StepSeconds(1.f);
    // Comes while the pop-up is still on screen. A find is counted only when its pop-up has had
    // its turn, so the count stays at 0.
    hud().HideAll();
    StepSeconds(5.f);
    EXPECT_EQ(Find("treasurePopUp")->getOpacity(), 0);
    EXPECT_EQ(NewItemCounts::Read().treasures, 0);
}

TEST_F(HudTest, APopUpCutShortByTheNextStageDoesNotHoldUpLaterOnes) {
    Start();
    hud().showAchievement("");
    StepSeconds(1.f);
    // Takes the stage away in the middle of the pop-up. If the queue still waited for that one to
    // end, the treasure shown in the next stage would never get its turn.
    Run();
    Start({.stage = 2});
    EXPECT_EQ(Find("achievementPopUp")->getOpacity(), 0);
    hud().showTreasure("bingo.png", 1);
    StepSeconds(2.f);
    EXPECT_TRUE(PopUpShows("bingo.png"));
}

TEST_F(HudTest, ItDoesNotOutliveTheReturnHome) {
    Start();
    const Weak<GameLayer> old = &hud();
    ReturnHome();
    // The old HUD is released within a few frames of going home, not at once.
    Step(3);
    EXPECT_FALSE(old);
}

TEST_F(HudTest, TheBackKeyOpensOneQuitDialog) {
    Start();
    for (int i = 0; i < 2; ++i) {
        director().input().keyDown(KeyCode::kBack);
        Step();
    }
    const auto isDialog = [](Node* child) { return dynamic_cast<QuitConfirmLayer*>(child); };
    // Counts the HUD's direct children, so the second press must find the first dialog and not add
    // another.
    EXPECT_EQ(std::ranges::count_if(hud().getChildren(), isDialog), 1);
}

/// The button of each thing that the HUD opens, and that thing's name.
class HudChildTest : public HudFixture,
                     public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    HudChildTest() {
        // All of this has to be in place before Start: a page, a treasure and a map of one cell,
        // so that each of the three buttons has something to open.
        GivePages({1});
        GiveTreasures({9});
        map_.SetLayerKeys("small_map_data", {{"_numberOfLine", 1}, {"_numberOfColumn", 1}});
        Start({.stage = 2});
    }

    bool KeysMoveTheBoy() const {
        KeyFingers keys;
        const float start = boy().getPositionX();
        keys.Press(PadKey::kRight);
        for (int frame = 0; frame < 30; ++frame, Step()) {
            // The key is held for the first 15 frames and let go for the rest, so no key stays
            // pressed when the next check begins.
            if (frame == 15) keys.ReleaseAll();
            keys.Update();
        }
        return boy().getPositionX() > start + 10.f;
    }
};

TEST_P(HudChildTest, KeepsTheKeyboardOffTheBoy) {
    TapOn("hudRing");
    // Shows that the keys do move the boy while only the ring is unfolded; without this, the
    // second check would also pass with a boy who could not walk at all.
    EXPECT_TRUE(KeysMoveTheBoy());
    Open(GetParam().first);
    EXPECT_FALSE(KeysMoveTheBoy());
}

TEST_P(HudChildTest, IsClosedWhenTheStageIsPassed) {
    Open(GetParam().first);
    ASSERT_TRUE(IsShown(GetParam().second));
    hud().CloseAllLayerAndDisableUI();
    StepSeconds(1.f);
    // The button can still be found, but a tap on it no longer opens anything.
    TapOn(GetParam().first);
    EXPECT_FALSE(IsShown(GetParam().second));
}

TEST_P(HudChildTest, IsClosedBeforeGoingHomeEvenIfItWasClosingAlready) {
    Open(GetParam().first);
    // Leaves the panel in the middle of closing. The callback must then still come, and only once.
    TapBesideThePanel(0.2f);
    int calls = 0;
    hud().CloseAllUiAndTurnToHomeScene([&calls] { ++calls; });
    StepSeconds(1.f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsShown(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(, HudChildTest,
                         testing::Values(std::pair("hudNotes", "NotesLayer_In_GameLayer"),
                                         std::pair("hudBag", "Baglayer_In_GameLayer"),
                                         std::pair("hudMap", "smallMap")),
                         [](const auto& each) { return each.param.first; });

}  // namespace
}  // namespace umbrine
