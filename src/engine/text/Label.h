#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace umbrine {

enum class TextAlign { kLeft, kCenter, kRight };
enum class TextVerticalAlign { kTop, kCenter, kBottom };

/// UTF-8 text in the default font, white unless coloured, anchored at its middle.
class Label : public Node {
public:
    static Label* create(const std::string& text, float fontSize) {
        return make<Label>(text, fontSize);
    }

    Label(std::string text, float fontSize);

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);
    float getFontSize() const { return fontSize_; }
    /// With a width, lines wrap to it. A side that is 0 follows the text.
    void setDimensions(Size box);
    void setAlignment(TextAlign horizontal, TextVerticalAlign vertical = TextVerticalAlign::kTop);
    /// The room that the lines really take, which may be more than the box.
    Size getTextSize() const { return textSize_; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void layOut();

    std::string text_;
    float fontSize_;
    Size box_;
    TextAlign horizontal_ = TextAlign::kLeft;
    TextVerticalAlign vertical_ = TextVerticalAlign::kTop;
    Size textSize_;
    Ref<Texture> texture_;
};

}  // namespace umbrine
