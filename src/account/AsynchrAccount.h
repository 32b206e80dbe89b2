#pragma once

#include "engine/scene/Layer.h"

namespace umbrine {

/// Asks whether to switch to the account for which another application woke the game. Everything
/// under it stands still while it shows.
class AsynchrAccount : public ColorLayer {
public:
    static AsynchrAccount* create() { return make<AsynchrAccount>(); }

    AsynchrAccount() : ColorLayer(kBlack) {}
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    Node* AddLabel(const char* textKey, Vec2 position);
    void onTouchEnded(const Touch& touch);
    void onConformCallback();
    void onCancelCallback();
    void CloseThisLayer();

    Node* ok_ = nullptr;
    Node* cancel_ = nullptr;
    TouchListener* touchListener_ = nullptr;
};

}  // namespace umbrine
