/*
 * Turns the map's trigger and bird objects into a flock that is launched by one contact. Each bird
 * keeps its map object, from which the wing speed, curve and start position are read when needed;
 * subclasses decide through AddBird and BirdFly how birds are parented and flown. The flown_ flag
 * lets one contact through until Resetting clears it.
 */
#include "stages/stage1/S1Flock.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "foundation/physics/Contacts.h"
#include "roles/BoyRole.h"

namespace umbrine {

void S1Flock::Bird::BeatWings() const {
    armature->animation().setSpeedScale(object.GetFloat("speedScale"));
    armature->animation().play(armature->getName());
}

Ref<Tween> S1Flock::Bird::Flight() const {
    const auto point = [this](const std::string& key) {
        return Vec2(object.GetFloat(key + "X"), object.GetFloat(key + "Y"));
    };
    return act::bezierBy(object.GetFloat("flyTime"), point("controlPoint1"), point("controlPoint2"),
                         point("cendPosition"));
}

void S1Flock::Bird::ReturnToStart() const { armature->setPosition(object.center()); }

void S1Flock::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.Where("name", "trigger")) CreateTrigger(object);
    for (const MapObject& object : group.Where("name", "bird")) CreateBird(object);
}

void S1Flock::CreateTrigger(const MapObject& object) {
    trigger_ = CreateMarker(object, UniquenessIdentify::kBirdTrigger);
}

void S1Flock::CreateBird(const MapObject& object) {
    const Bird bird{Armature::create("effect1"), object};
    // A bird whose armature could not be made is left out, so the loops over birds_ need no null
    // check.
    if (!bird.armature) return;
    bird.ReturnToStart();
    bird.armature->setRotation(object.GetFloat("rotation"));
    // BeatWings plays the animation of this name.
    bird.armature->setName(object.GetString("type"));
    AddBird(bird);
    birds_.push_back(bird);
}

void S1Flock::BeginContact(b2Contact* contact) {
    if (flown_ || !IsContainBody(contact, trigger_, boy_->getB2Body())) return;
    flown_ = true;
    BirdFly();
}

void S1Flock::Resetting(const ReviveArgs&) {
    for (const Bird& bird : birds_) bird.ReturnToStart();
    flown_ = false;
}

}  // namespace umbrine
