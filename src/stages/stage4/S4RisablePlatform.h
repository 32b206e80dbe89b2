#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class ExtendSprite;
class KinematicStepIn;
class Pool;
class S4TopTrap;
class S4WaterPump;
class TreadBoard;

/// The lift in the great well. Once both pumps run, boy and dog on its two pedals start the gears,
/// and it rises with the water under it.
class S4RisablePlatform : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"leftPedal", "rightPedal", "gearA", "gearB",
                                                       "gearBig",   "platform",   "water"};

    /// The ids of the places at which the dog is called to the pedals.
    static constexpr int kLeftPedalCall = 0;
    static constexpr int kRightPedalCall = 1;

    static S4RisablePlatform* create() { return make<S4RisablePlatform>(); }

    void Configure(const ObjectGroup& group);
    void SetRefrence(S4WaterPump* firstPump, S4WaterPump* secondPump);
    void SetS4TopTrap(S4TopTrap* channels) { channels_ = channels; }

    void SetCallEnable(int id, bool enable);
    /// Drains the well. The platform stays where it is.
    void WaterDownToLowwer();

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    /// Steps the platform once for each argument, and the water too unless that is "group1".
    void Breaking(const ReviveArgs& args) override;

private:
    enum class State { kWaiting, kRising, kArrived };

    struct Gear {
        ExtendSprite* sprite = nullptr;
        float secondsPerTurn = 0.f;

        void Turn(bool clockwise) const;
    };

    TreadBoard* CreatePedal(const MapObject& object);
    Gear CreateGear(const MapObject& object);
    void CreatePlatform(const MapObject& object);
    void CreateDeathZone(const MapObject& object);

    void StartRise();
    void PlatformRiseUp(bool withWater);
    void PlatformRiseUpDown();

    TreadBoard* leftPedal_ = nullptr;
    TreadBoard* rightPedal_ = nullptr;
    Gear gearA_;
    Gear gearB_;
    Gear bigGear_;
    KinematicStepIn* platform_ = nullptr;
    Pool* water_ = nullptr;
    State state_ = State::kWaiting;

    S4WaterPump* firstPump_ = nullptr;
    S4WaterPump* secondPump_ = nullptr;
    S4TopTrap* channels_ = nullptr;
};

}  // namespace umbrine
