#pragma once

#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

/// The photograph from the notes book, at full size. Any tap closes it.
class PhotoLayer : public UIBaseLayer {
public:
    static PhotoLayer* Create(CloseCallback onClose, bool autoClose) {
        return UIBaseLayer::Create<PhotoLayer>(std::move(onClose), autoClose);
    }

    PhotoLayer();
    ~PhotoLayer() override;
    bool init() override;

    /// Adds the button with which the player leaves a stage.
    void initBackButton();
    void SetBackToLoginLayerCallBack(std::function<void()> onBack) { onBack_ = std::move(onBack); }

    void CloseThisLayer() { Close(); }
    void BackToLoginLayer();

private:
    void BackButtonCallBack();

    std::function<void()> onBack_;
    bool backButtonEnabled_ = false;
};

}  // namespace umbrine
