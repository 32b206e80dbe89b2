/*
 * Polls two buttons and turns their changes into door movements, while a pool handles the
 * contacts. Listening compares each button with a remembered flag, so a door gets one order per
 * change and not one per frame. Both buttons are created on, which stands for a closed first door
 * and an idle second one and matches the false flags. The doors and the water are used unchecked,
 * so Configure must have created them before the first Listening.
 */
#include "stages/stage4/S4ShipAndDoor.h"

#include "mechanisms/CircleAudio.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/KinematicRepeat.h"
#include "mechanisms/Pool.h"
#include "roles/BoyRole.h"
#include "roles/SquareBox.h"

namespace umbrine {
namespace {

constexpr Vec2 kShipAnchor{0.5f, 0.33f};
constexpr Vec2 kFirstDoorAnchor{0.42f, 0.5f};
constexpr Vec2 kSecondDoorAnchor{0.45f, 0.5f};

}  // namespace

void S4ShipAndDoor::Configure(const ObjectGroup& group) {
    firstButton_ = CreateButton(group, "first", OnOffButton::State::kOn);
    secondButton_ = CreateButton(group, "second", OnOffButton::State::kOn);
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "ship") {
            CreateShip(object);
        } else if (name == "firstDoor") {
            CreateFirstDoor(object);
        } else if (name == "secondDoor") {
            CreateSecondDoor(object);
        } else if (name == "water") {
            water_ = AddMechanism<Pool>(object);
        } else if (name == "sDAudio" && secondDoor_) {
            // The sound's name is stored on the door, so its map object has to come after
            // secondDoor; an earlier one is passed over.
            secondDoor_->SetEffectName(object.GetString("type"));
            CircleAudio::GetInstance()->Configure(object, boy_);
        }
    }
}

void S4ShipAndDoor::CreateShip(const MapObject& object) {
    ship_ = AddBox(object);
    ship_->setAnchorPoint(kShipAnchor);
    // The water may lift the ship but not tip it over.
    ship_->getB2Body()->SetFixedRotation(true);
    RecordOf(ship_->getB2Body()).reactsToWater = true;
}

void S4ShipAndDoor::CreateFirstDoor(const MapObject& object) {
    firstDoor_ = AddMechanism<KinematicPingPong>(object, /*useEditorShape=*/true);
    firstDoor_->GetKinematic()->setName(object.name());
    firstDoor_->SetAnchorPoint(kFirstDoorAnchor);
    firstDoor_->ConfigureMotion(object);
    firstDoor_->SetSkewing(object.GetFloat("distance"));
    firstDoor_->ConfigureEffect(object);
}

void S4ShipAndDoor::CreateSecondDoor(const MapObject& object) {
    secondDoor_ = AddMechanism<KinematicRepeat>(object, /*useEditorShape=*/true);
    secondDoor_->GetKinematic()->setName(object.name());
    secondDoor_->SetAnchorPoint(kSecondDoorAnchor);
    secondDoor_->ConfigureMotion(object);
    // Whatever type the door has after ConfigureMotion becomes its default, so the order of these
    // calls matters.
    secondDoor_->SetDefaultType(secondDoor_->GetType());
    secondDoor_->SetDefaultState(KinematicRepeat::State::kDestination);
}

void S4ShipAndDoor::Listening(float dt) {
    firstDoor_->Listening(dt);
    secondDoor_->Listening(dt);
    water_->Listening(dt);

    if (firstDoorOpen_ && firstButton_->IsOn()) {
        firstDoorOpen_ = false;
        firstDoor_->ForceBackward();
    } else if (!firstDoorOpen_ && !firstButton_->IsOn()) {
        firstDoorOpen_ = true;
        firstDoor_->ForceForward();
    }
    // A latch: switching the button back on does not stop the door, and the flag is cleared in
    // Resetting alone.
    if (!secondDoorStarted_ && !secondButton_->IsOn()) {
        secondDoorStarted_ = true;
        secondDoor_->SetActivity(true);
        CircleAudio::GetInstance()->Openning(secondDoor_->GetEffectName());
    }
}

void S4ShipAndDoor::BeginContact(b2Contact* contact) { water_->BeginContact(contact); }

void S4ShipAndDoor::EndContact(b2Contact* contact) { water_->EndContact(contact); }

void S4ShipAndDoor::Resetting(const ReviveArgs& args) {
    CircleAudio::GetInstance()->Stopping(secondDoor_->GetEffectName());
    ship_->setPosition(ship_->getStartPosition());
    firstButton_->Resetting(args);
    secondButton_->Resetting(args);
    firstDoor_->Resetting(args);
    secondDoor_->Resetting(args);
    water_->Resetting(args);
    // The flags go back with the doors. Left true, secondDoorStarted_ would keep the second door
    // from being started again, and firstDoorOpen_ would order the reset door backward once its
    // button reads on.
    firstDoorOpen_ = secondDoorStarted_ = false;
}

}  // namespace umbrine
