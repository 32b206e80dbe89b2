#pragma once

#include "stages/stage2/S2Trap.h"

namespace umbrine {

/// Two dragons that rest and spray in turn, for ever. A boy under their spray brings up arrows out
/// of the floor.
class S2WaterDragon : public S2Trap {
public:
    static S2WaterDragon* create() { return make<S2WaterDragon>(); }

    void Configure(const ObjectGroup& group);
    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    void CreateArrows(const MapObject& object);
    Armature* CreateWaterSpray(const MapObject& object);

    void StartSpraying();
    void StopSpraying();
    void FadeSprays(bool in);
    float SprayVolume(float fade) const;
    void ShootArrow();
    void recoverArrow();
    /// Moves the row to a height above its rest, given as a share of the view's.
    void MoveArrows(float shareOfView);

    Armature* leftSpray_ = nullptr;
    Armature* rightSpray_ = nullptr;
    Node* arrows_ = nullptr;
    Vec2 arrowsRest_;

    bool spraying_ = false;
    /// Since the spray last started or stopped.
    float seconds_ = 0.f;
    bool boyOverArrows_ = false;
    bool boyUnderSpray_ = false;
    bool arrowsUp_ = false;
};

}  // namespace umbrine
