#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

/// A rune dial of the rising platform. Its rune turns an eighth each time that its box is pushed to
/// the other end of its rail.
class S3TurntableTrap : public BaseTrap {
public:
    /// The block to which the box must be brought for the next turn.
    enum class DefaultState { kRight = 0, kLeft = 1 };

    static S3TurntableTrap* create() { return make<S3TurntableTrap>(); }

    void CreatePushableBox(const MapObject& object);
    void CreateLeftBoxBlock(const MapObject& object);
    void CreateRightBoxBlock(const MapObject& object);
    void CreateRune(const MapObject& object);

    DefaultState GetOnState() const { return pushSide_; }
    void SetOnState(DefaultState side) { pushSide_ = side; }
    /// Whether the rune has turned by a multiple of its step, short of a whole round.
    bool GetTrapOpen() const;
    /// Sinks the box into the floor.
    void NotifyBoxDown();

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    /// The push side stays as the last turn left it.
    void Resetting(const ReviveArgs& args) override;

private:
    void RotateAngle45();
    void RotateDown();

    SquareBox* box_ = nullptr;
    b2Body* leftBlock_ = nullptr;
    b2Body* rightBlock_ = nullptr;
    Node* rune_ = nullptr;
    int openStepDegrees_ = 1;
    DefaultState pushSide_ = DefaultState::kRight;

    float sinkFloor_ = 0.f;     ///< Metres.
    float sinkVelocity_ = 0.f;  ///< Metres a second.
    bool sinking_ = false;
};

}  // namespace umbrine
