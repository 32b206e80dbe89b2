/*
 * Feeds small shape files through the cache onto a real Box2D body, so that reading and the change
 * from pixels to metres are judged by what the physics makes of them. The fixtures are written as
 * a body called "stone" at 32 pixels to the metre, loaded, and then asked for by that name. A file
 * that is refused must leave nothing under the name.
 */
#include "engine/physics/ShapeCache.h"

#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include "engine/files/Plist.h"
#include "support/EngineTest.h"

namespace umbrine {
namespace {

class ShapeCacheTest : public EngineTest {
protected:
    bool Load(const ValueVector& fixtures) {
        const ValueMap bodies = {{"stone", ValueMap{{"fixtures", fixtures}}}};
        writePlist(data_.path() + "shapes.plist",
                   ValueMap{{"metadata", ValueMap{{"ptm_ratio", 32}}}, {"bodies", bodies}});
        return shapes_.addShapesWithFile("shapes.plist");
    }

    static ValueMap Polygon(const ValueVector& points) {
        return {{"fixture_type", "POLYGON"}, {"density", 3}, {"polygons", ValueVector(1, points)}};
    }

    ShapeCache shapes_;
    b2World world_{{0.f, 0.f}};
    b2BodyDef definition_;
    b2Body* body_ = world_.CreateBody(&definition_);
};

TEST_F(ShapeCacheTest, AddsEveryFixtureInMetres) {
    const ValueMap circle = {{"fixture_type", "CIRCLE"},
                             {"isSensor", true},
                             {"filter_maskBits", 5},
                             {"circle", ValueMap{{"radius", 16}, {"position", "{ 0.0,-64.0 }"}}}};
    ASSERT_TRUE(Load({Polygon({"{0,0}", "{0,32}", "{64,0}"}), circle}));
    ASSERT_TRUE(shapes_.addFixturesToBody(body_, "stone"));

    // Box2D puts a new fixture at the head of the list, so this is the circle.
    const b2Fixture* newest = body_->GetFixtureList();
    EXPECT_TRUE(newest->IsSensor());
    EXPECT_EQ(newest->GetFilterData().maskBits, 5);
    // A radius of 16 pixels is 0.5 m and a centre at -64 is -2 m, so the lower edge lies at -2.5,
    // between the two points.
    EXPECT_TRUE(newest->TestPoint({0.f, -2.45f}));
    EXPECT_FALSE(newest->TestPoint({0.f, -2.55f}));
    // Static bodies have no mass in Box2D. The triangle is 2 m by 1 m, an area of 1, and weighs 3
    // at density 3; the circle states no density and adds nothing.
    body_->SetType(b2_dynamicBody);
    EXPECT_FLOAT_EQ(body_->GetMass(), 3.f);

    shapes_.clear();
    EXPECT_FALSE(shapes_.addFixturesToBody(body_, "stone"));
}

TEST_F(ShapeCacheTest, RefusesPolygonsThatWouldAbortThePhysics) {
    // In turn: too few points, points on one line, a sliver, a point that is no pair of numbers,
    // and nine points that coincide.
    const ValueVector outlines[] = {{"{0,0}", "{9,9}"},
                                    {"{0,0}", "{9,9}", "{18,18}"},
                                    {"{0,0}", "{0,0.01}", "{900,0}"},
                                    {"{0,0}", "nine", "{9,0}"},
                                    ValueVector(9, "{1,1}")};
    for (const ValueVector& outline : outlines) EXPECT_FALSE(Load({Polygon(outline)}));
    // Numbers on which Box2D aborts, or searches a time of impact for minutes.
    const std::pair<const char*, double> numbers[] = {{"density", -1},
                                                      {"density", 1e38},
                                                      {"friction", -1},
                                                      {"friction", 1e38},
                                                      {"restitution", -1e38}};
    for (const auto& [key, number] : numbers) {
        ValueMap fixture = Polygon({"{0,0}", "{0,32}", "{64,0}"});
        fixture[key] = number;
        EXPECT_FALSE(Load({fixture})) << key << " " << number;
    }
    EXPECT_FALSE(Load({Polygon({"{0,0}", "{1e38,34}", "{0,34}"})}));
    EXPECT_FALSE(shapes_.addFixturesToBody(body_, "stone"));
}

}  // namespace
}  // namespace umbrine
