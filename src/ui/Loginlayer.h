#pragma once

#include "app/LoadScene.h"
#include "engine/scene/Director.h"
#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

/// The title menu.
class Loginlayer : public UIBaseLayer {
public:
    /// Leaves the title screen for play.
    void ReleallyStartGame() {
        Controller::PlayGame();
        Director::getInstance()->replaceScene(LoadScene::createScene());
    }
};

}  // namespace umbrine
