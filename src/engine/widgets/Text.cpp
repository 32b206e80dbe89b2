/*
 * Sets up a Label from layout values and copies it on request. Wrap width and alignment are also
 * kept here, so that clone can hand them to the constructor before it copies the node's name,
 * place, scale and colour.
 */
#include "engine/widgets/Text.h"

namespace umbrine {

Text::Text(std::string text, float fontSize, float wrapWidth, TextAlign align)
    : Label(std::move(text), fontSize), wrapWidth_(wrapWidth), align_(align) {
    setDimensions({wrapWidth, 0.f});
    setAlignment(align);
}

Text* Text::clone() const {
    Text* copy = make<Text>(getString(), getFontSize(), wrapWidth_, align_);
    copy->setName(getName());
    copy->setAnchorPoint(getAnchorPoint());
    copy->setPosition(getPosition());
    copy->setScale(getScaleX(), getScaleY());
    copy->setColor(getColor());
    copy->setOpacity(getOpacity());
    return copy;
}

}  // namespace umbrine
