#pragma once

#include "engine/widgets/Button.h"

namespace umbrine {

/// A button that takes its touches at another node's place in the touch order.
class FixButton : public Button {
public:
    FixButton() { setTouchEnabled(false); }

    void RegisterListener(Node* node, TouchMode mode = TouchMode::kSwallow);
    void RemoveListener() { borrowedListener_ = {}; }

    void onExit() override;

private:
    Subscription borrowedListener_;
};

}  // namespace umbrine
