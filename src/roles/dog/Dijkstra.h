#pragma once

#include <vector>

#include "roles/dog/DJSNode.h"

namespace umbrine {

/// Owns the dog's nodes and areas and finds the way between nodes.
class Dijkstra {
public:
    Dijkstra() = default;
    /// Nodes and areas point at each other.
    Dijkstra(const Dijkstra&) = delete;
    Dijkstra& operator=(const Dijkstra&) = delete;

    // Give both lists, in map order, and then connect them.
    void InitMap(std::vector<DJSNode> nodes) { nodes_ = std::move(nodes); }
    void InitArea(std::vector<AreaInfo> areas) { areas_ = std::move(areas); }
    void CreateConnenct();

    std::vector<DJSNode>& GetAllPathData() { return nodes_; }
    const std::vector<DJSNode>& GetAllPathData() const { return nodes_; }
    const std::vector<AreaInfo>& GetAllAreaData() const { return areas_; }

    /// The path of fewest hops to a node with the target's id, both ends included; map order
    /// breaks ties. If there is none, the path to the last node that could be reached.
    NodePath findPath(const DJSNode* from, const DJSNode* to) const;

private:
    void Connect(DJSNode& node);
    void JoinArea(DJSNode& node);

    std::vector<DJSNode> nodes_;
    std::vector<AreaInfo> areas_;
};

}  // namespace umbrine
