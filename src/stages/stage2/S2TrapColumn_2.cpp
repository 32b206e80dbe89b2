/*
 * Gathers up to two numbered columns from the map; with no trigger or activation call here, they
 * are just stepped by Listening and put back by Resetting.
 */
#include "stages/stage2/S2TrapColumn_2.h"

namespace umbrine {

void S2TrapColumn_2::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (const auto column = NumberOf(object, "column_", kCount)) {
            columns_[*column] = AddColumn(object, kBoxLike);
        }
    }
}

void S2TrapColumn_2::Resetting(const ReviveArgs& args) {
    ResetColumns(columns_, args);
    SetTrapEnable(true);
}

}  // namespace umbrine
