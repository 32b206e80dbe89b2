/*
 * Logs another account in while the film after a chapter is running. The stage and the film must
 * both be gone by the frame in which the new account is set, so that neither can credit the
 * finished chapter to it.
 */
#include "account/SdkAgency.h"
#include "app/Controller.h"
#include "engine/core/MainThread.h"
#include "foundation/AnimationScene.h"
#include "scene/SceneAlter.h"
#include "support/StageTest.h"
#include "ui/title/HomeScene.h"

namespace umbrine {
namespace {

/// Chapter 4 pushes its film over the stage; chapter 8 adds its film to the stage.
class LoginDuringFilmTest : public StageTest, public testing::WithParamInterface<int> {};

TEST_P(LoginDuringFilmTest, AnotherAccountIsNotCreditedWithTheChapter) {
    SdkAgency* agency = SdkAgency::GetInstance();
    agency->SaveLoginInfoToLocal("alice", LoginState::kTulo);
    Start({.stage = GetParam()});
    SceneAlter* end = SceneAlter::create(&scene());
    scene().addChild(end);
    end->ChangeSceneToNext(StageEnd::kTrue);
    ASSERT_TRUE(StepUntil([] { return AnimationScene::GetInstance() != nullptr; }));
    // Lets the film run for a moment, so the login falls in its midst.
    StepSeconds(1);

    runOnMainThread([agency] { agency->SaveLoginInfoToLocal("bob", LoginState::kMurmel); });
    ASSERT_TRUE(StepUntil([] { return Controller::GetAccountName() == "bob"; }));
    // Checked in the very frame in which the name changed; the home scene needs one more.
    EXPECT_EQ(BaseScene::Current(), nullptr);
    EXPECT_EQ(AnimationScene::GetInstance(), nullptr);
    Step();
    EXPECT_TRUE(Showing<HomeScene>());
}

INSTANTIATE_TEST_SUITE_P(Chapters, LoginDuringFilmTest, testing::Values(4, 8));

}  // namespace
}  // namespace umbrine
