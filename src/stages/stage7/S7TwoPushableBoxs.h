#pragma once

#include <array>

#include "stages/stage7/S7BaseTrap.h"

namespace umbrine {

class ParticleAndB2World_Interactive_ZBN;
class S7GrooveLamp;

/// A corridor of lasers with two boxes, which the chapter's other traps know as "IDBox1" and
/// "IDBox2". Four of the six beams swap every five seconds, and the boxes shield the boy from
/// them. Two arrivals of a box at the drop sensor are an achievement.
class S7TwoPushableBoxs : public S7BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"box1", "box2", "trigger"};

    enum Laser { k1Up, k1Down, k2Up, k2Down, k3Up, k3Down, kLaserCount };

    static S7TwoPushableBoxs* create() { return make<S7TwoPushableBoxs>(); }

    void Configure(const ObjectGroup& group);

    SquareBox* GetBox(int number) const { return number == 1 ? box1_ : box2_; }
    ParticleAndB2World_Interactive_ZBN* GetLaser(Laser laser) const { return lasers_[laser]; }
    S7GrooveLamp* GetRouteLamp(int number) const;
    int GetLaserCounter() const { return counter_; }
    int GetLaserPhase() const { return phase_; }
    int GetDropCount() const { return drops_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    /// Frames of the laser cycle; it counts 0 to this and starts again.
    static constexpr int kCycleFrames = 300;
    static constexpr int kLastFrameOfPhase0 = 149;

    SquareBox* CreateBox(const MapObject& object, const char* name);
    void CreateLaser(const MapObject& object, Laser laser);
    void CreateGrooveLamp(const MapObject& object, int number);
    void UpdateLaserDirection();
    void UpdateLamp(int phase) const;
    void TowBoxPushDwon();

    SquareBox* box1_ = nullptr;
    SquareBox* box2_ = nullptr;
    std::array<ParticleAndB2World_Interactive_ZBN*, kLaserCount> lasers_{};
    std::array<S7GrooveLamp*, 4> routeLamps_{};
    b2Body* dropSensor_ = nullptr;
    b2Body* soundSensor_ = nullptr;
    int counter_ = 0;
    int phase_ = 0;
    int drops_ = 0;
};

}  // namespace umbrine
