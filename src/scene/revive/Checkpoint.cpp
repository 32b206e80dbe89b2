/*
 * Turns a map layer into checkpoints. Objects named "area", "boy" and "dog" belong together when
 * their "type" numbers match; the area and the boy supply the flags and trap lists, and the dog
 * only a position.
 */
#include "scene/revive/Checkpoint.h"

#include "engine/core/Log.h"
#include "foundation/Strings.h"
#include "scene/MapObject.h"

namespace umbrine {
namespace {

int NumberOf(const MapObject& object) { return object.GetInt("type"); }

Checkpoint ReadCheckpoint(const MapObject& area, const MapObject& boy) {
    return {.number = NumberOf(area),
            .area = area.rect(),
            .isArchivePoint = area.Has("file"),
            .isNear = area.Has("near"),
            .boyPosition = boy.center(),
            .refers = ParseTrapReferences(boy.GetString("refers")),
            .strike = ParseTrapReferences(boy.GetString("strike")),
            .uiStrike = ParseTrapReferences(area.GetString("uiStrike")),
            .fileStrike = ParseTrapReferences(area.GetString("fileStrike"))};
}

}  // namespace

TrapReferences ParseTrapReferences(std::string_view list) {
    TrapReferences references;
    for (std::string& entry : CutStringIntoVessol(list, '|')) {
        if (entry.empty()) continue;
        // Takes the path off the front of the entry, so the arguments must be cut afterwards:
        // "Parent/Child*x/y" gives the path "Parent/Child", then "x" and "y".
        std::string path = GetSubString(entry, '*', /*consume=*/true);
        references.push_back({std::move(path), CutStringIntoVessol(entry, '/')});
    }
    return references;
}

std::vector<Checkpoint> ReadCheckpoints(const ObjectGroup& layer) {
    const std::vector<MapObject> boys = layer.Where("name", "boy");
    const std::vector<MapObject> dogs = layer.Where("name", "dog");

    std::vector<Checkpoint> checkpoints;
    for (const MapObject& area : layer.Where("name", "area")) {
        // The first boy with the number is taken.
        const auto boy = std::ranges::find(boys, NumberOf(area), NumberOf);
        if (boy == boys.end()) {
            log::error("ReadCheckpoints: checkpoint {} has no \"boy\" object", NumberOf(area));
            continue;
        }
        Checkpoint& checkpoint = checkpoints.emplace_back(ReadCheckpoint(area, *boy));
        for (const MapObject& dog : dogs) {
            // The last matching dog wins; without one the position keeps its default.
            if (NumberOf(dog) == checkpoint.number) checkpoint.dogPosition = dog.center();
        }
    }
    // Stable, so areas that share a number stay in map order.
    std::ranges::stable_sort(checkpoints, {}, &Checkpoint::number);
    return checkpoints;
}

}  // namespace umbrine
