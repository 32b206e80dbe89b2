#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class RupturePile;
class SquareBox;

/// Two rotten bridges over thorns. A rock pushed from above breaks the left one and, once it has
/// landed, is the boy's way across. The right one gives way under the boy himself.
class S3ThornStoneBridge : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"boxRock", "pedal"};

    static S3ThornStoneBridge* create() { return make<S3ThornStoneBridge>(); }
    void Configure(const ObjectGroup& group);
    void ConfigureRightRupture(const ObjectGroup& group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    void CreatePedal(const MapObject& object);
    void CreateLeftRupture(const ObjectGroup& group);
    RupturePile* CreateRupture(const ObjectGroup& group, b2Body* trigger);
    void ParkPedal();
    void LandRock();

    SquareBox* rock_ = nullptr;
    /// The left bridge, then the right.
    std::vector<RupturePile*> piles_;
    /// An unseen walkway over the fallen rock, for the boy alone.
    b2Body* pedal_ = nullptr;
    bool rockLanded_ = false;
};

}  // namespace umbrine
