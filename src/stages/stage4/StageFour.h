#pragma once

#include "engine/scene/Scene.h"
#include "scene/BaseScene.h"

namespace umbrine {

/// Chapter 4: the cisterns and their waterworks.
class StageFour : public BaseScene {
public:
    static Scene* createScene() { return make<Scene>(create()); }
    static StageFour* create() { return make<StageFour>(); }

    bool init() override;

private:
    void CreateTraps();
};

}  // namespace umbrine
