#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "scene/BaseTrap.h"

namespace umbrine {

/// Birds that take off when the boy first touches their trigger.
class S1Flock : public BaseTrap {
public:
    void Configure(const ObjectGroup& group);

    void BeginContact(b2Contact* contact) override;
    /// Flights that are under way go on.
    void Resetting(const ReviveArgs& args) override;

protected:
    struct Bird {
        Armature* armature;
        MapObject object;

        void BeatWings() const;
        /// The curve that it flies from where it is.
        Ref<Tween> Flight() const;
        void ReturnToStart() const;
    };

    /// Scales a new bird and gives it its parent.
    virtual void AddBird(const Bird& bird) = 0;
    virtual void BirdFly() = 0;

    std::vector<Bird> birds_;

private:
    void CreateTrigger(const MapObject& object);
    void CreateBird(const MapObject& object);

    b2Body* trigger_ = nullptr;
    bool flown_ = false;
};

}  // namespace umbrine
