#pragma once

#include "stages/stage7/S7BaseTrap.h"

namespace umbrine {

class ExtendSprite;
class KinematicPingPong;
class KinematicStepIn;

/// Two doors worked by triggers that ride on them, once the chapter's battery stands in the
/// groove that the code puzzle opens. Before that a touch only dips the second door.
class S7BatteryGroove1 : public S7BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"btrig",  "door1",   "door2",   "d1trig",
                                                       "d2trig", "groove1", "groove2", "light1",
                                                       "light2", "pillar1", "pillar2"};

    static S7BatteryGroove1* create() { return make<S7BatteryGroove1>(); }

    /// Each trigger and pillar comes after its door in the layer.
    void Configure(const ObjectGroup& group);
    /// Slides the groove open, and lets the lamps blink for the battery.
    void OpenBatteryGroove(bool open);

    bool IsOpened() const { return opened_; }
    bool IsInserted() const { return inserted_; }
    KinematicPingPong* GetDoor1() const { return door1_; }
    KinematicStepIn* GetDoor2() const { return door2_; }
    KinematicPingPong* GetGroove() const { return groove1_; }
    ExtendSprite* GetLight(int number) const { return number == 1 ? light1_ : light2_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    enum Station { kDipped = 0, kResting = 1, kOpen = 2 };

    void CreateDoor2(const MapObject& object);
    bool IsBoyOnTrigger(b2Contact* contact) const;
    bool AreDoorsIdle() const;
    void Insert();

    KinematicPingPong* grooveTrigger_ = nullptr;
    KinematicPingPong* door1_ = nullptr;
    KinematicStepIn* door2_ = nullptr;
    KinematicPingPong* groove1_ = nullptr;
    KinematicPingPong* groove2_ = nullptr;
    DoorPair doors_;
    ExtendSprite* light1_ = nullptr;
    ExtendSprite* light2_ = nullptr;
    bool inserted_ = false;
    bool opened_ = false;
    bool stepPending_ = false;
};

}  // namespace umbrine
