#pragma once

#include "stages/stage7/S7BaseTrap.h"

namespace umbrine {

class DustPlayer;
class ExtendSprite;
class KinematicPingPong;
class S7Battery;

/// The groove that holds the chapter's battery, "IDBattery1", until one of the two boxes of the
/// laser corridor is pushed onto its trigger. It also puts the battery where the checkpoint at
/// which play resumes wants it, with the charge it wants.
class S7BatteryPopup : public S7BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"battery", "groove", "trigger", "light0",
                                                       "light1"};
    static constexpr const char* kBatteryName = "IDBattery1";

    static S7BatteryPopup* create() { return make<S7BatteryPopup>(); }

    void Configure(const ObjectGroup& group);
    /// By the record of the present checkpoint; without one the battery stays, and its lamps all
    /// take its top lamp's state.
    void RectifyBatteryPostion();

    S7Battery* GetBattery() const { return battery_; }
    KinematicPingPong* GetGroove() const { return groove_; }
    ExtendSprite* GetLight(int number) const { return number == 0 ? light0_ : light1_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    /// "group0" closes the groove over the battery; "battery" places it for the checkpoint.
    void Resetting(const ReviveArgs& args) override;

private:
    void CreateBattery(const MapObject& object);
    KinematicPingPong* CreateMover(const MapObject& object);
    bool IsBoxOnTrigger(b2Contact* contact) const;

    S7Battery* battery_ = nullptr;
    KinematicPingPong* groove_ = nullptr;
    KinematicPingPong* trigger_ = nullptr;
    ExtendSprite* light0_ = nullptr;
    ExtendSprite* light1_ = nullptr;
    DustPlayer* dust_ = nullptr;
};

}  // namespace umbrine
