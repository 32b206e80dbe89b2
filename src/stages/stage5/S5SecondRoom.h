#pragma once

#include <vector>

#include "stages/stage5/S5Room.h"

namespace umbrine {

class ExtendSprite;

/// The second room turns over once the first room's treasure is uncovered. Upside down, its lift
/// starts when the box slides off the lower trigger, or at the turn itself when the box was left on
/// the upper trigger; the lift carries the boy up to the treasure cover.
class S5SecondRoom : public S5Room {
public:
    static constexpr const char* kRequiredObjects[] = {"box1",  "oospedestal", "oospeleft",
                                                       "plat2", "plat2Tri",    "plat2TriUp"};

    static S5SecondRoom* create() { return make<S5SecondRoom>(); }

    void Configure(const ObjectGroup& group);
    void FlipRooms(bool atInitialState) override;

    SquareBox* GetBox() const { return box_; }
    KinematicPingPong* GetPlatform() const { return platform_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// Acts only on a room that is upside down and unsolved. "group0" puts everything back the
    /// right way up; "group1" only calls the lift back and the box to its place.
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    void CreateOnoffSwitch();
    void CreatePlat2(const MapObject& object);
    void CreateFrontSprite(const MapObject& object);
    void StartPlatform();

    SquareBox* box_ = nullptr;
    SquareBox* plat1_ = nullptr;
    SquareBox* plat3_ = nullptr;
    SquareBox* plat4_ = nullptr;
    KinematicPingPong* platform_ = nullptr;
    b2Body* lowerTrigger_ = nullptr;
    b2Body* upperTrigger_ = nullptr;
    KinematicPingPong* padels_[6] = {};
    std::vector<ExtendSprite*> frontSprites_;
    bool boxWaiting_ = false;
};

}  // namespace umbrine
