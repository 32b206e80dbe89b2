/*
 * Builds a kinematic column and a dynamic box from two map objects, and puts both back on a reset.
 * Configure() must have met both objects first, since the other methods use the column and the box
 * body without a null check.
 */
#include "stages/stage8/S8RotationStone.h"

#include "mechanisms/KinematicBody_ZBN.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/physics/NPhysicsSprite.h"

namespace umbrine {
namespace {

constexpr float kColumnFriction = 0.2f;
/// Given to the box's shape, though binding it to the box gives every fixture the box's own.
constexpr float kBoxShapeFriction = 0.3f;

}  // namespace

void S8RotationStone::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "column_1") {
            createColumn(object);
        } else if (object.name() == "_box") {
            CreateBox(object);
        }
    }
}

void S8RotationStone::createColumn(const MapObject& object) {
    column_ = MakeMechanism<KinematicBody_ZBN>();
    // No sound of its own, unless its object names one.
    b2Body* body = column_->CreateKinematicBody(object, /*useEditorShape=*/true);
    // Sets one fixture, the head of the body's list; any others keep the friction they were made
    // with.
    if (b2Fixture* first = body->GetFixtureList()) first->SetFriction(kColumnFriction);
    if (NPhysicsSprite* sprite = column_->GetSprite()) sprite->setAnchorPoint({0.5f, 0.5f});
    addChild(column_);
}

void S8RotationStone::CreateBox(const MapObject& object) {
    boxBody_ = CreateShapeBody(object, b2_dynamicBody);
    if (b2Fixture* first = boxBody_->GetFixtureList()) first->SetFriction(kBoxShapeFriction);
    box_ = MakeBox(object, boxBody_, /*pushable=*/true);
    box_->setAnchorPoint({0.5f, 0.5f});
    box_->SetEffectName(object.GetString("effect_name"));
    box_->SetEffectValume(object.GetFloat("effect_volum"));
    addChild(box_, 0, "box");
}

void S8RotationStone::Listening(float dt) { column_->Listening(dt); }

void S8RotationStone::Resetting(const ReviveArgs& args) {
    column_->Resetting(args);
    SetTrapEnable(true);
    // The box returns to its recorded place but always upright, at angle zero.
    boxBody_->SetTransform(RecordOf(boxBody_).resetPosition, 0.f);
    // SetTransform() doesn't wake a sleeping body, so without this a box that had come to rest
    // could hang where it was put.
    boxBody_->SetAwake(true);
}

}  // namespace umbrine
