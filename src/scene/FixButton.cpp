#include "scene/FixButton.h"

namespace umbrine {

void FixButton::RegisterListener(Node* node) {
    borrowedListener_ = Subscription(node->addTouchListener(touchHandlers(), TouchMode::kSwallow));
}

void FixButton::onExit() {
    Button::onExit();
    RemoveListener();
}

}  // namespace umbrine
