#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "scene/physics/Bodies.h"
#include "scene/physics/Spring.h"

namespace umbrine {

class BaseQueryCallback;
class ExtendSprite;
class MapObject;
class NPhysicsSprite;
class ShapeCache;

/// The choices of `Box2dWorld::CreateBoxBody`.
struct BoxBodyOptions {
    b2BodyType type = b2_staticBody;
    float friction = 1.f;
    float density = 0.f;
    bool sensor = false;
    bool fixedRotation = false;
    float gravityScale = 1.f;
};

/// Owns the Box2D world of one stage and the game records of its bodies.
class Box2dWorld : public b2ContactListener {
public:
    Box2dWorld();
    ~Box2dWorld() override;

    void SetupBox2d(const b2Vec2& gravity);
    /// Replaces the named shapes with those of a shape file.
    void AddShapesWithFile(const std::string& path);
    /// Advances the world by one step and clears the forces.
    void Step(float seconds, int velocityIterations, int positionIterations);

    /// For reading. Bodies must be made and destroyed through this class.
    b2World* GetWorld() const { return world_.get(); }
    b2Vec2 GetGravity() const { return world_->GetGravity(); }

    static float GetPTMRATIO(float pixels) { return ToMetres(pixels); }
    static b2Vec2 GetPTMRATIO(Vec2 pixels) { return ToMetres(pixels); }
    static float GetMTPRATIO(float metres) { return ToPixels(metres); }
    static Vec2 GetMTPRATIO(const b2Vec2& metres) { return ToPixels(metres); }

    // Bodies.

    b2Body* CreateBody(const b2BodyDef& definition);
    void DestroyBody(b2Body* body);
    /// A static body at the origin without fixtures: the fixed end of a joint.
    b2Body* CreateEmptyShapeBody();
    /// A body at the centre of a rectangle in pixels, with one box fixture that fills it.
    b2Body* CreateBoxBody(const Rect& area, const BoxBodyOptions& options = {});
    /// A static sensor over the rectangle that boy, dog and boxes pass; its transform is saved.
    b2Body* CreateTriggerBody(const Rect& area,
                              UniquenessIdentify identify = UniquenessIdentify::kNone);
    /// A body at a place in pixels, with the fixtures of a named shape.
    b2Body* CreateShapeBody(Vec2 position, const std::string& shapeName, b2BodyType type);
    /// Adds the fixtures of a named shape. An unknown name is logged and adds none.
    void AddFixturesToBody(b2Body* body, const std::string& shapeName);
    /// A body with the object's own polygon, or its rectangle hung from the top left corner.
    b2Body* CreateSBodyWithTMXBoxShape(const MapObject& object, bool forceSensor = false);
    /// A body at the object's origin, with the shape that its "shape_name" names.
    b2Body* CreateBodyWithPEShape(const MapObject& object);

    // Joints. The soft kinds keep their spring when a body's mass changes later.

    b2Joint* CreateJoint(const b2JointDef& definition);
    b2MouseJoint* CreateJoint(const b2MouseJointDef& definition, Spring spring);
    b2WeldJoint* CreateJoint(const b2WeldJointDef& definition, Spring spring);
    /// Springs about the definition's `length`; its limits are ignored.
    b2DistanceJoint* CreateJoint(b2DistanceJointDef definition, Spring spring);
    void DestroyJoint(b2Joint* joint);

    // Rays and overlaps. A ray without length hits nothing.

    void RayCast(b2RayCastCallback* callback, const b2Vec2& fromMetres,
                 const b2Vec2& toMetres) const;
    void RayCast(b2RayCastCallback* callback, Vec2 fromPixels, Vec2 toPixels) const;

    static bool OverLap(const b2Shape* shapeA, const b2Shape* shapeB, const b2Transform& transformA,
                        const b2Transform& transformB);

    /// The first body of that kind that overlaps the rectangle (corners in pixels), or null.
    b2Body* IsBodyInQueryAABBAndShapeArea(BaseQueryCallback* callback, Vec2 lowerLeft,
                                          Vec2 upperRight, UniquenessIdentify identify) const;
    /// Whether something that is solid to the boy, and not excluded, overlaps the rectangle.
    bool QueryAABBAndShapeWithFilter(BaseQueryCallback* callback, Vec2 lowerLeft, Vec2 upperRight,
                                     const std::vector<UniquenessIdentify>& excludedKinds,
                                     const std::vector<b2Body*>& excludedBodies = {}) const;

    // Mirroring: polygons turn over about the centre of mass; the body moves by its `flipOffset`.

    static void FlipShapeY(b2Body* body, bool destroyOld);
    static void FlipShapeY(NPhysicsSprite* sprite, bool destroyOld);
    static void FlipShapeX(NPhysicsSprite* sprite, bool destroyOld);
    static void FlipSpriteY(ExtendSprite* sprite);

private:
    b2Joint* CreateSoftJoint(const b2JointDef& definition, Spring spring);

    std::unordered_map<const b2Body*, std::unique_ptr<BodyRecords>> records_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ShapeCache> shapes_;
};

}  // namespace umbrine
