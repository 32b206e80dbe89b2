#pragma once

#include "stages/stage7/S7BaseTrap.h"
#include "stages/stage7/S7LaserCycle.h"

namespace umbrine {

class DustPlayer;
class ExtendSprite;
class KinematicPingPong;
class OnOffBattery;
class ParticleAndB2World_Interactive_ZBN;
class S7BatteryChecker;
class S7GrooveLamp;

/// The laser room. Four beams switch in a cycle of 24 seconds. The chapter's battery charges while
/// it stands a whole cycle in one of two charging places, and a full one opens the gate of the
/// groove when it is brought to the groove's trigger. A battery switch works two doors.
class S7BatteryLaser : public S7BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {
        "groove",   "btrig",    "door1",  "d1trig", "door2",   "d2trig", "oBatty",
        "oBLBlock", "oBRBlock", "light1", "light2", "pillar1", "pillar2"};

    static S7BatteryLaser* create() { return make<S7BatteryLaser>(); }

    void Configure(const ObjectGroup& group);

    OnOffBattery* GetSwitch() const { return switch_; }
    S7BatteryChecker* GetChecker(int number) const { return number == 1 ? checker1_ : checker2_; }
    KinematicPingPong* GetGroove() const { return groove_; }
    KinematicPingPong* GetDoor(int number) const { return number == 1 ? door1_ : door2_; }
    ExtendSprite* GetLight(int number) const { return number == 1 ? light1_ : light2_; }
    const S7LaserCycle& GetCycle() const { return cycle_; }
    int GetChargeTarget() const { return chargeTarget_; }
    bool IsLatched() const { return latched_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    /// The doors work whatever the switch says, and the gate is open.
    void Breaking(const ReviveArgs& args) override;

private:
    void CreateLaser(const MapObject& object, S7LaserCycle::Laser laser);
    void CreateGrooveLamp(const MapObject& object, int number);
    void OnOffBatteryCallBack(int side);
    void ChargingBattery();
    bool AreDoorsEnabled() const;
    void TryOpenGroove(b2Contact* contact);
    void WorkDoors(b2Contact* contact);
    void ShowGrooveState();

    OnOffBattery* switch_ = nullptr;
    S7BatteryChecker* checker1_ = nullptr;
    S7BatteryChecker* checker2_ = nullptr;
    KinematicPingPong* groove_ = nullptr;
    KinematicPingPong* grooveTrigger_ = nullptr;
    KinematicPingPong* door1_ = nullptr;
    KinematicPingPong* door2_ = nullptr;
    DoorPair doors_;
    ExtendSprite* light1_ = nullptr;
    ExtendSprite* light2_ = nullptr;
    S7LaserCycle cycle_;
    DustPlayer* dust_ = nullptr;
    int chargeTarget_ = S7LaserCycle::kNoCharge;
    bool latched_ = false;
};

}  // namespace umbrine
