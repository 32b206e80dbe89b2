/*
 * Builds up to two movers whose body records carry the riding and crushing settings, and road
 * bodies that take the box-like filter.
 */
#include "stages/stage2/S2TrapColumn_3.h"

#include "mechanisms/KinematicBody_ZBN.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr Vec2 kSpriteAnchor{0.05f, 0.98f};
constexpr float kCrushTolerance = 9.f;  // newton seconds: a rising column meets him harder
constexpr int kHarmlessColumn = 1;

}  // namespace

void S2TrapColumn_3::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (const auto column = NumberOf(object, "column_", kCount)) {
            CreateColumn(object, *column);
        } else if (NumberOf(object, "road_", kCount)) {
            // The road's number only has to be in range; the index itself isn't used, and the body
            // isn't kept.
            SetFilter(scene_->CreateSBodyWithTMXBoxShape(object), kBoxLike);
        }
    }
}

void S2TrapColumn_3::CreateColumn(const MapObject& object, int index) {
    KinematicBody_ZBN* column = columns_[index] = AddColumn(object);
    SetSpriteAnchor(column, kSpriteAnchor);
    BodyRecord& record = RecordOf(column->GetBody());
    record.footGround = true;
    record.crushTolerance = kCrushTolerance;
    // Index 1 is the map's "column_2"; it alone has crushing turned off.
    record.mayCrush = index != kHarmlessColumn;
}

void S2TrapColumn_3::Resetting(const ReviveArgs& args) {
    ResetColumns(columns_, args);
    SetTrapEnable(true);
}

}  // namespace umbrine
