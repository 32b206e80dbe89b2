// The way from ZolkAgency's natives through the facade to the SDK, and back.

#include <gmock/gmock.h>

#include <thread>

#include "platform/RQPlatform.h"
#include "support/BridgeTest.h"

namespace umbrine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using FacadeTest = BridgeTest;

// A field left out at the end of a row is an empty string, so {"RQLoginWithLocalInfo"} expects a
// call without arguments and an empty result.
struct Passage {
    // The text from '#' on tells overloads apart for Native() and is cut off before the SDK's name
    // is compared.
    std::string native;
    std::string arguments;  // as the SDK receives them
    std::string result;     // as the native's caller does
    std::string operation;  // where the SDK's name is not the native's
};

// Default arguments carry their place: the third is t3 as a text and 3 as a number, so a swapped
// pair shows. RQSendToMUGameFriend, for one, must hand on its fourth text after the sixth. A byte
// array is cut to the count beside it, hence [1,2,3,4] with 4. A comma with nothing behind it, as
// in "t7, t8, ", marks a last argument that is empty.
const Passage kPassages[] = {
    {"RQLogin", "EPlatform.1"},
    {"RQQrCodeLogin", "EPlatform.1"},
    {"RQLoginWithLocalInfo"},
    {"RQSwitchUser", "true", "true"},
    {"RQLogout", "", "true"},
    {"RQRefreshMUToken"},
    {"RQGetLoginRecord", "LoginRet{token=[]}", "8"},  // the record's platform, not the SDK's 7
    {"RQSetPermission", "1"},
    {"RQIsPlatformInstalled", "EPlatform.1", "true"},
    {"RQIsPlatformSupportApi", "EPlatform.1", "true"},
    {"RQCheckApiSupport", "ApiName.1", "true"},
    {"RQGetPlatformAPPVersion", "EPlatform.1", "answer"},
    {"RQGetVersion", "", "answer"},
    {"RQGetChannelId", "", "answer"},
    {"RQGetRegisterChannelId", "", "answer"},
    {"RQGetPfKey", "", "answer"},
    {"RQGetPf", "t1", "answer"},
    {"RQLogVersion"},
    {"RQEnableCrashReport", "true, false"},
    {"RQGlitzLog", "eGlitzLogLevel.1, t2"},

    {"RQSendToTulo", "eTuloScene.1, t2, t3, t4, t5, 6"},
    {"RQSendToTuloWithPhoto", "eTuloScene.1, t2"},
    {"RQSendToTuloWithMusic", "eTuloScene.1, t2, t3, t4, t5, t6"},
    {"RQSendToTuloWithVideo", "t1, t2"},
    {"RQSendToTuloWithRichPhoto", "t1, [x, y]"},
    {"RQSendToTuloGameFriend", "1, t2, t3, t4, t5, t6, t7, t8, ", "true"},
    {"RQSendToMurmel", "t1, t2, t3, [1,2,3,4,5], 5, t6"},
    {"RQSendToMurmelWithUrl", "eMurmelScene.1, t2, t3, t4, t5, [1,2,3,4,5,6,7], 7, t8"},
    {"RQSendToMurmelWithPhoto", "eMurmelScene.1, t2, [1,2,3,4], 4"},
    {"RQSendToMurmelWithPhoto#2", "eMurmelScene.1, t2, [1,2,3,4], 4, t5, t6"},
    {"RQSendToMurmelWithPhotoPath", "eMurmelScene.1, t2, t3, t4, t5"},
    {"RQSendToMurmelWithMusic",
     "eMurmelScene.1, t2, t3, t4, t5, t6, [1,2,3,4,5,6,7,8], 8, t9, t10"},
    {"RQSendToMUGameFriend", "t1, t2, t3, t5, t6, t4, ", "true"},
    {"RQSendToMUGroup", "1, 2, t3, t4, t5, t6, t7, t8, t9"},

    {"RQQueryTuloMyInfo", "", "true"},
    {"RQQueryTuloGameFriendsInfo", "", "true"},
    {"RQQueryMUMyInfo", "", "true"},
    {"RQQueryMUGameFriendsInfo", "", "true"},
    {"RQAddGameFriendToTulo", "t1, t2, t3"},
    {"RQGetNearbyPersonInfo"},
    {"RQCleanLocation", "", "true"},
    {"RQGetLocationInfo", "", "true"},
    {"RQBindTuloGroup", "t1, t2, t3, t4"},
    {"RQJoinTuloGroup", "t1"},
    {"RQQueryTuloGroupInfo", "t1, t2"},
    {"RQUnbindTuloGroup", "t1, t2"},
    {"RQQueryTuloGroupKey", "t1"},
    {"RQCreateMUGroup", "t1, t2, t3"},
    {"RQJoinMUGroup", "t1, t2"},
    {"RQQueryMUGroupInfo", "t1, t2"},
    {"RQAddCardToMUCardPackage", "t1, t2, t3"},

    {"RQShowAD", "eADType.1"},
    {"RQCloseAD", "eADType.1"},
    {"RQShowNotice", "t1"},
    {"RQHideScrollNotice"},
    {"RQGetNoticeData", "t1",
     "[NoticeInfo{mNoticeContent mNoticeContentType=eMSG_CONTENTTYPE.18 mNoticeContentWebUrl "
     "mNoticeEndTime mNoticeId "
     "mNoticePics=[NoticePic{mPicHash mPicUrl mScreenDir=eZOLK_SCREENDIR.10}] mNoticeScene "
     "mNoticeStartTime mNoticeTitle mNoticeType=eMSG_NOTICETYPE.11 mNoticeUrl mOpenId}]"},
    {"RQOpenUrl", "t1"},
    {"RQOpenUrlWithScreen", "t1, eZOLK_SCREENDIR.2", "", "RQOpenUrl"},
    {"RQGetEncodeUrl", "t1", "answer"},
    {"RQOpenOruCenter", "t1"},
    {"RQOpenMurmelDeeplink", "t1"},
    {"RQStartGameStatus", "t1"},
    {"RQEndGameStatus", "t1, 2, 3"},
    {"RQFeedBack", "t1", "", "RQFeedback"},
    {"RQFeedBack#2", "t1, t2", "true", "RQFeedback"},
    {"RQReportEvent", "t1, t2, true"},
    {"RQReportEvent#2", "t1, {a=1, b=2}, true"},
    {"RQTestSpeed", "[x, y]"},
    {"RQStartSaveUpdate", "true"},
    {"RQCheckNeedUpdate"},
    {"RQCheckVurtInstalled", "", "7"},
    {"RQSetPushTag", "t1"},
    {"RQDeletePushTag", "t1"},
    {"RQAddLocalNotification",
     "LocalMessage{content=本地消息推送测试 date=t1 hour=t2 min=t3 title=测试 type=1}",
     "-2147483641"},  // the low 32 bits of the SDK's long, with their sign
    {"RQClearLocalNotifications"},
};

