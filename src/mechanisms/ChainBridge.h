#pragma once

#include <string>
#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class NPhysicsSprite;

/// A sagging row of planks, hinged to each other and at both ends to the world.
class ChainBridge : public BaseTrap {
public:
    static ChainBridge* create() { return make<ChainBridge>(); }

    /// The object's rectangle is the first plank; the others follow to its right.
    void Configure(const MapObject& object);
    /// From left to right, with the last plank listed once more at the end: the places by which
    /// the pools name their rotten planks.
    const std::vector<NPhysicsSprite*>& GetPlanks() const { return planks_; }

    /// A revive leaves the planks swinging.
    void Resetting(const ReviveArgs&) override {}

private:
    void Hinge(b2Body* left, b2Body* right, Vec2 point);
    void CreateSprite(b2Body& plank, const std::string& frameName);

    std::vector<NPhysicsSprite*> planks_;
};

}  // namespace umbrine
