/*
 * Breaks two bridges by trigger and puts a walkway in place once a rock has fallen. Configure
 * builds the rock, the pedal and the left pile, which the rock sets off; ConfigureRightRupture
 * adds the right pile, set off by the boy. Listening drives the piles and watches the rock's
 * height, and LandRock brings the pedal from its parking place to its saved one.
 */
#include "stages/stage3/S3ThornStoneBridge.h"

#include "foundation/audio/Audio3D.h"
#include "mechanisms/RupturePile.h"
#include "roles/BoyRole.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr float kLandedBelowMetres = 46.f;
const b2Vec2 kPedalParkingMetres{-5.f, 0.f};

}  // namespace

void S3ThornStoneBridge::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "boxRock") {
            rock_ = CreateShapeBox(object);
            addChild(rock_);
        } else if (object.name() == "pedal") {
            CreatePedal(object);
        } else if (object.name() == "dead") {
            scene_->CreateDeadArea(object);
        }
    }
    // Waits until the loop is done, because the rock is this pile's trigger and may stand anywhere
    // in the map's list.
    CreateLeftRupture(group);
}

void S3ThornStoneBridge::CreatePedal(const MapObject& object) {
    pedal_ = scene_->CreateRoad(object);
    SetBodyType(pedal_, b2_kinematicBody);
    // The place must be saved before the pedal is parked, since both ParkPedal and LandRock work
    // from it.
    SaveResetTransform(pedal_);
    // The mask admits roles alone, and the next line lets the dog through, which leaves the boy to
    // be carried.
    SetFilter(pedal_, {.mask = category::kRole});
    LetPass(pedal_, {Passer::kDog});
    ParkPedal();
}

void S3ThornStoneBridge::ParkPedal() {
    const BodyRecord& place = RecordOf(pedal_);
    // Counted from the saved place and not from the present one, so parking twice does not shift
    // the pedal further: saved at x = 30, it is parked at 25 each time.
    pedal_->SetTransform(place.resetPosition + kPedalParkingMetres, place.resetAngle);
}

void S3ThornStoneBridge::CreateLeftRupture(const ObjectGroup& group) {
    CreateRupture(group, rock_->getB2Body())->SetStagger(0.f);
}

void S3ThornStoneBridge::ConfigureRightRupture(const ObjectGroup& group) {
    CreateRupture(group, boy_->getB2Body());
}

RupturePile* S3ThornStoneBridge::CreateRupture(const ObjectGroup& group, b2Body* trigger) {
    auto* pile = AddMechanism<RupturePile>(group);
    pile->SetDelay(group.properties().GetFloat("delay_time"));
    pile->AddTrigger(trigger);
    pile->SetEffectName(group.properties().GetString("effect"));
    piles_.push_back(pile);
    return pile;
}

void S3ThornStoneBridge::Listening(float dt) {
    for (RupturePile* pile : piles_) pile->Listening(dt);
    // The limit is a height in the world, not a distance fallen. rockLanded_ makes the landing
    // happen once, though the rock stays below the limit.
    if (!rockLanded_ && rock_->getB2Body()->GetPosition().y < kLandedBelowMetres) LandRock();
}

void S3ThornStoneBridge::LandRock() {
    rockLanded_ = true;
    Audio3D::play2d("sound/3Sstzl02");
    RestoreResetTransform(pedal_);
    // Placing a body makes the world look for its contacts afresh.
    b2Body* rock = rock_->getB2Body();
    rock->SetTransform(rock->GetPosition(), rock->GetAngle());
}

void S3ThornStoneBridge::BeginContact(b2Contact* contact) {
    for (RupturePile* pile : piles_) pile->BeginContact(contact);
}

void S3ThornStoneBridge::Resetting(const ReviveArgs& args) {
    rock_->Resetting();
    rock_->SetPushable(true);
    for (RupturePile* pile : piles_) pile->Resetting(args);
    ParkPedal();
    // Cleared along with the parking: if it stayed true, the next fall would not bring the pedal
    // back.
    rockLanded_ = false;
}

}  // namespace umbrine
