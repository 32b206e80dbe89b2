#pragma once

#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class TreadBoard;

/// A plate that looses a volley of arrows a second after the boy steps on it. They fly through
/// him, and he falls when the next one strikes the ground.
class S1FisrtTrap : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"pedal"};

    static S1FisrtTrap* create() { return make<S1FisrtTrap>(); }

    void Configure(const ObjectGroup& group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void Resetting(const ReviveArgs& args) override;

private:
    void CreatePedal(const MapObject& object);
    /// A row of arrows along the object's lower edge.
    void CreateArrow(const MapObject& object);
    b2Body* CreateArrowBody(Vec2 position, const std::string& shapeName);
    NPhysicsSprite* CreateArrowSprite(const std::string& name);

    void ShootArrow();
    void Shooting(NPhysicsSprite* arrow);
    void StrikeGround(b2Body* arrow);
    static void PlayMusicEffect();

    TreadBoard* pedal_ = nullptr;
    std::vector<NPhysicsSprite*> arrows_;
    bool fired_ = false;
    bool boyHit_ = false;
    int groundHits_ = 0;
};

}  // namespace umbrine
