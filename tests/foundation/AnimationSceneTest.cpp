/*
 * Plays film scenes and checks when, and how often, the callback given to LoadAndPlay runs. The
 * fixture writes a small film with two movements and a piece of music, Play puts the film on
 * screen, and the callback counts into finished_, which the tests read between steps of time. The
 * last test plays the game's own film files instead.
 */
#include "foundation/AnimationScene.h"

#include "engine/armature/Armature.h"
#include "foundation/audio/Audio3D.h"
#include "support/GameTest.h"
#include "support/Tone.h"

namespace umbrine {
namespace {

constexpr Vec2 kSkipButton{940, 510};
// Allowance on either side of an expected moment: for an expected 5.7 seconds the count is read at
// 5.5 and again at 5.9.
constexpr float kSlack = 0.2f;

class AnimationSceneTest : public GameTest {
protected:
    AnimationSceneTest() {
        data_.Write("music.ogg", ToneOgg(20, 8000));
        data_.Write("film.ExportJson", R"({"armatures": {"film": {"bones": [], "movements": [
            {"name": "first", "frames": 120, "loop": true}, {"name": "second", "frames": 60}]}}})");
    }

    void Play(const std::string& name, const std::string& music) {
        // The scene must exist before GetInstance is used, as the result is dereferenced unchecked
        // and is null when no film scene is left.
        Scene* scene = AnimationScene::createScene();
        AnimationScene::GetInstance()->LoadAndPlay(
            name, "film.ExportJson", [this] { ++finished_; }, music, 1.f, 2.f, 0.5f);
        Run(scene);
    }

    void ExpectFinishAfter(float seconds) {
        StepSeconds(seconds - kSlack);
        EXPECT_EQ(finished_, 0);
        StepSeconds(2 * kSlack);
        EXPECT_EQ(finished_, 1);
        // A long wait after the finish catches a callback that runs a second time.
        StepSeconds(10);
        EXPECT_EQ(finished_, 1);
    }

    int finished_ = 0;
};

TEST_F(AnimationSceneTest, PlaysTheLanguagesMovementThenWaitsAndFades) {
    Controller::SetCurrentLanguage(kSimplifiedChinese);
    Play("film", "");
    EXPECT_EQ(Controller::GetCurrenStayState(), CurrenStayState::kFilm);
    ExpectFinishAfter(2.f + 0.5f + 2.f + 1.2f);
    EXPECT_EQ(Logged("BGM"), 0);
    // The film's armature data must be gone as soon as the film has ended, while the scene's
    // instance is checked only after the next Run.
    EXPECT_FALSE(ArmatureDataManager::find("film"));
    Run();
    EXPECT_FALSE(AnimationScene::GetInstance());
}

TEST_F(AnimationSceneTest, OneTouchShowsTheSkipButtonAndTheNextSkipsOnce) {
    Play("film", "music");
    // This tap hits the button's place too, yet it may only reveal the button, so the music still
    // plays 3.5 seconds later.
    Tap(kSkipButton);
    StepSeconds(3.5f);
    EXPECT_TRUE(Audio3D::IsAudioPlaying("music"));
    Tap(kSkipButton);  // the movement completes during the fade
    StepSeconds(1.f);
    EXPECT_EQ(finished_, 0);
    StepSeconds(0.4f);
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(Audio3D::IsAudioPlaying("music"));
    StepSeconds(10);
    EXPECT_EQ(finished_, 1);
}

TEST_F(AnimationSceneTest, AMissingFilmEndsAtOnce) {
    Play("absent", "music");
    // No time is stepped here, so the callback must already have run inside Play.
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(Logged("[error] Can't create animation:film.ExportJson"), 1);
}

TEST_F(AnimationSceneTest, TheGamesFilmsRunHalfAMinuteOrMoreInBothLanguages) {
    for (const std::string name : {"OpenAnimation", "Chapter4Animation", "EndAnimation"}) {
        for (const auto language : {kEnglish, kSimplifiedChinese}) {
            SCOPED_TRACE(name);
            // All six rounds share one fixture, so the count starts again for each film and
            // language.
            finished_ = 0;
            Controller::SetCurrentLanguage(language);
            Scene* scene = AnimationScene::createScene();
            AnimationScene::GetInstance()->LoadAndPlay(
                name, "Animation/" + name + ".ExportJson", [this] { ++finished_; }, "", 0, 0, 0);
            Run(scene);
            StepSeconds(32);
            EXPECT_EQ(finished_, 0);
            StepSeconds(20);
            EXPECT_EQ(finished_, 1);
            Run();
        }
    }
    EXPECT_EQ(Logged("[error]"), 0);
}

}  // namespace
}  // namespace umbrine
