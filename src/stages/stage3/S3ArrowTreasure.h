#pragma once

#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class S3Arrow;

/// A chain of arrows that guards a treasure. Each step into the trigger looses the next one, and
/// the second uncovers the treasure.
class S3ArrowTreasure : public BaseTrap {
public:
    static S3ArrowTreasure* create() { return make<S3ArrowTreasure>(); }
    void Configure(const ObjectGroup& group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    void CreateTrigger(const MapObject& object);
    void ShootingArrow();

    b2Body* trigger_ = nullptr;
    std::vector<S3Arrow*> arrows_;
    size_t arrowsShot_ = 0;
    S3Arrow* inFlight_ = nullptr;
};

}  // namespace umbrine
