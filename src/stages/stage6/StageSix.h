#pragma once

#include "engine/scene/Scene.h"
#include "scene/BaseScene.h"

namespace umbrine {

/// Chapter 6: mist, wind and beams, where the dog is lost.
class StageSix : public BaseScene {
public:
    static Scene* createScene() { return make<Scene>(create()); }
    static StageSix* create() { return make<StageSix>(); }

    bool init() override;

private:
    void createTrap();
};

}  // namespace umbrine
