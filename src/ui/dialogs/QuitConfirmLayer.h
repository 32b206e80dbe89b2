#pragma once

#include "ui/dialogs/ShadedDialog.h"

namespace umbrine {

/// Asks whether to leave the game.
class QuitConfirmLayer : public ShadedDialog {
public:
    static QuitConfirmLayer* Create(CloseCallback onClose, bool autoClose) {
        return UIBaseLayer::Create<QuitConfirmLayer>(std::move(onClose), autoClose);
    }

    /// Whether one exists; openers ask first.
    static bool Showing();
    /// Logs out and ends the application.
    static void QuitGame();

    bool init() override;

    void setGlobalZOrderIncluedChildren(int zOrder);

private:
    static void ConfirmClickCallBack();
    void CancelClickCallBack();
};

}  // namespace umbrine
