/*
 * Turns map objects into the movers, zones and boxes of the derived traps, and puts bodies back
 * later. A trap sorts numbered objects into a fixed array with NumberOf, fills the slots through
 * AddColumn, and hands the whole array to StepColumns, ResetColumns or SendColumns. Those three
 * pass over empty slots, so a gap in the map's numbering does them no harm.
 */
#include "stages/stage2/S2Trap.h"

#include "mechanisms/KinematicBody_ZBN.h"
#include "scene/BaseScene.h"

namespace umbrine {

std::optional<int> S2Trap::NumberOf(const MapObject& object, std::string_view prefix, int count) {
    for (int index = 0; index < count; ++index) {
        // The whole name must match: with prefix "column_" and count 4, "column_3" gives 2, while
        // "column_5" and "column_03" give nothing.
        if (object.name() == std::string(prefix) + std::to_string(index + 1)) return index;
    }
    return std::nullopt;
}

KinematicBody_ZBN* S2Trap::AddColumn(const MapObject& object, std::optional<Filter> filter) {
    auto* column = MakeMechanism<KinematicBody_ZBN>();
    b2Body* body = column->CreateKinematicBody(object, /*useEditorShape=*/false);
    if (filter) SetFilter(body, *filter);
    addChild(column);
    return column;
}

void S2Trap::SetSpriteAnchor(KinematicBody_ZBN* column, Vec2 anchor) {
    if (NPhysicsSprite* sprite = column->GetSprite()) sprite->setAnchorPoint(anchor);
}

void S2Trap::StepColumns(Columns columns, float dt) {
    for (KinematicBody_ZBN* column : columns) {
        if (column) column->Listening(dt);
    }
}

void S2Trap::ResetColumns(Columns columns, const ReviveArgs& args) {
    for (KinematicBody_ZBN* column : columns) {
        if (column) column->Resetting(args);
    }
}

void S2Trap::SendColumns(Columns columns, bool back) {
    for (KinematicBody_ZBN* column : columns) {
        if (column) column->setIsBeConver(back);
    }
}

b2Body* S2Trap::CreateZone(const MapObject& object, UniquenessIdentify identify) {
    b2Body* zone = scene_->CreateTriggerBody(object.rect(), identify);
    // Box2D never calls PreSolve for a sensor's contacts, so the flag is cleared to have them
    // reported there too.
    zone->GetFixtureList()->SetSensor(false);
    return zone;
}

SquareBox* S2Trap::AddBox(const MapObject& object, b2Body* body, bool pushable, bool keepFilter) {
    SquareBox* box = MakeBox(object, body, pushable, keepFilter);
    box->ConfigurePushSound(object);
    box->setName("box");
    box->setTag(0);
    addChild(box);
    return box;
}

SquareBox* S2Trap::AddPushableBox(const MapObject& object) {
    return AddBox(object, CreateShapeBody(object, b2_dynamicBody),
                  /*pushable=*/true, /*keepFilter=*/false);
}

float S2Trap::AngleOf(const MapObject& object, std::string_view key) {
    // The map counts clockwise in degrees, Box2D counterclockwise in radians: 90 becomes about
    // -1.57.
    return -toRadians(object.GetFloat(key));
}

void S2Trap::PutBack(b2Body* body) {
    RestoreResetTransform(body);
    // A sleeping dynamic body would hang at the restored pose until something woke it.
    body->SetAwake(true);
}

void S2Trap::FixInPlace(b2Body* body) {
    RestAtResetTransform(body);
    SetBodyType(body, b2_staticBody);
}

}  // namespace umbrine
