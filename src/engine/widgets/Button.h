#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Widget.h"

namespace umbrine {

/// A picture to tap, anchored at its middle. Its opacity is its picture's, not its children's.
class Button : public Widget {
public:
    /// A button with no picture and no size.
    static Button* create() { return make<Button>(); }

    /// One sprite frame, or else file, for all states. Null, with a log line, if it is missing.
    static Button* create(const std::string& picture) { return make<Button>(picture); }

    Button();

    using Widget::init;
    bool init(const std::string& picture);

    /// Takes the normal picture's size; that picture also stands in for the others when null.
    void setPictures(SpriteFrame* normal, SpriteFrame* pressed = nullptr,
                     SpriteFrame* disabled = nullptr);

    /// Whether the picture swells while it is pressed. Off unless asked.
    void setPressedEffectEnabled(bool enabled) { swells_ = enabled; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<SpriteFrame> normalPicture_;
    Ref<SpriteFrame> pressedPicture_;
    Ref<SpriteFrame> disabledPicture_;
    bool swells_ = false;
};

}  // namespace umbrine
