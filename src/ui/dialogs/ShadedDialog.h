#pragma once

#include <functional>
#include <string>

#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

class Button;
class Label;

/// A few words and answers on a shade that covers the screen and swallows every touch.
class ShadedDialog : public UIBaseLayer {
public:
    ShadedDialog();

    bool init() override;

protected:
    static constexpr float kFontSize = 26.74f;

    // A question with two answers.
    static constexpr Vec2 kQuestionPosition{510, 371};
    static constexpr Vec2 kConfirmPosition{371, 263};
    static constexpr Vec2 kCancelPosition{649, 263};

    /// A finger has lifted beside the answers.
    virtual void onTouchEnded() {}

    Label* AddText(const std::string& text, Vec2 position);
    /// Only the words show: the picture gives them an area to tap. Null when it is missing.
    Button* AddAnswer(const std::string& picture, const std::string& text, Vec2 position,
                      std::function<void()> onClick, float fontSize = kFontSize);
};

}  // namespace umbrine
