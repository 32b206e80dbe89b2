/*
 * Steps the doors, waters and plate, then brings the two sluices into line with their buttons and
 * moves the water when one has changed. The number of buttons on is the wanted level, 0 to 2, and
 * the water mover's path index is compared with it. At level 2 the plate is watched until it has
 * swung far enough and is then made static; fewer buttons make it dynamic again. Listening uses
 * the created parts unchecked, so Configure comes first.
 */
#include "stages/stage4/S4SpilingWater.h"

#include "foundation/physics/BodyFunctions.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/KinematicStepIn.h"
#include "mechanisms/Pool.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

constexpr Vec2 kDoorAnchor{0.7f, 0.5f};
constexpr Vec2 kPlateAnchor{0.8f, 1.f};
constexpr int kPlateZ = 30;
constexpr float kPlateDensity = 0.1f;
constexpr float kBoxDensity = 0.8f;

const b2Vec2 kHingeOnPlate{0.1f, 0.f};
constexpr float kPlateSwing = toRadians(90.f);
constexpr float kPlatePlay = toRadians(1.f);
// About 1.556 rad, or 89.1 degrees: a little short of the hinge's stop at 90, so a plate that
// rests just below the stop still counts as swung.
constexpr float kLockAngle = kPlateSwing - 0.015f;
/// With both buttons on, the water stands at its top and holds the plate up.
constexpr int kButtons = 2;

}  // namespace

void S4SpilingWater::Configure(const ObjectGroup& group) {
    first_.button = CreateButton(group, "first", OnOffButton::State::kOff);
    second_.button = CreateButton(group, "second", OnOffButton::State::kOff);
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "floatingPlate") {
            CreateFloatingPlate(object);
        } else if (name == "door1") {
            first_.door = CreateDoor(object);
        } else if (name == "door3") {
            second_.door = CreateDoor(object);
            second_.door->ConfigureEffect(object);
        } else if (name == "spiling") {
            CreateFloatingBox(object);
        } else if (name == "water") {
            water_ = AddMechanism<Pool>(object);
        } else if (name == "water1") {
            stillWater_ = AddMechanism<Pool>(object);
        } else if (name == "dead") {
            b2Body* zone = scene_->CreateDeadArea(object);
            // The map must list water before dead, since the zone can be handed only to a pool
            // that already exists.
            if (water_) water_->Carry(zone);
        }
    }
}

KinematicPingPong* S4SpilingWater::CreateDoor(const MapObject& object) {
    auto* door = AddMechanism<KinematicPingPong>(object, /*useEditorShape=*/true);
    door->SetAnchorPoint(kDoorAnchor);
    door->ConfigureMotion(object);
    door->SetSkewing(object.GetFloat("distance"));
    RecordOf(door->GetBody()).boxPasses = false;
    return door;
}

void S4SpilingWater::CreateFloatingPlate(const MapObject& object) {
    // The mover is never started; it only holds the body and its picture.
    plate_ = AddMechanism<KinematicPingPong>(object, /*useEditorShape=*/true);
    plate_->setLocalZOrder(kPlateZ);
    plate_->SetAnchorPoint(kPlateAnchor);
    plate_->SetType(KinematicPingPong::Type{object.GetInt("type")});
    plate_->SetSkewing(object.GetFloat("rotate_angle"));
    plate_->SetSpeed(object.GetFloat("rotate_speed"));

    b2Body* body = GetPlateBody();
    b2BodyDef pin;
    pin.position = body->GetPosition();
    b2RevoluteJointDef hinge;
    hinge.bodyA = body;
    // A b2BodyDef is static unless told otherwise, so the pin stays put and the plate turns about
    // it.
    hinge.bodyB = scene_->CreateBody(pin);
    hinge.localAnchorA = kHingeOnPlate;
    // The joint measures the pin against the plate, so its angles are the plate's negated.
    hinge.enableLimit = true;
    // Seen from the plate, the pin may turn from -90 to +1 degrees, so the plate itself may turn
    // from -1 to +90.
    hinge.lowerAngle = -kPlateSwing;
    hinge.upperAngle = kPlatePlay;
    scene_->CreateJoint(hinge);

    SetBodyType(body, b2_dynamicBody);
    SetFilter(body, {.category = category::kRole});
    SetBodyDensity(body, kPlateDensity);
    BodyRecord& record = RecordOf(body);
    record.roadPasses = record.reactsToWater = true;
    record.mayCrush = false;
}

