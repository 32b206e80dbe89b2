#pragma once

#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class OnOffSwitch;
class S4RisablePlatform;

/// The water channels at the top of the well. Eight boxes are their gates; when the first channel
/// and the last flow together, the well drains and the last door can be opened.
class S4TopTrap : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"floatingLeaf"};

    static S4TopTrap* create() { return make<S4TopTrap>(); }

    void Configure(const ObjectGroup& group);
    void SetS4RisablePlatform(S4RisablePlatform* platform) { risingPlatform_ = platform; }

    /// Whether the first and the last channel flow together.
    bool IsThisTrapBreaked() const { return connected_; }
    /// Channels are counted from 0, in map order.
    bool IsFlowing(int channel) const { return channels_[channel].flowing; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    struct Channel {
        Armature* water = nullptr;
        int opacity = 0;
        bool flowing = false;

        /// Fades the water in or out.
        void SetFlowing(bool flows);
    };

    OnOffSwitch* CreateOnOffSwitch(const MapObject& box);
    void CreateWaterAnimation(const MapObject& object);
    void CreateFloatingLeaf(const MapObject& object);

    bool IsZoneContact(const b2Contact* contact) const;
    /// One pass from the first channel to the last. One whose feeder is dry stays as it is.
    void RouteWater(bool audible);
    void Solve();
    void DrainWell();
    void WaterDownToLowwer();
    void RemoveFloatingLeaf();

    std::vector<OnOffSwitch*> gates_;
    std::vector<Channel> channels_;
    S4RisablePlatform* risingPlatform_ = nullptr;
    NPhysicsSprite* leaf_ = nullptr;
    b2Body* zone_ = nullptr;
    bool boyInZone_ = false;
    bool connected_ = false;
};

}  // namespace umbrine
