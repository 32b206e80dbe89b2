/*
 * Checks how each ray callback judges the bodies it meets, mostly by handing fixtures straight to
 * ReportFixture with a chosen normal and fraction, so that no ray need be cast. The blocks pile up
 * in a world that is never stepped, so they cannot push one another. The jet test alone casts real
 * rays, since its answer depends on several bodies along one line.
 */
#include "scene/physics/RayCallbacks.h"

#include "scene/physics/WorldTest.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;

const b2Vec2 kUp{0, 1};
const b2Vec2 kLeft{-1, 0};

class RayCallbacksTest : public WorldTest {
protected:
    b2Fixture* FixtureOf(UniquenessIdentify kind) {
        return AddBlock({0, 0, 32, 32}, kind)->GetFixtureList();
    }

    /// The kinds of solid body at which a callback reports a hit.
    template <class Callback>
    std::vector<UniquenessIdentify> KindsHitBy() {
        std::vector<UniquenessIdentify> kinds;
        for (auto kind : {kRoad, kBoy, kDog, kDogBlock, kBox, kLadder, kBoxBlock, kArrow}) {
            // A new callback for each kind, or the hit of one kind could still stand when the next
            // is asked.
            Callback ray;
            ray.ReportFixture(FixtureOf(kind), {}, kUp, 0.5f);
            if (ray.hit()) kinds.push_back(kind);
        }
        return kinds;
    }
};

TEST_F(RayCallbacksTest, EachRaySkipsItsOwnKinds) {
    using Kinds = std::vector<UniquenessIdentify>;
    EXPECT_EQ(KindsHitBy<RoleFootRayCallback>(), (Kinds{kRoad, kBox, kLadder, kBoxBlock}));
    EXPECT_EQ(KindsHitBy<RoleCollideFootRayCallback>(), (Kinds{kRoad, kBox, kLadder, kBoxBlock}));
    EXPECT_EQ(KindsHitBy<RoleSideRayCallback>(), (Kinds{kRoad, kBox}));
    EXPECT_EQ(KindsHitBy<RoleClampUpCallback>(), (Kinds{kRoad, kBox, kArrow}));
    EXPECT_EQ(KindsHitBy<GetFocusFromRay>(), (Kinds{kRoad, kBox, kLadder, kBoxBlock, kArrow}));
    EXPECT_EQ(KindsHitBy<RolePushBoxCallback>(), (Kinds{kBox}));
    EXPECT_EQ(KindsHitBy<BoxBlockedCallback>(), (Kinds{kRoad, kBox, kLadder, kBoxBlock, kArrow}));
    EXPECT_EQ(KindsHitBy<PushBoxBackEmptyCallback>(), (Kinds{kRoad, kBox, kLadder, kArrow}));
    EXPECT_EQ(KindsHitBy<DogFootRayCallback>(),
              (Kinds{kRoad, kDog, kDogBlock, kBox, kLadder, kArrow}));
}

TEST_F(RayCallbacksTest, TheGroundIsSlipperyWhenSteepOrSoMarked) {
    const auto groundKind = [&](b2Vec2 normal, FixtureIdentify kind) {
        b2Fixture* road = FixtureOf(kRoad);
        RecordOf(road).fixtureIdentify = kind;
        RoleFootRayCallback ray;
        ray.ReportFixture(road, {}, normal, 0.5f);
        ray.DoLogicComputing();
        return ray.groundKind();
    };
    // A normal of (1, 1) leans 45 degrees from upright and is firm; (1, 0.8) leans about 51 and is
    // slippery. On a slippery road even level ground slips.
    EXPECT_EQ(groundKind({1, 1}, FixtureIdentify::kRoad), GroundKind::kFirm);
    EXPECT_EQ(groundKind({1, 0.8f}, FixtureIdentify::kRoad), GroundKind::kSlippery);
    EXPECT_EQ(groundKind(kUp, FixtureIdentify::kSlipperyRoad), GroundKind::kSlippery);
}

TEST_F(RayCallbacksTest, SideRaysTellWallsFromFloorsAndSeeThroughOpenBoxes) {
    RoleSideRayCallback side;
    b2Fixture* box = FixtureOf(kBox);
    // An open box is noted by boxSeen but counts neither as a hit nor as a wall, and the same ray
    // can then still find the road.
    BodyRecordOf(box).blocksSideRays = false;
    side.ReportFixture(box, {}, kLeft, 0.5f);
    EXPECT_TRUE(side.boxSeen() && !side.hit() && !side.wall());
    side.ReportFixture(FixtureOf(kRoad), {}, kLeft, 0.5f);
    EXPECT_TRUE(side.hit() && side.wall());
    side.ResettingState();
    EXPECT_FALSE(side.boxSeen() || side.hit() || side.wall());
    EXPECT_EQ(side.normal(), b2Vec2(1, 0));

    BoxBlockedCallback blocked;
    // The floor gives back its own fraction, which in Box2D shortens the ray to that point and
    // lets it go on; the wall gives back 0, which ends the cast.
    EXPECT_EQ(blocked.ReportFixture(FixtureOf(kRoad), {}, kUp, 0.5f), 0.5f);
    EXPECT_FALSE(blocked.blocked());
    EXPECT_EQ(blocked.ReportFixture(FixtureOf(kRoad), {}, kLeft, 0.4f), 0.f);
    EXPECT_TRUE(blocked.blocked());
}

// Box2D reports the same three bodies in the same order for both directions, so one of the two
// casts meets a far body first.
TEST_F(RayCallbacksTest, AJetIsDecidedByTheNearestHitWhateverTheOrderOfReports) {
    // Along y = 25 the left box spans 100 to 150, the boy 200 to 250 and the right box 300 to 350.
    // From 0 to 400 the left box is met at 100 / 400 = 0.25.
    b2Body* leftBox = AddBlock({100, 0, 50, 50}, kBox);
    b2Body* boy = AddBlock({200, 0, 50, 50}, kBoy);
    b2Body* rightBox = AddBlock({300, 0, 50, 50}, kBox);
    const auto cast = [&](float from, float to) {
        ParticlePushBoxCallback jet;
        world_.RayCast(&jet, Vec2(from, 25), Vec2(to, 25));
        return jet;
    };

    EXPECT_EQ(cast(0, 400).targetBoxFixture(), leftBox->GetFixtureList());
    EXPECT_EQ(cast(400, 0).targetBoxFixture(), rightBox->GetFixtureList());
    EXPECT_FLOAT_EQ(cast(0, 400).boxFraction(), 0.25f);
    EXPECT_FALSE(cast(0, 400).boyNearer() || cast(400, 0).boyNearer());

    // Each ray starts between the boy and one box, so it meets him first and the other box behind
    // him; box() then still holds while the target fixture is null.
    for (const auto& jet : {cast(175, 400), cast(275, 0)}) {
        EXPECT_TRUE(jet.boyNearer() && jet.box()) << "a box behind the boy does not shield him";
        EXPECT_EQ(jet.targetBoxFixture(), nullptr);
    }

    world_.DestroyBody(boy);
    EXPECT_FALSE(cast(175, 275).boyNearer() || cast(175, 275).box());
}

}  // namespace
}  // namespace umbrine
