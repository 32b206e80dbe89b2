#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace umbrine {

/// What a room trigger tells the small map.
struct RoomRecord {
    std::vector<int> rooms;
    int targetIndex = 0;
    bool isMoveToTarget = false;
    bool isSecretRoom = false;
};

/// The small map of a stage's rooms. It shows and counts nothing yet.
class MapLayer : public Layer {
public:
    /// Made on first use; never null.
    static MapLayer* getInstance() {
        if (!instance_) instance_ = make<MapLayer>();
        return instance_;
    }
    static void destroyInstance() { instance_ = nullptr; }

    /// Per cent of the stage's rooms that are lit.
    int getCompleteness() const { return 0; }
    int getOpenSecretRoomCount() const { return 0; }
    void roomShouldLight(const RoomRecord&) {}

private:
    static inline Ref<MapLayer> instance_;
};

}  // namespace umbrine
