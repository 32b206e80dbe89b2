#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace umbrine {

/// The base of modal dialogs and panels: a colour layer with a close callback. It takes no touches
/// itself; each dialog registers its own listener.
class UIBaseLayer : public ColorLayer {
public:
    using CloseCallback = std::function<void()>;

    using ColorLayer::ColorLayer;

    /// Makes a dialog, or gives null when its `init` fails. A dialog's own `Create` is
    /// `return UIBaseLayer::Create<Dialog>(std::move(onClose), autoClose);`.
    template <class Dialog = UIBaseLayer>
    static Dialog* Create(CloseCallback onClose, bool autoClose) {
        Dialog* dialog = make<Dialog>();
        if (dialog) {
            dialog->SetCloseCallBack(std::move(onClose));
            dialog->SetAutoClose(autoClose);
        }
        return dialog;
    }

    virtual void SetCloseCallBack(CloseCallback onClose) { onClose_ = std::move(onClose); }

    /// Whether Close also removes the layer; if not, its owner does.
    void SetAutoClose(bool autoClose) { autoClose_ = autoClose; }
    bool IsAutoClose() const { return autoClose_; }

    /// Runs the close callback and then, if auto-close is still set, removes the layer.
    void Close();
    /// Runs the close callback and removes the layer, whatever auto-close says.
    void CloseLayer();

protected:
    /// The callback may remove the layer: hold a `Ref` to it if more follows.
    void RunCloseCallBack();

private:
    CloseCallback onClose_;
    bool autoClose_ = false;
};

}  // namespace umbrine
