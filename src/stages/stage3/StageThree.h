/*
 * Declares a stage that builds its own traps in init and can be wrapped in a Scene.
 */
#pragma once

#include "scene/BaseScene.h"

namespace umbrine {

/// Chapter 3: the rune halls.
class StageThree : public BaseScene {
public:
    static Scene* createScene() { return make<Scene>(create()); }
    static StageThree* create() { return make<StageThree>(); }
    bool init() override;

private:
    void CreateTraps();
};

}  // namespace umbrine
