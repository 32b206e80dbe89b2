#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class KinematicPingPong;
class OnOffSwitch;

/// A bridge of two leaves. They swing out when the switch's box is pushed to the left, and in again
/// when it is pushed back.
class S3PushableBridge : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"leftBridge", "rightBridge"};

    static S3PushableBridge* create() { return make<S3PushableBridge>(); }
    void Configure(const ObjectGroup& group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    void CreateOnOffSwitch();
    KinematicPingPong* CreateLeaf(const MapObject& object);
    void CreateRightBridge(const MapObject& object);

    OnOffSwitch* switch_ = nullptr;
    KinematicPingPong* leftLeaf_ = nullptr;
    KinematicPingPong* rightLeaf_ = nullptr;
    bool leavesOut_ = false;
};

}  // namespace umbrine
