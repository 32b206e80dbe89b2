#pragma once

#include "ui/dialogs/ShadedDialog.h"

namespace umbrine {

/// Asks whether to erase the account's progress, erases it, and says how that went.
class ResetDateConfirmLayer : public ShadedDialog {
public:
    static ResetDateConfirmLayer* Create(CloseCallback onClose, bool autoClose) {
        return UIBaseLayer::Create<ResetDateConfirmLayer>(std::move(onClose), autoClose);
    }

    /// Deletes the account's saves and starts them afresh. False when a file would not go.
    static bool clearTheArchiveData();

    bool init() override;

    /// Runs when the result is tapped away, also after a reset that erased only a part.
    void SetResetSuccessCallBack(std::function<void()> onReset) { onReset_ = std::move(onReset); }

private:
    void ConfirmClickCallBack();
    void CancelClickCallBack();
    void ResetResult(bool success);
    void onTouchEnded() override;

    std::function<void()> onReset_;
    Label* notice_ = nullptr;
    Button* confirmButton_ = nullptr;
    Button* cancelButton_ = nullptr;
    bool resultShown_ = false;
};

}  // namespace umbrine
