/*
 * Runs the puzzle on a few flags shared by the contact callbacks and Listening. A box leaving the
 * first place calls SetFlowing(true), its return calls SetFlowing(false), and a box reaching the
 * second place while the water flows sets secondBoxPlaced_. The callbacks only record what the
 * bodies must become, since Box2D forbids changing a body's type or transform during its step, and
 * Listening applies it later. Breaking jumps to the solved state and sets broken_, which shuts off
 * the contact handling until ResetBoxes clears it.
 */
#include "stages/stage2/S2TrapSeesaw.h"

#include "engine/armature/Armature.h"
#include "foundation/MapFunctions.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/audio/Falloff.h"
#include "foundation/physics/Contacts.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;

constexpr int kTriggerCount = 3;
constexpr UniquenessIdentify kFirstBoxPlace = kSeesawTrigger1;
constexpr UniquenessIdentify kSecondBoxPlace = kSeesawTrigger2;
constexpr UniquenessIdentify kGrindingStretch = kSeesawTrigger3;

constexpr const char* kDripSound = "sound/1Ssdsd01";
constexpr const char* kFlowSound = "sound/2Sls01";
constexpr const char* kGrindSound = "sound/1Sstmc02";
constexpr const char* kRumbleSound = "sound/1Sjsdl01";

constexpr Falloff kWaterFalloff;
constexpr int kFlowingOpacity = 200;

constexpr float kUprightRadians = -b2_pi / 2;
// 15 radians is about 859 degrees: less two full turns that is 139, and a bar at 139 degrees lies
// like one at -41.
constexpr float kSolvedPlankRadians = 15.f;  // about 41 degrees down to the right

void Roughen(b2Body* body) {
    SetFriction(body, 1.f);
    for (b2Fixture* fixture : FixturesOf(body)) fixture->SetRestitution(0.f);
}

}  // namespace

bool S2TrapSeesaw::init() {
    sound_ = kDripSound;
    // Starts at volume 0; Listening then sets the volume from the boy's distance.
    Audio3D::PlayAudio(sound_, /*loop=*/true, 0.f);
    return S2Trap::init();
}

void S2TrapSeesaw::Configure(const ObjectGroup& group) {
    CreateSeesaw(group);
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "box_1") {
            firstBox_ = AddPushableBox(object)->getB2Body();
            firstBox_->SetFixedRotation(true);
        } else if (name == "box_2") {
            CreateLockedBox(object);
        } else if (name == "box_2_final") {
            CreateBreakBox2FinalPos(object);
        } else if (const auto trigger = NumberOf(object, "trigger_", kTriggerCount)) {
            scene_->CreateTriggerBody(object.rect(), NthIdentify(kSeesawTrigger1, *trigger));
        } else if (name == "_left_Water" || name == "_left_Water_effect") {
            CreateWater(object);
        } else if (name == "_right_Water") {
            rightWater_ = CreateWater(object);
            // Remembered so that SetFlowing(false) can bring back the map's own opacity.
            calmOpacity_ = object.GetInt("opacity");
        }
    }
}

void S2TrapSeesaw::CreateSeesaw(const ObjectGroup& group) {
    b2Body* pivot = nullptr;
    // Pivots are looked up before the plank whatever their order in the map, since the hinge needs
    // both; of several, the last is used.
    for (const MapObject& object : group.Where("name", "pivot")) pivot = CreatePivot(object);
    const MapObject* seesaw = group.Find("seesaw");
    if (!seesaw) return;

    plank_ = CreateShapeBody(*seesaw, b2_dynamicBody);
    AddBox(*seesaw, plank_, /*pushable=*/false, /*keepFilter=*/false);
    // As kRoad, the plank isn't taken for a box by the kBox tests in BeginContact and EndContact.
    RecordOf(plank_).identify = kRoad;
    Roughen(plank_);
    if (!pivot) return;

    b2RevoluteJointDef hinge;
    // Initialize derives both local anchors from the bodies' present poses, so pivot and plank
    // must already stand where the map puts them.
    hinge.Initialize(pivot, plank_, pivot->GetPosition());
    scene_->CreateJoint(hinge);
}

b2Body* S2TrapSeesaw::CreatePivot(const MapObject& object) {
    b2Body* pivot = scene_->CreateBoxBody(object.rect(), {.density = 1.f});
    pivot->SetTransform(pivot->GetPosition(), AngleOf(object));
    SaveResetTransform(pivot);
    return pivot;
}

void S2TrapSeesaw::CreateLockedBox(const MapObject& object) {
    b2Body* body = CreateShapeBody(object, b2_staticBody);
    // Turned before AddBox, which takes the present pose as the one to reset to.
    body->SetTransform(body->GetPosition(), AngleOf(object));
    secondBox_ = AddBox(object, body, /*pushable=*/true, /*keepFilter=*/true);
    secondBox_->SetPushable(false);
}

