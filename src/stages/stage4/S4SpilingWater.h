#pragma once

#include "stages/stage4/S4ButtonTrap.h"

namespace umbrine {

class KinematicPingPong;
class Pool;
class SquareBox;

/// A basin whose water stands one level higher for each of its two sluices that is open. It lifts
/// a box, and a hinged plate that locks once it has swung through a right angle.
class S4SpilingWater : public S4ButtonTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"door1",   "door3", "floatingPlate",
                                                       "spiling", "water", "water1"};

    static S4SpilingWater* create() { return make<S4SpilingWater>(); }

    void Configure(const ObjectGroup& group);
    b2Body* GetPlateBody() const;

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    struct Sluice {
        OnOffButton* button = nullptr;
        KinematicPingPong* door = nullptr;
        bool open = false;
    };

    KinematicPingPong* CreateDoor(const MapObject& object);
    void CreateFloatingPlate(const MapObject& object);
    void CreateFloatingBox(const MapObject& object);

    void FollowButton(Sluice& sluice);
    int CountButtonsOn() const;
    void JudgeWaterLevel();
    void WatchPlate();
    void FreePlate();

    Sluice first_;
    Sluice second_;
    KinematicPingPong* plate_ = nullptr;
    bool plateLocking_ = false;
    SquareBox* box_ = nullptr;
    Pool* water_ = nullptr;
    Pool* stillWater_ = nullptr;
};

}  // namespace umbrine
