#pragma once

#include <functional>
#include <string>
#include <utility>

#include "scene/BaseTrap.h"

namespace umbrine {

class NPhysicsSprite;
class SquareBox;

/// A switch that the boy throws by pushing a box against its left or its right block. Owners hand
/// it each contact before they read its state.
class BoxSwitch : public BaseTrap {
public:
    enum class State { kBetween = 0, kLeft = 1, kRight = 2 };

    void CreatePushableBox(const MapObject& object);
    void CreateLeftBoxBlock(const MapObject& object);
    void CreateRightBoxBlock(const MapObject& object);

    State GetOnState() const { return state_; }
    /// Sets the state, and the one that a reset restores.
    void SetOnState(State state) { state_ = resetState_ = state; }
    /// Called with the side whose block the box has just hit.
    void SetCollideCallback(std::function<void(State)> callback) {
        onBlockHit_ = std::move(callback);
    }
    /// Whether the box can be pushed.
    void EnableSwitch(bool enabled);
    bool GetSwitchEnable() const;

    SquareBox* GetBox() const { return box_; }
    b2Body* GetBoxBody() const;
    NPhysicsSprite* GetLeftBlock() const { return left_.block; }
    NPhysicsSprite* GetRightBlock() const { return right_.block; }
    /// For owners that sink the box into the ground: the height at which it stops, in metres, and
    /// its vertical velocity.
    float GetSinkFloor() const { return sinkFloor_; }
    float GetSinkVelocity() const { return sinkVelocity_; }

    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

protected:
    explicit BoxSwitch(UniquenessIdentify detectorKind) : detectorKind_(detectorKind) {}

    /// Makes the box from its object; the switch adds it.
    virtual SquareBox* CreateSwitchBox(const MapObject& object) { return CreateShapeBox(object); }

    /// The side whose block or detector the box is touching.
    State TouchedSide() const;
    void RefreshSwitchState() { state_ = TouchedSide(); }

    State state_ = State::kLeft;

private:
    struct Side {
        NPhysicsSprite* block = nullptr;
        /// A sensor that reaches a little way from the block towards the middle.
        b2Body* detector = nullptr;
        std::string sound;
        float volume = 1.f;
    };

    Side CreateSide(const MapObject& block, const MapObject& detector);
    bool Touches(const Side& side) const;

    const UniquenessIdentify detectorKind_;
    SquareBox* box_ = nullptr;
    Side left_;
    Side right_;
    State resetState_ = State::kLeft;
    std::function<void(State)> onBlockHit_;
    float sinkFloor_ = 0.f;
    float sinkVelocity_ = 0.f;
};

}  // namespace umbrine
