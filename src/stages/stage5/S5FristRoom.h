#pragma once

#include "stages/stage5/S5Room.h"

namespace umbrine {

/// The first room that turns over, and the only one that always does: three plates, two pedals and
/// a box teach the turn. Its treasure cover is the gate of the second room.
class S5FristRoom : public S5Room {
public:
    static constexpr const char* kRequiredObjects[] = {"oospedestal", "oospeleft"};

    static S5FristRoom* create() { return make<S5FristRoom>(); }

    void Configure(const ObjectGroup& group);
    void FlipRooms(bool atInitialState) override;

    SquareBox* GetBox() const { return box_; }
    S5OpenBotton* GetFirstCover() const { return firstCover_; }

    /// Only the box goes back: the room keeps its turn and its covers.
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    void CreateOnoffSwitch();
    void CreateBox1(const MapObject& object);

    SquareBox* box_ = nullptr;
    SquareBox* plates_[3] = {};
    KinematicPingPong* padelDown_ = nullptr;
    KinematicPingPong* padelUp_ = nullptr;
};

}  // namespace umbrine
