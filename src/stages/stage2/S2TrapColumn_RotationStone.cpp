/*
 * Builds a mover from its editor outline and a pushable stone, and keeps an optional solved pose
 * for the stone. Listening steps the column alone; the stone is left to the physics. Resetting
 * returns both to their starts, whereas Breaking touches just the stone.
 */
#include "stages/stage2/S2TrapColumn_RotationStone.h"

#include "mechanisms/KinematicBody_ZBN.h"

namespace umbrine {
namespace {

constexpr float kColumnFriction = 0.2f;

}  // namespace

void S2TrapColumn_RotationStone::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "column_1") {
            createColumn(object);
        } else if (object.name() == "_box") {
            stone_ = AddPushableBox(object)->getB2Body();
        } else if (object.name() == "_box_final") {
            CreateBreakBoxFinalPos(object);
        }
    }
}

void S2TrapColumn_RotationStone::createColumn(const MapObject& object) {
    column_ = MakeMechanism<KinematicBody_ZBN>();
    b2Body* body = column_->CreateKinematicBody(object, /*useEditorShape=*/true);
    // Friction is set on the head of the fixture list only; if the outline has several fixtures,
    // the others keep their values.
    if (b2Fixture* first = body->GetFixtureList()) first->SetFriction(kColumnFriction);
    SetSpriteAnchor(column_, kAnchorMiddle);
    addChild(column_);
}

void S2TrapColumn_RotationStone::CreateBreakBoxFinalPos(const MapObject& object) {
    // Kept in metres and radians, ready for SetTransform. The angle comes from "myRotation"
    // instead of the default "rotation" key.
    solvedPose_.emplace(ToMetres(object.center()), b2Rot(AngleOf(object, "myRotation")));
}

void S2TrapColumn_RotationStone::Listening(float dt) { column_->Listening(dt); }

void S2TrapColumn_RotationStone::Resetting(const ReviveArgs& args) {
    column_->Resetting(args);
    SetTrapEnable(true);
    PutBack(stone_);
}

void S2TrapColumn_RotationStone::Breaking(const ReviveArgs&) {
    if (solvedPose_) {
        stone_->SetTransform(solvedPose_->p, solvedPose_->q.GetAngle());
    } else {
        RestoreResetTransform(stone_);
    }
}

}  // namespace umbrine
