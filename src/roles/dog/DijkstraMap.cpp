/*
 * Reads the dog's doors and areas from the map and answers questions about them. Configure must
 * come first, as the searches and area tests work on the graph it builds. The pointers handed out
 * lead into that graph, so they last only until the next Configure.
 */
#include "roles/dog/DijkstraMap.h"

#include <algorithm>

#include "foundation/Maths.h"
#include "scene/MapObject.h"

namespace umbrine {

void DijkstraMap::Configure(const ObjectGroup& group) {
    std::vector<DJSNode> nodes;
    for (const MapObject& object : group.Where("name", "path")) {
        DJSNode& node = nodes.emplace_back();
        node.id = object.GetInt("type");
        node.rect = object.rect();
        node.areaName = object.GetString("area");
        node.connect = object.GetString("connect");
    }
    std::vector<AreaInfo> areas;
    for (const MapObject& object : group.Where("name", "area")) {
        areas.push_back({.name = object.GetString("type"), .rect = object.rect()});
    }
    // The lists are complete before they are moved in and connected, because connecting stores
    // pointers to their elements.
    graph_.InitMap(std::move(nodes));
    graph_.InitArea(std::move(areas));
    graph_.CreateConnenct();
}

NodePath DijkstraMap::GetNearPath(const DJSNode* from, const DJSNode* to) const {
    return from && to ? graph_.findPath(from, to) : NodePath{};
}

const AreaInfo* DijkstraMap::GetAreaIn(const Rect& rect) const {
    for (const AreaInfo& area : graph_.GetAllAreaData()) {
        if (area.rect.intersects(rect)) return &area;
    }
    return nullptr;
}

bool DijkstraMap::IsRectInAnyArea(const AreaInfo* first, const Rect& rect) const {
    const std::vector<AreaInfo>& areas = graph_.GetAllAreaData();
    // The search is by address, so `first` must come from this map. With areas A, B and C and
    // `first` = B, only B and C are tested; null matches none and gives false.
    const auto start =
        std::ranges::find_if(areas, [&](const AreaInfo& area) { return &area == first; });
    return std::any_of(start, areas.end(),
                       [&](const AreaInfo& area) { return IsContainRect(area.rect, rect); });
}

void DijkstraMap::SetEnabled(int id, bool enabled) {
    for (DJSNode& node : graph_.GetAllPathData()) {
        // Ids may repeat, so the loop goes on after a match.
        if (node.id == id) node.enabled = enabled;
    }
}

}  // namespace umbrine
