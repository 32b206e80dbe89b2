#pragma once

#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

/// A page that explains the chosen control scheme, until it is tapped.
class OperationTipsLayer : public UIBaseLayer {
public:
    static OperationTipsLayer* Create(CloseCallback onClose, bool autoClose) {
        return UIBaseLayer::Create<OperationTipsLayer>(std::move(onClose), autoClose);
    }

    bool init() override;

private:
    bool initBackground();
    void onTouchEnded();
};

}  // namespace umbrine
