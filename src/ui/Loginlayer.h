#pragma once

#include "account/SdkAgency.h"
#include "app/LoadScene.h"
#include "engine/scene/Director.h"
#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

/// The title menu.
class Loginlayer : public UIBaseLayer {
public:
    void LogOutButtonCallBack() { SdkAgency::GetInstance()->Logout(); }

    /// Leaves the title screen for play.
    void ReleallyStartGame() {
        Controller::PlayGame();
        Director::getInstance()->replaceScene(LoadScene::createScene());
    }
};

}  // namespace umbrine