Armature* S2TrapSeesaw::CreateWater(const MapObject& object) {
    Armature* water = CreateAnimationFromCustomTools(object);
    if (water) addChild(water, -1);
    return water;
}

void S2TrapSeesaw::CreateBreakBox2FinalPos(const MapObject& object) {
    solvedPose_.emplace(ToMetres(object.center()), b2Rot(AngleOf(object)));
}

void S2TrapSeesaw::Listening(float) {
    Audio3D::SetAudioVolume(sound_, WaterVolume());
    if (broken_ || !secondBox_) return;

    b2Body* box = secondBox_->getB2Body();
    if (secondBoxPlaced_) {
        SetBodyType(box, b2_staticBody);
        SetBodyType(plank_, b2_staticBody);
        // Repeated on each call while the box is placed, so it stays at -90 degrees where it
        // landed.
        box->SetTransform(box->GetPosition(), kUprightRadians);
    } else if (std::exchange(typeChangePending_, false)) {
        SetBodyType(box, secondBoxFree_ ? b2_dynamicBody : b2_staticBody);
    }
}

float S2TrapSeesaw::WaterVolume() const {
    if (!secondBox_) return 0.f;
    // Measured to where the second box started, so pushing the box away doesn't move the sound.
    return kWaterFalloff.VolumeAt(boy_->getPosition().distance(secondBox_->getStartPosition()));
}

void S2TrapSeesaw::BeginContact(b2Contact* contact) {
    if (broken_) return;
    if (secondBoxFree_ && IsContainBody(contact, kBox, kFirstBoxPlace)) SetFlowing(false);
    if (IsContainBody(contact, kBox, kGrindingStretch)) {
        Audio3D::PlayAudio(kGrindSound, /*loop=*/true);
    }
    if (secondBoxFree_ && IsContainBody(contact, kBox, kSecondBoxPlace)) {
        secondBox_->SetPushable(false);
        Audio3D::StopAudio(kGrindSound);
        Audio3D::StopAudio(kRumbleSound);
        secondBoxPlaced_ = true;
    }
}

void S2TrapSeesaw::EndContact(b2Contact* contact) {
    // Ignored while the second box is already free, so the flow sound isn't restarted.
    if (!broken_ && !secondBoxFree_ && IsContainBody(contact, kBox, kFirstBoxPlace)) {
        SetFlowing(true);
    }
}

void S2TrapSeesaw::SetFlowing(bool flowing) {
    secondBoxFree_ = flowing;
    secondBox_->SetPushable(flowing);
    typeChangePending_ = true;
    if (rightWater_) rightWater_->setOpacity(flowing ? kFlowingOpacity : calmOpacity_);
    ChangeSound(flowing ? kFlowSound : kDripSound);
}

void S2TrapSeesaw::ChangeSound(const char* sound) {
    Audio3D::StopAudio(sound_);
    sound_ = sound;
    Audio3D::PlayAudio(sound_, /*loop=*/true, 0.f);
}

void S2TrapSeesaw::Resetting(const ReviveArgs& args) {
    SetTrapEnable(true);
    if (args.GetString(0) != "group1") {
        ResetBoxes();
    } else if (secondBoxPlaced_) {
        // With the second box placed, a "group1" reset leaves the plank static, as Listening set
        // it.
        return;
    }
    PutBack(plank_);
    // Listening or Breaking may have made the plank static, and it must be dynamic to swing again.
    SetBodyType(plank_, b2_dynamicBody);
}

void S2TrapSeesaw::ResetBoxes() {
    PutBack(firstBox_);
    PutBack(secondBox_->getB2Body());
    SetBodyType(secondBox_->getB2Body(), b2_staticBody);
    Audio3D::StopAudio(kGrindSound);
    SetFlowing(false);
    // Must follow SetFlowing, which raises typeChangePending_: the body is static already, so
    // Listening has no change left to apply.
    typeChangePending_ = secondBoxPlaced_ = broken_ = false;
}

void S2TrapSeesaw::Breaking(const ReviveArgs&) {
    broken_ = true;
    plank_->SetTransform(RecordOf(plank_).resetPosition, kSolvedPlankRadians);
    SetBodyType(plank_, b2_staticBody);

    b2Body* box = secondBox_->getB2Body();
    if (solvedPose_) box->SetTransform(solvedPose_->p, solvedPose_->q.GetAngle());
    SetBodyType(box, b2_staticBody);
    secondBox_->SetPushable(false);
}

}  // namespace umbrine
