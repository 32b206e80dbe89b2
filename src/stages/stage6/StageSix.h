#pragma once

#include <string>
#include <string_view>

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
    /// Makes a trap, adds it to the scene and then configures it from a layer, so that it builds
    /// itself knowing its place; registers it under a name. Null if the layer lacks what it needs.
    template <class Trap>
    Trap* Place(std::string_view groupName, const std::string& name);
    /// The same for a trap that goes by its layer's name.
    template <class Trap>
    Trap* Place(const std::string& name) {
        return Place<Trap>(name, name);
    }
};

}  // namespace umbrine
