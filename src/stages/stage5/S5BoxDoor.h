#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class KinematicPingPong;
class SquareBox;
class TreadBoard;

/// A sliding door that stays open while the boy or the dog stands on its plate. A box pushed under
/// the closing door wedges it; a box pushed onto the far trigger opens it for good.
class S5BoxDoor : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"leftdoor", "pedal", "box1", "boxTrigger"};

    static S5BoxDoor* create() { return make<S5BoxDoor>(); }

    void Configure(const ObjectGroup& group);

    KinematicPingPong* GetDoor() const { return door_; }
    TreadBoard* GetPlate() const { return plate_; }
    SquareBox* GetBox() const { return box_; }
    bool IsWedged() const { return wedged_; }
    bool IsArmed() const { return armed_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    /// Puts the box at its place past the door; its next touch of the trigger opens the door.
    void Breaking(const ReviveArgs& args) override;

private:
    void CreateLeftDoor(const MapObject& object);
    void CreatePadel(const MapObject& object);
    void CreateBox1(const MapObject& object);
    /// Whether the door has come down onto the top of the box.
    bool IsDoorOnBox(b2Contact* contact) const;
    void CloseAfterStart();

    SquareBox* box_ = nullptr;
    KinematicPingPong* door_ = nullptr;
    TreadBoard* plate_ = nullptr;
    b2Body* dogTrigger_ = nullptr;
    b2Body* boxTrigger_ = nullptr;
    b2Vec2 breakPlace_{0.f, 0.f};  // metres
    bool wedged_ = false;
    bool armed_ = true;
};

}  // namespace umbrine
