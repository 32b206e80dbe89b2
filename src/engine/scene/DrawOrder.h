#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace umbrine {

class Node;

/// A node as it comes up for drawing.
struct PlacedNode {
    Node* node;
    Transform toWorld;
    const Node* clippedBy;  // the nearest ancestor that clips, or null
};

enum class HiddenNodes { kSkip, kInclude };

/// The tree from back to front: by camera, then by global z, then in the tree's order. Drawing
/// follows it and touches go against it, so the two cannot disagree.
std::vector<PlacedNode> listInDrawOrder(Node& root, HiddenNodes hidden);

}  // namespace umbrine
