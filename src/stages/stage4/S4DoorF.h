#pragma once

#include "stages/stage4/S4LeverDoor.h"

namespace umbrine {

class SquareBox;

/// A column that bars the way as the boy comes near. Its button draws it back; switched on again,
/// it sends the column out part of the way, where it locks for good.
class S4DoorF : public S4LeverDoor {
public:
    static constexpr const char* kRequiredObjects[] = {"firstOPedestal", "column", "block"};

    static S4DoorF* create() { return make<S4DoorF>(); }

    void Configure(const ObjectGroup& group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    void CreateBox(const MapObject& object);

    void Withdraw();
    void SendPartWay();
    /// The block road is solid only once the column has locked.
    void SetLocked(bool locked);
    bool IsLocked() const { return !RecordOf(block_).boxPasses; }

    SquareBox* box_ = nullptr;
    b2Vec2 solvedBoxPosition_{0.f, 0.f};
    b2Body* trigger_ = nullptr;
    b2Body* block_ = nullptr;
    /// False while the button has the column drawn back.
    bool forward_ = true;
    bool buttonUsed_ = false;
};

}  // namespace umbrine
