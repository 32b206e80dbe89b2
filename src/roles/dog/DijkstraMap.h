#pragma once

#include "roles/dog/Dijkstra.h"

namespace umbrine {

class ObjectGroup;

/// The dog's map of a stage: the areas that it walks in and the doors between them.
class DijkstraMap {
public:
    /// Builds the graph from the "path" and "area" objects of the "dog" layer.
    void Configure(const ObjectGroup& group);

    /// Empty when either node is null.
    NodePath GetNearPath(const DJSNode* from, const DJSNode* to) const;

    /// The first area, in map order, that holds the point or meets the rectangle; else null.
    const AreaInfo* GetAreaIn(Vec2 point) const { return GetAreaIn(Rect(point, {})); }
    const AreaInfo* GetAreaIn(const Rect& rect) const;
    /// Whether the rectangle lies wholly inside `first`, or inside an area after it.
    bool IsRectInAnyArea(const AreaInfo* first, const Rect& rect) const;

    /// Opens, or closes, every node with that id.
    void EnablePath(int id) { SetEnabled(id, true); }
    void DisablePath(int id) { SetEnabled(id, false); }

private:
    void SetEnabled(int id, bool enabled);

    Dijkstra graph_;
};

}  // namespace umbrine
