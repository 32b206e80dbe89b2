/*
 * Drives the chapter selection with swipes and taps and checks which chapter stands in the middle,
 * which bubbles start a run and what is on screen while it starts. The tests that start a run
 * first store the checkpoints reached, because the selection is built from them when it is opened.
 * A tap on a bubble then leads, after a wait, to LoadScene, with the stage and born point left in
 * Controller. The last test hangs the selection on a running stage's display instead of running it
 * by itself.
 */
#include "app/LoadScene.h"
#include "ui/MenuTest.h"
#include "ui/chapters/Bubblelayer.h"
#include "ui/hud/GameLayer.h"
#include "ui/title/Loginlayer.h"

namespace umbrine {
namespace {

class ChapterSelectionTest : public MenuTest {
protected:
    static void Open() { Run(Bubblelayer::Create(nullptr, true)); }

    static void Swipe(float y, float across) {
        Drag({420, y}, {420 + across, y});
        StepSeconds(0.3f);
    }

    /// The chapter whose button stands in the middle.
    static int Centre() {
        // A button counts as central within one unit of x = 510, so this has to be called after a
        // swipe has settled; in mid-movement it gives 0.
        for (int stage = kFirstStage; stage <= kLastStage; ++stage) {
            const float x = Find("Chapter" + std::to_string(stage))->getPositionX();
            if (std::abs(x - 510) < 1) return stage;
        }
        return 0;
    }

    static bool Enters() { return SecondsUntilShowing<LoadScene>(2.3f) >= 0; }
};

TEST_F(ChapterSelectionTest, SwipesInTheUpperHalfAndTapsMoveTheChapters) {
    Open();
    EXPECT_EQ(Opacity("Chapter1"), kOpaque);
    EXPECT_EQ(Opacity("Chapter3"), 100);
    EXPECT_EQ(Opacity("Chapter4"), 0);
    const struct {
        float y, across;
        int centre;
    } swipes[] = {{400, 50, 1}, {400, -5, 1}, {280, -50, 1}, {400, -6, 2}, {400, 6, 1}};
    // Each row starts from where the one before left the chapters. Five units are too few to move
    // them and six are enough, so -6 leads to chapter 2 and the last row's 6 leads back to 1.
    for (const auto& swipe : swipes) {
        Swipe(swipe.y, swipe.across);
        EXPECT_EQ(Centre(), swipe.centre) << &swipe - swipes;
    }
    TapOn("Chapter3");
    StepSeconds(0.3f);
    EXPECT_EQ(Centre(), 3);
    EXPECT_EQ(Opacity("Chapter5"), 100);
}

TEST_F(ChapterSelectionTest, OnlyAReachedBubbleStartsARunAndNothingInterruptsIt) {
    SetSomeStage_ArchiveIsActive(2, 3);
    Open();
    Swipe(400, -50);
    TapOn("Bubble2_4");
    EXPECT_FALSE(Enters());

    TapOn("Bubble2_3");
    // The swipe and the tap on Back come after the run was chosen, so neither may stop it or
    // change its stage.
    Swipe(400, -50);
    TapOn("Back");
    ASSERT_TRUE(Enters());
    EXPECT_EQ(Controller::GetGameStage(), 2);
    EXPECT_EQ(Controller::GetBornPoint(), 3);
    EXPECT_EQ(Saved(Additional::kRunStartCheckpoint), 3);
    EXPECT_TRUE(Loginlayer::getIsEnterGame());
}

TEST_F(ChapterSelectionTest, TheScreenStaysBlackUntilTheLoadingSceneTakesOver) {
    SetSomeStage_ArchiveIsActive(1, 2);
    Open();
    TapOn("Bubble1_2");
    // Stops at the first frame without the selection, or after 90 frames. That is the gap in which
    // LoadScene is not there yet and only the fade covers the screen.
    for (int frames = 0; frames < 90 && Count<Bubblelayer>() > 0; ++frames) Step();
    ASSERT_EQ(Count<LoadScene>(), 0);
    EXPECT_EQ(Opacity("fade"), kOpaque);
}

TEST_F(ChapterSelectionTest, BubblesParkedAtTheEdgesTakeNoTaps) {
    SetSomeStage_ArchiveIsActive(1, 7);
    SetSomeStage_ArchiveIsActive(3, 1);
    Open();
    Swipe(400, -50);
    ASSERT_EQ(Find("Bubble1_7")->getPositionX(), 0);
    ASSERT_EQ(Find("Bubble3_1")->getPositionX(), 1020);
    Tap({10, 163});
    Tap({1010, 163});
    EXPECT_FALSE(Enters());
}

TEST_F(ChapterSelectionTest, InPlayItOpensOnTheStageAndOutlivesTheDisplayThatHoldsIt) {
    Loginlayer::updateGameState(true);
    Controller::SetGameStage(kLastStage);
    SetSomeStage_ArchiveIsActive(kLastStage, kLastStageMenuCheckpoint);
    const Weak<Node> display = GameLayer::getInstance();
    Run(display);
    const Weak<Bubblelayer> selection = Bubblelayer::Create(nullptr, true);
    bool outlived = false;
    // Set as the callback runs: true only if the selection still exists while the display that was
    // its parent is already gone.
    selection->SetCloseCallBack([&] { outlived = selection && !display; });
    display->addChild(selection);
    StepSeconds(0.3f);
    EXPECT_EQ(Centre(), kLastStage);

    TapOn("Bubble8_4");
    ASSERT_TRUE(Enters());
    EXPECT_TRUE(outlived);
    EXPECT_FALSE(selection);
    EXPECT_EQ(Controller::GetBornPoint(), kFirstCheckpoint);
}

}  // namespace
}  // namespace umbrine
