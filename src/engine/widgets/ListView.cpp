/*
 * Keeps the items stacked in the inner container, whose children are the list itself. Each change
 * of the items ends in arrange, which resizes the container and so also scrolls back to the top.
 */
#include "engine/widgets/ListView.h"

namespace umbrine {

/// The items' z orders are their places in the list.
void ListView::insertItem(Node* item, size_t index) {
    if (!item) return;
    // A copy, since adding the child changes the vector that getItems refers to.
    std::vector<Ref<Node>> items = getItems();
    items.insert(items.begin() + std::min(index, items.size()), item);
    getInnerContainer()->addChild(item);
    for (int place = 0; Node * each : items) each->setLocalZOrder(place++);
    arrange();
}

void ListView::removeItem(Node* item, bool cleanup) {
    getInnerContainer()->removeChild(item, cleanup);
    arrange();
}

void ListView::removeAllItems() {
    getInnerContainer()->removeAllChildren();
    arrange();
}

void ListView::arrange() {
    // Starts one spacing short, as gaps lie only between items: heights 30 and 50 with spacing 10
    // make 90.
    float height = -spacing_;
    for (const Node* item : getItems()) height += item->getBoundingBox().size.height + spacing_;
    setInnerContainerSize({0.f, height});

    float top = getInnerContainer()->getContentSize().height;
    for (Node* item : getItems()) {
        const Rect box = item->getBoundingBox();
        // Shifts by the bounding box, so anchor, scale and any earlier position do not matter.
        item->setPosition(item->getPosition() + Vec2(-box.minX(), top - box.maxY()));
        top -= box.size.height + spacing_;
    }
}

}  // namespace umbrine
