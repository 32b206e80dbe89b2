#pragma once

#include "engine/text/Label.h"

namespace umbrine {

/// The label of a layout file, which can serve as a template for more.
class Text : public Label {
public:
    /// Lines break at `wrapWidth` unless that is 0.
    Text(std::string text, float fontSize, float wrapWidth = 0.f,
         TextAlign align = TextAlign::kLeft);

    /// A new text with this one's words, look and place.
    Text* clone() const;

private:
    float wrapWidth_;
    TextAlign align_;
};

}  // namespace umbrine
