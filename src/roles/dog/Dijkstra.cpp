/*
 * Links the dog's doors into a directed graph from their map texts and searches it breadth first.
 * CreateConnenct resolves target ids and area names to pointers, which findPath and the callers
 * then follow. Those pointers lead into the two member vectors, so both must be in place before it
 * runs and must not grow or be replaced afterwards.
 */
#include "roles/dog/Dijkstra.h"

#include <algorithm>

#include "foundation/Strings.h"

namespace umbrine {
namespace {

/// One entry of a node's "connect" text.
struct Connection {
    int targetId;
    AccessWay way;
    bool enabled;
};

/// An entry that is cut short walks, and is enabled.
Connection ParseConnection(const std::string& entry) {
    const std::vector<std::string> fields = CutStringIntoVessol(entry, '*');
    const auto field = [&](size_t index, int fallback) {
        return index < fields.size() ? StringToInt(fields[index]) : fallback;
    };
    // "4*2*0" leads to node 4 by a jump and is disabled; "4*2" is the same but enabled.
    return {field(0, 0), AccessWay{field(1, 0)}, field(2, 1) == 1};
}

bool Leads(const DJSNode* from, const DJSNode* to) {
    return std::ranges::count(from->edges, to, &DJSNode::Edge::to) > 0;
}

}  // namespace

void Dijkstra::CreateConnenct() {
    // Edges and area members are appended, so a second run would double them.
    for (DJSNode& node : nodes_) {
        Connect(node);
        JoinArea(node);
    }
}

void Dijkstra::Connect(DJSNode& node) {
    for (const std::string& entry : CutStringIntoVessol(node.connect, '|')) {
        if (entry.empty()) continue;
        const Connection connection = ParseConnection(entry);
        const auto target = std::ranges::find(nodes_, connection.targetId, &DJSNode::id);
        // An entry whose target is not on the map adds no edge and leaves the flag alone.
        if (target == nodes_.end()) continue;
        node.edges.push_back({&*target, connection.way});
        // The door has one flag for all its edges, so the last entry with a known target decides
        // it.
        node.enabled = connection.enabled;
    }
}

void Dijkstra::JoinArea(DJSNode& node) {
    const auto area = std::ranges::find(areas_, node.areaName, &AreaInfo::name);
    if (area == areas_.end()) return;
    node.area = &*area;
    area->nodes.push_back(&node);
}

// Every connection costs the same, so the nearest open node is simply the next one breadth first.
NodePath Dijkstra::findPath(const DJSNode* from, const DJSNode* to) const {
    NodePath open;
    for (const DJSNode& node : nodes_) {
        if (node.id != from->id) open.push_back(&node);
    }

    // Paths are kept in the order found, and `next` is the one being extended. With edges 1-2, 1-3
    // and 2-4 the list grows as {1}, {1,2}, {1,3}, {1,2,4}, and a search for 4 stops there.
    std::vector<NodePath> paths{{from}};
    // Testing the newest path is enough, since the loop checks after each one is added. Without a
    // target the search runs until nothing more can be reached.
    const auto arrived = [&] { return to && paths.back().back()->id == to->id; };
    for (size_t next = 0; next < paths.size() && !arrived();) {
        const auto reached = std::ranges::find_if(
            open, [&](const DJSNode* node) { return Leads(paths[next].back(), node); });
        if (reached == open.end()) {
            ++next;
            continue;
        }
        NodePath longer = paths[next];
        longer.push_back(*reached);
        paths.push_back(std::move(longer));
        // A reached node leaves the open list, so it is never visited twice and cycles end.
        open.erase(reached);
    }
    return paths.back();
}

}  // namespace umbrine
