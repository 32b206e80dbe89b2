#pragma once

#include "scene/BaseScene.h"

namespace umbrine {

/// Chapter 4: the cisterns and their waterworks.
class StageFour : public BaseScene {
public:
    static StageFour* create() { return make<StageFour>(); }
    static Scene* createScene();

    bool init() override;

private:
    void CreateTraps();

    /// Every trap of this chapter has one name for its layer and for its node.
    template <class Trap>
    Trap* AddNamedTrap(const std::string& name);
};

}  // namespace umbrine
