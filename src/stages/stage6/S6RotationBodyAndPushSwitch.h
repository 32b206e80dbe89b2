#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class KinematicStepIn;
class Sprite;
class SquareBox;

/// A box-shaped switch that the boy pushes against a stop. It springs back over a set time, its
/// lamp green the while, and each hit turns a great stone one step further along its angles.
class S6RotationBodyAndPushSwitch : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"_pushSwich", "_blockSwichPush",
                                                       "_rotationL", "green_left"};

    /// Which way the switch is pushed, and so the way it is built and springs back.
    struct Layout {
        float pushedWay;  // 1 to the right, -1 to the left
        Vec2 switchAnchor;
        bool switchFlipped;
        Vec2 rotationAnchor;
    };
    static constexpr Layout kPushedRight{1.f, {0.9f, 0.16f}, false, {0.14f, 0.15f}};

    static S6RotationBodyAndPushSwitch* create() { return make<S6RotationBodyAndPushSwitch>(); }
    explicit S6RotationBodyAndPushSwitch(Layout layout = kPushedRight) : layout_(layout) {}

    void Configure(const ObjectGroup& group);

    SquareBox* GetSwitch() const { return switch_; }
    b2Body* GetSwitchBody() const { return switchBody_; }
    KinematicStepIn* GetRotationBody() const { return rotation_; }
    Sprite* GetLamp() const { return lamp_; }
    /// Metres a second, worked out at the first hit.
    float GetReturnSpeed() const { return returnSpeed_; }

    void BeginContact(b2Contact* contact) override;
    void Listening(float dt) override;
    void Resetting(const ReviveArgs& args) override;
    /// The stone at its last angle at once.
    void Breaking(const ReviveArgs& args) override;

protected:
    /// The objects that both forms of the puzzle have; false for any other name.
    bool ConfigureCommon(const MapObject& object);
    void CreatePushSwitch(const MapObject& object);
    void CreateBlockSwitchBody(const MapObject& object, int kind);
    void CreateRotationL(const MapObject& object);

    /// Metres that the switch stands out from its rest, the way it is pushed.
    float PushedOut() const;
    /// The part of a hit that happens within the contact.
    void HitStop(b2Contact* contact);
    /// Sets the switch going back; false if it was not hit.
    bool SpringBack();
    /// Ready again once it is back; false while it is still on its way.
    bool CatchSwitch();
    /// What both forms do at a revive.
    void ResetSwitch(const ReviveArgs& args);

    SquareBox* switch_ = nullptr;
    b2Body* switchBody_ = nullptr;
    b2Body* stop_ = nullptr;
    b2Body* frontBlock_ = nullptr;
    KinematicStepIn* rotation_ = nullptr;
    Sprite* lamp_ = nullptr;
    float backTime_ = 0.f;
    float returnSpeed_ = 0.f;
    bool speedComputed_ = false;
    bool switchHit_ = false;

private:
    const Layout layout_;
};

}  // namespace umbrine
