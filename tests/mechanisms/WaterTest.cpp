/*
 * Covers the arithmetic of buoyancy, the water that uses it, and the ripples drawn along a
 * surface. The first test clips a polygon by hand-checked lines. The water tests launch crates,
 * let them settle and compare their height with the surface, or drop bodies in and read the volume
 * of the splash. The last one places ripple armatures from map keys.
 */
#include "engine/armature/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "foundation/audio/Audio3D.h"
#include "mechanisms/Buoyancy.h"
#include "mechanisms/KinematicStepIn.h"
#include "mechanisms/MechanismTest.h"
#include "mechanisms/WaterPlane.h"
#include "mechanisms/WaterSpray.h"

namespace umbrine {
namespace {

TEST(BuoyancyTest, MeasuresThePartOfAPolygonUnderTheLine) {
    const b2Vec2 diamond[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // Each row is the line, the area below it and the centroid's y. At -0.5 a triangle 1 wide and
    // 0.5 high is under: area 0.25, centroid -1 + 2/3 * 0.5 = -0.67. With nothing under, the
    // centroid must be 0 and not the result of a division by zero.
    const std::tuple<float, float, float> cases[] = {{-2.f, 0.f, 0.f},
                                                     {-1.f, 0.f, 0.f},
                                                     {-0.5f, 0.25f, -2.f / 3},
                                                     {0.f, 1.f, -1.f / 3},
                                                     {5.f, 2.f, 0.f}};
    for (const auto& [line, area, centroidY] : cases) {
        const Surface submerged = ComputeCentroid(GetClipPoints(diamond, line));
        EXPECT_NEAR(submerged.area, area, 1e-5f) << line;
        EXPECT_NEAR(submerged.centroid.y, centroidY, 1e-5f) << line;
    }
}

class WaterTest : public MechanismTest {
protected:
    static constexpr float kSurfaceY = kFloorY + 300;

    void SetUp() override {
        MechanismTest::SetUp();
        water_ = Add<WaterPlane>();
        water_->Configure(Object(OnFloor(1000, 600, 300), {{"speed", 1}, {"skew0", 2}}));
    }

    /// At this density it floats half under.
    b2Body* Launch(Vec2 centre) const {
        b2Body* raft = DropCrate(centre, 0.3f);
        RecordOf(raft).reactsToWater = true;
        return raft;
    }

    // Runs the stage for 8 seconds, so other bodies settle during the call as well.
    static float SettledHeight(const b2Body* body) {
        StepSeconds(8.f);
        return PixelPositionOf(body).y;
    }

    WaterPlane* water_ = nullptr;
};

TEST_F(WaterTest, OnlyBodiesThatReactFloatAndTheyFollowTheLevel) {
    const b2Body* raft = Launch({1100, kSurfaceY + 40});
    // As light as the raft but without the flag, so it sinks to the floor.
    const b2Body* stone = DropCrate({1400, kSurfaceY + 40}, 0.3f);
    EXPECT_NEAR(SettledHeight(raft), kSurfaceY, 3.f);
    EXPECT_NEAR(PixelPositionOf(stone).y, kFloorY + 32, 1.f);

    water_->GetWaterMover()->ForceForwarkToNext();
    // "skew0" raises the level by 2 metres, which is 64 pixels.
    EXPECT_NEAR(SettledHeight(raft), kSurfaceY + 64, 3.f);
}

TEST_F(WaterTest, BodiesInTheWaterStillFloatAfterAReset) {
    const b2Body* raft = Launch({1100, kSurfaceY + 40});
    StepSeconds(1.f);
    water_->Resetting({});
    // The raft was already in the water at the reset and must be held up without entering again.
    EXPECT_NEAR(SettledHeight(raft), kSurfaceY, 3.f);
}

TEST_F(WaterTest, ASplashNeedsSpeedAndGrowsWithIt) {
    const auto splashOf = [&](b2Body* body, Vec2 from, float speed) {
        Audio3D::ClearAudio();
        RecordOf(body).waterSound = kClick;
        // Without gravity the body meets the water at exactly the given speed.
        body->SetGravityScale(0.f);
        body->SetLinearVelocity({0.f, speed});
        Move(body, from);
        const float volume = AudioEngine::volume(Audio3D::GetAudioId(kClick));
        body->SetLinearVelocity(b2Vec2_zero);
        // Lifts the body out again, so that the next splash starts with a fresh entry.
        Move(body, from + Vec2(0, 100));
        return volume;
    };
    b2Body* raft = Launch({1100, kSurfaceY + 200});
    // The raft's underside starts 34 - 32 = 2 pixels above the surface, which even this slow fall
    // crosses within Move's three frames.
    EXPECT_EQ(splashOf(raft, {1100, kSurfaceY + 34}, -2.f), 0.f);
    EXPECT_NEAR(splashOf(raft, {1100, kSurfaceY + 34}, -5.f), 0.1f, 0.001f);
    EXPECT_EQ(splashOf(boy().getB2Body(), {1400, kSurfaceY + 52}, -5.f), 0.f);
    // The boy needs more speed than the raft to splash, but the volume follows the same rule, 0.02
    // for each metre a second: 8 * 0.02 = 0.16.
    EXPECT_NEAR(splashOf(boy().getB2Body(), {1400, kSurfaceY + 52}, -8.f), 0.16f, 0.001f);
}

TEST_F(WaterTest, RipplesStandSideBySideAlongTheTop) {
    const MapObject object = Object(
        {100, 0, 400, 50}, {{"water_count", 3}, {"water_xOffset2", 7}, {"water_scaleY3", 2}});
    auto* spray = Add<WaterSpray>();
    spray->Configure(object);
    EXPECT_TRUE(spray->GetWaterSets().empty());

    ArmatureDataManager::addFile("effects/waterSurface.ExportJson");
    spray->Configure(object.With("water_json", "waterSurface"));
    const std::vector<Armature*>& ripples = spray->GetWaterSets();
    ASSERT_EQ(ripples.size(), 3u);
    const Size size = ripples[0]->getContentSize();
    // The tops are at 60, 10 pixels above the object's upper edge.
    EXPECT_EQ(ripples[0]->getPosition(), Vec2(100 + size.width / 2, 60 - size.height / 2));
    // The numbered keys count from 1, so "water_xOffset2" shifts ripples[1] and "water_scaleY3"
    // stretches ripples[2].
    EXPECT_EQ(ripples[1]->getPositionX(), 100 + 1.5f * size.width + 7);
    EXPECT_EQ(ripples[2]->getScaleY(), 2.f);
    EXPECT_TRUE(ripples[2]->animation().isPlaying());
}

}  // namespace
}  // namespace umbrine
