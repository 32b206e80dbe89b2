#pragma once

#include "stages/stage4/S4WaterPump.h"

namespace umbrine {

/// The pump whose right seesaw is out of reach. With the left one thrown it runs while someone
/// stands on its treadle, so the dog works it while the boy rides the platforms across.
class S4SecondWaterPump : public S4WaterPump {
public:
    static constexpr const char* kRequiredObjects[] = {"rightSeesawBox"};

    static S4SecondWaterPump* create() { return make<S4SecondWaterPump>(); }

    void Configure(const ObjectGroup& group);
    void SetS4FirstWaterPump(S4WaterPump* pump) { firstPump_ = pump; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    b2Body* CreateSensor(const MapObject& object);
    bool IsTreadleContact(const b2Contact* contact) const;
    bool IsTreadleWorked() const { return standers_ > 0 && IsLeftSeesawThrown(); }

    void PauseResumeActivity(bool pause);
    void StartPlatforms();
    void ActivityAllPlatform();
    void DismissDog();
    /// The boy has come down without throwing the right seesaw: back to the first position.
    void TriggerResestting();

    S4WaterPump* firstPump_ = nullptr;
    b2Body* treadle_ = nullptr;
    b2Body* dogTrigger_ = nullptr;
    b2Vec2 openedBoxPoint_{0.f, 0.f};
    int standers_ = 0;
    bool paused_ = true;
    bool resumedOnce_ = false;
};

}  // namespace umbrine
