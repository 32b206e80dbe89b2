/*
 * Checks how map objects become Box2D bodies and what the world keeps about them: records,
 * springs, mirrored shapes, filters for overlap queries and the sprites tied to them. Map objects
 * measure y downward in pixels, while bodies use metres with y upward, at 32 pixels to the metre.
 * The tests build bodies through the shared world, let it run with Simulate where motion or
 * contacts matter, and compare the outcome in either unit.
 */
#include <gmock/gmock.h>

#include "engine/files/FileUtils.h"
#include "foundation/physics/BodyFunctions.h"
#include "scene/physics/NPhysicsSprite.h"
#include "scene/physics/RayCallbacks.h"
#include "scene/physics/WorldTest.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;
using ::testing::UnorderedElementsAre;
using Box2dWorldTest = WorldTest;

// Builds a map object as the editor stores it: the points are relative to the origin, and their y
// grows downward.
MapObject Polygon(Vec2 origin, const std::vector<Vec2>& points, ValueMap keys = {}) {
    for (Vec2 point : points) {
        keys["points"].editVector().push_back(ValueMap{{"x", point.x}, {"y", point.y}});
    }
    keys.insert({{"x", origin.x}, {"y", origin.y}});
    return keys;
}

/// The corners of the body's first fixture on the map, in whole pixels.
std::vector<Vec2> CornersOf(const b2Body* body) {
    // The cast holds only for a body whose first fixture is a polygon, so circles and bodies
    // without fixtures must not be passed in.
    const auto* polygon = static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
    std::vector<Vec2> corners;
    for (int i = 0; i < polygon->m_count; ++i) {
        const Vec2 corner = ToPixels(body->GetWorldPoint(polygon->m_vertices[i]));
        // Rounding removes the small errors of the conversion, so the corners can be compared
        // exactly.
        corners.push_back({std::round(corner.x), std::round(corner.y)});
    }
    return corners;
}

TEST_F(Box2dWorldTest, ARectangleHangsFromItsTopLeftCornerAndTurnsAboutIt) {
    const MapObject object({{"x", 64}, {"y", 32}, {"width", 64}, {"height", 32}});
    b2Body* body = world_.CreateSBodyWithTMXBoxShape(object);
    // The top left corner is at (64, 32 + 32) pixels, which is (2, 2) metres; the shape extends
    // right and down from there.
    EXPECT_EQ(body->GetPosition(), b2Vec2(2, 2));
    EXPECT_THAT(CornersOf(body),
                UnorderedElementsAre(Vec2(64, 64), Vec2(128, 64), Vec2(128, 32), Vec2(64, 32)));
    EXPECT_EQ(body->GetFixtureList()->GetFriction(), 1.f);

    // The turn is clockwise about that corner: the width of 64 now runs down to y = 0 and the
    // height of 32 runs left to x = 32.
    EXPECT_THAT(CornersOf(world_.CreateSBodyWithTMXBoxShape(object.With("rotation", 90))),
                UnorderedElementsAre(Vec2(64, 64), Vec2(64, 0), Vec2(32, 0), Vec2(32, 64)));
}

TEST_F(Box2dWorldTest, APolygonLiesWhereTheEditorShowsItAndKeepsEightPoints) {
    b2Body* triangle =
        world_.CreateSBodyWithTMXBoxShape(Polygon({0, 100}, {{0, 0}, {32, 0}, {0, 32}}));
    // The body sits at the lowest y of its points, 100 - 32 = 68 pixels or 2.125 metres, while the
    // corners stay where they were drawn.
    EXPECT_EQ(triangle->GetPosition(), b2Vec2(0, 2.125f));
    EXPECT_THAT(CornersOf(triangle),
                UnorderedElementsAre(Vec2(0, 100), Vec2(32, 100), Vec2(0, 68)));

    std::vector<Vec2> parabola;
    // Box2D takes at most eight points in a polygon, so the last two of these ten are dropped. The
    // lowest one left is the eighth, at 7 * 7 below the origin.
    for (int i = 0; i < 10; ++i) parabola.push_back(Vec2(10 * i, i * i));
    b2Body* cut = world_.CreateSBodyWithTMXBoxShape(Polygon({0, 100}, parabola));
    EXPECT_EQ(CornersOf(cut).size(), 8);
    EXPECT_EQ(PixelPositionOf(cut), Vec2(0, 100 - 7 * 7));
}

