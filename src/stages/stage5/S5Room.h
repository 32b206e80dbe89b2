#pragma once

#include "stages/stage5/S5BaseTrap.h"

namespace umbrine {

/// The base of the five rooms that turn over when the boy throws their lever. The first four also
/// have a treasure cover, and uncovering their treasure solves them.
class S5Room : public S5BaseTrap {
public:
    /// Turns the room over. Where the lever stood before its throw is passed, and not needed.
    virtual void FlipRooms(bool atInitialState) = 0;
    /// The lever's call: the room turns over.
    void OnoffSwitchCallback(Node* sender);
    /// The treasure cover's call: the room is solved.
    virtual void OnoffTreasureCallback(Node* sender);

protected:
    /// The room's lever, registered under `id`, that calls `OnoffSwitchCallback`.
    void CreateRoomLever(int id);
    /// The room's treasure cover, registered under `id`, that calls `OnoffTreasureCallback`.
    void CreateRoomCover(int id);
};

}  // namespace umbrine
