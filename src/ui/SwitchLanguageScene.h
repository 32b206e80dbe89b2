#pragma once

#include "app/LaunchLayer.h"
#include "engine/scene/Director.h"

namespace umbrine {

/// The language selection. It has no buttons yet, and goes straight on to the logo.
class SwitchLanguageScene : public Layer {
public:
    static Scene* createScene() { return make<Scene>(make<SwitchLanguageScene>()); }

    void onEnterTransitionDidFinish() override {
        scheduleOnce("leave",
                     [] { Director::getInstance()->replaceScene(LaunchLayer::createScene()); });
    }
};

}  // namespace umbrine
