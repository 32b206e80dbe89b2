/*
 * Hands each named map object to the matching builder of Duckweed.
 */
#include "stages/stage8/S8Duckweed.h"

namespace umbrine {
namespace {

constexpr Color kRottenTint{0, 100, 0};
/// Counted from 0 on the left.
constexpr int kRottenPlanks[] = {3, 5};

}  // namespace

void S8Duckweed::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "third") {
            // Indices 3 and 5 are the fourth and sixth planks, which are marked as rotten and
            // tinted dark green.
            CreatePads(object, kRottenPlanks, kRottenTint);
        } else if (name == "water3") {
            CreatePool(object);
        } else if (name == "block") {
            CreateBridgeBlock(object);
        } else if (name == "dead") {
            CreateDrowningZone(object);
        }
    }
}

}  // namespace umbrine
