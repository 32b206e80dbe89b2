#pragma once

#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class KinematicRepeat;
class OnOffSeesaw;

/// What the pump rooms share: two seesaw switches whose boxes start at their outer stops, and
/// lifting platforms that stand still until they are started.
class WaterPump : public BaseTrap {
public:
    /// Counted from 1, as in the map.
    KinematicRepeat* GetPlatform(int number) const { return platforms_[number - 1]; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

protected:
    /// Builds both seesaws, and "platform1" up to the given count.
    void CreateMachinery(const ObjectGroup& group, int platformCount);

    /// Whether a seesaw's box has been pushed to its inner stop.
    bool IsLeftSeesawThrown() const;
    bool IsRightSeesawThrown() const;
    void ResetPlatforms(const ReviveArgs& args);

    OnOffSeesaw* leftSeesaw_ = nullptr;
    OnOffSeesaw* rightSeesaw_ = nullptr;
    std::vector<KinematicRepeat*> platforms_;

private:
    KinematicRepeat* CreateLiftingPlatform(const MapObject& object);
};

}  // namespace umbrine
