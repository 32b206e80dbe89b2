#pragma once

#include "stages/stage4/S4ButtonTrap.h"

namespace umbrine {

class KinematicPingPong;
class KinematicRepeat;
class Pool;
class SquareBox;

/// A ship in a basin, and two buttons. Switched off, the first opens a door until it is switched
/// on again; the second sets another door going to and fro for good.
class S4ShipAndDoor : public S4ButtonTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"firstDoor", "secondDoor", "water"};

    static S4ShipAndDoor* create() { return make<S4ShipAndDoor>(); }

    void Configure(const ObjectGroup& group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    void CreateShip(const MapObject& object);
    void CreateFirstDoor(const MapObject& object);
    void CreateSecondDoor(const MapObject& object);

    SquareBox* ship_ = nullptr;
    OnOffButton* firstButton_ = nullptr;
    OnOffButton* secondButton_ = nullptr;
    KinematicPingPong* firstDoor_ = nullptr;
    KinematicRepeat* secondDoor_ = nullptr;
    Pool* water_ = nullptr;
    bool firstDoorOpen_ = false;
    bool secondDoorStarted_ = false;
};

}  // namespace umbrine
