/*
 * Drives a column by a trigger and a wall button. The trigger sends it out, switching the button
 * off draws it back, and switching it on again sends it part way and locks it. The flags forward_
 * and buttonUsed_ hold the progress, while the lock itself is read from the pass record of the
 * block road.
 */
#include "stages/stage4/S4DoorF.h"

#include "foundation/physics/Contacts.h"
#include "mechanisms/KinematicBody_ZBN.h"
#include "roles/BoyRole.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

// Metres from the column's origin.
constexpr float kBarringRange = 7.f;
constexpr float kWithdrawnRange = 0.5f;
constexpr float kLockedRange = 2.6f;

constexpr const char* kLandingSounds[] = {"sound/1Sjsdl01", "sound/Sdcld01", "sound/Sdcld02",
                                          "sound/Sstld01", "sound/Sstld02"};

}  // namespace

void S4DoorF::Configure(const ObjectGroup& group) {
    // The button starts on to agree with forward_, which starts true; otherwise the first frame
    // would already move the column.
    button_ = CreateButton(group, "first", OnOffButton::State::kOn);
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "box") {
            CreateBox(object);
        } else if (name == "column") {
            CreateDoor(object);
            if (door_->GetSprite()) door_->GetSprite()->setAnchorPoint(kAnchorMiddle);
        } else if (name == "trigger") {
            trigger_ = CreateTrigger(object, UniquenessIdentify::kTrapSensor);
        } else if (name == "box_Pos") {
            solvedBoxPosition_ = ToMetres(object.center());
        } else if (name == "block") {
            block_ = scene_->CreateRoad(object);
            // Letting the box pass is also what IsLocked reads as unlocked, so Listening answers
            // the button only after this.
            LetPass(block_, {Passer::kRoad, Passer::kBox, Passer::kBoy});
        }
    }
}

void S4DoorF::CreateBox(const MapObject& object) {
    box_ = AddBox(object);
    box_->ConfigurePushSound(object);
    for (const char* sound : kLandingSounds) box_->AddDropEffect(sound);
}

void S4DoorF::BeginContact(b2Contact* contact) {
    // The trigger counts only until the button is first used. Later touches would replace the
    // locking range of 2.6 metres with 7.
    if (!forward_ || buttonUsed_ || !IsContainBody(contact, boy_->getB2Body(), trigger_)) return;
    door_->setMoveRange(kBarringRange);
    MoveDoor(Way::kOut);
}

void S4DoorF::Listening(float dt) {
    // The door is driven before the lock is tested, so that a locked column can still finish its
    // last move.
    door_->Listening(dt);
    if (IsLocked()) return;
    WatchButtonLock();

    // Only a disagreement between button and column calls for a move: on while drawn back locks
    // it, off while forward withdraws it.
    if (button_->IsOn() && !forward_) {
        SendPartWay();
        SetLocked(true);
    } else if (!button_->IsOn() && forward_) {
        Withdraw();
    }
}

void S4DoorF::Withdraw() {
    door_->setExRange(kWithdrawnRange);
    MoveDoor(Way::kBack);
    buttonUsed_ = true;
    forward_ = false;
}

void S4DoorF::SendPartWay() {
    forward_ = true;
    door_->setMoveRange(kLockedRange);
    MoveDoor(Way::kOut);
}

void S4DoorF::SetLocked(bool locked) {
    RecordOf(block_).boxPasses = RecordOf(block_).boyPasses = !locked;
}

void S4DoorF::Resetting(const ReviveArgs& args) {
    box_->Resetting();
    RecordOf(box_->getB2Body()).boyPasses = false;
    S4LeverDoor::Resetting(args);
    // The button is on again; with the column still counted as drawn back, that would lock it.
    forward_ = true;
    buttonUsed_ = false;
    SetLocked(false);
}

void S4DoorF::Breaking(const ReviveArgs&) {
    if (!forward_) {
        SendPartWay();
        FreeButton();
        b2Body* box = box_->getB2Body();
        // The box goes to its place in the solved puzzle and keeps its present angle.
        box->SetTransform(solvedBoxPosition_, box->GetAngle());
    }
    SetLocked(true);
}

}  // namespace umbrine
