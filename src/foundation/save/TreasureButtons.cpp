/*
 * Holds the treasures placed in the running stage and finds their buttons by id.
 */
#include "foundation/save/TreasureButtons.h"

#include <algorithm>

#include "engine/widgets/Button.h"

namespace umbrine {

std::vector<PlacedTreasure> g_treasureDataFromTileMap;
std::map<const b2Body*, int> g_triggerWithTreasureID;

// Searches in list order, so the first match wins; null when the id is absent.
Button* GetTreasureButtonByIDFromTreasureButtonMap(int id) {
    const auto found = std::ranges::find(g_treasureDataFromTileMap, id, &PlacedTreasure::id);
    return found == g_treasureDataFromTileMap.end() ? nullptr : found->button.get();
}

}  // namespace umbrine
