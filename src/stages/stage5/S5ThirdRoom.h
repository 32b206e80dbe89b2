#pragma once

#include "stages/stage5/S5Room.h"

namespace umbrine {

class TreadBoard;

/// The third room turns over once the second room's treasure is uncovered. Its two plates steer
/// its two pillars crosswise, and its right plate lies beyond the mirror line until the room is
/// turned. Uncovering its treasure opens the gate of the fourth room.
class S5ThirdRoom : public S5Room {
public:
    static constexpr const char* kRequiredObjects[] = {"oospedestal", "oospeleft", "leftPst",
                                                       "rightPst",    "tread1",    "tread2"};

    static S5ThirdRoom* create() { return make<S5ThirdRoom>(); }

    void Configure(const ObjectGroup& group);
    void FlipRooms(bool atInitialState) override;
    void OnoffTreasureCallback(Node* sender) override;

    KinematicPingPong* GetLeftPillar() const { return leftPillar_; }
    KinematicPingPong* GetRightPillar() const { return rightPillar_; }
    TreadBoard* GetLeftPlate() const { return leftPlate_; }
    TreadBoard* GetRightPlate() const { return rightPlate_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    void CreateOnoffSwitch();
    KinematicPingPong* CreatePeristele(const MapObject& object);
    TreadBoard* CreatePedal(const MapObject& object);
    void CreateRightPedal(const MapObject& object);
    /// Sends the pillar to its other end; one on its way is left alone.
    static void Toggle(KinematicPingPong* pillar);
    static void MirrorPlate(TreadBoard* plate);
    /// Whether a pressed plate's top takes part in the contact.
    static bool IsPressedBy(const TreadBoard* plate, const b2Contact* contact);

    KinematicPingPong* padelDown_ = nullptr;
    KinematicPingPong* padelUp_ = nullptr;
    KinematicPingPong* leftPillar_ = nullptr;
    KinematicPingPong* rightPillar_ = nullptr;
    TreadBoard* leftPlate_ = nullptr;
    TreadBoard* rightPlate_ = nullptr;
    bool leftArmed_ = true;
    bool rightArmed_ = true;
};

}  // namespace umbrine
