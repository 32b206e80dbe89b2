#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

void UIBaseLayer::Close() {
    const Ref<Node> keepAlive = this;
    RunCloseCallBack();
    if (autoClose_) removeFromParent();
}

void UIBaseLayer::CloseLayer() {
    const Ref<Node> keepAlive = this;
    RunCloseCallBack();
    removeFromParent();
}

void UIBaseLayer::RunCloseCallBack() {
    // A copy, since the callback may replace itself or destroy the layer.
    if (const CloseCallback onClose = onClose_) onClose();
}

}  // namespace umbrine
