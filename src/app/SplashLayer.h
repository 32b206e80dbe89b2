#pragma once

#include "app/MainLayer.h"

namespace umbrine {

/// The first screen: one picture, and then the language selection or the logo.
class SplashLayer : public MainLayer {
public:
    static Scene* createScene();
    static SplashLayer* create() { return make<SplashLayer>(); }

    SplashLayer() : MainLayer(CurrenStayState::kSplash) {}

    bool init() override;

private:
    void StartAction(Node* picture);
    void ActionDown();
};

}  // namespace umbrine
