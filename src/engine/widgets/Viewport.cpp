/*
 * Slides an inner node vertically behind a clipped window. The offset counts up from 0 at the top
 * and is not stored, but derived from the inner node's position.
 */
#include "engine/widgets/Viewport.h"

namespace umbrine {

Viewport::Viewport(Size size) : Panel(size), inner_(make<Node>()) {
    setClipsChildren(true);
    setTouchEnabled(true);
    addChild(inner_);
    setInnerContainerSize(size);
}

void Viewport::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    setScrollOffset(0.f);
}

float Viewport::getScrollOffset() const { return inner_->getPositionY() + travel(); }

void Viewport::setScrollOffset(float offset) {
    // With a view of 100 and content of 300, travel is 200: offset 0 puts the content at -200, its
    // top edge level with the view's, and offset 200 puts it at 0.
    inner_->setPositionY(std::clamp(offset, 0.f, travel()) - travel());
}

float Viewport::riseSince(Vec2 earlier, const Touch& touch) const {
    return convertFromScreen(touch.location).y - convertFromScreen(earlier).y;
}

float Viewport::travel() const {
    return std::max(inner_->getContentSize().height - getContentSize().height, 0.f);
}

}  // namespace umbrine
