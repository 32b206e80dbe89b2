/*
 * Drives a jet that casts rays along its particle stream, and checks that an obstacle shortens the
 * stream and shields what lies behind it. Each test puts the boy or a crate in the path, then
 * reads the hit flag, the fixture hit and the particle life.
 */
#include "engine/particles/ParticleSystem.h"
#include "mechanisms/MechanismTest.h"
#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"

namespace umbrine {
namespace {

using Jet = ParticleAndB2World_Interactive_ZBN;

class JetTest : public MechanismTest {
protected:
    /// Blows 300 pixels to the left from x = 1300.
    Jet* AddJet(float height, bool twoRays) const {
        Jet* jet = Add<Jet>();
        jet->CreateParticle(
            Object({1300, kFloorY + height, 0, 0}, {{"particleFimeName", "config/tanban.plist"},
                                                    {"isActive", true},
                                                    {"LaunchAngle", 180},
                                                    {"rayDistance", 300},
                                                    {"percentLifeTime", 2}}),
            twoRays);
        return jet;
    }
};

TEST_F(JetTest, ABoxCutsItShortAndShieldsOnlyWhatIsBehindIt) {
    Jet* jet = AddJet(40, false);
    // A reference, so it follows the setting as the jet changes it, while fullLife keeps the value
    // for the full reach.
    const float& life = jet->GetParticle()->settings().life.value;
    const float fullLife = life;
    PlaceBoy(1040);
    EXPECT_TRUE(jet->IsRayCastBoy());

    // The crate's right face is at 1118 + 32 = 1150, so 150 of the 300 pixels are left and the
    // life halves.
    const b2Body* crate = DropCrate({1118, kFloorY + 32});
    Step(2);
    EXPECT_FALSE(jet->IsRayCastBoy());
    EXPECT_EQ(jet->GetCurrentFixture(), crate->GetFixtureList());
    EXPECT_NEAR(life, fullLife / 2, fullLife / 100);

    // Between the crate and the jet's origin at 1300, so nothing shields the boy here.
    PlaceBoy(1220);
    EXPECT_TRUE(jet->IsRayCastBoy());
    jet->SetActive(false);
    EXPECT_FALSE(jet->IsRayCastBoy());
    EXPECT_FALSE(jet->GetParticle()->isEmitting());
    jet->SetActive(true);
    Step(2);
    EXPECT_TRUE(jet->IsRayCastBoy());
    EXPECT_TRUE(jet->GetParticle()->isEmitting());

    // A revive turns it back to its angle; the next cast measures its reach afresh.
    jet->GetParticle()->settings().angle.value = 90;
    jet->Resetting({});
    EXPECT_EQ(jet->GetParticle()->settings().angle.value, 180);
    Step(2);
    EXPECT_NEAR(life, fullLife / 2, fullLife / 100);
}

TEST_F(JetTest, TwoRaysReachFifteenPixelsToEachSide) {
    // One ray at 110 passes over the boy. The pair runs at 95 and 125, and the lower one hits;
    // from 120 the lower one is at 105 and misses.
    const Jet* narrow = AddJet(110, false);
    const Jet* wide = AddJet(110, true);
    const Jet* wideButHigher = AddJet(120, true);
    PlaceBoy(1100);
    EXPECT_FALSE(narrow->IsRayCastBoy());
    EXPECT_TRUE(wide->IsRayCastBoy());
    EXPECT_FALSE(wideButHigher->IsRayCastBoy());
}

}  // namespace
}  // namespace umbrine
