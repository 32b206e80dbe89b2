/*
 * Drives the title screen end to end: a test puts the account and save into a known state, builds
 * the title, advances time in fixed amounts, taps nodes by name and then checks opacities, node
 * presence, layer counts or the controller. Time moves only when a helper steps it, so the waits
 * decide which phase of the entrance or of a login a tap lands in. The tests meet the title
 * through shared state, namely the stored defaults, the account and its save, so that state must
 * be set before the title that should read it.
 */
#include "account/ConformTurnReLoginLayer.h"
#include "account/UserManager.h"
#include "app/LoadScene.h"
#include "engine/files/UserDefault.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/save/Achievements.h"
#include "scene/controls/OperationChooseLayer.h"
#include "ui/MenuTest.h"
#include "ui/chapters/Bubblelayer.h"
#include "ui/dialogs/CommonNoticeLayer.h"
#include "ui/dialogs/QuitConfirmLayer.h"
#include "ui/title/Loginlayer.h"

namespace umbrine {
namespace {

class TitleTest : public MenuTest {
protected:
    // Runs before each test body, so the first-login notice can't cover the buttons unless a test
    // turns the flag on again itself.
    TitleTest() { UserDefault::setBool("FirstLogin", false); }

    // The values are written after the login, so they are what the title finds whatever the login
    // did to the save. With the default checkpoint of 0 the menu offers "Start".
    static void LogInWith(int highestStage, int lastStage = 0, int lastCheckpoint = 0) {
        agency().LoginWithTourist();
        AlterAdditionalData(Additional::kHighestStage, highestStage);
        AlterAdditionalData(Additional::kLastStage, lastStage);
        AlterAdditionalData(Additional::kLastCheckpoint, lastCheckpoint);
    }

