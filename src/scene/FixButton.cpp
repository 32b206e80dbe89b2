/*
 * Puts the button's touch handlers on another node; each exit drops them until re-registration.
 */
#include "scene/FixButton.h"

namespace umbrine {

void FixButton::RegisterListener(Node* node, TouchMode mode) {
    borrowedListener_ = Subscription(node->addTouchListener(touchHandlers(), mode));
}

void FixButton::onExit() {
    Button::onExit();
    RemoveListener();
}

}  // namespace umbrine
