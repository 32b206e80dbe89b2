/*
 * Mirrors bodies and sprites. A body is flipped by adding a reflected copy of each polygon
 * fixture, optionally destroying the old fixtures, and then shifting the body by its record's
 * flipOffset. The sprite versions also toggle the sprite's flip flag so that picture and body
 * agree, while FlipSpriteY moves only a sprite.
 */
#include "foundation/physics/BodyFunctions.h"
#include "mechanisms/ExtendSprite.h"
#include "scene/physics/Box2dWorld.h"
#include "scene/physics/NPhysicsSprite.h"

namespace umbrine {
namespace {

using Axis = float b2Vec2::*;

// The fixture must hold a polygon, for the cast is unchecked; Mirror tests the type before
// calling.
void AddMirroredCopy(b2Fixture* fixture, Axis axis, float centre) {
    const auto& polygon = *static_cast<const b2PolygonShape*>(fixture->GetShape());
    std::vector<b2Vec2> corners(polygon.m_vertices, polygon.m_vertices + polygon.m_count);
    // Reflects one coordinate about the centre: with centre 1, a corner at 3 goes to -1.
    for (b2Vec2& corner : corners) corner.*axis = 2 * centre - corner.*axis;

    const b2PolygonShape mirrored = PolygonShape(corners);
    b2FixtureDef definition;
    CopyFixtureDefProperties(definition, fixture);
    definition.shape = &mirrored;
    CopyFixtureProperties(AddFixture(fixture->GetBody(), definition), fixture);
}

void Mirror(b2Body* body, Axis axis, bool destroyOld) {
    // Read once: each new fixture moves the centre of mass.
    const float centre = body->GetLocalCenter().*axis;
    // New fixtures join the head of the list, so this walk does not meet them.
    for (b2Fixture* fixture = body->GetFixtureList(); fixture;) {
        // Fetched first, because DestroyFixture may leave the old fixture unusable.
        b2Fixture* next = fixture->GetNext();
        if (fixture->GetType() == b2Shape::e_polygon) AddMirroredCopy(fixture, axis, centre);
        if (destroyOld) DestroyFixture(fixture);
        fixture = next;
    }

    b2Vec2& offset = RecordOf(body).flipOffset;
    body->SetTransform(body->GetPosition() + offset, body->GetAngle());
    // The sign turns after each use, so a second flip takes the body back: an offset of (0, 1)
    // moves it up by 1, then down by 1. Flips along x and y share this one offset.
    offset = -offset;
}

}  // namespace

void Box2dWorld::FlipShapeY(b2Body* body, bool destroyOld) { Mirror(body, &b2Vec2::y, destroyOld); }

void Box2dWorld::FlipShapeY(NPhysicsSprite* sprite, bool destroyOld) {
    FlipShapeY(sprite->getB2Body(), destroyOld);
    sprite->setFlippedY(!sprite->isFlippedY());
}

void Box2dWorld::FlipShapeX(NPhysicsSprite* sprite, bool destroyOld) {
    Mirror(sprite->getB2Body(), &b2Vec2::x, destroyOld);
    sprite->setFlippedX(!sprite->isFlippedX());
}

void Box2dWorld::FlipSpriteY(ExtendSprite* sprite) {
    const Vec2 offset = sprite->GetFlipOffset();
    // Uses the flag as it was before this flip, so the toggle has to come after the move.
    sprite->setPosition(sprite->getPosition() + (sprite->isFlippedY() ? -offset : offset));
    sprite->setFlippedY(!sprite->isFlippedY());
}

}  // namespace umbrine
