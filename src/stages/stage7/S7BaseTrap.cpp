/*
 * Holds what the traps of this chapter share: access to the stage's boxes and batteries, and
 * builders for sensors, doors, triggers, lamps and pillars. Lookups go through Registry and give
 * null, or do nothing, when it yields no stage. A door must have its body and picture before
 * anything is attached to it, because lamps and pillars become children of the picture and
 * triggers are jointed to the body. A lamp carries its state in its tag, and one built by MakeLamp
 * keeps its first frame in its name.
 */
#include "stages/stage7/S7BaseTrap.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/DustPlayer.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"
#include "scene/BaseScene.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage7/S7BatteryChecker.h"
#include "stages/stage7/S7BatteryLamp.h"
#include "stages/stage7/S7GrooveLamp.h"
#include "stages/stage7/StageSeven.h"

namespace umbrine {
namespace {

constexpr const char* kTriggerLiveSound = "sound/7Szdm04";
constexpr const char* kTriggerDeadSound = "sound/7Szdm03";

}  // namespace

// Null when the trap has no parent, or when its parent is not a StageSeven.
StageSeven* S7BaseTrap::GetStageSeven() const { return dynamic_cast<StageSeven*>(getParent()); }

SquareBox* S7BaseTrap::GetBox(const std::string& name) const {
    StageSeven* stage = Registry();
    return stage ? stage->GetBox(name) : nullptr;
}

void S7BaseTrap::PushBackBox(const std::string& name, SquareBox* box) const {
    if (StageSeven* stage = Registry()) stage->PushBackBox(name, box);
}

S7Battery* S7BaseTrap::GetBattery(const std::string& name) const {
    StageSeven* stage = Registry();
    return stage ? stage->GetBattery(name) : nullptr;
}

void S7BaseTrap::PushBackBattery(const std::string& name, S7Battery* battery) const {
    if (StageSeven* stage = Registry()) stage->PushBackBattery(name, battery);
}

void S7BaseTrap::GetBatteryStateInfo(ReviveBatteryStateInfo& info, int revivePoint) const {
    if (StageSeven* stage = Registry()) stage->GetBatteryStateInfo(info, revivePoint);
}

// The pause comes before the blinks in each round. With delay 2, times 3 and seconds 0.6, the
// sprite rests for 2 s, blinks three times within 0.6 s, and begins again after 2.6 s.
Ref<Action> S7BaseTrap::GetBlinkAction(float delay, int times, float seconds) {
    return act::repeatForever(act::sequence(act::delay(delay), act::blink(seconds, times)));
}

std::string S7BaseTrap::GetLightingFrameName(int state) {
    switch (state) {
        case kLampEmpty:
            return "Elight.png";
        case kLampRed:
            return "Rlight.png";
        // States other than empty and red, even ones out of range, show green.
        default:
            return "Glight.png";
    }
}

void S7BaseTrap::LoadLightingFrame(Sprite* sprite, int state) {
    sprite->setSpriteFrame(GetLightingFrameName(state));
    // The tag follows the picture so that the state can be read from the sprite. The name is left
    // alone, because ShowFirstFrame needs the frame it holds.
    sprite->setTag(state);
}

// The reverse of GetLightingFrameName: "Rlight.png" gives kLampRed. A name that matches neither
// the empty nor the red frame counts as green, so an unknown frame is not reported.
int S7BaseTrap::GetLightingFrameState(const std::string& frame) {
    for (int state : {kLampEmpty, kLampRed}) {
        if (frame == GetLightingFrameName(state)) return state;
    }
    return kLampGreen;
}

std::string S7BaseTrap::GetPillarSpriteName(int lit) {
    return lit != 0 ? "7EXgyd01.png" : "7EXgyd02.png";
}

void S7BaseTrap::LoadLightingPillar(ExtendSprite* sprite, int lit) {
    sprite->setSpriteFrame(GetPillarSpriteName(lit));
    sprite->setRotation(sprite->initialRotation);
    // A pillar goes back to its recorded scale with each change of frame; a sprite with no
    // recorded scale keeps the one it has.
    if (sprite->initialScale) sprite->setScale(sprite->initialScale->x, sprite->initialScale->y);
    sprite->setTag(lit);
}

ExtendSprite* S7BaseTrap::MakeLamp(const MapObject& object, Vec2 position) {
    const int state = object.GetInt("type");
    ExtendSprite* lamp = ExtendSprite::createAt(position, GetLightingFrameName(state));
    // The name is the first frame, not the name of the map object. ShowFirstFrame reads it back.
    lamp->setName(GetLightingFrameName(state));
    lamp->setTag(state);
    return lamp;
}

b2Body* S7BaseTrap::CreatePassingSensor(const MapObject& object) const {
    b2Body* sensor = scene_->CreateRoad(object);
    LetPass(sensor, {Passer::kBoy, Passer::kDog, Passer::kBox, Passer::kRoad, Passer::kTreadPlate});
    BodyRecord& record = RecordOf(sensor);
    record.dogAligns = false;
    record.climbAllowed = false;
    record.mayCrush = false;
    // In Box2D the sensor flag belongs to the fixture, so each one is set. The body then reports
    // contacts without blocking what touches it.
    for (b2Fixture* fixture : FixturesOf(sensor)) fixture->SetSensor(true);
    SaveResetTransform(sensor);
    return sensor;
}

void S7BaseTrap::ConfigureDoor(KinematicBase& door, const MapObject& object) {
    door.SetType(KinematicBase::Type{object.GetInt("type")});
    door.SetSkewing(object.GetFloat("distance"));
    door.SetSpeed(object.GetFloat("speed"));
    // The record belongs to the door's body, so the body must exist before this call.
    BodyRecord& record = RecordOf(door.GetBody());
    record.boxPasses = false;
    record.dogPasses = true;
}

// Makes a sensor that travels with the door. It is pinned to the door's body at the sensor's own
// centre, so the door must already stand at its place in the map, or the joint would keep the
// wrong offset.
b2Body* S7BaseTrap::CreateDoorTrigger(const MapObject& object, const KinematicBase& door) const {
    b2Body* trigger = CreatePassingSensor(object);
    // A Box2D joint can move only a dynamic body; a static or kinematic one would stay behind when
    // the door leaves.
    SetBodyType(trigger, b2_dynamicBody);
    b2RevoluteJointDef pin;
    pin.Initialize(trigger, door.GetBody(), ToMetres(object.center()));
    scene_->CreateJoint(pin);
    return trigger;
}

KinematicPingPong* S7BaseTrap::AddGrooveTrigger(const MapObject& object, bool mirrored) {
    auto* trigger = AddDoor<KinematicPingPong>(object, KinematicBase::Kind::kKinematic);
    LetPass(trigger->GetBody(), {Passer::kBox, Passer::kDog, Passer::kRoad});
    if (mirrored) Box2dWorld::FlipShapeX(trigger->GetKinematic(), true);
    return trigger;
}

void S7BaseTrap::AddDoorTrigger(DoorPair& pair, int number, const MapObject& object,
                                const KinematicBase& door) const {
    // Number 1 fills the first slot and any other number the second. A repeated number replaces
    // what the slot held. The pair keeps a plain pointer to the door, so the door must outlive it.
    const int index = number == 1 ? 0 : 1;
    pair.doors[index] = &door;
    pair.triggers[index] = CreateDoorTrigger(object, door);
    pair.lamps[index] = AddDoorLamp(object, door);
}

// Either slot may be empty, so a pair with one door works too.
bool S7BaseTrap::DoorPair::IsBoyOnTrigger(b2Contact* contact, const b2Body* boy) const {
    return (triggers[0] && IsContainBody(contact, boy, triggers[0])) ||
           (triggers[1] && IsContainBody(contact, boy, triggers[1]));
}

bool S7BaseTrap::DoorPair::IsBoyOnIdleTrigger(b2Contact* contact, const b2Body* boy) const {
    for (int index : {0, 1}) {
        if (triggers[index] && IsContainBody(contact, boy, triggers[index]) &&
            !doors[index]->IsActivity()) {
            return true;
        }
    }
    return false;
}

void S7BaseTrap::DoorPair::SetLamps(int frame) const {
    for (ExtendSprite* lamp : lamps) {
        if (lamp) LoadLightingFrame(lamp, frame);
    }
}

void S7BaseTrap::DoorPair::SetPillars(bool lit) const {
    for (ExtendSprite* pillar : pillars) {
        // The flag becomes 1 or 0, which picks the frame and is stored as the tag.
        if (pillar) LoadLightingPillar(pillar, lit);
    }
}

void S7BaseTrap::PlayTriggerSound(bool live) {
    if (live) {
        Audio3D::play2d(kTriggerLiveSound);
    } else {
        Audio3D::PlayAudio(kTriggerDeadSound);
    }
}

// Turns a map position into one inside the door's picture, whose children are placed from its
// lower left corner. With the door at (400, 300), a picture of 100 by 200 and a lamp at (430,
// 350), the offset (30, 50) plus the middle (50, 100) gives (80, 150).
Vec2 S7BaseTrap::OnDoor(const KinematicBase& door, Vec2 mapPosition) {
    // The picture may not have followed its body yet, so measure from the body's origin, which is
    // the picture's middle.
    const Vec2 origin = ToPixels(RecordOf(door.GetBody()).resetPosition);
    return mapPosition - origin + door.GetKinematic()->getContentSize().center();
}

ExtendSprite* S7BaseTrap::AddDoorLamp(const MapObject& object, const KinematicBase& door) {
    ExtendSprite* lamp = MakeLamp(object, OnDoor(door, object.center()));
    door.GetKinematic()->addChild(lamp, kLampZ);
    return lamp;
}

ExtendSprite* S7BaseTrap::AddPillar(const MapObject& object, const KinematicBase& door,
                                    Vec2 scale) {
    const int lit = object.GetInt("type");
    ExtendSprite* pillar =
        ExtendSprite::createAt(OnDoor(door, object.center()), GetPillarSpriteName(lit));
    pillar->setScale(scale.x, scale.y);
    pillar->setTag(lit);
    // Recorded only after the scale is set, since LoadLightingPillar later returns the pillar to
    // these values.
    pillar->RecordStart();
    pillar->RecordScale();
    door.GetKinematic()->addChild(pillar);
    return pillar;
}

ExtendSprite* S7BaseTrap::AddSceneLamp(const MapObject& object) const {
    // A child of the scene takes the map position as it is, and does not move with a door.
    ExtendSprite* lamp = MakeLamp(object, object.center());
    scene_->addChild(lamp, kLampZ);
    return lamp;
}

S7BatteryChecker* S7BaseTrap::AddChecker(const ObjectGroup& group, std::string_view prefix) {
    auto* checker = MakeMechanism<S7BatteryChecker>();
    checker->Configure(group, prefix);
    addChild(checker);
    return checker;
}

S7GrooveLamp* S7BaseTrap::AddRouteLamp(const MapObject& object, std::initializer_list<int> green) {
    auto* lamps = MakeMechanism<S7GrooveLamp>();
    lamps->Configure(object);
    // Only the listed places are powered here; the others stay as Configure left them.
    for (int place : green) lamps->SetPowerState(S7BatteryLamp::kPowered, place);
    scene_->addChild(lamps, kLampZ);
    return lamps;
}

ParticleAndB2World_Interactive_ZBN* S7BaseTrap::AddJet(const MapObject& object) {
    auto* jet = MakeMechanism<ParticleAndB2World_Interactive_ZBN>();
    jet->CreateParticle(object, /*twoRays=*/false);
    addChild(jet, kJetZ, object.name());  // for walkthroughs
    return jet;
}

DustPlayer* S7BaseTrap::AddDustPlayer(const ObjectGroup& group) {
    // Dust is optional in the map, so callers must be ready for null.
    if (!group.Find("dust")) return nullptr;
    auto* dust = MakeMechanism<DustPlayer>();
    dust->Configure(group, "dust", "shaker", "");
    addChild(dust);
    return dust;
}

// Accepts the prefix and exactly one digit from 1 to count; 0 means no route lamp. With a count of
// 3, "glight2" gives 2, while "glight0", "glight4" and "glight12" give 0, the last because of its
// length.
int S7BaseTrap::RouteLampNumber(const std::string& name, int count) {
    constexpr std::string_view kPrefix = "glight";
    if (!name.starts_with(kPrefix) || name.size() != kPrefix.size() + 1) return 0;
    const int number = name.back() - '0';
    return number >= 1 && number <= count ? number : 0;
}

// Works for lamps whose name is a frame name, as MakeLamp sets it. Only the picture changes; the
// tag is not touched.
void S7BaseTrap::ShowFirstFrame(Sprite* lamp) { lamp->setSpriteFrame(lamp->getName()); }

}  // namespace umbrine
