#pragma once

#include "engine/scene/Scene.h"

namespace umbrine {

/// The host of the title menu.
class HomeScene : public Layer {
public:
    static Scene* createScene() { return make<Scene>(make<HomeScene>()); }
};

}  // namespace umbrine
