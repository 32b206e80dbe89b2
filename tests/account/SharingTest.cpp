/*
 * Checks how the screen becomes a picture file and how a picture is then shared, judged by the
 * recorded platform calls and the messages heard. The tests use the account fixture unchanged, and
 * share its login state and settings. Results of sharing are fed in with Report, as the platform
 * would send them.
 */
#include <gmock/gmock.h>

#include "account/AccountTest.h"
#include "account/ScreenCaptor.h"
#include "engine/files/FileUtils.h"
#include "engine/text/Toast.h"

namespace umbrine {
namespace {

using SharingTest = AccountTest;

TEST_F(SharingTest, ACaptureTakesItsFormatFromTheNameAndCallsBackInTheNextFrame) {
    const std::pair<std::string, std::string> cases[] = {
        {"shot.jpg", "\xff\xd8"}, {"shot.jpg.png", "\x89PNG"}, {"shot.jpeg", ""}, {"png", ""}};
    // The last extension decides, so "shot.jpg.png" becomes a PNG. "shot.jpeg" and a bare "png"
    // are refused, with neither a file nor a callback.
    for (const auto& [name, magic] : cases) {
        std::vector<std::string> paths;
        toskel_agency::ScreenCaptor::GetInstance()->ScreenCapturing(
            name, [&](const std::string& path) { paths.push_back(path); });
        EXPECT_THAT(paths, testing::IsEmpty());
        Step();
        EXPECT_EQ(paths.size(), magic.empty() ? 0u : 1u) << name;
        // Two more frames would reveal a callback that comes twice, or a file that is written late
        // for a refused name.
        Step(2);
        if (magic.empty()) {
            EXPECT_FALSE(FileUtils::exists(name));
        } else {
            ASSERT_THAT(paths, testing::ElementsAre(data_.path() + name));
            EXPECT_TRUE(FileUtils::read(paths[0])->starts_with(magic)) << name;
        }
    }
}

TEST_F(SharingTest, APromptIsNoPartOfThePicture) {
    // The file is read straight after the call, so the picture must be written before
    // ScreenCapturing returns; just the callback waits for a frame.
    const auto capture = [] {
        toskel_agency::ScreenCaptor::GetInstance()->ScreenCapturing("shot.png", [](auto&) {});
        return FileUtils::read("shot.png").value();
    };
    const std::string plain = capture();
    showToast("Picture saved as /home/alice/umbrine-1.jpg");
    StepSeconds(1);
    // Comparing inside EXPECT_TRUE keeps the bytes of the pictures out of a failure message.
    EXPECT_TRUE(capture() == plain);
    // Shows that the toast was still up during the second capture and had not simply run out.
    EXPECT_TRUE(director().overlay().isVisible());
}

TEST_F(SharingTest, TuloGetsACardAndEveryoneElseThePicture) {
    const std::string picture = data_.Write("shot.jpg", "abc");
    agency().SharingWithScreenCapture(picture);
    EXPECT_EQ(Calls(),
              "RQSendToMurmelWithPhoto(eMurmelScene.1, MSG_INVITE, [97,98,99], 3, extend_info, "
              "MURMEL_SNS_JUMP_APP)");

    agency().SetSettings({.shareTitle = "title", .shareLink = "link", .shareImageLink = "图"});
    LogIn(LoginState::kTulo);
    agency().SharingWithScreenCapture(picture);
    EXPECT_EQ(
        Calls(),
        "RQSendToTulo(eTuloScene.1, title, 以盗墓为主题,动作益智解谜相结合的游戏, link, 图, 3)");
}

TEST_F(SharingTest, AResultIsAPromptUntilTheGameHasSharedAndAMessageAfter) {
    const auto reportEachFlag = [] {
        for (int flag : {0, -1, -2}) Report("OnShareNotify", flag, LoginState::kMurmel);
    };
    reportEachFlag();
    EXPECT_EQ(Calls(), Prompt("分享成功") + "; " + Prompt("分享失败"));

    agency().SharingWithScreenCapture(data_.Write("shot.jpg", "abc"));
    // Empties the record of calls, so that the check below sees nothing but what the reports
    // cause.
    Calls();
    reportEachFlag();
    EXPECT_EQ(Calls(), "");
    // Flag 0 counts as success and -1 as failure, while -2 raises neither message.
    EXPECT_EQ(heard_[message::kShareSucceeded], 1);
    EXPECT_EQ(heard_[message::kShareFailed], 1);
}

}  // namespace
}  // namespace umbrine
