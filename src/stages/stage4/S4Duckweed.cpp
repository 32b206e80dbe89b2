/*
 * Sorts the objects of a group by name and passes each to the matching builder of the base class,
 * which makes pads, pools, the block and the drowning zone.
 */
#include "stages/stage4/S4Duckweed.h"

#include <map>
#include <set>

namespace umbrine {
namespace {

constexpr Color kRottenTint{136, 98, 86};

// The object "second" gives pads 2 and 7 the rotten tint. "first" needs its empty entry, since a
// name not listed here gets no pads.
const std::map<std::string, std::vector<int>> kRottenPadsOfChain = {
    {"first", {}}, {"second", {2, 7}}, {"third", {3, 5}}, {"fourth", {2, 6}}};
const std::set<std::string> kPools = {"water1", "water2", "water3", "water4"};

}  // namespace

void S4Duckweed::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (kRottenPadsOfChain.contains(name)) {
            CreatePads(object, kRottenPadsOfChain.at(name), kRottenTint);
        } else if (kPools.contains(name)) {
            CreatePool(object);
        } else if (name == "block") {
            CreateBridgeBlock(object);
        } else if (name == "dead") {
            CreateDrowningZone(object);
        }
    }
}

}  // namespace umbrine
