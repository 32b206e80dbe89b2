/*
 * Checks logins, log-outs and wakeups against a scripted SDK. An event may prompt at once, but the
 * account changes in the next frame, so many tests report, step and then compare the state.
 * Reading the recorded calls clears them, which means that each expectation covers just what
 * happened since the one before. Guests take another way: their id comes by a message from Java,
 * and the login then needs no answer from the SDK.
 */
#include <gmock/gmock.h>

#include "account/AccountTest.h"
#include "account/UserManager.h"

namespace umbrine {
namespace {

using namespace std::string_literals;
using enum LoginState;
using LoginTest = AccountTest;

TEST_F(LoginTest, EachServiceIsAskedInItsOwnWay) {
    agency().LoginWithMurmel();
    EXPECT_EQ(Calls(), "RQIsPlatformInstalled(EPlatform.1); RQLogin(EPlatform.1)");
    // The answer stays in force, yet Tulo below is still asked by RQLogin. Murmel alone falls back
    // to a QR code here.
    Answer("RQIsPlatformInstalled", "false");
    agency().LoginWithMurmel();
    EXPECT_EQ(Calls(), "RQIsPlatformInstalled(EPlatform.1); RQQrCodeLogin(EPlatform.1)");
    agency().LoginWithTulo();
    EXPECT_EQ(Calls(), "RQIsPlatformInstalled(EPlatform.2); RQLogin(EPlatform.2)");
    EXPECT_EQ(agency().LastSucceedLoginPlatform(), kTulo);

    for (LoginState platform : {kMurmel, kTulo}) {
        LogIn(platform);
        agency().LoginWithPlatform(platform);
        EXPECT_EQ(Calls(), "") << "the current platform is not asked again";
    }
}

TEST_F(LoginTest, ASuccessChangesTheAccountOnTheMainThreadOnly) {
    Native("OnLoginNotify", {"flag=0", "platform=2", "open_id=alice"});
    // No frame has run yet: the prompt and letUserLogin come at once, while the state and the name
    // must wait for the step.
    EXPECT_EQ(Calls(), Prompt("登录授权成功") + "; letUserLogin()");
    EXPECT_EQ(State(), kNone);
    EXPECT_EQ(Controller::GetAccountName(), "");

    Step();
    EXPECT_EQ(State(), kTulo);
    EXPECT_EQ(Controller::GetAccountName(), "alice");
    EXPECT_EQ(heard_[message::kLoginSucceeded], 1);
}

TEST_F(LoginTest, BeforeTheHomeSceneALoginSendsNoMessage) {
    // The login itself goes through as usual; just its message is held back.
    Controller::SetPassFrontEnterHome(false);
    LogIn(kMurmel);
    EXPECT_EQ(State(), kMurmel);
    EXPECT_EQ(heard_[message::kLoginSucceeded], 0);
}

TEST_F(LoginTest, AFailureOnlyPrompts) {
    // The flag alone chooses the text: 1004 speaks of Tulo although each report names kMurmel. An
    // empty text stands for a flag that is passed over in silence.
    const std::pair<int, std::string> cases[] = {{1000, "登录授权失败"},
                                                 {1002, "登录授权失败"},
                                                 {2004, "登录授权失败"},
                                                 {1001, "登录授权取消"},
                                                 {2002, "登录授权取消"},
                                                 {2003, "登录授权取消"},
                                                 {1003, "网络未连接"},
                                                 {1004, "未安装Tulo"},
                                                 {2000, "未安装Murmel"},
                                                 {3005, ""},
                                                 {-2, ""},
                                                 {-1, ""}};
    for (const auto& [flag, text] : cases) {
        Report("OnLoginNotify", flag, kMurmel);
        EXPECT_EQ(Calls(), text.empty() ? "" : Prompt(text)) << flag;
    }
    Report("OnLoginNotify", 0, kGuest);  // not a platform of the SDK
    EXPECT_EQ(Calls(), "");
    EXPECT_EQ(State(), kNone);
}

TEST_F(LoginTest, AnIdThatCouldNameAnotherFileIsAFailedLogin) {
    // The s suffix keeps all three bytes of "a\0b". As a plain literal it would end at the zero
    // and become the harmless id "a". The ids end up in the names of save files, where a slash
    // would lead elsewhere.
    for (const std::string& id : {""s, "../up"s, "a\\b"s, "a\0b"s}) {
        Report("OnLoginNotify", 0, kTulo, id);
        EXPECT_EQ(Calls(), Prompt("登录授权失败"));

        // A guest's id is the third part of the list. For the empty id the text is "a,b,", whose
        // third part is empty.
        Native("JavaMessageToNative", {"t1=JTNTouristInfoCallback", "t2=a,b," + id});
        Step();
        agency().LoginWithTourist();
        EXPECT_EQ(Calls(), Prompt("帐号异常，请启动游戏"));
        EXPECT_EQ(State(), kNone);
    }
}

TEST_F(LoginTest, AGuestLogsInWithTheThirdOfItsStrings) {
    Native("JavaMessageToNative", {"t1=JTNTouristInfoCallback", "t2=a,b,visitor,d,e,f,g,h"});
    // Neither a list with too few parts nor a null message may replace the id "visitor" that came
    // before.
    Native("JavaMessageToNative", {"t1=JTNTouristInfoCallback", "t2=x,y"});
    Native("JavaMessageToNative", {"t1=null", "t2=null"});
    Step();
    agency().LoginWithTourist();
    EXPECT_EQ(Calls(), Prompt("游客登录成功") + "; NTJTouristLoginData(touristLogin)");
    EXPECT_EQ(Controller::GetAccountName(), "visitor");
    EXPECT_EQ(State(), kGuest);
    EXPECT_EQ(agency().LastSucceedLoginPlatform(), kGuest);
}

TEST_F(LoginTest, AGuestWithoutANetworkLosesItsId) {
    // An empty t2 means that there is no network, and 1 that there is one.
    Native("JavaMessageToNative", {"t1=JTNNetworkStateCallback", "t2="});
    Step();
    agency().LoginWithTourist();
    EXPECT_EQ(Calls(), Prompt("网络未连接"));

    Native("JavaMessageToNative", {"t1=JTNNetworkStateCallback", "t2=1"});
    Step();
    agency().LoginWithTourist();
    // The network is back, but a guest id has not come with it, so the prompt changes from the
    // network to the account.
    EXPECT_EQ(Calls(), Prompt("帐号异常，请启动游戏"));
}

TEST_F(LoginTest, LoggingOutTellsWhoeverLoggedIn) {
    LogIn(kTulo);
    agency().Logout();
    EXPECT_EQ(Calls(), "RQLogout(); RQRefreshMUToken()");
    EXPECT_EQ(State(), kNone);
    EXPECT_EQ(Controller::GetAccountName(), "");

    // With nobody logged in there is no one to log out, and just the token is refreshed.
    agency().Logout();
    EXPECT_EQ(Calls(), "RQRefreshMUToken()");

    agency().LoginWithTourist();
    Calls();
    agency().Logout();
    // A guest is logged out through Java's own message, not through RQLogout.
    EXPECT_EQ(Calls(), "NTJTouristLogoutData(); RQRefreshMUToken()");
}

TEST_F(LoginTest, TwoAccountsKeepSeparateSaves) {
    LogIn(kTulo, "alice");
    g_deadCount = 5;
    // The 5 has to be written before the account changes, since a login loads the numbers of its
    // own account.
    writeDataToFile();
    LogIn(kMurmel, "bob");
    EXPECT_EQ(g_deadCount, 0);
    LogIn(kTulo, "alice");
    EXPECT_EQ(g_deadCount, 5);
}

TEST_F(LoginTest, SomeWakeupsStartALogin) {
    for (int flag : {0, 3001, 3004}) {
        Report("OnWakeupNotify", flag, kTulo);
        // Only the end is compared, because other calls may come before the login.
        EXPECT_THAT(Calls(), testing::EndsWith("RQLogin(EPlatform.2)")) << flag;
    }
    // Flag 3002 starts nothing, and neither does a wakeup for a guest, who has no platform of the
    // SDK.
    Report("OnWakeupNotify", 3002, kTulo);
    Report("OnWakeupNotify", 0, kGuest);
    EXPECT_EQ(Calls(), "");
}

TEST_F(LoginTest, AStageNeverSavesIntoAnAccountThatAWakeupBroughtIn) {
    LogIn(kTulo, "alice");
    // Saves over and over while the stage runs. One more run after the change of account would
    // write the 5 into bob's file.
    Enter(CurrenStayState::kStage)->schedule("save", [](float) {
        g_deadCount = 5;
        writeDataToFile();
    });
    LogIn(kTulo, "alice");
    Step(2);
    ASSERT_FALSE(IsHome()) << "the same account plays on";

    // The wakeup and the login both name bob, as when another app brings the game to the front.
    Report("OnWakeupNotify", 0, kMurmel, "bob");
    Report("OnLoginNotify", 0, kMurmel, "bob");
    Step(2);
    EXPECT_TRUE(IsHome());
    EXPECT_EQ(Controller::GetAccountName(), "bob");
    // Reads the file again, so that the 0 tells what was saved for bob and not merely what is in
    // memory.
    LoadAllData();
    EXPECT_EQ(g_deadCount, 0);
}

TEST_F(LoginTest, CallsBeforeTheActivityIsSetAreSkipped) {
    // Both activities are taken away, the SDK's and the game's. Each call to them is skipped and
    // logged, while the login still completes.
    Native("SetSdkAgencyActivity", {"t1=null"});
    Native("SetActivity", {"t1=null"});
    Report("OnLoginNotify", 0, kTulo);
    EXPECT_EQ(Calls(), "");
    EXPECT_EQ(Logged("skipped: NativeMessageToJava"), 1);
    EXPECT_EQ(Logged("skipped: letUserLogin"), 1);
    EXPECT_EQ(State(), kTulo);
}

TEST_F(LoginTest, APassedRealNameCheckLetsTheSdkChooseThePlatform) {
    Native("RQSetRealNameAuthObserver");
    // A check that did not pass asks the SDK for nothing.
    Native("OnRealNameAuthNotify", {"flag=-1", "errorCode=9"});
    EXPECT_EQ(Calls(), "");
    Native("OnRealNameAuthNotify", {"flag=0"});
    // Platform 0 stands for no particular service and leaves the choice to the SDK.
    EXPECT_EQ(Calls(), "RQLogin(EPlatform.0)");
}

TEST_F(AccountTest, AdvertisementsAreRequestedByTagAndClosedByTheBackKey) {
    agency().ShowBannerAd(false);
    agency().ShowSplashAd(true);
    agency().ShowPauseAd(true);
    EXPECT_EQ(Calls(), "ADShowFloating(false); ADSHowStart(true); ADShowPause(true)");

    for (const char* scene : {"scene=1", "scene=2", "scene=3"}) {
        Native("OnADNotify", {scene});
        Native("OnADBackPressedNotify", {scene});
    }
    // The back key closes the advertisements of scenes 1 and 2. Scene 3 and the plain notices
    // cause no call.
    EXPECT_EQ(Calls(), "RQCloseAD(eADType.1); RQCloseAD(eADType.2)");
}

// The second AddTask is ignored because the task is already waiting, so the first read gives
// kGuest. That read takes the task away, and the next one gives kNone.
TEST(UserManagerTest, KeepsTheFirstStateOfATaskAndGivesItOnce) {
    UserManager* tasks = UserManager::GetInstance();
    tasks->AddTask(UserTask::kLogInAgain, kGuest);
    tasks->AddTask(UserTask::kLogInAgain, kTulo);
    EXPECT_EQ(tasks->GetTask(UserTask::kLogInAgain), kGuest);
    EXPECT_EQ(tasks->GetTask(UserTask::kLogInAgain), kNone);
}

}  // namespace
}  // namespace umbrine
