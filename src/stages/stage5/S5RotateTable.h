#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class KinematicPingPong;
class ParticleSystem;

/// A spinning blade that slides between two ends, waiting a while at each. Everything passes
/// through it, but it kills the boy at a touch.
class S5RotateTable : public BaseTrap {
public:
    static S5RotateTable* create() { return make<S5RotateTable>(); }

    void CreateTable(const MapObject& object);
    /// Sparks and their glow, only for an object with "p_name".
    void CreateParticles(const MapObject& object);
    /// Spins the other way from now on.
    void InverseRotate();
    /// Whether it is waiting at an end.
    bool IsRunningAction() const;

    KinematicPingPong* GetMover() const { return mover_; }

    void Listening(float dt) override;
    /// Back to its origin; its spin goes on.
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs&) override { solved_ = true; }

private:
    /// Waits at an end before it heads back.
    void Wait(float seconds, bool atOrigin);

    KinematicPingPong* mover_ = nullptr;
    ParticleSystem* particles_ = nullptr;
    float spinTime_ = 1.f;  // seconds a turn
    float originWait_ = 0.f;
    float destinationWait_ = 0.f;
    bool spinDirection_ = false;
};

}  // namespace umbrine
