#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "foundation/Identify.h"
#include "scene/revive/ReviveArgs.h"

namespace umbrine {

class ObjectGroup;

/// One entry of a checkpoint's trap list: "Parent/Child*x/y".
struct TrapReference {
    std::string path;
    ReviveArgs args;
};

using TrapReferences = std::vector<TrapReference>;

/// Reads entries that are separated by "|".
TrapReferences ParseTrapReferences(std::string_view list);

/// An area of the map, and what a death after reaching it goes back to.
struct Checkpoint {
    int number = 0;
    Rect area;
    /// "file": reaching it is saved, and the menus offer it.
    bool isArchivePoint = false;
    /// "near": a detour, which becomes current whatever its number.
    bool isNear = false;
    Vec2 boyPosition;
    Vec2 dogPosition;

    TrapReferences refers;      ///< Reset by a revive.
    TrapReferences strike;      ///< Broken by a revive, and on entry from the menus.
    TrapReferences uiStrike;    ///< Broken on entry from the menus.
    TrapReferences fileStrike;  ///< Must be solved before the checkpoint is saved.

    int deaths = 0;
    std::array<int, kDeadTypeCount> deathsByType{};
};

/// The checkpoints of a "revive" layer by rising number. An area without its "boy" object is
/// logged and left out.
std::vector<Checkpoint> ReadCheckpoints(const ObjectGroup& layer);

}  // namespace umbrine
