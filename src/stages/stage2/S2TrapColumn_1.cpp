/*
 * Pairs each numbered column with the trigger of the same number and sets it going on the boy's
 * first touch. Configure fills both arrays by index, BeginContact activates, Listening moves the
 * columns, and Resetting lets the triggers work afresh.
 */
#include "stages/stage2/S2TrapColumn_1.h"

#include "foundation/physics/Contacts.h"
#include "mechanisms/KinematicBody_ZBN.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"

namespace umbrine {

void S2TrapColumn_1::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (const auto column = NumberOf(object, "column_", kCount)) {
            columns_[*column] = AddColumn(object, kBoxLike);
        } else if (const auto trigger = NumberOf(object, "trigger_", kCount)) {
            triggers_[*trigger] = scene_->CreateTriggerBody(
                object.rect(), NthIdentify(UniquenessIdentify::kColumnTrigger1, *trigger));
        }
    }
}

void S2TrapColumn_1::BeginContact(b2Contact* contact) {
    for (int i = 0; i < kCount; ++i) {
        // By its body: the first trigger's kind is also that of other traps' sensors.
        if (!IsContainBody(contact, boy_->getB2Body(), triggers_[i])) continue;
        // std::exchange marks the column as started while reading the old value, so entering again
        // doesn't call setActive a second time.
        if (columns_[i] && !std::exchange(started_[i], true)) columns_[i]->setActive(true);
        return;
    }
}

void S2TrapColumn_1::Resetting(const ReviveArgs& args) {
    ResetColumns(columns_, args);
    SetTrapEnable(true);
    started_ = {};
}

void S2TrapColumn_1::Breaking(const ReviveArgs&) {
    for (KinematicBody_ZBN* column : columns_) {
        if (column) column->setActive(true);
    }
}

}  // namespace umbrine
