#pragma once

#include <map>

#include "stages/stage2/S2Trap.h"

namespace umbrine {

/// Stone cones under the ceiling. Each sheds dust when the boy enters its trigger, and drops a
/// second later. It kills until it has landed.
class S2TrapThreeStonecone : public S2Trap {
public:
    static S2TrapThreeStonecone* create() { return make<S2TrapThreeStonecone>(); }

    void Configure(const ObjectGroup& group);
    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    struct Cone {
        b2Body* body = nullptr;
        b2Body* trigger = nullptr;
        Armature* warning = nullptr;
    };

    b2Body* createStoneConeSetmeal(const MapObject& object);
    void Warn(Cone& cone);
    void Hit(Cone& cone);
    void Land(Cone& cone);

    std::map<int, Cone> cones_;
    /// The cone that is to drop, or that has met the boy, until the next frame deals with it.
    Cone* pending_ = nullptr;
    bool hit_ = false;
    std::optional<int> lastCrash_;
};

}  // namespace umbrine
