/*
 * Makes saving fail through the file system and checks what the player is told. The game writes
 * behind, so a test flushes the writes first and then runs a frame, in which the prompt appears. A
 * file that keeps failing is reported once, and again only after it has been saved in between.
 */
#include <unistd.h>

#include <gmock/gmock.h>

#include <filesystem>

#include "account/AccountTest.h"
#include "account/Prompts.h"
#include "app/GameApplication.h"
#include "engine/files/FileUtils.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/SaveFiles.h"

namespace umbrine {
namespace {

namespace fs = std::filesystem;

class FailedSaveTest : public AccountTest {
protected:
    FailedSaveTest() {
        application_.onLaunch();
        Calls();
    }

    /// Saves everything, and waits until the disk has it: the game writes behind.
    static void Save() {
        writeDataToFile();
        SaveFile::Flush();
    }

    /// The prompts of the frame that follows.
    static std::string Prompts() {
        Step();
        return Calls();
    }
    // The notice is shared by the whole program and would otherwise outlast this fixture.
    ~FailedSaveTest() override { SaveFile::SetFailureNotice({}); }

    GameApplication application_;
};

TEST_F(FailedSaveTest, ThePlayerIsToldOnceForEachFileUntilItIsSavedAgain) {
    const std::string folder = data_.path() + "saves";
    const std::string aside = data_.path() + "aside";
    FileUtils::setWritablePath(folder);
    Save();
    // With a regular file in the folder's place, writes below it fail even for the superuser.
    fs::rename(folder, aside);
    data_.Write("saves", "a file where the folder was");

    // Something has to change for there to be a new write.
    ++g_deadCount;
    Save();
    EXPECT_EQ(Prompts(), Prompt(prompt::kNotSaved));
    Save();
    EXPECT_EQ(Prompts(), "");
    AlterAdditionalData(Additional::kLastCheckpoint, 2);
    Save();
    EXPECT_EQ(Prompts(), Prompt(prompt::kNotSaved)) << "another file";

    fs::remove(folder);
    fs::rename(aside, folder);
    // This save succeeds, which makes the next failure worth a new prompt.
    Save();
    EXPECT_EQ(Prompts(), "");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    Save();
    const std::string prompts = Prompts();
    // Restored before the check, so that the folder can be cleared away whatever the result.
    fs::permissions(folder, fs::perms::owner_all);
    if (getuid() != 0) {  // the superuser writes in a read-only folder
        EXPECT_EQ(prompts, Prompt(prompt::kNotSaved)) << "it failed again after it had been saved";
    }
}

TEST_F(FailedSaveTest, AnAccountWhoseFileNamesAreTooLongIsTold) {
    // Common file systems allow 255 bytes for a name, and the account's name is part of the file
    // names.
    Controller::SetAccountName(std::string(300, 'a'));
    SaveFile::Flush();
    const std::string calls = Prompts();
    EXPECT_THAT(calls, testing::StartsWith(Prompt(prompt::kNotSaved)));
    // Calls are joined by "; ", so finding it before the prompt would mean a second one.
    EXPECT_EQ(calls.find("; " + Prompt(prompt::kNotSaved)), std::string::npos)
        << "one prompt for all the files that its loading writes";
}

}  // namespace
}  // namespace umbrine