// Calls() is compared as a whole, so a second call to the SDK, or one left over from the row
// before, fails the test just as a wrong argument does.
TEST_F(FacadeTest, EveryNativeReachesItsOperationWithItsArguments) {
    for (const auto& [native, arguments, result, operation] : kPassages) {
        SCOPED_TRACE(native);
        // Without a '#', find gives npos and substr keeps the whole name. "RQFeedBack#2" would
        // become RQFeedBack, which differs from the SDK's RQFeedback in one letter, so its row
        // names the operation.
        const std::string name = operation.empty() ? native.substr(0, native.find('#')) : operation;
        EXPECT_EQ(Native(native), result);
        EXPECT_EQ(Calls(), name + "(" + arguments + ")");
    }
}

// The first text chooses one of the built-in messages and is not passed on itself; of the caller's
// texts only t2 reaches the SDK.
TEST_F(FacadeTest, SampleMessagesCarryTheirContentAndButton) {
    const std::string play = "BtnApp{mMessageExt=MessageExt mName=玩一局}";
    const std::pair<std::string, std::string> cases[] = {
        {"MsgText", "MsgText{}, " + play},
        {"MsgLink",
         "MsgLink{mIconUrl=https://example.org/icon.png mUrl=https://example.org/}, " + play},
        {"MsgImage",
         "MsgImage{mHeight=100 mPicUrl=https://example.org/picture.png mWidth=100}, "
         "BtnRank{mMessageExt=MessageExt mName=排行榜 mRankViewButtonName=ButtonName2 "
         "mTitle=title}"},
        {"MsgVideo",
         "MsgVideo{mHeight=100 mMediaUrl=https://example.org/video.mp4 "
         "mPicUrl=https://example.org/picture.png mWidth=100}, "
         "BtnWeb{mName=跳转网页 mUrl=https://example.org/}"},
    };
    for (const auto& [kind, parts] : cases) {
        EXPECT_EQ(Native("RQSendMessageToMurmelGameCenter", {"t1=" + kind}), "true");
        EXPECT_EQ(Calls(), "RQSendMessageToMurmelGameCenter(t2, 分享消息title, 分享消息 content, " +
                               parts + ", extZolkInfo)");
    }
    // The kind is matched with its case: "msgimage" is not "MsgImage", so the answer is false and
    // the SDK is not called.
    EXPECT_EQ(Native("RQSendMessageToMurmelGameCenter", {"t1=msgimage"}), "false");
    EXPECT_EQ(Calls(), "");
}

