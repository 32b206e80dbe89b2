/*
 * Sizes a layer to the visible area when it is constructed, and fills a colour layer with its
 * displayed colour.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace umbrine {

Layer::Layer() {
    Node::setContentSize(Director::getInstance()->getVisibleSize());
    setAnchorPoint(kAnchorMiddle);
    setIgnoresAnchorForPosition(true);
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    // The alpha is carried as the node's opacity.
    Node::setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.fillRect({{}, getContentSize()}, toWorld, getDisplayedColor());
}

}  // namespace umbrine
