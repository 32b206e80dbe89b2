#pragma once

#include <string>

#include "account/ScreenCaptor.h"
#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

class Button;

/// The title menu's statistics of the whole journey, with a button that shares a picture of them.
class LoginMapLayer : public UIBaseLayer, public toskel_agency::ScreenCaptorCallback {
public:
    static LoginMapLayer* Create(CloseCallback onClose, bool autoClose) {
        return UIBaseLayer::Create<LoginMapLayer>(std::move(onClose), autoClose);
    }

    LoginMapLayer();
    bool init() override;

    void closeCallback();
    void onShareCallback();
    void ScreenCaptured(const std::string& path) override;

private:
    bool initBackground();
    bool SetText(const char* name, const std::string& words);
    bool AddShareButton();

    Node* panel_ = nullptr;
    Button* shareButton_ = nullptr;
    bool capturing_ = false;
};

}  // namespace umbrine
