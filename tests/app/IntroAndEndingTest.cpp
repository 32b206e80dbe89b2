/*
 * Plays the text before a stage and the ending of the game, and checks when the lines, the poster
 * and the next scene appear. Game time is stepped by hand, and the timing of the lines is worked
 * out from the number of lines in the configuration. The intro's first child tells which phase it
 * is in: a ChapterPoster once the lines are over.
 */
#include "app/ChapterContent.h"
#include "app/GameOver.h"
#include "app/LoadScene.h"
#include "app/UiResources.h"
#include "foundation/Localisation.h"
#include "support/GameTest.h"

namespace umbrine {
namespace {

constexpr float kSlack = 0.15f;
constexpr Vec2 kSkipButton{940, 510};

class IntroAndEndingTest : public GameTest {
protected:
    IntroAndEndingTest() { ReloadUIResource(); }

    void ShowIntro(GameSaveId point) {
        Controller::SelectGame(3, point);
        intro_ = ChapterContent::create();
        // The listener sits on the scene beneath the intro, so a touch that the intro lets through
        // fails the test.
        Run(intro_)->addTouchListener({.ended = [](const Touch&) { ADD_FAILURE() << "reached"; }});
    }

    bool ShowsPoster() const {
        return dynamic_cast<ChapterPoster*>(intro_->getChildren().front().get()) != nullptr;
    }

    // Looks at both ends of a window: no poster 0.15 seconds before the expected time, and the
    // poster alone 0.15 seconds after it.
    void ExpectPosterAfter(float seconds) {
        StepSeconds(seconds - kSlack);
        EXPECT_FALSE(ShowsPoster());
        StepSeconds(2 * kSlack);
        EXPECT_TRUE(ShowsPoster());
        EXPECT_EQ(intro_->getChildren().size(), 1u);
    }

    // Ten lines, for example, would take 10 * 1.8 + 5 = 23 seconds.
    static float LinesSeconds(int content) { return GetContentCountFromConfig(content) * 1.8f + 5; }

    ChapterContent* intro_ = nullptr;
};

TEST_F(IntroAndEndingTest, LinesComeOneByOneAndThenThePoster) {
    ShowIntro(1);
    StepSeconds(1.f);
    const auto& lines = intro_->getChildren().front()->getChildren();  // behind the skip button
    ASSERT_EQ(std::ssize(lines), 1 + GetContentCountFromConfig(3));
    EXPECT_NEAR(lines[1]->getOpacity(), 128, 8);
    EXPECT_EQ(lines[2]->getOpacity(), 0);
    EXPECT_EQ(lines[1]->getPositionY() - lines[2]->getPositionY(), 40);
    // One second of the whole time has already been stepped above.
    ExpectPosterAfter(LinesSeconds(3) - 1.f);
}

TEST_F(IntroAndEndingTest, ATouchHurriesTheLinesAndTheButtonSkipsThem) {
    ShowIntro(1);
    Tap({100, 100});
    StepSeconds(1.f);
    Tap({100, 100});
    ExpectPosterAfter(1.9f);

    ShowIntro(1);
    // The first tap at the button's place must not skip yet; the second one does.
    Tap(kSkipButton);
    EXPECT_FALSE(ShowsPoster());
    Tap(kSkipButton);
    EXPECT_TRUE(ShowsPoster());
}

TEST_F(IntroAndEndingTest, ACheckpointShowsOnlyThePosterAndTheBlackFadesAway) {
    ShowIntro(4);
    EXPECT_TRUE(ShowsPoster());
    StepSeconds(2.9f);
    EXPECT_EQ(intro_->getOpacity(), kOpaque);
    // This touch must not hurry the fade: the black is still full after 2.9 seconds and about half
    // gone two seconds later.
    Tap({100, 100});
    StepSeconds(2.f);
    EXPECT_NEAR(intro_->getOpacity(), 128, 8);
}

TEST_F(IntroAndEndingTest, TheEndingStartsTheGameOver) {
    Controller::SelectGame(8, 4);
    Run(GameOver::createScene());
    EXPECT_NEAR(SecondsUntilShowing<LoadScene>(), LinesSeconds(10), kSlack);
    EXPECT_EQ(g_nextStage, 1);
    EXPECT_EQ(Controller::GetBornPoint(), 1);
}

}  // namespace
}  // namespace umbrine