TEST_F(Box2dWorldTest, BodyKeysCountOnlyInTheirExactSpelling) {
    const MapObject square({{"width", 32}, {"height", 32}, {"user_data", 7}});
    // Neither value is spelled as expected, so the body stays static and solid.
    b2Body* loose = world_.CreateSBodyWithTMXBoxShape(
        square.With("body_type", "Dynamic").With("fixture_sensor", "1"));
    EXPECT_EQ(loose->GetType(), b2_staticBody);
    EXPECT_FALSE(loose->GetFixtureList()->IsSensor());

    b2Body* exact = world_.CreateSBodyWithTMXBoxShape(
        square.With("body_type", "dynamic").With("fixture_sensor", "true"));
    EXPECT_EQ(exact->GetType(), b2_dynamicBody);
    EXPECT_TRUE(exact->GetFixtureList()->IsSensor());
    EXPECT_EQ(RecordOf(exact).userData, 7);
    EXPECT_EQ(OwnerOf<Node>(exact), nullptr);
}

TEST_F(Box2dWorldTest, WhatWouldAbortBox2dIsLoggedInstead) {
    const ValueMap heavy{{"body_type", "dynamic"}, {"fixture_density", 1}};
    // Three points on a line, only two points, and a rectangle without a size: each is logged
    // once.
    world_.CreateSBodyWithTMXBoxShape(Polygon({}, {{0, 0}, {10, 10}, {20, 20}}, heavy));
    world_.CreateSBodyWithTMXBoxShape(Polygon({}, {{0, 0}, {10, 10}}, heavy));
    world_.CreateSBodyWithTMXBoxShape(heavy);
    EXPECT_EQ(Logged("has no area"), 3);

    world_.AddShapesWithFile("config/peconfig.plist");
    // An unknown shape name still gives a body, but without fixtures, and the name is noted among
    // the bad resources.
    EXPECT_EQ(world_.CreateShapeBody({}, "nonesuch", b2_dynamicBody)->GetFixtureList(), nullptr);
    EXPECT_THAT(FileUtils::badResources(), ::testing::Contains("nonesuch"));

    RoleFootRayCallback ray;
    // Box2D asserts that a ray has some length.
    world_.RayCast(&ray, Vec2(0, 0), Vec2(0, 0));
    EXPECT_FALSE(ray.hit());
    Simulate(2);
}

TEST_F(Box2dWorldTest, ADynamicBodyWithoutDensityWeighsAKilogramAndFalls) {
    b2Body* body = AddBlock({0, 0, 32, 32});
    SetBodyType(body, b2_dynamicBody);
    // Box2D gives a dynamic body whose fixtures add no mass one kilogram, and no inertia.
    EXPECT_EQ(body->GetMass(), 1.f);
    EXPECT_EQ(body->GetInertia(), 0.f);

    body->SetFixedRotation(true);  // Box2D works the mass out anew
    Simulate(30);
    // Thirty steps are half a second, and a gravity of 18 gives a speed of 9 in that time.
    EXPECT_NEAR(body->GetLinearVelocity().y, -9.f, 0.01f);
}

TEST_F(Box2dWorldTest, ASpringSagsByItsFrequencyWhateverTheMassAndWheneverItGetsOne) {
    constexpr Spring kSpring{.hertz = 2.f, .dampingRatio = 1.f};
    constexpr float kOmega = 2 * kPi * kSpring.hertz;
    // A spring sags by gravity / omega^2 when its stiffness is scaled to the mass, so the mass
    // cancels out. Here omega is about 12.57 and the sag about 0.114 metres below the starting
    // height of -2.
    constexpr float kRestingY = -2.f - 18.f / (kOmega * kOmega);
    for (const float density : {0.f, 50.f}) {
        b2Body* weight =
            world_.CreateBoxBody({-16, -80, 32, 32}, {.density = density, .sensor = true});
        b2DistanceJointDef rope;
        rope.Initialize(world_.CreateEmptyShapeBody(), weight, {0, 0}, weight->GetPosition());
        world_.CreateJoint(rope, kSpring);
        // The body becomes dynamic only after the joint is made, so the stiffness has to be worked
        // out again for its new mass.
        SetBodyType(weight, b2_dynamicBody);
        Simulate(120);
        EXPECT_NEAR(weight->GetPosition().y, kRestingY, 0.005f) << density;

        SetBodyDensity(weight, 200.f);
        // The weight may have fallen asleep at rest, and a sleeping body would pass the check
        // without moving at all.
        weight->SetAwake(true);
        Simulate(120);
        EXPECT_NEAR(weight->GetPosition().y, kRestingY, 0.005f) << density << ", made heavier";
    }
}

