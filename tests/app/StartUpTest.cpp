/*
 * Follows the game from launch to the home scene: language question, splash, logo, opening film,
 * and the cases around them such as a second copy, the background and scenes that go. Most tests
 * launch the fixture's GameApplication and step game time until a given scene shows. What was
 * saved before the launch decides the path: with a stage and checkpoint to continue, the language
 * question is left out.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "account/SdkAgency.h"
#include "app/GameApplication.h"
#include "app/LaunchLayer.h"
#include "app/SplashLayer.h"
#include "engine/files/FileUtils.h"
#include "foundation/AnimationScene.h"
#include "foundation/Localisation.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/AdditionalData.h"
#include "support/GameTest.h"
#include "support/Tone.h"
#include "ui/title/HomeScene.h"
#include "ui/title/SwitchLanguageScene.h"

namespace umbrine {
namespace {

namespace fs = std::filesystem;

class StartUpTest : public GameTest {
protected:
    /// Every file of the data folder, with the time that it was last written.
    std::map<std::string, fs::file_time_type> FilesAndTimes() const {
        // Two such maps are equal when no file at the top of the folder was added, removed or
        // written again, even with the same content.
        std::map<std::string, fs::file_time_type> files;
        for (const auto& entry : fs::directory_iterator(data_.path())) {
            files[entry.path().filename()] = entry.last_write_time();
        }
        return files;
    }

    GameApplication application_;
};

TEST_F(StartUpTest, AFirstStartAsksForTheLanguage) {
    director().setView({"the platform's", {1920, 1200}});
    AlterCurLanguage(kSimplifiedChinese);
    ASSERT_TRUE(application_.onLaunch());
    // A view that was set before the launch is kept and not replaced.
    EXPECT_EQ(director().getView()->getName(), "the platform's");
    EXPECT_EQ(director().getVisibleSize(), Size(1020, 573));
    EXPECT_EQ(Controller::GetCurrentLanguage(), kSimplifiedChinese);

    Step();
    EXPECT_EQ(Controller::GetCurrenStayState(), CurrenStayState::kSplash);
    EXPECT_NEAR(SecondsUntilShowing<SwitchLanguageScene>(), 4.2f, 0.15f);
}

TEST_F(StartUpTest, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesItAlone) {
    // The first pipe tells the parent that the child has claimed the folder; the second keeps the
    // child alive until the parent closes its end.
    int ready[2];
    int finish[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(finish), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // The child has inherited this writing end too. While it stayed open, the child's read
        // below could never see the end of the pipe.
        close(finish[1]);
        char ignored = FileUtils::claimWritablePath() ? 'y' : 'n';
        // The read blocks until the parent closes the pipe and then returns 0, which is no error.
        // _exit ends the child without running the exit handlers and test reports that it has
        // copied from the parent.
        if (write(ready[1], &ignored, 1) != 1 || read(finish[0], &ignored, 1) < 0) _exit(1);
        _exit(0);
    }
    char claimed = 0;
    // Blocks until the claim is made, so the launch below is surely the second one.
    ASSERT_EQ(read(ready[0], &claimed, 1), 1);
    ASSERT_EQ(claimed, 'y');

    data_.Write("gameData.plist.77.tmp", "the first copy's draft");
    const auto before = FilesAndTimes();
    EXPECT_FALSE(application_.onLaunch());
    EXPECT_EQ(Logged("another copy of the game is using " + data_.path()), 1);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(FilesAndTimes(), before);

    close(finish[1]);
    // The child must have ended before the next launch, since its claim on the folder lasts as
    // long as it does.
    waitpid(first, nullptr, 0);
    EXPECT_TRUE(application_.onLaunch());
    EXPECT_FALSE(fs::exists(data_.path() + "gameData.plist.77.tmp")) << "a draft left by a kill";
}

TEST_F(StartUpTest, ARunToContinueLeadsThroughLogoAndFilmToTheHomeScene) {
    data_.Write("Animation/OpenAnimation.ExportJson", R"({"armatures": {"OpenAnimation": {
        "bones": [], "movements": [{"name": "en", "frames": 90}]}}})");
    AlterAdditionalData(Additional::kLastStage, 2);
    AlterAdditionalData(Additional::kLastCheckpoint, 1);
    application_.onLaunch();

    EXPECT_NEAR(SecondsUntilShowing<LaunchLayer>(), 4.2f, 0.15f);
    EXPECT_FALSE(g_isFirst);
    EXPECT_EQ(Controller::GetCurrenStayState(), CurrenStayState::kLogo);
    // A weak reference does not keep the layer alive, so the check at the end can tell that it was
    // destroyed.
    const Weak<LaunchLayer> logo = Showing<LaunchLayer>();
    // The two fades, and what the real time of loading leaves of three seconds.
    EXPECT_NEAR(SecondsUntilShowing<AnimationScene>(), 5.5f, 1.65f);
    EXPECT_NEAR(SecondsUntilShowing<HomeScene>(), 3.f + 2.f + 2.f + 1.2f, 0.2f);
    EXPECT_FALSE(logo);
}

TEST_F(StartUpTest, TheRealOpeningFilmPlaysToItsEndWithItsMusic) {
    Run(LaunchLayer::createScene());
    ASSERT_GT(SecondsUntilShowing<AnimationScene>(), 0.f);
    StepSeconds(10);
    EXPECT_TRUE(Audio3D::IsAudioPlaying("sound/KPRTm1"));
    EXPECT_GT(SecondsUntilShowing<HomeScene>(), 0.f);
    // The music has to end with the film and not play on in the home scene.
    EXPECT_FALSE(Audio3D::IsAudioPlaying("sound/KPRTm1"));
    EXPECT_EQ(Logged("Cannot load"), 0);
}

TEST_F(StartUpTest, TheLogoStaysThreeSecondsEvenAcrossTheClocksWrap) {
    EXPECT_FLOAT_EQ(LaunchLayer::HoldSeconds(500, 1700), 1.8f);
    EXPECT_EQ(LaunchLayer::HoldSeconds(500, 4500), 0.f);
    // 1200 milliseconds lie between these times as well, but they cross the sign bit here and the
    // wrap to zero in the next line. Unsigned subtraction gives the right difference in both.
    EXPECT_FLOAT_EQ(LaunchLayer::HoldSeconds(0x7fffffffu - 199, 0x80000000u + 1000), 1.8f);
    EXPECT_FLOAT_EQ(LaunchLayer::HoldSeconds(0xffffffffu - 199, 1000), 1.8f);
}

TEST_F(StartUpTest, ASceneThatGoesClearsOnlyItsOwnRootLayer) {
    Ref<SplashLayer> older = SplashLayer::create();
    Ref<SplashLayer> newer = SplashLayer::create();
    Step();
    // The older layer goes after the newer one has registered itself, so it must not clear an
    // entry that is no longer its own.
    older = nullptr;
    EXPECT_EQ(SdkAgency::GetInstance()->GetAsycRootLayer(), newer.get());
    newer = nullptr;
    EXPECT_EQ(SdkAgency::GetInstance()->GetAsycRootLayer(), nullptr);
    EXPECT_EQ(Controller::GetCurrenStayState(), CurrenStayState::kNone);
}

TEST_F(StartUpTest, TheBackgroundPausesSoundsAndEndsFootsteps) {
    data_.Write("sound/Sntjb01.ogg", ToneOgg(0.2));
    data_.Write("wind.ogg", ToneOgg(0.2));
    application_.onLaunch();
    Audio3D::PlayAudio("sound/Sntjb01", true);
    Audio3D::PlayAudio("wind", true);

    application_.onEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_FALSE(Audio3D::IsAudioPlaying("wind"));
    application_.onEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_TRUE(Audio3D::IsAudioPlaying("wind"));
    // Of the two sounds that were playing, the footstep is not resumed, while the wind is.
    EXPECT_FALSE(Audio3D::IsAudioPlaying("sound/Sntjb01"));
}

}  // namespace
}  // namespace umbrine
