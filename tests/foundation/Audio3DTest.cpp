/*
 * Drives the sound functions that go by name and checks them against the engine's state and volume
 * for each instance. Fades advance by one step with each call of Listening, and placed sounds take
 * their volume from the listener's position in RoleMoving, so the tests call these two directly
 * and count calls instead of waiting. Real stepping is used where a sound has to reach its end.
 */
#include "foundation/audio/Audio3D.h"

#include "engine/audio/AudioEngine.h"
#include "support/GameTest.h"
#include "support/Tone.h"
#include "ui/settings/SettingLayer.h"

namespace umbrine {
namespace {

class Audio3DTest : public GameTest {
protected:
    Audio3DTest() {
        // Half a second, so that a one-second step outlasts the tone unless it loops.
        const std::string tone = ToneOgg(0.5);
        data_.Write("a.ogg", tone);
        data_.Write("b.ogg", tone);
    }

    static float Volume(const std::string& name) {
        return AudioEngine::volume(Audio3D::GetAudioId(name));
    }

    float VolumeAt(Vec2 place) {
        listener_->setPosition(place);
        // The volume follows the listener only when RoleMoving runs; read without it, the volume
        // would still belong to the previous place.
        Audio3D::RoleMoving(0.f);
        return Volume("a");
    }

    Ref<Node> listener_ = make<Node>();
};

TEST_F(Audio3DTest, ANameHasOneInstanceUnlessPlay2dStartsMore) {
    const int id = Audio3D::PlayAudio("a");
    ASSERT_NE(id, Audio3D::kNoSound);
    // A paused instance does not count as playing but still holds its name, so PlayAudio gives
    // back the same id instead of starting another.
    Audio3D::PauseAudio("a");
    EXPECT_FALSE(Audio3D::IsAudioPlaying("a"));
    EXPECT_EQ(Audio3D::PlayAudio("a"), id);
    Audio3D::ResumeAudio("a");
    EXPECT_NE(Audio3D::play2d("a"), id);
    // Neither instance loops, so both have ended after a second and the name is free for a new id.
    StepSeconds(1.f);
    EXPECT_FALSE(Audio3D::IsAudioPlaying("a"));
    EXPECT_NE(Audio3D::PlayAudio("a"), id);
}

TEST_F(Audio3DTest, AStopOrAVolumeByNameReachesEveryInstanceThatPlay2dStarted) {
    const int first = Audio3D::play2d("a", true);
    const int second = Audio3D::play2d("a", true);
    const int other = Audio3D::PlayAudio("b", true);
    Audio3D::SetAudioVolume("a", 0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::volume(first), 0.25f);
    EXPECT_FLOAT_EQ(AudioEngine::volume(second), 0.25f);
    // A negative volume is held at 0, which must not end the instance.
    Audio3D::SetAudioVolume("a", -0.5f);
    EXPECT_EQ(AudioEngine::volume(second), 0.f);
    EXPECT_EQ(AudioEngine::state(second), AudioEngine::State::kPlaying) << "silent, not stopped";
    EXPECT_FLOAT_EQ(AudioEngine::volume(other), 1.f);

    // Both instances stop, but only the id of the first is returned. An id that has been stopped
    // then reads as kError.
    EXPECT_EQ(Audio3D::StopAudio("a"), first);
    EXPECT_EQ(AudioEngine::state(first), AudioEngine::State::kError);
    EXPECT_EQ(AudioEngine::state(second), AudioEngine::State::kError);
    EXPECT_FALSE(Audio3D::IsAudioPlaying("a"));
    EXPECT_TRUE(Audio3D::IsAudioPlaying("b"));
}

TEST_F(Audio3DTest, TheSwitchStopsNewSoundsButNotControlOfOldOnes) {
    Audio3D::PlayAudio("a", true);
    SettingLayer::SetSoundToggle(false);
    // Each of the five ways to start a sound must refuse and log once. PlayAudio("a") is refused
    // as well, although a looping "a" is still running and could have supplied an id.
    for (int id : {Audio3D::play2d("b"), Audio3D::PlayAudio("a"),
                   Audio3D::PlayAudioStepIn("b", true, 1, 1, 1),
                   Audio3D::PlayAudioAnchor("b", listener_, {}, {}, true, 1),
                   Audio3D::PlayAudioRSource("b", listener_, {}, {}, 0, true, 1)}) {
        EXPECT_EQ(id, Audio3D::kNoSound);
    }
    EXPECT_EQ(Logged(",music is disable!"), 5);
    Audio3D::StopAudio("a");
    EXPECT_FALSE(Audio3D::IsAudioPlaying("a"));
}

TEST_F(Audio3DTest, AFadingSoundRisesFallsTurnsAndStops) {
    // The three numbers are the rise per step, the fall per step and the volume to reach. From 0
    // the first step gives 0.6, and the second would give 1.2 but is held at 1.
    Audio3D::PlayAudioStepIn("a", true, 0.6f, 0.1f, 1.f);
    const auto step = [] {
        Audio3D::Listening(0.f);
        return Volume("a");
    };
    EXPECT_EQ(Volume("a"), 0.f);
    EXPECT_FLOAT_EQ(step(), 0.6f);
    EXPECT_FLOAT_EQ(step(), 1.f);
    Audio3D::StopAudio("a", true);
    EXPECT_FLOAT_EQ(step(), 0.9f);
    // Starting a sound that is fading out turns it round where it stands: 0.9 plus 0.6 is held at
    // 1. A fresh start from 0 would give 0.6 here.
    Audio3D::PlayAudioStepIn("a", true, 0.6f, 0.1f, 1.f);
    EXPECT_FLOAT_EQ(step(), 1.f);

    Audio3D::StopAudio("a", true);
    // Nine falls of 0.1 leave about 0.1, so the sound still plays; the tenth brings it to nothing
    // and stops it.
    for (int i = 0; i < 9; ++i) step();
    EXPECT_TRUE(Audio3D::IsAudioPlaying("a"));
    step();
    EXPECT_FALSE(Audio3D::IsAudioPlaying("a"));
}

TEST_F(Audio3DTest, AFadeActsOnlyOnTheLiveFadingInstance) {
    Audio3D::PlayAudioStepIn("a", false, 1, 1, 1);
    StepSeconds(1.f);
    // The second "a" is a plain sound without a fade. A fading stop must not mistake it for the
    // finished one, so it returns kNoSound and leaves it playing.
    Audio3D::PlayAudio("a", true);
    EXPECT_EQ(Audio3D::StopAudio("a", true), Audio3D::kNoSound) << "the record went at the finish";
    EXPECT_TRUE(Audio3D::IsAudioPlaying("a"));

    Audio3D::PlayAudioStepIn("b", true, 1, 1, 1);
    // An immediate stop followed by a new start gives the name a new id, and the fading stop has
    // to act on that one and not on the earlier record.
    Audio3D::StopAudio("b");
    const int again = Audio3D::PlayAudioStepIn("b", true, 1, 1, 1);
    EXPECT_EQ(Audio3D::StopAudio("b", true), again);
    Audio3D::uncache("b");
    EXPECT_EQ(Audio3D::StopAudio("b", true), Audio3D::kNoSound);
}

TEST_F(Audio3DTest, HeldSoundsStopWhetherOrNotTheyFade) {
    Audio3D::AddingHSAudio("a");
    Audio3D::AddingHSAudio("b");
    // Only "b" is started with a fade, falling by 0.5 a step. The same StopHSAudios call therefore
    // ends "a" at once, while "b" needs two steps, from 1 to 0.5 to silence.
    Audio3D::PlayAudio("a", true);
    Audio3D::PlayAudioStepIn("b", true, 1.f, 0.5f, 1.f);
    Audio3D::Listening(0.f);

    Audio3D::StopHSAudios();
    EXPECT_FALSE(Audio3D::IsAudioPlaying("a"));
    Audio3D::Listening(0.f);
    EXPECT_FLOAT_EQ(Volume("b"), 0.5f);
    Audio3D::Listening(0.f);
    EXPECT_FALSE(Audio3D::IsAudioPlaying("b"));
}

TEST_F(Audio3DTest, AnAnchoredSoundFallsOffAndEndsOutsideItsZone) {
    // The zone reaches 150 to each side and 100 up and down. The point (30, 40) is 50 away and
    // gets half of 0.8. At (120, 0) the sound is silent but alive, being still inside the zone; at
    // (0, 101) it is outside and ends.
    Audio3D::PlayAudioAnchor("a", listener_, {}, Rect::around({}, {300, 200}), true, 0.8f);
    EXPECT_FLOAT_EQ(VolumeAt({0, 0}), 0.8f);
    EXPECT_FLOAT_EQ(VolumeAt({30, 40}), 0.4f);
    EXPECT_EQ(VolumeAt({120, 0}), 0.f);
    EXPECT_TRUE(Audio3D::IsAudioPlaying("a"));
    VolumeAt({0, 101});
    EXPECT_FALSE(Audio3D::IsAudioPlaying("a"));
}

TEST_F(Audio3DTest, ARadiusSoundIsFullInItsSquareAndCanBeSwitched) {
    // With a radius of 50 the volume is full up to 50 along an axis, half at 100 and nothing at
    // 150. The point (49, -49) is about 69 away but still full, because the full part is a square
    // and not a disc.
    Audio3D::PlayAudioRSource("a", listener_, {}, Rect::around({}, {400, 400}), 50, true, 1.f);
    EXPECT_FLOAT_EQ(VolumeAt({100, 0}), 0.5f);
    EXPECT_EQ(VolumeAt({150, 0}), 0.f);
    EXPECT_EQ(VolumeAt({49, -49}), 1.f);
    // Switching off silences the sound at once without a call of RoleMoving; after switching on,
    // the volume is read again through one.
    Audio3D::EnableACircleSourceAudio("a", false);
    EXPECT_EQ(Volume("a"), 0.f);
    Audio3D::EnableACircleSourceAudio("a", true);
    EXPECT_EQ(VolumeAt({49, -49}), 1.f);

    listener_ = nullptr;
    Step();
    Audio3D::RoleMoving(0.f);
    EXPECT_FALSE(Audio3D::IsAudioPlaying("a")) << "the listener has gone";
}

}  // namespace
}  // namespace umbrine
