/*
 * Flattens a tree into a drawing list: a recursive walk multiplies the transforms and hands down
 * the nearest clipper, then a sort applies camera and global z.
 */
#include "engine/scene/DrawOrder.h"

#include "engine/scene/Node.h"

namespace umbrine {

namespace {

void collect(const PlacedNode& placed, HiddenNodes hidden, std::vector<PlacedNode>& list) {
    const Node* clipper = placed.node->clipsChildren() ? placed.node : placed.clippedBy;
    bool listed = false;
    for (Node* child : placed.node->getChildren()) {
        // Relies on children being kept in order of local z. Children at -1, 0 and 2 give -1,
        // parent, 0, 2.
        if (child->getLocalZOrder() >= 0 && !std::exchange(listed, true)) list.push_back(placed);
        if (child->isVisible() || hidden == HiddenNodes::kInclude) {
            collect({child, placed.toWorld * child->getNodeToParentTransform(), clipper}, hidden,
                    list);
        }
    }
    if (!listed) list.push_back(placed);
}

}  // namespace

std::vector<PlacedNode> listInDrawOrder(Node& root, HiddenNodes hidden) {
    std::vector<PlacedNode> list;
    if (root.isVisible() || hidden == HiddenNodes::kInclude) {
        collect({&root, root.getNodeToParentTransform(), nullptr}, hidden, list);
    }
    // Has to be stable, or nodes of equal camera and global z would lose the tree's order.
    std::ranges::stable_sort(list, {}, [](const PlacedNode& placed) {
        return std::pair(placed.node->getCameraMask(), placed.node->getGlobalZOrder());
    });
    return list;
}

}  // namespace umbrine
