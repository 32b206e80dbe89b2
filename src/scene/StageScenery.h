#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace umbrine {

class BaseScene;
class MainCamera;
class MapObject;
class Node;

/// Everything in a stage that is only looked at: backgrounds, decorations, particles, the overlay
/// and the masks that hide secret rooms. What cannot be loaded is left out.
class StageScenery {
public:
    /// Adds all of it but the particles, which must be drawn over the boxes and so come later.
    explicit StageScenery(BaseScene& scene);

    void CreateParticles();

    /// Keeps the overlay over the whole screen.
    void FollowCamera(const MainCamera& camera);
    /// Fades each mask in view by the boy's distance from it.
    void UpdateBlackSpriteNewVersion(Vec2 boyPosition);

private:
    struct Mask {
        /// The opacity that it takes with the boy at that distance.
        int OpacityAt(float distance) const;

        Ref<Node> sprite;  ///< Held, since a trap may take it out of the scene.
        float fadeDistance;
        int lowestOpacity;
        int fullOpacity;
        /// It stays as faded as it ever got.
        bool oneWay;
    };

    void AddBackgrounds();
    void AddMask(const MapObject& object);
    void AddScreenEffects();
    void AddDecoration(const MapObject& object, int z, float depth);
    void AddEffect(const MapObject& object);

    BaseScene& scene_;
    std::vector<Mask> masks_;
    Node* overlay_ = nullptr;
};

}  // namespace umbrine
