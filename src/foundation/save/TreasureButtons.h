#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"

class b2Body;

namespace umbrine {

class Button;

/// A treasure as the running stage's map places it, with the button that the player taps.
struct PlacedTreasure {
    Weak<Button> button;
    int id = 0;
    int getWay = 0;
    int specificParameter = 0;  ///< By `getWay`, the treasure or trap flag that must come first.
    int tag = 0;
    int relateBubble = 0;  ///< The hint to show while that prerequisite is missing.
};

/// Filled by the stage scene and its traps, in the order of creation.
extern std::vector<PlacedTreasure> g_treasureDataFromTileMap;

/// The treasure id that each trigger body reveals.
extern std::map<const b2Body*, int> g_triggerWithTreasureID;

/// Null when the stage has no button for that treasure.
Button* GetTreasureButtonByIDFromTreasureButtonMap(int id);

}  // namespace umbrine
