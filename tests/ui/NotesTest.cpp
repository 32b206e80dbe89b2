/*
 * Opens the notes book, mostly by itself as the title does and once from a stage, and checks which
 * page it shows, how tabs and arrows lead to other pages and what closes it. The pages given
 * beforehand decide what the book contains. Showing a page marks it as read, and both that mark
 * and the last position outlive the book.
 */
#include "engine/files/Plist.h"
#include "engine/widgets/PageView.h"
#include "ui/HudFixture.h"
#include "ui/notes/NotesLayer.h"
#include "ui/title/HomeScene.h"

namespace umbrine {
namespace {

class NotesTest : public HudFixture {
protected:
    /// As the title opens it.
    static void OpenBook(float seconds = 1.5f) {
        Run(NotesLayer::Create({}, true));
        StepSeconds(seconds);
    }
    static int ShownPage() {
        const PageView& pages = *Find<PageView>("pages");
        // The index counts only the pages in the view, so the page's own id is read from its tag.
        return pages.getPage(pages.getCurrentPageIndex())->getTag();
    }
    static void TurnForward() {
        // An upward drag of 50 units turns one page.
        Drag({230, 250}, {230, 300});
        StepSeconds(0.5f);
    }
    static bool IsLit(const std::string& tab) {
        // Usable only once a tab is lit, since an empty book has no chapterLight. The light and
        // the tabs must share a parent for their positions to compare.
        return Find("chapterLight")->getPosition().distance(Find(tab)->getPosition()) < 0.1f;
    }
};

TEST_F(NotesTest, AnEmptyBookHasDimTabsAndNothingElse) {
    OpenBook();
    EXPECT_EQ(Find("background")->getParent()->getTag(), 10);
    for (const char* label : {"z1_1", "z8_8"}) EXPECT_EQ(Find(label)->getOpacity(), 100);
    for (const char* name : {"Sprite_1", "Sprite_8", "figures"}) {
        EXPECT_EQ(Find(name)->getOpacity(), 0) << name;
    }
    EXPECT_FALSE(Find("downArrow") || Find("chapterLight"));
    // With no pages, a tab and a turn have nothing to go to; the book must take both and still
    // close afterwards.
    TapOn("Button_1");
    TurnForward();
    TapBesideThePanel();
    EXPECT_FALSE(Showing<NotesLayer>());
}

TEST_F(NotesTest, OpensAtTheFirstUnreadPageAndPointsToTheOthers) {
    GivePages({1, 5, 16});
    GivePages({4, 7, 9, 12}, /*isNew=*/true);
    OpenBook();
    EXPECT_EQ(ShownPage(), 4);
    EXPECT_FALSE(GetScriptDataByID(4)->isNew);
    // Two turns lead from 4 over 5 to 7, as page 6 was not given. That leaves 9 and 12 unread,
    // both further on, so only the down arrow shows.
    TurnForward();
    TurnForward();
    EXPECT_FALSE(GetScriptDataByID(7)->isNew);
    EXPECT_TRUE(IsShown("downArrow"));
    EXPECT_FALSE(IsShown("upArrow"));

    TapOn("downArrow");
    EXPECT_EQ(ShownPage(), 9);
    EXPECT_TRUE(IsLit("Button_2"));
    // Jumps past the unread page 12, so now the up arrow has to lead back to it.
    TapOn("Button_3");
    EXPECT_EQ(ShownPage(), 16);
    EXPECT_FALSE(IsShown("downArrow"));
    TapOn("upArrow");
    EXPECT_EQ(ShownPage(), 12);
    EXPECT_FALSE(IsShown("downArrow") || IsShown("upArrow"));

    LinkScriptData();
    EXPECT_TRUE(GetScriptDataByID(12)->got);
    EXPECT_FALSE(GetScriptDataByID(12)->isNew);
}

TEST_F(NotesTest, RemembersItsPage) {
    GivePages({1, 2, 8});
    OpenBook();
    TapOn("Button_2");
    TapBesideThePanel(0.1f);
    // Stored as the chapter's number followed by the figure of page 8, and already written a tenth
    // of a second after the closing tap.
    const ValueVector position{2, GetScriptDataByID(8)->figure};
    EXPECT_EQ(readPlist("curNotesPos.plist")["curNotesPos"], Value(position));
    OpenBook();
    EXPECT_EQ(ShownPage(), 8);
    EXPECT_TRUE(IsLit("Button_2"));
}

TEST_F(NotesTest, TakesNoTapsUntilTheBottleHasLanded) {
    OpenBook(0.f);
    TapBesideThePanel();
    EXPECT_TRUE(Showing<NotesLayer>());
}

TEST_F(NotesTest, ThePhotoLeadsOutOfAStageButNotOutOfTheTitle) {
    GivePages({1});
    OpenBook();
    TapOn("photoButton");
    EXPECT_TRUE(Find("photoOverlay"));
    EXPECT_FALSE(Find("backToTitle"));
    // The first tap beside closes only the photo; the book below it stays open.
    TapBesideThePanel();
    EXPECT_FALSE(Find("photoOverlay"));
    EXPECT_TRUE(Showing<NotesLayer>());

    Start();
    Open("hudNotes");
    TapOn("photoButton");
    TapOn("backToTitle", 1.f);
    EXPECT_TRUE(Showing<HomeScene>());
}

}  // namespace
}  // namespace umbrine