TEST_F(Box2dWorldTest, RecordsOutliveTheLastContactAndANewBodyStartsAfresh) {
    struct Listener : b2ContactListener {
        // Box2D calls this from within DestroyBody too, so the records of the dying body and its
        // fixtures must still be readable at that moment.
        void EndContact(b2Contact* contact) override {
            for (b2Fixture* fixture : {contact->GetFixtureA(), contact->GetFixtureB()}) {
                if (RecordOf(fixture).footMark) sounds.push_back(BodyRecordOf(fixture).waterSound);
            }
        }
        std::vector<std::string> sounds;
    } listener;
    world_.GetWorld()->SetContactListener(&listener);
    // One of the two bodies has to be dynamic, as Box2D makes no contact between static ones.
    world_.CreateBoxBody({0, 0, 64, 64}, {.type = b2_dynamicBody, .sensor = true});

    b2Body* old = AddBlock({0, 0, 64, 64});
    // So long a string lives on the heap, and a record released too early would no longer hold it.
    RecordOf(old).waterSound = "a name too long to be stored inline";
    RecordOf(old->GetFixtureList()).footMark = true;
    Simulate(2);
    world_.DestroyBody(old);
    EXPECT_THAT(listener.sounds, UnorderedElementsAre("a name too long to be stored inline"));

    b2Body* fresh = world_.CreateBoxBody({0, 0, 64, 64});
    // Records left behind could be taken for the new body's own only if it gets the same address,
    // so without this the checks below would prove nothing.
    ASSERT_EQ(fresh, old) << "Box2D is expected to reuse the address";
    EXPECT_EQ(RecordOf(fresh).identify, kNone);
    EXPECT_FALSE(RecordOf(fresh->GetFixtureList()).footMark);
}

TEST_F(Box2dWorldTest, MirroringTwiceRestoresShapePlaceAndFixtureRecords) {
    b2Body* body = world_.CreateSBodyWithTMXBoxShape(Polygon(
        {0, 96}, {{0, 0}, {0, 96}, {96, 96}}, {{"body_type", "dynamic"}, {"fixture_density", 1}}));
    RecordOf(body->GetFixtureList()).fixtureIdentify = FixtureIdentify::kRollingStone;
    RecordOf(body).flipOffset = {0, 1};

    Box2dWorld::FlipShapeY(body, true);  // about its centre of mass at y = 32, then a metre up
    // Mirrored about 32, a height of 96 becomes -32 and 0 becomes 64; the offset of one metre then
    // adds 32 pixels, giving 0 and 96.
    EXPECT_THAT(CornersOf(body), UnorderedElementsAre(Vec2(0, 0), Vec2(0, 96), Vec2(96, 96)));

    Box2dWorld::FlipShapeY(body, true);
    // The centre is now at 64, so 0 becomes 128 and 96 becomes 32. The offset is taken off this
    // time, which restores 96 and 0.
    EXPECT_THAT(CornersOf(body), UnorderedElementsAre(Vec2(0, 96), Vec2(0, 0), Vec2(96, 0)));
    // The mirrored fixture must replace the old one, not join it, and take over its record.
    EXPECT_EQ(body->GetFixtureList()->GetNext(), nullptr);
    EXPECT_EQ(RecordOf(body->GetFixtureList()).fixtureIdentify, FixtureIdentify::kRollingStone);
}

