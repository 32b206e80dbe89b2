#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace umbrine {

struct DJSNode;

/// How the dog gets from a node to its neighbour.
enum class AccessWay {
    kWalk = 0,
    kSkip = 1,  // moved there while neither node is on screen
    kJump = 2,
    kClimb = 3,  // counts as arrived without being moved
};

/// A rectangle (pixels) inside which the dog simply walks.
struct AreaInfo {
    std::string name;
    Rect rect;
    /// In map order; the first stands for the whole area in a search.
    std::vector<const DJSNode*> nodes;
};

/// What the map says of one door of an area.
struct PathInfo {
    Rect rect;
    std::string areaName;
    /// "target*way*enabled" for each neighbour, separated by "|".
    std::string connect;
    const AreaInfo* area = nullptr;
    /// Whether the dog may leave through this door. Searches ignore it.
    bool enabled = true;
};

/// A door with its one-way connections to other doors.
struct DJSNode : PathInfo {
    struct Edge {
        const DJSNode* to;
        AccessWay way;
    };

    int id = 0;  // may repeat
    std::vector<Edge> edges;

    /// The way to a neighbour; a skip to any other node.
    AccessWay GetAccessWay(const DJSNode* to) const {
        for (const Edge& edge : edges) {
            if (edge.to == to) return edge.way;
        }
        return AccessWay::kSkip;
    }
};

using NodePath = std::vector<const DJSNode*>;

}  // namespace umbrine
