/*
 * Runs a horizontal particle jet and compares the stretch of screen it fills with speed times age.
 * RunJet() writes the effect's files and starts it, StepSeconds() lets time pass, and ExpectJet()
 * captures a frame and scans one row. The last test drives a ParticleCloud directly, without a
 * scene.
 */
#include "engine/Quadrants.h"
#include "engine/core/Random.h"
#include "engine/files/Plist.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

constexpr int kJetY = 300;

class ParticleTest : public EngineTest {
protected:
    /// A white jet from the left edge that reaches 600 pixels in its second of life.
    ParticleSystem* RunJet(ValueMap keys = {}) {
        Image{1, 1, {kWhite}}.save(data_.path() + "fx/dot.png");
        // insert() keeps keys that are already there, so a test's own values win over these. The
        // texture is named relative to the plist's folder.
        keys.insert({{"texture", "dot.png"}, {"rate", 200}, {"angle", 0}, {"speed", 600}});
        writePlist(data_.path() + "fx/jet.plist", keys);
        ParticleSystem* jet = ParticleSystem::create("fx/jet.plist");
        jet->setPosition(0, kJetY);
        Run(jet);
        return jet;
    }

    /// Expects the jet to show as one unbroken run.
    static void ExpectJet(int from, int to) {
        constexpr int kTolerance = 30;  // a frame's flight and a particle's size
        const Image frame = captureFrame();
        for (int x = 0; x < frame.width; ++x) {
            // Both ends are left out, as particles there may or may not cover a pixel.
            if (std::abs(x - from) < kTolerance || std::abs(x - to) < kTolerance) continue;
            ASSERT_EQ(frame.at(x, kJetY) == kWhite, x > from && x < to) << "at x = " << x;
        }
    }
};

TEST_F(ParticleTest, CatchesUpWithTheTimeInWhichItWasNotDrawn) {
    ParticleSystem* jet = RunJet();
    StepSeconds(0.5f);
    ExpectJet(0, 300);
    StepSeconds(600.f);
    jet->stop();
    // The particles born in the last half second before the stop are now 0.5 to 1 second old, so
    // they fill 300 to 600 and leave a gap behind them.
    StepSeconds(0.5f);
    ExpectJet(300, 600);
    jet->restart();
    StepSeconds(0.2f);
    ExpectJet(0, 120);
}

TEST_F(ParticleTest, AnAbsurdNumberOfParticlesHangsNoFrame) {
    // These settings ask for 1e12 times 0.01, or ten billion, living particles, and even the
    // maximum allows two billion.
    RunJet({{"rate", 1e12}, {"maxParticles", 2'000'000'000}, {"life", 0.01}, {"startSize", 1}});
    Step();
    EXPECT_FALSE(captureFrame().empty());
}

TEST_F(ParticleTest, SettingsChangeWhileItRuns) {
    ParticleSystem* jet = RunJet({{"prewarm", true}});
    ExpectJet(0, 600);
    jet->settings().life.value = 0.25f;
    // One second outlasts the particles born with the longer life. The new ones get as far as 600
    // times 0.25, or 150.
    StepSeconds(1.f);
    ExpectJet(0, 150);
}

TEST_F(ParticleTest, EmitsUntilItsDurationIsOverWithoutBeingDrawn) {
    ParticleSystem* jet = RunJet({{"duration", 2}});
    jet->setVisible(false);
    StepSeconds(1.9f);
    EXPECT_TRUE(jet->isEmitting());
    StepSeconds(0.2f);
    EXPECT_FALSE(jet->isEmitting());
    jet->restart();
    StepSeconds(1.9f);
    EXPECT_TRUE(jet->isEmitting());
}

TEST_F(ParticleTest, ShowsFromOffScreenAndLeavesTheGamesChanceAlone) {
    // The variance makes the jet draw random numbers. With the game's generator seeded alike
    // twice, an equal next number shows that they came from elsewhere.
    RunJet({{"lifeVariance", 0.01}})->setPositionX(-400);
    random::seed(5);
    const int expected = random::next();
    random::seed(5);
    StepSeconds(2.f);
    ExpectJet(-400, 200);
    EXPECT_EQ(random::next(), expected);
}

TEST(ParticleCloudTest, StaysWithinItsReachAndItsNumber) {
    // A rate of 1000 over about 2 seconds of life would give some 2000 particles, so the maximum
    // of 300 is reached.
    const ParticleSettings settings = {.rate = 1000.f,
                                       .maxParticles = 300,
                                       .areaX = 50.f,
                                       .life = {2.f, 1.f},
                                       .angle = {0.f, 180.f},
                                       .speed = {40.f, 40.f},
                                       .gravityY = -60.f,
                                       .radialAcceleration = {-30.f, 60.f},
                                       .tangentialAcceleration = {20.f}};
    ParticleCloud cloud;
    const Rect reach = ParticleCloud::reach(settings);
    for (int i = 0; i < 100; ++i) {
        cloud.advance(settings, 0.1f, true);
        // A union equal to the reach means that the bounds lie inside it.
        EXPECT_EQ(reach.united(cloud.bounds()), reach);
    }
    EXPECT_EQ(cloud.particles().size(), 300u);
    // Gravity has pulled the cloud well down, so the check above was not passed by particles that
    // hardly moved.
    EXPECT_LT(cloud.bounds().center().y, -50.f);
}

}  // namespace
}  // namespace umbrine
