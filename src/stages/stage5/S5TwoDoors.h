#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class KinematicPingPong;
class S5UDBotton;
class TreadBoard;

/// A pair of doors that a lever or either of two plates opens together. Leaving a plate, or
/// reaching the trigger beyond them, shuts them again.
class S5TwoDoors : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"oospedestal", "oospeleft", "leftdoor",
                                                       "rightdoor",   "pedal1",    "pedal2"};

    static S5TwoDoors* create() { return make<S5TwoDoors>(); }

    void Configure(const ObjectGroup& group);
    void OnoffSwitchCallback(Node* sender);
    void OpenDoor();
    void CloseDoor();

    bool IsOpen() const { return open_; }
    S5UDBotton* GetSwitch() const { return switch_; }
    KinematicPingPong* GetLeftDoor() const { return leftDoor_; }
    KinematicPingPong* GetRightDoor() const { return rightDoor_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    void CreateOnoffSwitch();
    KinematicPingPong* CreateDoor(const MapObject& object);
    TreadBoard* CreatePadel(const MapObject& object);

    S5UDBotton* switch_ = nullptr;
    KinematicPingPong* leftDoor_ = nullptr;
    KinematicPingPong* rightDoor_ = nullptr;
    TreadBoard* plates_[2] = {};
    b2Body* closeTrigger_ = nullptr;
    bool open_ = false;
};

}  // namespace umbrine
