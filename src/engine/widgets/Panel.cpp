/*
 * Fills the panel's box with its background, tinted by the node's displayed colour.
 */
#include "engine/widgets/Panel.h"

#include "engine/render/Renderer.h"

namespace umbrine {

void Panel::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.fillRect({{}, getContentSize()}, toWorld, background_ * getDisplayedColor());
}

}  // namespace umbrine
