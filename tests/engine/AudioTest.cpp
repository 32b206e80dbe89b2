/*
 * Checks sounds on two levels. The engine tests play a half-second tone without a device and move
 * its time on by updates or frames, except for one that records real output to a file. The voice
 * tests pull mixed samples straight from a single voice and look at their peaks.
 */
#include <gmock/gmock.h>
#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Voice.h"
#include "engine/files/FileUtils.h"
#include "support/EngineTest.h"
#include "support/Tone.h"

namespace umbrine {
namespace {

using State = AudioEngine::State;
using testing::ElementsAre;

// The expected peak of the tone at full volume, so half volume should give 8192.
constexpr int kToneLevel = 16384;

class AudioTest : public EngineTest {
protected:
    AudioTest() { data_.Write("tone.ogg", ToneOgg(0.5)); }

    // Notes the id when the sound ends by itself; a test compares the list with the ids it got
    // here.
    int PlayWatched(bool loop = false) {
        const int id = AudioEngine::play("tone.ogg", loop);
        AudioEngine::setFinishCallback(id, [this](int ended, const std::string& file) {
            EXPECT_EQ(file, "tone.ogg");
            finished_.push_back(ended);
        });
        return id;
    }

    std::vector<int> finished_;
};

TEST_F(AudioTest, OnlyInstancesThatPlayToTheirEndCallBack) {
    const int plain = PlayWatched();
    const int paused = PlayWatched();
    const int loop = PlayWatched(true);
    AudioEngine::stop(PlayWatched());
    AudioEngine::pause(paused);
    AudioEngine::setVolume(loop, -1.f);
    AudioEngine::setVolume(plain, 1.2f);
    // Volumes are clamped to the range from 0 to 1.
    EXPECT_EQ(AudioEngine::volume(loop), 0.f);
    EXPECT_EQ(AudioEngine::volume(plain), 1.f);

    // Just short of the tone's half second; the next update takes it to 0.51.
    AudioEngine::update(0.49f);
    EXPECT_EQ(AudioEngine::firstInstanceOf("tone.ogg"), plain);
    AudioEngine::update(0.02f);
    EXPECT_THAT(finished_, ElementsAre(plain));
    // An instance that has ended is unknown from then on, and so is one whose file is uncached.
    EXPECT_EQ(AudioEngine::state(plain), State::kError);
    EXPECT_EQ(AudioEngine::state(paused), State::kPaused);

    AudioEngine::resumeAll();
    AudioEngine::update(9.f);
    EXPECT_THAT(finished_, ElementsAre(plain, paused));
    EXPECT_EQ(AudioEngine::state(loop), State::kPlaying);
    AudioEngine::uncache("tone.ogg");
    EXPECT_EQ(AudioEngine::state(loop), State::kError);
}

TEST_F(AudioTest, ACallbackMayStopAndStartSounds) {
    AudioEngine::setFinishCallback(AudioEngine::play("tone.ogg"), [](int, const std::string& file) {
        AudioEngine::stopAll();
        AudioEngine::play(file);
    });
    const int second = PlayWatched();
    // Sounds go on while the director is paused.
    director().pause();
    StepSeconds(0.6f);
    // Both tones would end in these frames, but the first one's callback stops the second before
    // it can report.
    EXPECT_TRUE(finished_.empty());
    // Ids grow, so a greater one must be the sound started in the callback.
    EXPECT_GT(AudioEngine::firstInstanceOf("tone.ogg"), second);
}

TEST_F(AudioTest, BadFilesAreReported) {
    data_.Write("noise.ogg", ToneOgg(0.5).substr(0, 200));
    EXPECT_EQ(AudioEngine::play("noise.ogg"), AudioEngine::kInvalidId);
    EXPECT_FALSE(AudioEngine::preload("absent.ogg"));
    EXPECT_EQ(Logged("noise.ogg"), 1);
    EXPECT_EQ(Logged("absent.ogg"), 1);
}

TEST_F(AudioTest, SoundReachesTheDevice) {
    const std::string recording = data_.path() + "heard.raw";
    // SDL's disk driver writes what it would play to a file. Both variables must be set before the
    // device is opened.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_TRUE(AudioEngine::openDevice());
    AudioEngine::play("tone.ogg", true);
    const auto heard = [&] {
        // Silence is all zero bytes, so another byte means that sound came through.
        return FileUtils::read(recording)->find_first_not_of('\0') != std::string::npos;
    };
    // Playback runs beside the test, so it polls, for about ten seconds at the most.
    for (int tries = 0; tries < 1000 && !heard(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(heard());
}

Voice HalfSecondVoice(bool loop, float volume) {
    const auto bytes = std::make_shared<const std::string>(ToneOgg(0.5, 22050));
    return {VorbisStream::open(bytes), loop, volume};
}

/// The peak of the voice's next tenth of a second, or -1 if it ended there.
int NextPeak(Voice& voice) {
    // Starts as zeros, so a voice that adds nothing gives a peak of 0, unlike the -1 of an ended
    // one.
    std::vector<int16_t> output(Voice::kSampleRate * Voice::kChannels / 10);
    return voice.mixInto(output) ? std::ranges::max(output) : -1;
}

TEST(VoiceTest, IsResampledAndEndsOnTime) {
    Voice voice = HalfSecondVoice(false, 0.5f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(NextPeak(voice), kToneLevel / 2, 1000);
    // The tone's end falls about here, so this peak is left unchecked.
    NextPeak(voice);
    EXPECT_EQ(NextPeak(voice), -1);
}

TEST(VoiceTest, LoopsUntilStoppedAndIsSilentWhilePaused) {
    Voice voice = HalfSecondVoice(true, 1.f);
    // Twenty tenths are four rounds of the tone.
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(NextPeak(voice), kToneLevel, 2500);
    voice.setPaused(true);
    // The first buffer after the pause may still carry sound; the one after it must not.
    NextPeak(voice);
    EXPECT_EQ(NextPeak(voice), 0);
    voice.setPaused(false);
    EXPECT_GT(NextPeak(voice), kToneLevel / 2);
    voice.stop();
    EXPECT_EQ(NextPeak(voice), -1);
}

}  // namespace
}  // namespace umbrine
