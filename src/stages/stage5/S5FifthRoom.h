#pragma once

#include "stages/stage5/S5Room.h"

namespace umbrine {

/// The last room that turns over, once the fourth room's treasure is uncovered. A box lies in a
/// groove on a platform and turns with the room until the boy pushes it out far enough to the left;
/// then the platform sets off, and the box stays where it is at later turns.
class S5FifthRoom : public S5Room {
public:
    static constexpr const char* kRequiredObjects[] = {"box1", "oospedestal", "oospeleft",
                                                       "padel1"};
    /// The box is out of the groove once it leaves it at or left of this.
    static constexpr float kGrooveLeftEdge = 462.f;  // metres

    static S5FifthRoom* create() { return make<S5FifthRoom>(); }

    void Configure(const ObjectGroup& group);
    void FlipRooms(bool atInitialState) override;
    bool IsBoxPushOutFromGroove() const { return outOfGroove_; }

    SquareBox* GetBox() const { return box_; }
    KinematicPingPong* GetPlatform() const { return platform_; }

    void Listening(float dt) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    void CreateOnoffSwitch();
    /// Whether the contact is the box's with the groove, the platform's five-cornered part.
    bool IsBoxAndGroove(b2Contact* contact) const;

    SquareBox* box_ = nullptr;
    SquareBox* plat1_ = nullptr;
    KinematicPingPong* platform_ = nullptr;
    b2Body* trigger_ = nullptr;
    /// Where and which way the platform was made to go; a push-out in a turned room changes both.
    b2Vec2 platformOrigin_{0.f, 0.f};
    float platformAngle_ = 0.f;
    KinematicPingPong::Type platformType_ = KinematicPingPong::Type::kUp;
    bool pushedOut_ = false;
    bool outOfGroove_ = false;
    bool flipping_ = false;
};

}  // namespace umbrine
