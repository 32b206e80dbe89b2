#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class S1ThirdTrap;
class TreadBoard;

/// A plate that sets a great stone rolling down to the left. It disables itself when the plate is
/// pressed, and the stage steps it only from then on.
class S1RollingStonelTrap : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"_step", "_stone"};

    static S1RollingStonelTrap* create() { return make<S1RollingStonelTrap>(); }

    void Configure(const ObjectGroup& group);
    /// The puzzle that winds itself up again as the stone starts.
    void SetS1ThirdTrap(S1ThirdTrap* puzzle) { puzzle_ = puzzle; }
    /// Launches the stone in the next update.
    void StoneBegainRolling() { startRolling_ = true; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Breaking(const ReviveArgs& args) override;
    void Resetting(const ReviveArgs& args) override;

private:
    void CreateStone(const MapObject& object);
    void Launch();

    TreadBoard* pedal_ = nullptr;
    b2Body* stone_ = nullptr;
    S1ThirdTrap* puzzle_ = nullptr;
    bool startRolling_ = false;
};

}  // namespace umbrine
