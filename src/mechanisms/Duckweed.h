#pragma once

#include <span>
#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class ChainBridge;
class Pool;

/// Pools that are crossed on chains of floating pads. The boy falls through a rotten pad and
/// drowns; the dog is light enough for any. A chapter's trap says which object is which part.
class Duckweed : public BaseTrap {
public:
    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

protected:
    /// Rotten pads are counted from 0 on the left; the number of pads also names the last one.
    void CreatePads(const MapObject& object, std::span<const int> rottenPads, Color rottenTint);
    void CreatePool(const MapObject& object);
    /// A sprung block under the pads that only they rest on.
    void CreateBridgeBlock(const MapObject& object);
    void CreateDrowningZone(const MapObject& object);

private:
    std::vector<ChainBridge*> chains_;
    std::vector<Pool*> pools_;
    std::vector<b2Body*> drowningZones_;
};

}  // namespace umbrine
