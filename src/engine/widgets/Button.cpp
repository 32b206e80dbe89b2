/*
 * Draws one of three pictures by state, the other two falling back to the normal one, which also
 * sets the size. Widget keeps the pressed and enabled states that draw reads.
 */
#include "engine/widgets/Button.h"

#include "engine/render/Renderer.h"

namespace umbrine {
namespace {

constexpr float kPressedScale = 1.08f;

}  // namespace

Button::Button() {
    setAnchorPoint(kAnchorMiddle);
    setTouchEnabled(true);
}

bool Button::init(const std::string& picture) {
    setPictures(SpriteFrame::fromFrameOrFile(picture));
    return normalPicture_ != nullptr;
}

void Button::setPictures(SpriteFrame* normal, SpriteFrame* pressed, SpriteFrame* disabled) {
    normalPicture_ = normal;
    pressedPicture_ = pressed ? pressed : normal;
    disabledPicture_ = disabled ? disabled : normal;
    setContentSize(normal ? normal->getSize() : Size());
}

void Button::draw(Renderer& renderer, const Transform& toWorld) {
    const SpriteFrame* picture = isPressed() ? pressedPicture_ : normalPicture_;
    // Disabled outranks pressed: a button disabled under a finger shows its disabled picture,
    // unswollen.
    if (!isEnabled()) picture = disabledPicture_;
    if (!picture) return;
    const float scale = swells_ && isPressed() && isEnabled() ? kPressedScale : 1.f;
    // Centre goes on centre, so a pressed picture of another size stays in the middle, and one 100
    // wide swells by 4 on each side.
    const Transform centred = Transform::place(getContentSize().center(), 0.f, {scale, scale},
                                               picture->getSize().center());
    renderer.drawFrame(*picture, toWorld * centred, getDisplayedColor());
}

}  // namespace umbrine
