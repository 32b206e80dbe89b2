/*
 * Drives a sliding door from the contacts of the boy, the dog and a box. Configure builds the
 * parts and starts the door closing from its far end; BeginContact opens or wedges it, and
 * EndContact sends it back when the plate is left. While wedged_ is set, leaving the plate does
 * not close the door. Once the box reaches its trigger, armed_ is dropped and contacts no longer
 * command the door until Resetting.
 */
#include "stages/stage5/S5BoxDoor.h"

#include "foundation/physics/Contacts.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/TreadBoard.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "roles/SquareBox.h"
#include "stages/stage5/S5BaseTrap.h"

namespace umbrine {
namespace {

constexpr const char* kDoorSound = "sound/5Sjssq02";
constexpr int kDoorZ = 10;
constexpr int kBoxZ = 0;

}  // namespace

void S5BoxDoor::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "leftdoor") {
            CreateLeftDoor(object);
        } else if (name == "pedal") {
            CreatePadel(object);
        } else if (name == "box1") {
            CreateBox1(object);
        } else if (name == "dogTrigger") {
            dogTrigger_ = S5BaseTrap::MakeTrigger(*scene_, object);
        } else if (name == "boxTrigger") {
            boxTrigger_ = S5BaseTrap::MakeTrigger(*scene_, object);
        } else if (name == "box1Break") {
            breakPlace_ = ToMetres(object.center());
        }
    }
}

void S5BoxDoor::CreateLeftDoor(const MapObject& object) {
    door_ = MakeMechanism<KinematicPingPong>();
    door_->Configure(object, /*useEditorShape=*/true);
    addChild(door_, kDoorZ);
    door_->SetType(KinematicPingPong::Type{object.GetInt("type")});
    door_->SetSkewing(object.GetFloat("distance"));
    door_->SetSpeed(object.GetFloat("speed"));
    RecordOf(door_->GetBody()).dogPasses = true;
    door_->SetEffectName(kDoorSound);
    // Comes last, when the door already has its direction, distance and speed to move by.
    CloseAfterStart();
}

// Puts the door at its open end and sends it back from there, so the room begins with the door
// closing. Resetting repeats the same start.
void S5BoxDoor::CloseAfterStart() {
    door_->ForceToPoint(KinematicPingPong::State::kDestination);
    door_->ForceBackward();
}

void S5BoxDoor::CreatePadel(const MapObject& object) {
    plate_ = MakeMechanism<TreadBoard>();
    plate_->Configure(object, TreadBoard::Pressers::kBoyAndDog);
    addChild(plate_);
}

void S5BoxDoor::CreateBox1(const MapObject& object) {
    box_ = MakeBox(object, CreateShapeBody(object, b2_dynamicBody),
                   object.GetInt("type") != static_cast<int>(SquareBox::Box_Push_Able::kFixed));
    box_->SetEffectName(object.GetString("effect"));
    box_->SetEffectValume(object.GetFloat("volume"));
    addChild(box_, kBoxZ);
}

bool S5BoxDoor::IsDoorOnBox(b2Contact* contact) const {
    if (!IsContainBody(contact, box_->getB2Body(), door_->GetBody())) return false;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to fixture B, and either may be the box, so the sign
    // says nothing and sizes are compared. A normal of (0, -1) passes; a sideways (1, 0) is the
    // door touching the box's flank.
    const bool fromAbove = std::abs(manifold.normal.y) > std::abs(manifold.normal.x);
    return fromAbove && contact->GetManifold()->pointCount > 0 &&
           manifold.points[0].y > box_->getB2Body()->GetPosition().y;
}

void S5BoxDoor::BeginContact(b2Contact* contact) {
    // The plate hears of the contact first, so that IsPressed below already takes it into account.
    plate_->BeginContact(contact, true);
    // Stands before the armed_ test, so the boy can still fetch the sitting dog after the door has
    // been opened for good.
    if (dog_ && dog_->IsSitDown() && dogTrigger_ &&
        IsContainBody(contact, boy_->getB2Body(), dogTrigger_)) {
        dog_->SetLockFollow(false);
    }
    if (!armed_) return;
    if (IsContainBody(contact, plate_->GetTreadBody()) && plate_->IsPressed()) {
        door_->ForceForward();
    }
    // A pressed plate wins over the wedge: while somebody stands on it the door is not stopped by
    // the box.
    if (!wedged_ && !plate_->IsPressed() &&
        door_->GetState() == KinematicPingPong::State::kOrigin && IsDoorOnBox(contact)) {
        wedged_ = true;
        door_->ForceStop();
        box_->SetIsSetBlockCustom(true);
    }
    if (IsContainBody(contact, box_->getB2Body(), boxTrigger_)) {
        // With armed_ off, EndContact returns before ForceBackward, which is what keeps the door
        // open.
        armed_ = false;
        door_->ForceForward();
    }
}

void S5BoxDoor::EndContact(b2Contact* contact) {
    plate_->EndContact(contact, true);
    if (!armed_) return;
    // Freeing the box clears the wedge but does not move the door; that takes a body leaving the
    // plate.
    if (wedged_ && IsContainBody(contact, box_->getB2Body(), door_->GetBody())) {
        wedged_ = false;
        box_->SetIsSetBlockCustom(false);
    }
    const bool leftPlate = IsContainBody(contact, plate_->GetCheckerBody()) ||
                           IsContainBody(contact, plate_->GetTreadBody());
    // If the boy steps off while the dog still presses the plate, IsPressed holds and the door
    // stays open.
    if (!wedged_ && !plate_->IsPressed() && leftPlate) door_->ForceBackward();
}

void S5BoxDoor::Listening(float dt) {
    door_->Listening(dt);
    plate_->Listening(dt);
}

void S5BoxDoor::Resetting(const ReviveArgs& args) {
    solved_ = false;
    box_->Resetting();
    CloseAfterStart();
    plate_->Resetting(args);
    wedged_ = false;
    // Lets contacts command the door again, even after the box had opened it for good.
    armed_ = true;
    box_->SetIsSetBlockCustom(false);
}

void S5BoxDoor::Breaking(const ReviveArgs&) {
    solved_ = true;
    b2Body* box = box_->getB2Body();
    box->SetTransform(breakPlace_, box->GetAngle());
    // SetTransform does not wake a sleeping body, and Box2D does not update contacts between a
    // sleeping body and a static one, so the touch of the trigger could go unreported.
    box->SetAwake(true);
}

}  // namespace umbrine
