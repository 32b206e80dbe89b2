#pragma once

#include "stages/stage5/S5Room.h"

namespace umbrine {

class ExtendSprite;
class KinematicStepIn;

/// The fourth room turns over once the third room's treasure is uncovered. Four platforms turn
/// through four set angles: the boy moves the first two a step by treading on their triggers, and
/// each turn of the room moves all four a step at once. The treasure cover rides on the third.
class S5ForthRoom : public S5Room {
public:
    static constexpr const char* kRequiredObjects[] = {"oospedestal", "oospeleft", "plat1",
                                                       "plat2",       "plat3",     "plat4"};

    static S5ForthRoom* create() { return make<S5ForthRoom>(); }

    void Configure(const ObjectGroup& group);
    void FlipRooms(bool atInitialState) override;

    /// Numbered from 1.
    KinematicStepIn* GetPlatform(int number) const { return platforms_[number - 1]; }
    ExtendSprite* GetDecoration() const { return decoration_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    static constexpr int kPlatforms = 4;

    void CreateOnoffSwitch();
    /// Added to this room unless another parent is given.
    KinematicStepIn* CreatePlat(const MapObject& object, bool withSound, Node* parent = nullptr,
                                int z = 0);
    void CreatePlat3(const MapObject& object);
    /// The cover rides on the third platform from now on.
    void MountCover();
    static void StepOn(KinematicStepIn* platform);
    /// Whether the boy's round body has just met the trigger.
    bool IsTrodBy(b2Contact* contact, const b2Body* trigger) const;

    KinematicStepIn* platforms_[kPlatforms] = {};
    ExtendSprite* decoration_ = nullptr;
    KinematicPingPong* padelDown_ = nullptr;
    KinematicPingPong* padelUp_ = nullptr;
    KinematicPingPong* leftDoor_ = nullptr;
    KinematicPingPong* rightDoor_ = nullptr;
    b2Body* trigger1_ = nullptr;
    b2Body* trigger2_ = nullptr;
};

}  // namespace umbrine
