#pragma once

#include <array>

namespace umbrine {

class ParticleAndB2World_Interactive_ZBN;
class S7GrooveLamp;

/// The cycle of four beams in three phases of eight seconds, with the six route lamps that show the
/// way it leaves open: the laser room's, and the code puzzle's once its code is entered. Its owner
/// makes the beams and lamps and counts the frames.
class S7LaserCycle {
public:
    enum Laser { k1Up, k1Down, k2Up, k2Down, kLaserCount };
    static constexpr int kRouteLampCount = 6;
    /// It counts 0 to this and starts again: 721 frames.
    static constexpr int kCycleFrames = 720;
    static constexpr int kNoCharge = -1;

    /// Counts a frame, and gives the new count.
    int Tick();
    /// Switches beams and lamps when the count leads to another phase. At the ends of the first
    /// two phases the phase stays as it is.
    void Update();
    /// Beams and route lamps for a phase, whatever the phase is now.
    void ApplyPhase(int phase) const;
    void UpdateLamp(int phase) const;

    void Listening(float dt) const;
    /// Whether a beam that is on reaches the boy.
    bool HitsBoy() const;
    /// The count at which a charge that starts now is complete: one whole cycle on.
    int NewChargeTarget() const { return counter == 0 ? kCycleFrames - 1 : counter - 1; }

    std::array<ParticleAndB2World_Interactive_ZBN*, kLaserCount> lasers{};
    /// Counted from 0 for "glight1".
    std::array<S7GrooveLamp*, kRouteLampCount> lamps{};
    int counter = 0;
    int phase = 0;
};

}  // namespace umbrine