    static void PressBack() {
        director().input().keyDown(KeyCode::kBack);
        director().input().keyUp(KeyCode::kBack);
        Step(2);
    }
};

TEST_F(TitleTest, TheMenuFollowsTheSave) {
    // A nonzero checkpoint goes with "Continue": stage 3 with checkpoint 0 still gives "Start".
    // The highest stage sets the layout: at 0 or 1 the button sits at 286.5 without icons, at 2 or
    // 3 it sits at half that height and the icons show.
    const struct {
        int highest, stage, checkpoint;
        const char *item, *absent;
        float y;
        int icons;
    } cases[] = {
        {0, 0, 0, "Start", "Continue", 286.5f, 0},
        {1, 1, 2, "Continue", "Start", 286.5f, 0},
        {3, 3, 0, "Start", "Continue", 143.25f, kOpaque},
        {2, 2, 1, "Continue", "Start", 143.25f, kOpaque},
    };
    for (const auto& c : cases) {
        // The row index comes from the element's address, so the loop variable must stay a
        // reference.
        SCOPED_TRACE(&c - cases);
        LogInWith(c.highest, c.stage, c.checkpoint);
        OpenTitle();
        // An assertion, because the next line dereferences the same node.
        ASSERT_EQ(Opacity(c.item), kOpaque);
        EXPECT_EQ(Find(c.item)->getPositionY(), c.y);
        EXPECT_FALSE(Find(c.absent));
        EXPECT_EQ(Opacity("Chapters"), c.icons);
        EXPECT_FALSE(Find("Guest"));
    }
}

TEST_F(TitleTest, ContinueWaitsUntilItIsAlmostOpaqueAndThenLoadsTheSavedRun) {
    LogInWith(2, 2, 5);
    Run(HomeScene::createScene());
    StepSeconds(6.8f);
    TapOn("Continue");
    // A negative result means the scene never appeared. This wait also lets the button finish
    // fading in, so the same tap works below.
    EXPECT_LT(SecondsUntilShowing<LoadScene>(3), 0);

    TapOn("Continue");
    EXPECT_NEAR(SecondsUntilShowing<LoadScene>(), 2.f, 0.15f);
    EXPECT_EQ(Controller::GetGameStage(), 2);
    EXPECT_EQ(Controller::GetBornPoint(), 5);
    EXPECT_TRUE(Loginlayer::getIsEnterGame());
}

TEST_F(TitleTest, OnceOnItsWayIntoPlayTheRunKeepsItsAccount) {
    LogInWith(2, 2, 5);
    OpenTitle();
    TapOn("Continue");
    StepSeconds(1);
    // Lands about halfway through the two seconds before loading, when the log out must no longer
    // count.
    TapOn("LogOut");
    EXPECT_GE(SecondsUntilShowing<LoadScene>(), 0);
    EXPECT_TRUE(IsGuest());
}

TEST_F(TitleTest, AQuickLoginLeavesNoCaptionOfTheLaterButtonsBehind) {
    Run(HomeScene::createScene());
    StepSeconds(5.3f);  // only the first button has appeared
    agency().SaveLoginInfoToLocal("quick", LoginState::kMurmel);
    StepSeconds(kSettleSeconds);
    EXPECT_EQ(Opacity("Start"), kOpaque);
    // Opacities aren't negative, so a sum of 0 proves that both captions are hidden.
    EXPECT_EQ(Opacity("TuloCaption") + Opacity("GuestCaption"), 0);
}

TEST_F(TitleTest, AnotherAccountGetsItsOwnMenuOnTheSameTitle) {
    LogInWith(4, 4, 1);
    OpenTitle();
    TapOn("LogOut");
    StepSeconds(3);
    EXPECT_EQ(Opacity("Guest"), kOpaque);
    EXPECT_FALSE(Find("Settings"));

    // The title isn't reopened here; it has to notice the new account and rebuild its menu by
    // itself.
    agency().SaveLoginInfoToLocal("newcomer", LoginState::kTulo);
    StepSeconds(3);
    EXPECT_FALSE(Find("Guest"));
    EXPECT_EQ(Opacity("Continue") + Opacity("Chapters"), 0);
    EXPECT_EQ(Opacity("Language"), kOpaque);
    // The icon is invisible for a newcomer, and a tap on its place must open nothing.
    TapOn("Chapters");
    EXPECT_EQ(Count<Bubblelayer>(), 0);
    TapOn("Start");
    EXPECT_EQ(Count<OperationChooseLayer>(), 1);
}

TEST_F(TitleTest, ALogOutDuringTheMenusEntranceLeavesOnlyTheLoginButtons) {
    LogInWith(4, 4, 1);
    Run(HomeScene::createScene());
    // The entrance is still running, so steps of it that are yet to come must not bring the menu
    // back after the log out.
    StepSeconds(5.5f);
    TapOn("LogOut");
    StepSeconds(kSettleSeconds);
    EXPECT_EQ(Opacity("Continue") + Opacity("Bag") + Opacity("Statistics"), 0);
    EXPECT_EQ(Opacity("Guest"), kOpaque);
}

TEST_F(TitleTest, AGuestsWaitingLoginOutlastsTheButtonsEntrance) {
    // Queued before the title exists, so the task has to survive until the title can carry it out.
    UserManager::GetInstance()->AddTask(UserTask::kLogInAgain, LoginState::kGuest);
    OpenTitle();
    EXPECT_TRUE(IsGuest());
}

TEST_F(TitleTest, AnExpiryClosesTheChapterSelectionAndLogsInAgain) {
    // A highest stage of 2 is enough for the chapter icon to appear.
    LogInWith(2);
    OpenTitle();
    OpenTitle();  // the first title goes after the second is made, and must not deafen it
    TapOn("Chapters");
    ASSERT_EQ(Count<Bubblelayer>(), 1);
    SendMessage(message::kLoginExpired);
    EXPECT_EQ(Count<Bubblelayer>(), 0);

    TapOn("ConformTurnReLoginLayer_Button");
    StepSeconds(2);
    // Brackets the delay: the new login comes more than 2 but no more than 2.4 seconds after the
    // tap.
    EXPECT_FALSE(IsGuest());
    StepSeconds(0.4f);
    EXPECT_TRUE(IsGuest());
}

TEST_F(TitleTest, AFailedSwitchOfAccountsClosesTheBagAndLogsOut) {
    LogInWith(2);
    OpenTitle();
    TapOn("Bag");
    ASSERT_TRUE(Find("treasurePage"));
    // Set beforehand so that the 0 expected at the end shows the failed switch clearing it.
    Controller::SetAsyAccountPlatform(static_cast<int>(LoginState::kTulo));
    SendMessage(message::kTwoAccountLoginFailed);
    EXPECT_FALSE(Find("treasurePage"));
    EXPECT_FALSE(IsGuest());
    StepSeconds(2.4f);
    EXPECT_EQ(Opacity("Tulo"), kOpaque);
    EXPECT_EQ(Controller::GetAsyAccountPlatform(), 0);
}

TEST_F(TitleTest, TheFirstLoginNoticeShowsOnceAndOnlyItsButtonClosesIt) {
    UserDefault::setBool("FirstLogin", true);
    OpenTitle();
    TapOn("Guest");
    StepSeconds(3);
    // The notice must swallow this tap, or the operation choice would open beneath it.
    TapOn("Start");
    EXPECT_TRUE(CommonNoticeLayer::Showing());
    EXPECT_EQ(Count<OperationChooseLayer>(), 0);
    TapOn("Common_Confim");
    EXPECT_FALSE(CommonNoticeLayer::Showing());

    agency().Logout();
    OpenTitle();
    TapOn("Guest");
    // Proves that the second login took place, without which the missing notice would mean
    // nothing.
    EXPECT_TRUE(IsGuest());
    EXPECT_FALSE(CommonNoticeLayer::Showing());
}

TEST_F(TitleTest, TheServersNoticeShowsOnTheNextTitleOnly) {
    // The response arrives before any title is open, so its notice has to be kept for the next
    // one. The text after the caret is what the title shows.
    agency().HttpResponse(toskel_agency::Http_Response_State::kSucceeded, {}, "7^news",
                          "RequestGameDatasFromServerTag");
    OpenTitle();
    EXPECT_TRUE(Find("news"));
    TapOn("Guest");
    EXPECT_FALSE(IsGuest());
    TapOn("conform");
    EXPECT_FALSE(Find("news"));
    OpenTitle();
    EXPECT_FALSE(Find("UiNoticeLayer_Child"));
}

TEST_F(TitleTest, TheBackKeyAsksOnceAndQuittingLogsOut) {
    LogInWith(1);
    OpenTitle();
    PressBack();
    // A second press while the dialog is open must not stack another one.
    PressBack();
    EXPECT_EQ(Count<QuitConfirmLayer>(), 1);
    TapOn("Common_Cancel");
    EXPECT_FALSE(director().hasEnded());

    PressBack();
    TapOn("Common_Confim");
    EXPECT_TRUE(director().hasEnded());
    EXPECT_FALSE(IsGuest());
}

TEST_F(TitleTest, TheHomeSceneRestoresTheSchemeAndRewardsAShare) {
    // Stored before the title opens, since the scene's creation is what carries the value to the
    // controller.
    UserDefault::setBool(kTouchPlanKey, false);
    OpenTitle();
    EXPECT_FALSE(Controller::IsTouchHandlePlan());
    SendMessage(message::kShareSucceeded);
    EXPECT_TRUE(GetAchievementDataByID(AchievementId::kShared)->isNew);

    // Clears the mark by hand, so the second share would show up if it granted the achievement
    // again.
    WriterAchievementIsNewGetTureByIDToFalse(AchievementId::kShared);
    SendMessage(message::kShareSucceeded);
    EXPECT_FALSE(GetAchievementDataByID(AchievementId::kShared)->isNew);
}

}  // namespace
}  // namespace umbrine
