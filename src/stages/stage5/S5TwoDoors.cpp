/*
 * Opens a pair of doors together from a lever or either of two plates, and shuts them together
 * when a plate is released or the boy touches the closing trigger. Configure builds the parts from
 * the map layer; after that the lever's callback and the physics contacts all end in OpenDoor or
 * CloseDoor. Those two share open_, which records the last order given and not where the doors
 * stand. Listening passes the time on to the doors and plates.
 */
#include "stages/stage5/S5TwoDoors.h"

#include "engine/widgets/Button.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/TreadBoard.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "stages/stage5/S5BaseTrap.h"
#include "stages/stage5/S5UDBotton.h"

namespace umbrine {
namespace {

constexpr const char* kDoorSound = "sound/5Sjssq02";
constexpr int kLeverZ = 42;
constexpr int kInitialState = 1;
constexpr int kSpriteFrames = 1;

}  // namespace

void S5TwoDoors::Configure(const ObjectGroup& group) {
    // The lever has to exist before the loop, because its pedestal and knob objects are handed to
    // it in whatever order the layer lists them.
    CreateOnoffSwitch();
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "oospedestal") {
            switch_->CreatePedestal(object, kSpriteFrames);
            switch_->GetPedestal()->setName(group.name() + "_lever");
        } else if (name == "oospeleft") {
            switch_->CreateSwitch(object, kInitialState);
        } else if (name == "leftdoor") {
            leftDoor_ = CreateDoor(object);
            leftDoor_->SetEffectName(kDoorSound);
        } else if (name == "rightdoor") {
            rightDoor_ = CreateDoor(object);
        } else if (name == "pedal1") {
            plates_[0] = CreatePadel(object);
        } else if (name == "pedal2") {
            plates_[1] = CreatePadel(object);
        } else if (name == "closedoor") {
            // This object is not among the required ones, so closeTrigger_ may stay null and
            // BeginContact tests for it.
            closeTrigger_ = S5BaseTrap::MakeTrigger(*scene_, object);
        }
    }
}

void S5TwoDoors::CreateOnoffSwitch() {
    switch_ = MakeMechanism<S5UDBotton>();
    switch_->SetCallback([this](Node* sender) { OnoffSwitchCallback(sender); });
    scene_->addChild(switch_, kLeverZ);
}

KinematicPingPong* S5TwoDoors::CreateDoor(const MapObject& object) {
    auto* door = AddMechanism<KinematicPingPong>(object, /*useEditorShape=*/true);
    door->SetType(KinematicPingPong::Type{object.GetInt("type")});
    door->SetSkewing(object.GetFloat("distance"));
    door->SetSpeed(object.GetFloat("speed"));
    BodyRecord& record = RecordOf(door->GetBody());
    record.boxPasses = false;
    record.dogPasses = true;
    return door;
}

TreadBoard* S5TwoDoors::CreatePadel(const MapObject& object) {
    auto* plate = MakeMechanism<TreadBoard>();
    plate->Configure(object, TreadBoard::Pressers::kBoyAndDog);
    addChild(plate);
    return plate;
}

// A tap in either direction asks for open doors: the knob's state is not looked at, and doors that
// are already open stay as they are.
void S5TwoDoors::OnoffSwitchCallback(Node*) { OpenDoor(); }

void S5TwoDoors::OpenDoor() {
    if (open_) return;
    open_ = true;
    leftDoor_->ForceForward();
    rightDoor_->ForceForward();
}

void S5TwoDoors::CloseDoor() {
    if (!open_) return;
    open_ = false;
    leftDoor_->ForceBackward();
    rightDoor_->ForceBackward();
}

void S5TwoDoors::BeginContact(b2Contact* contact) {
    // The plates take in the contact first, so that IsPressed below already reflects it.
    for (TreadBoard* plate : plates_) plate->BeginContact(contact, true);
    if (closeTrigger_ && IsContainBody(contact, boy_->getB2Body(), closeTrigger_)) CloseDoor();
    for (TreadBoard* plate : plates_) {
        if (plate->IsPressed() && IsContainBody(contact, plate->GetTreadBody())) OpenDoor();
    }
}

void S5TwoDoors::EndContact(b2Contact* contact) {
    for (TreadBoard* plate : plates_) plate->EndContact(contact, true);
    for (TreadBoard* plate : plates_) {
        // Only a contact with this plate's own bodies counts. Without that test, the boy's foot
        // leaving the floor would shut doors that the lever had opened while the plates were up.
        const bool left = IsContainBody(contact, plate->GetCheckerBody()) ||
                          IsContainBody(contact, plate->GetTreadBody());
        if (!plate->IsPressed() && left) CloseDoor();
    }
}

void S5TwoDoors::Listening(float dt) {
    leftDoor_->Listening(dt);
    rightDoor_->Listening(dt);
    for (TreadBoard* plate : plates_) plate->Listening(dt);
}

void S5TwoDoors::Resetting(const ReviveArgs& args) {
    solved_ = false;
    switch_->Resetting(args);
    leftDoor_->Resetting(args);
    rightDoor_->Resetting(args);
    plates_[0]->Resetting(args);
    open_ = false;
    plates_[1]->Resetting(args);
}

void S5TwoDoors::Breaking(const ReviveArgs&) { solved_ = true; }

}  // namespace umbrine
