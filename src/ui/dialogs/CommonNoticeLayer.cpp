/*
 * Shows a notice whose text and button are set after creation and can be set again. Each setter
 * removes the node it made before and keeps the new one for the next call.
 */
#include "ui/dialogs/CommonNoticeLayer.h"

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace umbrine {
namespace {

constexpr Vec2 kTextPosition{510, 321};
constexpr Vec2 kButtonPosition{510, 213};
constexpr float kButtonFontSize = 22;

// Weak, so it does not keep the notice alive and reads as null once that is destroyed.
Weak<CommonNoticeLayer> showing;

}  // namespace

bool CommonNoticeLayer::Showing() { return showing != nullptr; }

bool CommonNoticeLayer::init() {
    showing = this;
    return ShadedDialog::init();
}

void CommonNoticeLayer::SetTile(const std::string& text) {
    removeChild(text_);
    text_ = AddText(text, kTextPosition);
}

bool CommonNoticeLayer::SetOneButton(const std::string& text, std::function<void()> onClick) {
    removeChild(button_);
    button_ = AddAnswer("UIScene/CheckBox.png", text, kButtonPosition, std::move(onClick),
                        kButtonFontSize);
    return button_ != nullptr;
}

}  // namespace umbrine