// MsgText is a known kind, so the false can only come from the SDK's answer.
TEST_F(FacadeTest, ASampleMessageThatTheSdkRefusesIsNoSuccess) {
    Answer("RQSendMessageToMurmelGameCenter", "false");
    EXPECT_EQ(Native("RQSendMessageToMurmelGameCenter", {"t1=MsgText"}), "false");
}

// The SDK's texts, flag and platform replace the caller's, while its token is put behind the
// caller's, so the list grows from one to two. In the description a field without '=' holds its
// own name as its text.
TEST_F(FacadeTest, ALoginRecordKeepsItsTokensAndGainsTheSdks) {
    Native("RQGetLoginRecord", {"flag=0", "platform=0", "desc=null", "open_id=old", "pf=old",
                                "pf_key=old", "user_id=old", "value=old", "expiration=1"});
    // The native returns only a number, so the record is examined in the Java object that was
    // passed in. The second expiration is -2147483648 + 10.
    EXPECT_EQ(jni::Class("umbrine/probes/Natives").callStatic<std::string>("describeFirstArgument"),
              "LoginRet{desc flag=4 open_id pf pf_key platform=8 token=["
              "TokenRet{expiration=1 type=4 value=old}, "
              "TokenRet{expiration=-2147483638 type=4 value}] user_id}");

    loginRet_ ret{.token = {{.value = "mine"}}};
    Sdk().RQGetLoginRecord(ret);
    ASSERT_EQ(ret.token.size(), 2u);
    EXPECT_EQ(ret.token[0].value, "mine");
}

TEST_F(FacadeTest, WhatOnlyNativeCallersCanPassReachesJava) {
    // The native leaves the last text empty. A C++ caller can fill it, and t7 must stay last
    // although t4 moves behind t6.
    Sdk().RQSendToMUGameFriend("t1", "t2", "t3", "t4", "t5", "t6", "t7");
    EXPECT_EQ(Calls(), "RQSendToMUGameFriend(t1, t2, t3, t5, t6, t4, t7)");

    // The list may repeat a key, but Java receives a map, in which the later value wins.
    Sdk().RQReportEvent("event", std::vector<KVPair>{{"k", "first"}, {"k", "second"}}, false);
    EXPECT_EQ(Calls(), "RQReportEvent(event, {k=second}, false)");

    // The struct is filled by position: 1 to 7 land in type, action_type, icon_type, lights, ring,
    // vibrate and style_id, and -2 in builderId. A field moved within the struct would show here
    // under the wrong name.
    Sdk().RQAddLocalNotification({1,
                                  2,
                                  3,
                                  4,
                                  5,
                                  6,
                                  7,
                                  -2,
                                  "content",
                                  "custom_content",
                                  "activity",
                                  "packageDownloadUrl",
                                  "packageName",
                                  "icon_res",
                                  "date",
                                  "hour",
                                  "intent",
                                  "min",
                                  "title",
                                  "url",
                                  "ring_raw",
                                  "small_icon"});
    EXPECT_EQ(Calls(),
              "RQAddLocalNotification(LocalMessage{action_type=2 activity builderId=-2 content "
              "custom_content date hour icon_res icon_type=3 intent lights=4 min "
              "packageDownloadUrl packageName ring=5 ring_raw small_icon style_id=7 title type=1 "
              "url vibrate=6})");

    // The Java description of a notice in kPassages does not show mNoticeOrder, so it is checked
    // on the C++ side.
    EXPECT_EQ(Sdk().RQGetNoticeData("scene").at(0).mNoticeOrder, "mNoticeOrder");
}

