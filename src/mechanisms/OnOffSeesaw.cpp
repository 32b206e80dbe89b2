/*
 * Builds the plank as a dynamic body with a sprite and hinges it to a fixed anchor, so that it can
 * rock under a load but neither fall nor turn more than three degrees either way.
 */
#include "mechanisms/OnOffSeesaw.h"

#include "scene/BaseScene.h"
#include "scene/physics/NPhysicsSprite.h"

namespace umbrine {
namespace {

constexpr float kTiltLimit = toRadians(3.f);
constexpr float kCrushTolerance = 3.5f;
constexpr int kPlankZ = 10;

}  // namespace

void OnOffSeesaw::CreateBaseSeesaw(const MapObject& object) {
    b2Body* body = CreateShapeBody(object, b2_dynamicBody);
    plank_ = AddBodySprite(body, object.GetString("sprite_filename"), kPlankZ);
    plank_->setStartPosition(plank_->getPosition());
    SetOwner(body, plank_);
    SaveResetTransform(body);
    RecordOf(body).dogPasses = true;
    RecordOf(body).crushTolerance = kCrushTolerance;

    // A default `b2BodyDef` is static, which is what holds the plank up. `Initialize` takes the
    // present angles as the reference, so the limits count from the angle the plank was built at.
    b2BodyDef anchor;
    anchor.position = body->GetPosition();
    b2RevoluteJointDef hinge;
    hinge.Initialize(body, scene_->CreateBody(anchor), anchor.position);
    hinge.enableLimit = true;
    hinge.lowerAngle = -kTiltLimit;
    hinge.upperAngle = kTiltLimit;
    scene_->CreateJoint(hinge);
}

}  // namespace umbrine
