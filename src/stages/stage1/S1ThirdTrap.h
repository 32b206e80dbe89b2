#pragma once

#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class KinematicBody_ZBN;
class TreadBoard;

/// The gear room. A weight hangs over the first plate and falls on a boy who steps there. It also
/// falls, harmlessly, once the lift that the second plate runs has carried the box to its seat.
class S1ThirdTrap : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"pedal1", "pedal2", "box1",
                                                       "box2",   "base",   "boxBlock"};

    static S1ThirdTrap* create() { return make<S1ThirdTrap>(); }

    void Configure(const ObjectGroup& group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    /// One of the scene's decorations that jerks when the weight falls.
    struct Chain {
        Node* node;
        Vec2 start;
        Vec2 jerk;
    };

    void CreatePart(const MapObject& object);
    void CreateBox(const MapObject& object);
    void CreateWeight(const MapObject& object);
    void CreateLift(const MapObject& object);
    Armature* CreateDust(const MapObject& object);
    void FindChain(std::string_view name, Vec2 jerk);

    void SteerLift();
    void Solve();
    void DropWeight();
    void PlayDust();
    void PlayOtherDust();

    TreadBoard* weightPedal_ = nullptr;
    TreadBoard* liftPedal_ = nullptr;
    SquareBox* box_ = nullptr;
    SquareBox* weight_ = nullptr;
    KinematicBody_ZBN* lift_ = nullptr;
    b2Body* boxSeat_ = nullptr;
    Sprite* gear_ = nullptr;
    Armature* leftDust_ = nullptr;
    Armature* rightDust_ = nullptr;
    std::vector<Chain> chains_;

    bool released_ = false;
    bool carrying_ = false;
    bool boxSeated_ = false;
};

}  // namespace umbrine
