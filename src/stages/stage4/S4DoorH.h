#pragma once

#include <vector>

#include "foundation/MessageDispatchManager.h"
#include "stages/stage4/S4LeverDoor.h"

namespace umbrine {

/// The last door, which answers its button only once the water channels are solved. Its first
/// opening shakes loose the stones that wedge a great stone, and that comes rolling out.
class S4DoorH : public S4LeverDoor {
public:
    static constexpr const char* kRequiredObjects[] = {"column", "stone_1"};

    static S4DoorH* create() { return make<S4DoorH>(); }

    bool init() override;
    void Configure(const ObjectGroup& group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    void CreateBigStone(const MapObject& object);
    void CreateSmallStone(const MapObject& object);

    void AnswerButton(bool on);
    void ReleaseStones(bool audible);
    void KickBigStone();
    /// So that the next tap is the one that opens.
    void ResettingOnOffButton();

    b2Body* bigStone_ = nullptr;
    std::vector<b2Body*> smallStones_;
    b2Body* stoneStop_ = nullptr;
    bool opened_ = false;
    bool stonesArmed_ = true;
    bool stoneMustStop_ = false;
    bool buttonWasOn_ = false;
    MessageListeners messages_;
};

}  // namespace umbrine
