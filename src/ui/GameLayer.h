#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace umbrine {

/// The heads-up display of a stage. It shows nothing yet.
class GameLayer : public Layer {
public:
    /// Made on first use; never null.
    static GameLayer* getInstance() {
        if (!instance_) instance_ = make<GameLayer>();
        return instance_;
    }
    static void destroyInstance() { instance_ = nullptr; }
    static bool InstanceIsExit() { return instance_; }

    void EnableUITouch() {}
    void CloseAllLayerAndDisableUI() {}
    void CloseAllUiAndTurnToHomeScene(std::function<void()> onClosed) { onClosed(); }
    void HideAll() {}

    void showNotes() {}
    void showMap() {}
    void showTreasure(const std::string& /*picture*/, int /*level*/) {}
    void showAchievement(const std::string& /*picture*/) {}

private:
    static inline Weak<GameLayer> instance_;
};

}  // namespace umbrine
