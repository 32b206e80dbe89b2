#pragma once

#include "ui/dialogs/ShadedDialog.h"

namespace umbrine {

/// One line of text and one button. It stays until the button's handler removes it.
class CommonNoticeLayer : public ShadedDialog {
public:
    static CommonNoticeLayer* Create(CloseCallback onClose, bool autoClose) {
        return UIBaseLayer::Create<CommonNoticeLayer>(std::move(onClose), autoClose);
    }

    /// Whether one exists.
    static bool Showing();

    bool init() override;

    // Each replaces what an earlier call set.
    void SetTile(const std::string& text);
    bool SetOneButton(const std::string& text, std::function<void()> onClick);

private:
    Label* text_ = nullptr;
    Button* button_ = nullptr;
};

}  // namespace umbrine
