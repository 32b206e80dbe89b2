/*
 * Plays the account dialogs with scripted SDK events and taps at fixed points. A wakeup that
 * reports another account pauses the game and asks the player; the choice goes to the SDK, and its
 * answer together with the running scene decides what follows. The expiry dialog and the notice
 * are added to a layer directly. Recorded calls, counted messages, the pause and the shown scene
 * tell whether each dialog did its part and went away.
 */
#include <gmock/gmock.h>

#include "account/AccountTest.h"
#include "account/ConformTurnReLoginLayer.h"
#include "account/UiNoticeLayer.h"
#include "account/UserManager.h"
#include "engine/widgets/LayoutFile.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "ui/title/Loginlayer.h"

namespace umbrine {
namespace {

using DialogsTest = AccountTest;
using Stay = CurrenStayState;

constexpr int kOtherAccount = 3003;
constexpr Vec2 kOk{357, 143};
constexpr Vec2 kCancel{663, 143};
constexpr Vec2 kLogInAgain{510, 143};

TEST_F(DialogsTest, AConflictIsSettledByTheChoiceTheSdksAnswerAndTheScene) {
    // What may follow RQSwitchUser in the record. The leading "; " is the separator that joins
    // recorded calls.
    const std::string logout = "; RQLogout(); RQRefreshMUToken()";
    const std::string murmel = "; RQIsPlatformInstalled(EPlatform.1); RQLogin(EPlatform.1)";
    // A row leaves out what does not happen: missing members are an empty string and false. At the
    // logo, an accepted switch that the SDK refuses logs out and logs in with the reported
    // platform, while over a stage a declined and refused one logs out and goes home.
    const struct {
        Stay stay;
        bool accept, switched;
        std::string thenCalls;
        bool goesHome, titleIsTold;
        // The reported platform, 1 for kMurmel. Just the accepted and successful switch over a
        // stage clears it to 0.
        int remembered = 1;
    } cases[] = {
        {Stay::kTitle, true, true},
        {Stay::kTitle, false, true},
        {Stay::kTitle, true, false, "", false, true},
        {Stay::kTitle, false, false, "", false, true},
        {Stay::kLogo, true, false, logout + murmel},
        {Stay::kStage, false, true},
        {Stay::kStage, true, true, "", true, false, 0},
        {Stay::kStage, false, false, logout, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        LogIn(LoginState::kTulo);
        // The reference keeps the layer alive for the check of its children, even if the answer
        // leads to another scene.
        const Ref<Node> layer = Enter(c.stay);
        Calls();  // the home scene of the case before hides its banner
        // The counters run on through the whole loop.
        heard_[message::kTwoAccountLoginFailed] = 0;
        Answer("RQSwitchUser", c.switched ? "true" : "false");

        Report("OnWakeupNotify", kOtherAccount, LoginState::kMurmel);
        EXPECT_TRUE(director().isPaused());
        Tap(c.accept ? kOk : kCancel);

        EXPECT_EQ(Calls(), fmt::format("RQSwitchUser({}){}", c.accept, c.thenCalls));
        // Compares a count with a bool, so the title must be told exactly once or not at all.
        EXPECT_EQ(heard_[message::kTwoAccountLoginFailed], c.titleIsTold);
        EXPECT_EQ(Controller::GetAsyAccountPlatform(), c.remembered);
        EXPECT_THAT(layer->getChildren(), testing::IsEmpty());
        EXPECT_FALSE(director().isPaused());
        // The change of scene shows only after a frame.
        Step();
        EXPECT_EQ(IsHome(), c.goesHome);
    }
}

TEST_F(DialogsTest, TheConflictDialogSwallowsTouchesBesideItsButtons) {
    // The listener lies under the dialog, so any touch that gets through fails the test.
    Enter(Stay::kTitle)->addTouchListener({.ended = [](const Touch&) { FAIL(); }});
    Report("OnWakeupNotify", kOtherAccount, LoginState::kTulo);
    // The three taps bound the buttons: 71 to the side of the centre or 21 above it misses, while
    // 69 to the side and 19 below it hits.
    Tap(kOk + Vec2(71, 0));
    Tap(kCancel + Vec2(0, 21));
    EXPECT_EQ(Calls(), "");
    Tap(kOk + Vec2(69, -19));
    EXPECT_EQ(Calls(), "RQSwitchUser(true)");
}

TEST_F(DialogsTest, AConflictNeverLeavesTheNextSceneFrozen) {
    Report("OnWakeupNotify", kOtherAccount, LoginState::kTulo);
    // Replaces the scene while the dialog is unanswered, so no button is left that could end the
    // pause.
    Run();
    EXPECT_FALSE(director().isPaused());

    Report("OnWakeupNotify", kOtherAccount, LoginState::kMurmel);  // now without a root layer
    EXPECT_FALSE(director().isPaused());
    // The platform is remembered even without a dialog: the 1 comes from the second report, as the
    // first was for kTulo.
    EXPECT_EQ(Controller::GetAsyAccountPlatform(), 1);
}

TEST_F(DialogsTest, TheGameStandsStillUntilTheLastOfTwoConflictsIsAnswered) {
    Enter(Stay::kTitle);
    Report("OnWakeupNotify", kOtherAccount, LoginState::kTulo);
    Report("OnWakeupNotify", kOtherAccount, LoginState::kMurmel);
    // Both dialogs lie at the same place. One tap answers one of them, and the other keeps the
    // game paused.
    Tap(kCancel);
    EXPECT_TRUE(director().isPaused());
    Tap(kCancel);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(Calls(), "RQSwitchUser(false); RQSwitchUser(false)");
}

TEST_F(DialogsTest, AnExpiryConfirmedOverAStageGoesHomeToLogInAgain) {
    LogIn(LoginState::kTulo);
    Node* stage = Enter(Stay::kStage);
    stage->addTouchListener({.ended = [](const Touch&) { FAIL(); }});
    // This dialog gets no owner, and confirming it leads to the home scene. With the title as
    // owner, as in the next test, the title stays.
    stage->addChild(ConformTurnReLoginLayer::create());
    Tap({10, 10});
    Tap(kLogInAgain);
    // The task carries the old platform over to the login that follows. Reading it also removes
    // it.
    EXPECT_EQ(UserManager::GetInstance()->GetTask(UserTask::kLogInAgain), LoginState::kTulo);
    Step();
    EXPECT_TRUE(IsHome());
}

TEST_F(DialogsTest, AnExpiryConfirmedOnTheTitleLogsOutThere) {
    agency().LoginWithTourist();
    auto* title = make<Loginlayer>();
    Run(title);
    auto* dialog = ConformTurnReLoginLayer::create();
    dialog->SetOwner(title);
    title->addChild(dialog, ConformTurnReLoginLayer::kZOrder, ConformTurnReLoginLayer::kName);
    Tap(kLogInAgain);
    Step();
    ASSERT_TRUE(Showing<Loginlayer>());
    EXPECT_FALSE(title->getChildByName(ConformTurnReLoginLayer::kName));
    EXPECT_EQ(State(), LoginState::kNone);
    EXPECT_EQ(UserManager::GetInstance()->GetTask(UserTask::kLogInAgain), LoginState::kGuest);
}

TEST_F(DialogsTest, TheNoticeShowsLaterLinesHigherUntilItsButtonIsTouched) {
    // A small layout with the names that the notice looks up. The list's one text serves as the
    // template for its lines.
    data_.Write("ui/uifornotice.ExportJson", R"({"type": "node", "children": [
        {"type": "button", "name": "conform", "size": [100, 40], "position": [510, 90]},
        {"type": "list", "name": "list", "size": [400, 200], "position": [300, 200],
         "children": [{"type": "text", "name": "label", "text": "template"}]}]})");
    Node* title = Enter(Stay::kTitle);
    UiNoticeLayer* notice = UiNoticeLayer::create();
    title->addChild(notice);
    for (const char* line : {"first", "", "third"}) notice->AddingTextLine(line);

    std::vector<std::string> shown;
    for (Node* item : findInLayout<ListView>(notice, "list")->getItems()) {
        shown.push_back(static_cast<Text*>(item)->getString());
        EXPECT_GT(item->getContentSize().height, 0);
    }
    // Each new line goes in at the top. The empty one is shown as a space, so it still has a
    // height.
    EXPECT_THAT(shown, testing::ElementsAre("third", " ", "first"));
    Tap({510, 90});
    EXPECT_THAT(title->getChildren(), testing::IsEmpty());
}

}  // namespace
}  // namespace umbrine
