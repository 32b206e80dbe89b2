/*
 * Runs the effect mechanisms on a test stage: falling dust, camera shake, pooled and ambient
 * armatures, resettable sprites and looping sounds. Most tests configure a mechanism from map
 * objects, move the boy or let time pass, and then look at what is visible, playing or moved.
 * Several also check what a reset brings back and what it leaves alone.
 */
#include "engine/armature/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "mechanisms/ArmaturePool.h"
#include "mechanisms/CircleAudio.h"
#include "mechanisms/DustPlayer.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/MechanismTest.h"
#include "mechanisms/RandPlayer.h"
#include "mechanisms/Shake.h"
#include "scene/MainCamera.h"

namespace umbrine {
namespace {

using EffectsTest = MechanismTest;

TEST_F(EffectsTest, DustFallsAfterItsDelayAsOftenAsItsTriggerAllows) {
    auto* player = Add<DustPlayer>();
    player->Configure({"dust",
                       {Object({1000, 600, 0, 0}, {{"name", "d"}, {"type", 1}}),
                        Object(OnFloor(1000), {{"name", "t"}, {"t_times", 1}})}},
                      "d", "", "t");
    const Node* dust = player->getChildren().front();
    // Moves the boy away first, so that placing him at 1030 is a fresh entry. It then waits for
    // the dust to vanish again, so each call starts with it hidden, and returns whether it fell
    // within a second.
    const auto entrySetsItOff = [&] {
        PlaceBoy(kStartX);
        PlaceBoy(1030);
        EXPECT_FALSE(dust->isVisible());
        const bool fell = StepUntil([&] { return dust->isVisible(); }, 1.f);
        EXPECT_TRUE(StepUntil([&] { return !dust->isVisible(); }));
        return fell;
    };
    EXPECT_TRUE(entrySetsItOff());
    // With t_times at 1 the second entry does nothing, until Resetting gives the trigger its count
    // back.
    EXPECT_FALSE(entrySetsItOff());
    player->Resetting({});
    EXPECT_TRUE(entrySetsItOff());
}

TEST_F(EffectsTest, DustShakesAndRumblesOnlyIfAskedAndGivenATime) {
    const MainCamera& camera = *stage().GetMainCamera();
    // Lets the camera come to rest, since any movement beyond 1 from its position is taken for a
    // shake below.
    StepSeconds(5.f);
    // The one case that shakes comes last, so its sound and movement cannot spill over into the
    // other two.
    for (const auto& [seconds, asked] : {std::pair{0, true}, {1, false}, {1, true}}) {
        auto* player = Add<DustPlayer>();
        player->Configure({"dust", {Object({}, {{"name", "s"}, {"s_time", seconds}})}}, "", "s",
                          "");
        const Vec2 rest = camera.getPosition2D();
        player->PlayingDust(asked);

        const bool expected = asked && seconds > 0;
        // The comparison is true when exactly one of the two sounds is playing.
        EXPECT_EQ(
            Audio3D::IsAudioPlaying("sound/7Shdzd01") != Audio3D::IsAudioPlaying("sound/7Shdzd02"),
            expected);
        EXPECT_EQ(StepUntil([&] { return camera.getPosition2D().distance(rest) > 1.f; }, 1.f),
                  expected);
    }
}

TEST_F(EffectsTest, APoolGrowsOnlyWhileAllItsArmaturesPlay) {
    Node* parent = make<Node>();
    ArmaturePool pool;
    pool.CreateArmature(parent, "effect1", 2, 0.f, 45, 1.f);
    Armature* first = pool.GetArmature();
    // The first turn plays the idle first armature, the second turn the other one, and the third
    // finds both playing, so the pool grows to 3.
    for (int i = 0; i < 3; ++i) pool.GetArmature()->animation().play("hc");
    EXPECT_EQ(parent->getChildren().size(), 3u);
    first->animation().stop();
    EXPECT_EQ(pool.GetArmature(), first);
}

TEST_F(EffectsTest, ASpriteGetsItsScaleBackOnlyIfThatWasRecorded) {
    ExtendSprite* sprite = ExtendSprite::createAt({10, 20}, kFrame);
    sprite->setPosition(99, 99);
    sprite->setRotation(30);
    sprite->setScaleX(-1);
    // Position and rotation return to their starting values, but the scale of -1 stays because
    // none was recorded.
    sprite->Resetting();
    EXPECT_EQ(sprite->getPosition(), Vec2(10, 20));
    EXPECT_EQ(sprite->getRotation(), 0.f);
    EXPECT_EQ(sprite->getScaleX(), -1.f);

    // Records -1, so the reset after setScale(3) returns to that and not to 1.
    sprite->RecordScale();
    sprite->setScale(3);
    sprite->Resetting();
    EXPECT_EQ(sprite->getScaleX(), -1.f);
}

TEST_F(EffectsTest, AmbientArmaturesStartAfterTheirDelayIfTheModeSaysSo) {
    for (const int mode : {0, 1}) {
        RandPlayer* player = RandPlayer::create();
        player->Configure({"rain",
                           {Object({}, {{"name", "effect1"}, {"type", "hc"}, {"delayTime", 1}})},
                           ValueMap{{"mode", mode}, {"jsonName", "effect1"}}});
        stage().addChild(player);
        // The armature is found under its object's type, not its name.
        const ArmatureAnimation& rain = player->getChildByName<Armature>("hc")->animation();
        StepSeconds(0.9f);
        EXPECT_FALSE(rain.isPlaying());
        // Brings the total to 1.1 seconds, just past the delay of 1; only mode 1 starts the
        // animation.
        StepSeconds(0.2f);
        EXPECT_EQ(rain.isPlaying(), mode == 1);
    }
}

TEST_F(EffectsTest, AShakeKeepsItsNodeMovingNearTheRestPosition) {
    const Vec2 rest(100, 100);
    Node* stone = make<Node>();
    stone->setPosition(rest);
    stage().addChild(stone);
    const Ref<Shake> shake = Shake::create(2.f, 5.f);
    shake->SetCurPos(rest);
    shake->SetStep(2.f);
    stone->runAction(shake);
    for (int frame = 0; frame < 50; ++frame) {
        const Vec2 before = stone->getPosition();
        Step();
        // Compares with the previous frame, not the rest position, so the shake may not stand
        // still for even one frame.
        EXPECT_NE(stone->getPosition(), before);
        EXPECT_TRUE(Rect::around(rest, {14, 14}).contains(stone->getPosition()));
    }
}

TEST_F(EffectsTest, ALoopFadesWithItsListenersDistance) {
    CircleAudio& loops = *CircleAudio::GetInstance();
    const MapObject pump = Object({boy().getPosition() + Vec2(100, 0), {}},
                                  {{"type", kHum}, {"sp", 400}, {"mv", 0.8f}});
    loops.Configure(pump, &boy());
    // Configuring the same object twice gives two loops of one sound. Each Openning starts one of
    // them, and a third call finds none left.
    loops.Configure(pump, &boy());
    EXPECT_EQ(loops.Stopping(kHum), Audio3D::kNoSound);
    const int first = loops.Openning(kHum);
    const int second = loops.Openning(kHum);
    EXPECT_EQ(loops.Openning(kHum), Audio3D::kNoSound);
    // The volume falls off in a straight line from mv to zero at sp: at distance 100 it is 0.8 *
    // (1 - 100 / 400) = 0.6.
    EXPECT_NEAR(AudioEngine::volume(first), 0.6f, 0.01f);

    // The pump is at kStartX + 100, so the boy is now 500 away, beyond the reach of 400. The next
    // move puts him right at it, for the full 0.8.
    PlaceBoy(kStartX + 600);
    EXPECT_EQ(AudioEngine::volume(first), 0.f);
    PlaceBoy(kStartX + 100);
    EXPECT_NEAR(AudioEngine::volume(first), 0.8f, 0.01f);

    // Stopping ends the loop opened first and leaves the other playing; the ended one's id then
    // reports kError.
    EXPECT_EQ(loops.Stopping(kHum), first);
    EXPECT_EQ(AudioEngine::state(first), AudioEngine::State::kError);
    EXPECT_EQ(AudioEngine::state(second), AudioEngine::State::kPlaying);
}

}  // namespace
}  // namespace umbrine
