#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"

namespace umbrine {

class BoyRole;
class MapObject;
class SceneAlter;

/// The rectangles of the map's "command" layer, which act when the boy walks in or out: slow
/// walking, the end of the stage, music and sounds.
class Command {
public:
    Command(BoyRole& boy, SceneAlter& sceneAlter) : boy_(boy), sceneAlter_(sceneAlter) {}

    void Configure(const std::vector<MapObject>& objects);
    void Listening(float dt);

private:
    struct Trigger {
        Rect area;
        std::function<void()> onEnter;
        std::function<void()> onLeave = [] {};
        bool inside = false;
    };

    void AddingRoleMove(const MapObject& object);
    void AddingAlterScene(const MapObject& object);
    void AddingBackMusic(const MapObject& object);
    void AddingAtomMusic(const MapObject& object);
    void AddingCircleMusic(const MapObject& object);
    void AddingRandMusic(const MapObject& object);

    BoyRole& boy_;
    SceneAlter& sceneAlter_;
    /// By kind, and within a kind in map order.
    std::vector<Trigger> triggers_;
};

}  // namespace umbrine
