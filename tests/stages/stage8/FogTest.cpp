/*
 * Runs the fog chase from the boy's first touch of the start to the reset that clears it. Touching
 * the start brings the left front in from the right; triggers then change its speed, hand the
 * chase to the down front and end it. Each test adds its map objects before StartWith, which
 * builds the trap from them and links the triggers. After that the boy is placed and frames are
 * stepped until the fog reaches the wanted state.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/ui/VisibleView.h"
#include "scene/MainCamera.h"
#include "stages/stage8/S8Test.h"

namespace umbrine {
namespace {

// The fog.

class FogTest : public StageEightTrapsTest {
protected:
    static constexpr float kSensorX = 3000.f;
    static constexpr Vec2 kDownStart{1000.f, 2000.f};

    void AddFog() {
        Add("S8EatPeopleFogLaser", "left_fog_begain", OnFloor(kSensorX, 40.f));
        Add("S8EatPeopleFogLaser", "fog_down_init_pos", Rect::around(kDownStart, {10.f, 10.f}));
    }

    // A speed above zero becomes the fog's speed when the front reaches the trigger. A speed of
    // zero marks a turning point instead: met by the left front it sends the chase down the shaft,
    // and met by the down front it ends the chase.
    void AddTrigger(Rect rect, float speed, bool active = false) {
        Add("black_fog_opraotion", "", rect, {{"speed", speed}, {"isActive", active}});
    }

    /// Waits beside the start for the camera, which the fog comes in by.
    void ComeToTheStart() const {
        PlaceBoy(kSensorX - 100.f);
        StepSeconds(4.f);
    }

    /// Touches the start, and runs off to the far left.
    void StartChase() const {
        ComeToTheStart();
        PlaceBoy(kSensorX + 20.f);
        PlaceBoy(200.f);
    }
};

TEST_F(FogTest, TheRumbleIsFullCloseToAFrontAndSilentFromAThousandPixels) {
    // The distances are squared: 500 px is 250,000, and 1 - 250,000 / 10⁶ gives 0.75. The same sum
    // would give 0.99 for the first case and -0.72 for the last, so these two show the volume held
    // at 1 and at 0.
    for (auto [squared, volume] :
         {std::pair{10'000.f, 1.f}, {250'000.f, 0.75f}, {1'000'000.f, 0.f}, {1'720'000.f, 0.f}}) {
        EXPECT_FLOAT_EQ(S8EatPeopleFogLaser::RumbleVolume(squared), volume) << squared;
    }
}

TEST_F(FogTest, TheRumbleSwellsAsTheFrontComesOnAndAResetSilencesIt) {
    AddFog();
    auto& fog = StartWith<S8EatPeopleFogLaser>("S8EatPeopleFogLaser");
    ComeToTheStart();
    PlaceBoy(kSensorX + 20.f);
    const int rumble = Audio3D::GetAudioId(S8EatPeopleFogLaser::kRumble);
    ASSERT_EQ(AudioEngine::state(rumble), AudioEngine::State::kPlaying);
    EXPECT_EQ(AudioEngine::volume(rumble), 0.f);  // it comes in over a thousand pixels away

    // Some 600 px away: 1 - 600² / 10⁶.
    ASSERT_TRUE(StepUntil(
        [&] { return fog.GetLeftFront()->getPositionX() - boy().getPositionX() < 600.f; }));
    EXPECT_NEAR(AudioEngine::volume(rumble), 0.64f, 0.05f);

    fog.Resetting({});
    EXPECT_NE(AudioEngine::state(rumble), AudioEngine::State::kPlaying);
}

TEST_F(FogTest, AFrontComesInFromTheRightAndEatsABoyWhoStandsStill) {
    AddFog();
    auto& fog = StartWith<S8EatPeopleFogLaser>("S8EatPeopleFogLaser");
    const Sprite& front = *fog.GetLeftFront();
    EXPECT_FALSE(front.isVisible());

    ComeToTheStart();
    // Noted before the touch, since the front enters 1.2 view widths to the right of the camera.
    // The check below adds back 50 px, which is half a second at 100 px a second.
    const Vec2 camera = scene().GetMainCamera()->getPosition2D();
    PlaceBoy(kSensorX + 20.f);
    ASSERT_TRUE(front.isVisible());
    EXPECT_EQ(fog.GetSpeed(), S8EatPeopleFogLaser::kStartSpeed);
    // It has come half a second's way since it appeared.
    EXPECT_NEAR(front.getPositionX() + 50.f, camera.x + 1.2f * g_VisibleSize.width, 30.f);
    EXPECT_FLOAT_EQ(front.getBoundingBox().size.width, g_VisibleSize.width);

    // It kills 0.57 widths ahead of its centre, about six seconds away at 100 a second.
    ASSERT_TRUE(StepUntil([&] { return !boy().IsActive(); }, 10.f));
    EXPECT_NEAR(front.getPositionX() - boy().getPositionX(), 0.57f * g_VisibleSize.width, 10.f);
}

TEST_F(FogTest, TriggersSpeedItTurnItDownTheShaftAndEndTheChase) {
    AddFog();
    AddTrigger({3500.f, 0.f, 10.f, 1000.f}, 300.f);
    AddTrigger({2500.f, 0.f, 10.f, 1000.f}, 0.f);
    AddTrigger({kDownStart.x, 1000.f, 10.f, 10.f}, 0.f);  // below the left front's band
    auto& fog = StartWith<S8EatPeopleFogLaser>("S8EatPeopleFogLaser");
    StartChase();

    ASSERT_TRUE(StepUntil([&] { return fog.GetSpeed() == 300.f; }));
    ASSERT_TRUE(StepUntil([&] { return fog.IsDownDriven(); }));
    EXPECT_FALSE(fog.IsLeftDriven());
    EXPECT_EQ(fog.GetSpeed(), S8EatPeopleFogLaser::kStartSpeed);
    EXPECT_EQ(fog.GetDownFront()->getPosition(), kDownStart);
    EXPECT_TRUE(fog.GetDownFront()->isVisible());

    // Noted at the turn, because the left front still moves on by 0.6 view widths before the chase
    // is over.
    const float turnedAt = fog.GetLeftFront()->getPositionX();
    ASSERT_TRUE(StepUntil([&] { return g_TrapVector[TrapFlag::kFogEscaped]; }));
    EXPECT_NEAR(fog.GetLeftFront()->getPositionX(), turnedAt - 0.6f * g_VisibleSize.width, 20.f);
    EXPECT_FALSE(fog.IsDownDriven());
    // The trigger's top edge is at 1000 + 10, and the front's centre is 510 px above it when the
    // chase ends, so it has sunk from 2000 to about 1520.
    EXPECT_NEAR(fog.GetDownFront()->getPositionY(), 1010.f + 510.f, 10.f);
    EXPECT_TRUE(boy().IsActive());

    fog.Resetting({});
    EXPECT_FALSE(g_TrapVector[TrapFlag::kFogEscaped]);
    EXPECT_FALSE(fog.GetLeftFront()->isVisible() || fog.GetDownFront()->isVisible());
    EXPECT_FALSE(fog.IsStarted());
}

TEST_F(FogTest, AParkedFrontStillKills) {
    AddFog();
    AddTrigger({2500.f, 0.f, 10.f, 1000.f}, 0.f);
    auto& fog = StartWith<S8EatPeopleFogLaser>("S8EatPeopleFogLaser");
    StartChase();
    // No trigger hurries the front here, so it covers the whole way to 2500 at its starting speed
    // and needs the longer limit.
    ASSERT_TRUE(StepUntil([&] { return fog.IsDownDriven(); }, 30.f));
    StepSeconds(2.5f);

    PlaceBoy(fog.GetLeftFront()->getPositionX());
    EXPECT_FALSE(boy().IsActive());
}

TEST_F(FogTest, ATriggerAlreadyReachedInTheMapWaitsForTheFirstReset) {
    AddFog();
    AddTrigger({4000.f, 0.f, 10.f, 1000.f}, 50.f, /*active=*/true);
    auto& fog = StartWith<S8EatPeopleFogLaser>("S8EatPeopleFogLaser");
    StartChase();
    StepSeconds(2.f);
    EXPECT_EQ(fog.GetSpeed(), S8EatPeopleFogLaser::kStartSpeed);

    // Touching the start again changes nothing until a reset.
    const float x = fog.GetLeftFront()->getPositionX();
    PlaceBoy(kSensorX + 20.f);
    PlaceBoy(200.f);
    // A second touch must not bring the front in again from the right, which would make its x
    // larger.
    EXPECT_LT(fog.GetLeftFront()->getPositionX(), x);

    // The reset makes the trigger ready to be reached, so the second chase takes the speed of 50
    // from it.
    fog.Resetting({});
    StartChase();
    ASSERT_TRUE(StepUntil([&] { return fog.GetSpeed() == 50.f; }));
}

}  // namespace
}  // namespace umbrine
