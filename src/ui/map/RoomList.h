#pragma once

#include <optional>
#include <vector>

#include "foundation/GameIds.h"

namespace umbrine {

/// Which rooms of one stage's small map are lit, as the account's file keeps it.
struct RoomList {
    struct Room {
        int id = 0;
        bool lit = false;
    };

    /// Of the map that the list was made from.
    int version = 0;
    std::vector<Room> rooms;

    /// Nothing when the account has no usable file for the stage.
    static std::optional<RoomList> Read(GameStageId stage);
    void Write(GameStageId stage) const;

    int CountLit() const;
};

}  // namespace umbrine
