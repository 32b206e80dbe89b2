// The agency over the host's own SDK and activity, as a player meets them.

#include <gmock/gmock.h>

#include <filesystem>

#include "account/AccountTest.h"
#include "account/Prompts.h"
#include "engine/files/FileUtils.h"
#include "engine/java/Types.h"
#include "engine/text/Label.h"
#include "support/JavaHost.h"

namespace umbrine {
namespace {

using testing::HasSubstr;

// Joins the text of the node and then of its children, depth first and without separators, so
// tests look for a part of it rather than for a whole line.
std::string TextsIn(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    std::string texts = label ? label->getString() : "";
    for (const Ref<Node>& child : node.getChildren()) texts += TextsIn(*child);
    return texts;
}

class DesktopHostTest : public AccountTest {
protected:
    // Most prompts below are checked in English, and each test gets a data folder of its own.
    DesktopHostTest() {
        Controller::SetCurrentLanguage(kEnglish);
        Restart(data_.path());
    }

    // Acts as a new start of the game: the agency forgets its state before the host comes up, and
    // the step gives it a frame to take in what the host sends on starting.
    static void Restart(const std::string& dataDir) {
        agency().Reset();
        JavaHost::Start(dataDir);
        Step();
    }

    /// Lets the host answer, and gives what the window then shows.
    static std::string Shown() {
        // The host answers outside the frame loop, so the wait has to come before the steps that
        // show its answer.
        JavaHost::WaitUntilIdle();
        Step(2);  // one to choose the language, one to show the line
        return TextsIn(director().overlay());
    }
};

// The id belongs to the data folder: it outlives a log-out and a restart over the same folder,
// while another folder gives another id.
TEST_F(DesktopHostTest, AGuestKeepsItsIdOverLogOutsAndRestarts) {
    agency().LoginWithTourist();
    EXPECT_THAT(Shown(), HasSubstr("playing as a guest"));
    const std::string id = Controller::GetAccountName();
    EXPECT_NE(id, "");

    agency().Logout();
    agency().LoginWithTourist();
    EXPECT_EQ(Controller::GetAccountName(), id);

    agency().Logout();
    Restart(data_.path());
    agency().LoginWithTourist();
    EXPECT_EQ(Controller::GetAccountName(), id);

    Restart(data_.path() + "another/folder");
    agency().LoginWithTourist();
    EXPECT_NE(Controller::GetAccountName(), id);
}

TEST_F(DesktopHostTest, AGuestWhoseIdFileIsDamagedKeepsItsSaves) {
    agency().LoginWithTourist();
    const std::string id = Controller::GetAccountName();
    ASSERT_NE(id, "");
    // The save's name begins with the id, so the id can still be found when its own file is
    // damaged.
    data_.Write(id + "gameData.plist", "<plist/>");
    const std::string path = data_.path() + "guest-id";
    // Kept to check that the file is restored byte for byte, not just that the id is right.
    const std::string whole = *FileUtils::read(path);
    std::string slash = whole, otherDigit = whole;
    // XOR with '-' ^ '/' turns the '-' found there into '/', a character that cannot be part of a
    // file name.
    slash[whole.find_last_of('-')] ^= '-' ^ '/';
    // Flipping the lowest bit gives another digit, '0' becoming '1' and '9' becoming '8'. The text
    // keeps the form of an id but names a guest without saves.
    otherDigit[whole.find_first_of("0123456789")] ^= 1;

    for (const std::string& damage : {slash, otherDigit, std::string(), std::string(1, '\0')}) {
        agency().Logout();
        data_.Write("guest-id", damage);
        Restart(data_.path());
        agency().LoginWithTourist();
        EXPECT_EQ(Controller::GetAccountName(), id) << damage;
        EXPECT_EQ(*FileUtils::read(path), whole);
    }
    // Not read, which would take more memory than the host has.
    agency().Logout();
    // Grows the file to 1 GiB by adding zero bytes after the right text.
    std::filesystem::resize_file(path, 1 << 30);
    Restart(data_.path());
    agency().LoginWithTourist();
    EXPECT_EQ(Controller::GetAccountName(), id);

    // An id of another form, such as a hand-made one, holds while saves bear it.
    agency().Logout();
    // The id is the line without its line break, so the save below is named "walker-" plus
    // "gameData.plist".
    data_.Write("guest-id", "walker-\n");
    data_.Write("walker-gameData.plist", "<plist/>");
    Restart(data_.path());
    agency().LoginWithTourist();
    EXPECT_EQ(Controller::GetAccountName(), "walker-");
}

TEST_F(DesktopHostTest, AGuestWhoseIdCannotBeKeptIsNotLoggedIn) {
    // Write gives the path of a regular file. No folder can be made beneath it, so the host has
    // nowhere to keep an id.
    Restart(data_.Write("a file", "") + "/folder");
    agency().LoginWithTourist();
    EXPECT_EQ(State(), LoginState::kNone);
    EXPECT_THAT(Shown(), HasSubstr("not available"));
}

TEST_F(DesktopHostTest, TheMessagingServicesAreNotInstalled) {
    agency().LoginWithMurmel();
    EXPECT_THAT(Shown(), HasSubstr("Murmel is not installed"));
    StepSeconds(10);
    agency().LoginWithTulo();
    EXPECT_THAT(Shown(), HasSubstr("Tulo is not installed"));
    EXPECT_EQ(State(), LoginState::kNone);
    // The host agrees to stay with the current account but cannot switch to another.
    EXPECT_TRUE(agency().SwitchUser(false));
    EXPECT_FALSE(agency().SwitchUser(true));
}

TEST_F(DesktopHostTest, ASharedPictureIsSavedBesideEarlierOnes) {
    agency().SharingWithScreenCapture(data_.Write("shot.jpg", "one"));
    EXPECT_THAT(Shown(), HasSubstr(data_.path() + "pictures/umbrine-1.jpg"));
    // The source has the same name as before but new content. The copy takes the next number, and
    // the first copy must still read "one".
    agency().SharingWithScreenCapture(data_.Write("shot.jpg", "two"));
    // Called for its waiting alone: the picture must be written before it is read.
    Shown();
    EXPECT_EQ(FileUtils::read("pictures/umbrine-1.jpg"), "one");
    EXPECT_EQ(FileUtils::read("pictures/umbrine-2.jpg"), "two");
    EXPECT_EQ(heard_[message::kShareSucceeded], 2);
}

TEST_F(DesktopHostTest, APictureThatWasNotSavedIsNoSuccess) {
    agency().SharingWithScreenCapture(data_.path() + "missing.jpg");
    EXPECT_THAT(Shown(), HasSubstr("Sharing failed"));
    // The first failure has no source picture. The second has one, but a regular file stands where
    // the picture folder would be.
    data_.Write("pictures", "a file in the folder's place");
    agency().SharingWithScreenCapture(data_.Write("shot.jpg", "picture"));
    Shown();
    EXPECT_EQ(heard_[message::kShareSucceeded], 0);
    EXPECT_EQ(heard_[message::kShareFailed], 2);
}

TEST_F(DesktopHostTest, PromptsFollowTheGamesLanguage) {
    // The prompt constants are themselves Chinese, so in this language the text is shown
    // unchanged, and the whole window text can be compared.
    Controller::SetCurrentLanguage(kSimplifiedChinese);
    agency().LoginWithTourist();
    EXPECT_EQ(Shown(), prompt::kGuestLoginSucceeded);
}

TEST_F(DesktopHostTest, EveryPromptHasItsEnglish) {
    using namespace prompt;
    const auto inEnglish = [](const std::string& text) {
        return jni::Class("umbrine/host/Prompts").callStatic<std::string>("inEnglish", text);
    };
    for (const char* text :
         {kLoginSucceeded, kGuestLoginSucceeded, kLoginFailed, kLoginCancelled, kNoNetwork,
          kTuloNotInstalled, kMurmelNotInstalled, kNoGuestAccount, kNetworkError, kServerError,
          kServerBusy, kNotSaved, kShared, kNotShared}) {
        // The whole text must match, and only letters, spaces and full stops may occur. An empty
        // answer or one that still holds Chinese characters fails.
        EXPECT_THAT(inEnglish(text), testing::MatchesRegex("[A-Za-z .]+"));
    }
}

}  // namespace
}  // namespace umbrine
