#pragma once

#include "stages/stage7/S7BaseTrap.h"

namespace umbrine {

class ExtendSprite;
class KinematicPingPong;
class S7Battery;

/// Two doors worked by triggers that ride on them, once this trap's own battery stands in its
/// groove, which is always open.
class S7BatteryGroove2 : public S7BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {
        "btrig", "door1", "door2", "d1trig", "d2trig", "battery", "light", "pillar1", "pillar2"};

    static S7BatteryGroove2* create() { return make<S7BatteryGroove2>(); }

    /// Each trigger and pillar comes after its door in the layer.
    void Configure(const ObjectGroup& group);

    bool IsInserted() const { return inserted_; }
    S7Battery* GetBattery() const { return battery_; }
    KinematicPingPong* GetDoor(int number) const { return number == 1 ? door1_ : door2_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    /// A battery that still stands in the groove stays inserted.
    void Resetting(const ReviveArgs& args) override;

private:
    void CreateBattery(const MapObject& object);
    void Insert();

    KinematicPingPong* grooveTrigger_ = nullptr;
    KinematicPingPong* door1_ = nullptr;
    KinematicPingPong* door2_ = nullptr;
    DoorPair doors_;
    ExtendSprite* light_ = nullptr;
    S7Battery* battery_ = nullptr;
    bool inserted_ = false;
};

}  // namespace umbrine
