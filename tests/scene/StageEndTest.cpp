/*
 * Drives the trigger at the end of a stage and checks where it leads: the next stage, a film, the
 * ending or the title scene. The trigger is an "ascene" command rectangle that goes on the map
 * before the stage starts, and the boy is then dropped into it. From there the tests wait for the
 * scene they expect and read the stage number and the saved data.
 */
#include "app/Controller.h"
#include "app/GameOver.h"
#include "app/LoadScene.h"
#include "foundation/AnimationScene.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/Achievements.h"
#include "foundation/save/AdditionalData.h"
#include "scene/SceneAlter.h"
#include "support/StageTest.h"
#include "ui/MenuSounds.h"
#include "ui/title/HomeScene.h"

namespace umbrine {
namespace {

class StageEndTest : public StageTest {
protected:
    void EnterEnd(int stage, int type) {
        map_.Add("command", "ascene", OnFloor(1000), {{"type", type}});
        Start({.stage = stage});
        PlaceBoy(1030);
    }

    /// Waits for a film with that music, and skips it as a player would.
    static bool SkipFilm(const std::string& music) {
        // Leaving here also keeps the lines below from looking for the button of a film that never
        // began.
        if (!StepUntil([&] { return Audio3D::IsAudioPlaying(music); })) return false;
        StepSeconds(3);
        const Node& skip = *AnimationScene::GetInstance()->getChildByName("Button");
        TapNode(skip);  // any first touch only shows the button
        TapNode(skip);
        return true;
    }
};

TEST_F(StageEndTest, TheEndTriggerUnlocksAndLoadsTheNextStage) {
    EnterEnd(7, 0);
    EXPECT_FALSE(boy().IsControl());
    // The unlock is already recorded before the loading scene shows.
    EXPECT_TRUE(GetArchivePointByStage(8)[kLastStageMenuCheckpoint - 1]);
    ASSERT_TRUE(StepUntil(Showing<LoadScene>, 1.5f));
    EXPECT_EQ(Controller::GetGameStage(), 8);
}

TEST_F(StageEndTest, AnUnknownTypeOfEndDoesNothing) {
    EnterEnd(1, 2);
    EXPECT_FALSE(stage().GetSceneAlter()->HasStarted());
}

TEST_F(StageEndTest, TwoEndTriggersPassTheStageOnce) {
    // With the one EnterEnd adds, two equal triggers overlap, and passing the stage twice would
    // give 3.
    map_.Add("command", "ascene", OnFloor(1000), {{"type", 0}});
    EnterEnd(1, 0);
    ASSERT_TRUE(StepUntil(Showing<LoadScene>));
    EXPECT_EQ(Controller::GetGameStage(), 2);
}

TEST_F(StageEndTest, TheFourthStageEndsWithItsFilm) {
    EnterEnd(4, 0);
    ASSERT_TRUE(SkipFilm("sound/KPRTm4"));
    ASSERT_TRUE(StepUntil(Showing<LoadScene>));
    EXPECT_EQ(Controller::GetGameStage(), 5);
    EXPECT_EQ(BaseScene::Current(), nullptr);
}

TEST_F(StageEndTest, TheLastStagesPlainEndShowsTheEnding) {
    EnterEnd(8, 0);
    EXPECT_TRUE(GetAchievementDataByID(AchievementId::kJourneyEnded)->pending);
    EXPECT_TRUE(StepUntil(Showing<GameOver>));
}

TEST_F(StageEndTest, TheTrueEndPlaysItsFilmAndGoesHome) {
    EnterEnd(8, 1);
    ASSERT_TRUE(SkipFilm("sound/KPRTm8"));
    ASSERT_TRUE(StepUntil(Showing<HomeScene>));
    // One past stage 8, the last, while the current stage goes back to 1.
    EXPECT_EQ(GetAdditionalData(Additional::kHighestStage).asInt(), 9);
    EXPECT_EQ(Controller::GetGameStage(), 1);

    // The stage and the film clear both of these as they go.
    StepSeconds(1);
    EXPECT_EQ(Controller::GetCurrenStayState(), CurrenStayState::kTitle);
    EXPECT_TRUE(Audio3D::IsAudioPlaying(menu_sound::kHomeMusic));
}

}  // namespace
}  // namespace umbrine
