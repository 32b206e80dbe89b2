/*
 * Builds Box2D bodies from plain rectangles, named shapes and map objects. Each creator fills a
 * b2BodyDef, passes it to CreateBody and then gives the new body its fixtures, either one polygon
 * through AddFixture or a named set through AddFixturesToBody. Pixel positions become metres
 * before they enter a definition. For map objects the helpers also turn the editor's downward y
 * into Box2D's upward one, so that an Outline's origin and corners always belong together and must
 * be used as a pair.
 */
#include <algorithm>

#include "scene/MapObject.h"
#include "scene/physics/Box2dWorld.h"

namespace umbrine {
namespace {

/// The keys that both kinds of map body share.
b2BodyDef BodyDefinitionOf(const MapObject& object) {
    b2BodyDef definition;
    const std::string type = object.GetString("body_type");
    // Any other string leaves the type at b2BodyDef's own default, b2_staticBody.
    if (type == "dynamic") definition.type = b2_dynamicBody;
    if (type == "kinematic") definition.type = b2_kinematicBody;
    definition.fixedRotation = object.IsTrue("body_fixedRotation");
    return definition;
}

/// A body's origin and its polygon's corners about it, in metres.
struct Outline {
    b2Vec2 origin;
    std::vector<b2Vec2> corners;
};

/// The editor's y runs downwards. The origin comes to lie level with the lowest point.
Outline PolygonOutline(const MapObject& object) {
    std::vector<Vec2> points = object.points();
    // A Box2D polygon holds at most b2_maxPolygonVertices corners, so further points are dropped.
    // This comes before the search for the lowest point; otherwise a dropped point could still
    // shift the origin.
    if (points.size() > b2_maxPolygonVertices) points.resize(b2_maxPolygonVertices);
    // The largest y is the lowest point, since y runs downwards here. The guard is needed because
    // std::ranges::max must not be given an empty range.
    const float lowest = points.empty() ? 0.f : std::ranges::max(points, {}, &Vec2::y).y;

    // With points at y 0 and 64, lowest is 64: the origin moves 64 pixels (2 m) down from the
    // object's centre, and the corners come out at heights 2 and 0. Both shifts cancel, so the
    // polygon stays where the map drew it.
    Outline outline{ToMetres(object.center() - Vec2(0.f, lowest))};
    for (Vec2 point : points) outline.corners.push_back(ToMetres(Vec2(point.x, lowest - point.y)));
    return outline;
}

/// The origin is the top left corner, about which the editor turns a rectangle.
Outline RectangleOutline(const MapObject& object) {
    const float width = ToMetres(object.width());
    const float height = ToMetres(object.height());
    // Adding the height moves from the object's origin up to the top edge, and the corners then
    // hang below it. An object of 64 by 32 pixels gets corners from (0, 0) to (2, -1) metres.
    return {ToMetres(object.origin() + Vec2(0.f, object.height())),
            {{0.f, 0.f}, {width, 0.f}, {width, -height}, {0.f, -height}}};
}

}  // namespace

b2Body* Box2dWorld::CreateBoxBody(const Rect& area, const BoxBodyOptions& options) {
    b2BodyDef definition;
    definition.type = options.type;
    definition.position = ToMetres(area.center());
    definition.fixedRotation = options.fixedRotation;
    definition.gravityScale = options.gravityScale;
    b2Body* body = CreateBody(definition);

    const b2PolygonShape shape = BoxShape(area.size);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = options.friction;
    fixture.density = options.density;
    fixture.isSensor = options.sensor;
    AddFixture(body, fixture);
    return body;
}

b2Body* Box2dWorld::CreateTriggerBody(const Rect& area, UniquenessIdentify identify) {
    b2Body* body = CreateBoxBody(area, {.sensor = true});
    // The body must exist before its record can be marked, and its transform is saved last, once
    // it stands in its place.
    RecordOf(body).identify = identify;
    LetPass(body, {Passer::kBoy, Passer::kDog, Passer::kBox});
    SaveResetTransform(body);
    return body;
}

b2Body* Box2dWorld::CreateShapeBody(Vec2 position, const std::string& shapeName, b2BodyType type) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = ToMetres(position);
    b2Body* body = CreateBody(definition);
    AddFixturesToBody(body, shapeName);
    return body;
}

b2Body* Box2dWorld::CreateSBodyWithTMXBoxShape(const MapObject& object, bool forceSensor) {
    const Outline outline =
        object.Has("points") ? PolygonOutline(object) : RectangleOutline(object);
    b2BodyDef definition = BodyDefinitionOf(object);
    definition.position = outline.origin;
    // The sign changes because the editor turns clockwise and Box2D anticlockwise: a rotation of
    // 90 degrees becomes about -1.57 radians.
    definition.angle = -toRadians(object.GetFloat("rotation"));
    b2Body* body = CreateBody(definition);

    const b2PolygonShape shape = PolygonShape(outline.corners);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = object.GetFloat("fixture_friction", 1.f);
    fixture.restitution = object.GetFloat("fixture_restitution");
    fixture.density = object.GetFloat("fixture_density");
    // The argument can only add to the map's setting: false does not turn a fixture marked
    // "fixture_sensor" into a solid one.
    fixture.isSensor = forceSensor || object.IsTrue("fixture_sensor");
    AddFixture(body, fixture);

    RecordOf(body).userData = object.GetInt("user_data");
    return body;
}

b2Body* Box2dWorld::CreateBodyWithPEShape(const MapObject& object) {
    b2BodyDef definition = BodyDefinitionOf(object);
    definition.position = ToMetres(object.origin());
    // b2BodyDef lets bodies sleep by default, so the key is consulted only when it is present.
    if (object.Has("body_allowSleep")) definition.allowSleep = object.IsTrue("body_allowSleep");
    definition.bullet = object.IsTrue("body_bullet");
    definition.angularDamping = object.GetFloat("body_angularDamping");
    definition.linearDamping = object.GetFloat("body_linearDamping");
    definition.gravityScale = object.GetFloat("body_gravityScale", 1.f);
    definition.angularVelocity = object.GetFloat("body_angularVelocity");
    // Not converted from pixels: the map gives this velocity in metres per second, with y upwards.
    definition.linearVelocity.Set(object.GetFloat("body_linearVelocityX"),
                                  object.GetFloat("body_linearVelocityY"));
    b2Body* body = CreateBody(definition);
    AddFixturesToBody(body, object.GetString("shape_name"));
    return body;
}

}  // namespace umbrine
