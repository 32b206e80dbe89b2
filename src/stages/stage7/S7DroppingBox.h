#pragma once

#include "stages/stage7/S7BaseTrap.h"

namespace umbrine {

/// A box that hangs still until a while after the boy first gets control, and then falls.
class S7DroppingBox : public S7BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"box1"};

    static S7DroppingBox* create() { return make<S7DroppingBox>(); }

    void Configure(const ObjectGroup& group);
    /// From now on it counts the frames to its fall.
    void EnableStoneDropping() { armed_ = true; }

    SquareBox* GetBox() const { return box_; }

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    /// "drop" counts in units of this many frames.
    static constexpr float kFramesPerDropUnit = 60.f;

    void CreateBox(const MapObject& object);

    SquareBox* box_ = nullptr;
    float framesCounted_ = 0.f;
    float dropDelayFrames_ = 0.f;
    bool armed_ = false;
    bool landingHeard_ = false;
};

}  // namespace umbrine