TEST_F(Box2dWorldTest, AllFixturesMirrorAboutTheSameCentre) {
    b2Body* body = world_.CreateBoxBody({-16, -16, 32, 32}, {.type = b2_dynamicBody, .density = 1});
    b2PolygonShape arm;
    arm.SetAsBox(0.5f, 0.5f, {4, 0}, 0);
    b2FixtureDef fixture;
    fixture.shape = &arm;
    fixture.density = 3;
    AddFixture(body, fixture);
    NPhysicsSprite* sprite = NPhysicsSprite::create();
    sprite->setB2Body(body);

    Box2dWorld::FlipShapeX(sprite, true);
    // The masses are 1 at x = 0 and 3 at x = 4, so the common centre is at 12 / 4 = 3. Mirroring
    // about it leaves it there, whereas mirroring about the origin would move it to -3.
    EXPECT_NEAR(body->GetLocalCenter().x, 3.f, 1e-4f);
    EXPECT_TRUE(sprite->isFlippedX());
}

TEST_F(Box2dWorldTest, OverlapQueriesSeeOnlyWhatIsSolidToTheBoyAndNotExcluded) {
    const auto overlaps = [&](float x, const std::vector<UniquenessIdentify>& kinds,
                              const std::vector<b2Body*>& bodies = {}) {
        // A fresh callback for each query keeps an earlier hit from counting again.
        BaseQueryCallback query;
        return world_.QueryAABBAndShapeWithFilter(&query, {x, 0}, {x + 10, 10}, kinds, bodies);
    };
    b2Body* road = AddBlock({0, 0, 50, 50});
    AddBlock({100, 0, 50, 50}, kNone);
    b2Body* sensor = AddBlock({200, 0, 50, 50}, kWater);
    sensor->GetFixtureList()->SetSensor(true);
    LetPass(AddBlock({300, 0, 50, 50}), {Passer::kBoy});
    // This triangle's empty corner is at the lower left, just where the query at 400 looks.
    world_.CreateSBodyWithTMXBoxShape(Polygon({400, 100}, {{0, 0}, {100, 0}, {100, 100}}));

    // The list names the kinds to leave out, so the road is found when only the boy is excluded.
    EXPECT_TRUE(overlaps(0, {kBoy}));
    EXPECT_FALSE(overlaps(0, {kRoad}));
    EXPECT_FALSE(overlaps(0, {}, {road}));
    EXPECT_TRUE(overlaps(100, {kNone}));
    EXPECT_FALSE(overlaps(200, {}));
    EXPECT_FALSE(overlaps(300, {}));
    EXPECT_FALSE(overlaps(400, {})) << "only its bounding box is there";

    BaseQueryCallback query;
    // Asked for by its kind, the sensor is found, though the filtered query passes over it.
    EXPECT_EQ(world_.IsBodyInQueryAABBAndShapeArea(&query, {0, 0}, {500, 10}, kWater), sensor);
}

TEST_F(Box2dWorldTest, APhysicsSpriteFollowsItsBodyWhileItIsInTheScene) {
    b2Body* body = world_.CreateBoxBody({16, 32, 64, 64}, {.type = b2_dynamicBody});
    // The reference keeps the sprite alive while it is out of the scene.
    const Ref<NPhysicsSprite> sprite = NPhysicsSprite::create();
    sprite->setContentSize({64, 64});
    sprite->setB2Body(body);
    Run(sprite);
    EXPECT_EQ(sprite->convertToWorldSpace({0, 0}), Vec2(16, 32));

    body->SetAwake(false);
    sprite->setRotation(90);
    // Turning the sprite leaves a sleeping body asleep, but moving it wakes the body.
    EXPECT_FALSE(body->IsAwake());
    sprite->setPosition(100, 100);
    EXPECT_TRUE(body->IsAwake());
    Step();
    // This point is the middle of the right edge, 32 pixels from the centre at (100, 100); after
    // the quarter turn it lies straight above.
    EXPECT_LT(sprite->convertToWorldSpace({64, 32}).distance({100, 132}), 0.01f);

    sprite->removeFromParent();
    sprite->setPosition(500, 500);
    Step();
    // Outside the scene the sprite stays where it was last drawn. The new position is kept and
    // shows once the sprite is back and a frame has passed.
    EXPECT_LT(sprite->convertToWorldSpace({32, 32}).distance({100, 100}), 0.01f);

    director().getRunningScene()->addChild(sprite);
    Step();
    EXPECT_LT(sprite->convertToWorldSpace({32, 32}).distance({500, 500}), 0.01f);
}

}  // namespace
}  // namespace umbrine