void S4SpilingWater::CreateFloatingBox(const MapObject& object) {
    box_ = AddBox(object);
    box_->AddDropEffects(object);

    SetBodyDensity(box_->getB2Body(), kBoxDensity);
    BodyRecord& record = RecordOf(box_->getB2Body());
    record.reactsToWater = true;
    record.waterSound = object.GetString("effectWater");
    // The record's present volume is the fallback, so an object without volumeWater keeps it.
    record.waterSoundVolume = object.GetFloat("volumeWater", record.waterSoundVolume);
}

b2Body* S4SpilingWater::GetPlateBody() const { return plate_->GetBody(); }

void S4SpilingWater::Listening(float dt) {
    first_.door->Listening(dt);
    second_.door->Listening(dt);
    water_->Listening(dt);
    stillWater_->Listening(dt);
    plate_->Listening(dt);

    // Water does not lift a sleeping body.
    b2Body* box = box_->getB2Body();
    if (water_->IsLevelMoving() && !box->IsAwake()) box->SetAwake(true);

    FollowButton(first_);
    FollowButton(second_);
    WatchPlate();
}

void S4SpilingWater::FollowButton(Sluice& sluice) {
    // Equal means the door already follows its button. The stage calls Listening twice a frame,
    // and without this test the second call would repeat the orders to door and water.
    if (sluice.open == sluice.button->IsOn()) return;
    sluice.open = !sluice.open;
    if (sluice.open) {
        sluice.door->ForceForward();
    } else {
        sluice.door->ForceBackward();
    }
    JudgeWaterLevel();
}

int S4SpilingWater::CountButtonsOn() const {
    return first_.button->IsOn() + second_.button->IsOn();
}

void S4SpilingWater::JudgeWaterLevel() {
    KinematicStepIn* mover = water_->GetWaterMover();
    // The water is sent one step per call: with one button on, index 0 goes forward and index 2
    // goes back; with two on, index 1 goes forward. With none on, it is sent to the beginning from
    // any index and the plate is let go.
    const int wanted = CountButtonsOn();
    if (wanted == 0) {
        mover->ForceToBegin();
        FreePlate();
    } else if (mover->GetPathindex() == wanted - 1) {
        mover->ForceForwarkToNext();
        // This only asks for the lock; WatchPlate applies it once the plate has turned far enough.
        if (wanted == kButtons) plateLocking_ = true;
    } else if (mover->GetPathindex() == wanted + 1) {
        mover->ForceBackwarkToNext();
    }
}

void S4SpilingWater::WatchPlate() {
    b2Body* body = GetPlateBody();
    if (plateLocking_ && body->GetType() == b2_dynamicBody) {
        // No upper bound: the hinge's stop gives a little, and the water holds the plate past it.
        if (body->GetAngle() <= kLockAngle) return;
        plateLocking_ = false;
        // A static body is not moved by forces, so the plate keeps its place until a button goes
        // off.
        SetBodyType(body, b2_staticBody);
    } else if (body->GetType() == b2_staticBody && CountButtonsOn() < kButtons) {
        SetBodyType(body, b2_dynamicBody);
    }
}

void S4SpilingWater::FreePlate() {
    plateLocking_ = false;
    SetBodyType(GetPlateBody(), b2_dynamicBody);
}

void S4SpilingWater::BeginContact(b2Contact* contact) {
    water_->BeginContact(contact);
    stillWater_->BeginContact(contact);
}

void S4SpilingWater::EndContact(b2Contact* contact) {
    water_->EndContact(contact);
    stillWater_->EndContact(contact);
}

void S4SpilingWater::Resetting(const ReviveArgs& args) {
    for (Sluice* sluice : {&first_, &second_}) {
        sluice->button->Resetting(args);
        sluice->door->Resetting(args);
        // Matches buttons that are off, so the next FollowButton sees no change to act on.
        sluice->open = false;
    }
    plate_->Resetting(args);
    SetBodyDensity(GetPlateBody(), kPlateDensity);
    // A plate still static would ignore gravity, and a pending lock could fix it again, so both
    // are cleared.
    FreePlate();
    // Box2D does not move a sleeping body, so the plate is woken to settle from its new place.
    GetPlateBody()->SetAwake(true);

    SetBodyDensity(box_->getB2Body(), kBoxDensity);
    box_->Resetting();
    water_->Resetting(args);
}

}  // namespace umbrine
