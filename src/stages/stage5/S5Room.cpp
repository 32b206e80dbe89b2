/*
 * Ties the controls to the room: the lever's call ends in the virtual FlipRooms and the cover's in
 * a virtual callback, so a subclass's override runs.
 */
#include "stages/stage5/S5Room.h"

#include "stages/stage5/S5UDBotton.h"

namespace umbrine {

void S5Room::OnoffSwitchCallback(Node*) { FlipRooms(switch_->WasAtInitialState()); }

void S5Room::OnoffTreasureCallback(Node*) { solved_ = true; }

void S5Room::CreateRoomLever(int id) {
    CreateUDBotton(id, [this](Node* sender) { OnoffSwitchCallback(sender); });
}

void S5Room::CreateRoomCover(int id) {
    CreateTreasureCover(id, [this](Node* sender) { OnoffTreasureCallback(sender); });
}

}  // namespace umbrine