TEST_F(FacadeTest, TextsSurviveTheWayThroughTheLibrary) {
    // Null and empty both arrive empty, and a text ends at its first NUL; the s suffix keeps that
    // NUL and the rest in the literal. The dog needs four bytes in UTF-8, but JNI's modified UTF-8
    // writes it as two surrogates of three bytes each.
    const std::pair<std::string, std::string> cases[] = {
        {"null", ""}, {"", ""}, {"cut\0here"s, "cut"}, {"墓室", "墓室"}, {"dog 🐕", "dog 🐕"}};
    for (const auto& [sent, received] : cases) {
        Native("RQShowNotice", {"t1=" + sent});
        EXPECT_EQ(Calls(), "RQShowNotice(" + received + ")");
    }
    // The byte 0xff occurs in no valid UTF-8, so the replacement character takes its place and the
    // rest of the text survives.
    Sdk().RQShowNotice("bad \xff byte");
    EXPECT_EQ(Calls(), "RQShowNotice(bad \uFFFD byte)");
}

// The supplied array has nine bytes, so 10 is the first count too many and 9 the last one allowed.
// With t3=null the count is still the default 4, but there is no array for it. A refused call does
// not reach the SDK at all.
TEST_F(FacadeTest, ACountOutsideItsArrayIsRefused) {
    for (const char* mistake : {"t4=10", "t4=-1", "t4=2000000000", "t3=null"}) {
        Native("RQSendToMurmelWithPhoto", {mistake});
        EXPECT_EQ(Calls(), "") << mistake;
    }
    Native("RQSendToMurmelWithPhoto", {"t4=9"});
    EXPECT_THAT(Calls(), HasSubstr("[1,2,3,4,5,6,7,8,9], 9"));
}

TEST_F(FacadeTest, AnExceptionOrAMissingMethodIsLoggedAndGivesAnEmptyResult) {
    // The two are the scripted failure of RQLogout and the lookup of noSuchMethod.
    expectedExceptions_ = 2;
    Answer("RQLogout", "throw");
    EXPECT_FALSE(Sdk().RQLogout());
    EXPECT_EQ(Logged("RQLogout failed with java.lang.IllegalStateException: scripted failure"), 1);
    EXPECT_EQ(jni::newString("text").call<int>("noSuchMethod"), 0);
    // JNI forbids most calls while an exception is pending, so an ordinary call works here only if
    // both were cleared.
    EXPECT_EQ(Sdk().RQGetVersion(), "answer");
}

// JNI frees local references when a native method returns to Java. Code that stays in C++ never
// gets there, so each call has to release the array, list or record it made, or it is counted here
// as live.
TEST_F(FacadeTest, AThreadThatNeverReturnsToJavaKeepsNoReferences) {
    Sdk().RQSendToMurmelWithPhoto(_eMurmelScene::kTimeline, "tag", jni::bytesOf("picture"));
    Sdk().RQTestSpeed({"a", "b"});
    loginRet_ ret;
    Sdk().RQGetLoginRecord(ret);
    EXPECT_EQ(jni::Class("umbrine/probes/ScriptedSdk").callStatic<int>("countLiveArguments"), 0);
}

// The Java VM does not know the new thread, so the first call must attach it. A daemon does not
// keep the VM from shutting down.
TEST_F(FacadeTest, AnyThreadMayCallAndIsAttachedAsADaemon) {
    std::thread([] {
        EXPECT_EQ(Sdk().RQGetVersion(), "answer");
        using Thread = jni::Instance<"java/lang/Thread">;
        EXPECT_TRUE(jni::Class("java/lang/Thread")
                        .callStatic<Thread>("currentThread")
                        .call<bool>("isDaemon"));
        // An attached thread has to be detached before it ends.
        Sdk().getVm()->DetachCurrentThread();
    }).join();
}

}  // namespace
}  // namespace umbrine
