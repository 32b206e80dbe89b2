#pragma once

#include "scene/BaseScene.h"

namespace umbrine {

/// Chapter 2, the terraces in the rain: a ferry, columns that move, and what falls on the way.
class StageTwo : public BaseScene {
public:
    static Scene* createScene() { return make<Scene>(create()); }
    static StageTwo* create() { return make<StageTwo>(); }

    bool init() override;

private:
    void createTrap();
    void InitWaterEffect();
};

}  // namespace umbrine
