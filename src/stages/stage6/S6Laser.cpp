/*
 * Runs a puzzle of boxes, sensors, two plates, four lasers and a sinking platform. Contacts drive
 * it: FollowPlates updates the plates, Sense finds the sensor touched, and the result goes into
 * placed_, from which follow the lamps, the lasers, the freeing of the upper boxes and the
 * lowering of the platform. Listening uses the same state to kill the boy, to toggle the lower
 * lasers and to start the falling scene once the platform is lowered. Resetting has to undo what
 * these paths change, above all placed_, lowered_ and the platform's running action.
 */
#include "stages/stage6/S6Laser.h"

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/ui/VisibleView.h"
#include "mechanisms/TreadBoard.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/MainCamera.h"
#include "scene/StageLayers.h"
#include "stages/stage6/S6Lamps.h"

namespace umbrine {
namespace {

constexpr float kLowerLaserLife = 0.41f;
constexpr float kSideBoxDensity = 1.5f;
constexpr float kUpperBoxDensity = 3.f;
constexpr float kSideBoxPushOffset = -30.f;
constexpr float kPlainBoxPushOffset = 10.f;
constexpr float kTriggerDensity = 2.f;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kSinkSeconds = 1.5f;
constexpr float kSinkShare = 0.2f;  // of the visible height
constexpr int kPlatformZ = stage_z::kBackDecoration;
constexpr Vec2 kTreasurePlace{0.52f, 0.4f};  // of the platform
constexpr Vec2 kPlatformLampPlaces[] = {
    {0.27f, 0.62f}, {0.17f, 0.49f}, {0.62f, 0.54f}, {0.7f, 0.53f}};
constexpr const char* kPlacedSound = "sound/Sdc02";
constexpr const char* kSinkSound = "sound/6Sptlx01";
// The plain box's landing sounds. The second one was once named without its folder, and so was
// never heard.
constexpr const char* kPlainLandingSounds[] = {"sound/Sstld02", "sound/Ssw03"};

// Fades out in 0.1 second and back in 0.1 second, so a lamp blinks five times a second until the
// action is stopped.
Ref<Action> Blink() {
    return act::repeatForever(
        act::sequence(act::fadeOut(kBlinkSeconds), act::fadeOut(kBlinkSeconds)->reverse()));
}

// Stopping first keeps the same action from running twice on one lamp, since PlaceSideBox and
// ProcessPedalSide can both ask for it.
void Restart(Sprite* lamp, const Ref<Action>& blink) {
    if (!lamp) return;
    lamp->stopAction(blink.get());
    lamp->runAction(blink);
}

void Restart(ParticleSystem* particles) {
    if (particles) particles->restart();
}

void Stop(ParticleSystem* particles) {
    if (particles) particles->stop();
}

bool IsActive(const ParticleSystem* particles) { return particles && particles->isEmitting(); }

const b2Body* BodyOf(const SquareBox* box) { return box ? box->getB2Body() : nullptr; }

/// The number of a sensor's exact name, "trigger_1" to "trigger_10"; 0 for any other name.
int TriggerNumber(const std::string& name) {
    // Whole names are compared, so "trigger_10" isn't taken for "trigger_1", and "trigger_01"
    // gives 0.
    for (int number = 1; number <= S6Laser::kSensorCount; ++number) {
        if (name == "trigger_" + std::to_string(number)) return number;
    }
    return 0;
}

}  // namespace

bool S6Laser::init() {
    if (!BaseTrap::init()) return false;
    // True before anything is placed; contacts and JudgeTrapBreak then judge it from the two side
    // boxes.
    solved_ = true;
    return true;
}

void S6Laser::Configure(const ObjectGroup& group) {
    placed_ = {};
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "laser_top_left") {
            CreateLaser(object, 1);
        } else if (name == "laser_top_right") {
            CreateLaser(object, 2);
        } else if (name == "laser_bottom_left") {
            CreateLaser(object, 3);
        } else if (name == "laser_bottom_right") {
            CreateLaser(object, 4);
        } else if (const int number = TriggerNumber(name); number > 0) {
            CreateTrigger(object, number);
        } else if (name == "box_left") {
            CreateBox(object, kLeftBox);
        } else if (name == "box_right") {
            CreateBox(object, kRightBox);
        } else if (name == "box_top_left") {
            CreateBox(object, kUpperLeftBox);
        } else if (name == "box_top_right") {
            CreateBox(object, kUpperRightBox);
        } else if (name == "box") {
            CreateBox(object, kPlainBox);
        } else if (name == "platform") {
            CreatePlatform(object);
        } else if (name == "step_left") {
            CreatePedal(object, kLeftSide);
        } else if (name == "step_right") {
            CreatePedal(object, kRightSide);
        } else if (name == "treasure") {
            Button* treasure = CreateMyTreasure(object);
            // The button is a child of the platform and so sinks with it. "platform" must
            // therefore come before "treasure" in the group, or the button gets no parent here. On
            // a platform of 400 by 200 it sits at (208, 80).
            if (treasure && platform_) {
                const Size size = platform_->getContentSize();
                treasure->setPosition(size.width * kTreasurePlace.x,
                                      size.height * kTreasurePlace.y);
                platform_->addChild(treasure);
            }
        } else if (name == "fallBody") {
            CreateFallStone(object, static_cast<int>(stones_.size()));
        } else if (name == "fallBodyPlateform") {
            CreateFallFloor(object);
        } else {
            Sprite** lamp = name == "green_left"        ? &greenLeft_
                            : name == "green_right"     ? &greenRight_
                            : name == "green_left_mid"  ? &greenLeftMid_
                            : name == "green_right_mid" ? &greenRightMid_
                            : name == "green_left_top"  ? &greenLeftTop_
                            : name == "green_right_top" ? &greenRightTop_
                                                        : nullptr;
            if (!lamp) continue;
            *lamp = CreateGreenLight(object);
            scene_->addChild(*lamp, s6lamp::kLampZ);
        }
    }
}

void S6Laser::CreateLaser(const MapObject& object, int kind) {
    if (kind < 1 || kind > 4) return;
    ParticleSystem* laser = ParticleSystem::create(object.GetString("particleFimeName"));
    if (!laser) return;
    addChild(laser);
    laser->setName(object.name());
    laser->setAnchorPoint(kAnchorMiddle);
    laser->setPosition(object.center());
    laser->settings().angle.value = object.GetFloat("LaunchAngle");
    // Turns a kind that counts from 1 into the enum's value: 3, for "laser_bottom_left", becomes
    // 2. The numbers in Configure must keep the order of the enumerators.
    const Laser which = static_cast<Laser>(kind - 1);
    if (which == kBottomLeft || which == kBottomRight) {
        laser->settings().startSpin = {};
        laser->settings().endSpin = {};
        laser->settings().life.value *= kLowerLaserLife;
    }
    // Of the four, only the lower left laser is put out here, so that the lower pair can begin in
    // opposite states. Resetting sets up the same pattern.
    if (which == kBottomLeft) laser->stop();
    lasers_[which] = laser;
}

void S6Laser::CreateTrigger(const MapObject& object, int number) {
    if (number < 1 || number > kSensorCount) return;
    triggers_[number - 1] = OnlyCreateBodyFromTileMap(object, kTriggerDensity, /*sensor=*/true,
                                                      /*boyPasses=*/true, /*boxPasses=*/true,
                                                      /*dogPasses=*/true, /*roadPasses=*/false);
}

void S6Laser::CreateBox(const MapObject& object, int kind) {
    if (kind < kLeftBox || kind > kPlainBox) return;
    const bool side = kind == kLeftBox || kind == kRightBox;
    const float density = side ? kSideBoxDensity : kUpperBoxDensity;
    b2Body* body = OnlyCreateBodyFromTileMap(object, density, false, false, false, false, false);
    SetBodyType(body, b2_dynamicBody);
    SquareBox* box = MakeBox(object, body, /*pushable=*/true);
    box->ConfigurePushSound(object);
    addChild(box, 0);
    box->setName("box");
    boxes_[kind - 1] = box;

    switch (kind) {
        case kLeftBox:
        case kRightBox:
            CreateLightForBox(*box, true, true, true, true);
            box->SetPushBoxPowerOffset(kSideBoxPushOffset);
            break;
        case kUpperLeftBox:
            // Fixed rotation keeps the upper box upright. It stays locked until PlaceSideBox makes
            // it pushable.
            body->SetFixedRotation(true);
            box->SetIsSetBlockCustom(true);
            box->SetPushable(false);
            upperLeftLamp_ = s6lamp::AddLampTo(*box, s6lamp::kRed, s6lamp::kTopLamp);
            // Each upper lamp has its own action object. The right one is cloned here, or made in
            // the next case if the right box comes first in the map; the clone then replaces it.
            blinkLeft_ = Blink();
            blinkRight_ = blinkLeft_->clone();
            break;
        case kUpperRightBox:
            body->SetFixedRotation(true);
            box->SetPushable(false);
            upperRightLamp_ = s6lamp::AddLampTo(*box, s6lamp::kRed, s6lamp::kTopLamp);
            if (!blinkRight_) blinkRight_ = Blink();
            break;
        default:
            for (const char* sound : kPlainLandingSounds) box->AddDropEffect(sound);
            box->SetPushBoxPowerOffset(kPlainBoxPushOffset);
            break;
    }
}

void S6Laser::CreateLightForBox(Sprite& box, bool top, bool bottom, bool left, bool right) {
    if (top) s6lamp::AddLampTo(box, s6lamp::kGreen, s6lamp::kTopLamp);
    if (bottom) s6lamp::AddLampTo(box, s6lamp::kGreen, s6lamp::kBottomLamp);
    if (left) s6lamp::AddLampTo(box, s6lamp::kGreen, s6lamp::kLeftLamp);
    if (right) s6lamp::AddLampTo(box, s6lamp::kGreen, s6lamp::kRightLamp);
}

void S6Laser::CreatePlatform(const MapObject& object) {
    platform_ = Sprite::createWithSpriteFrameName(object.GetString("sprite_filename"));
    if (!platform_) return;
    platformHome_ = object.center();
    platform_->setPosition(platformHome_);
    platform_->setAnchorPoint(kAnchorMiddle);
    scene_->addChild(platform_, kPlatformZ);
    // The target is an absolute place reckoned from home, one fifth of the visible height lower:
    // 144 for a height of 720. The action is kept in sink_ so that Resetting can stop it.
    sink_ = act::moveTo(kSinkSeconds, platformHome_ - Vec2(0.f, kSinkShare * g_VisibleSize.height));
    // Lamps 0 and 1 stand for the upper left box, 2 and 3 for the upper right one, so
    // kPlatformLampPlaces must keep that order.
    for (size_t i = 0; i < platformLamps_.size(); ++i) {
        const Vec2 place = kPlatformLampPlaces[i];
        platformLamps_[i] = s6lamp::AddLampTo(*platform_, s6lamp::kRed, place.x, place.y);
    }
}

void S6Laser::CreatePedal(const MapObject& object, int side) {
    if (side != kLeftSide && side != kRightSide) return;
    TreadBoard* plate = MakeMechanism<TreadBoard>();
    plate->Configure(object);
    if (dog_) plate->AddingTrigger(dog_->getB2Body());
    plate->AddingTrigger(boy_->getB2Body());
    addChild(plate);
    (side == kLeftSide ? leftPlate_ : rightPlate_) = plate;
}

// Pairs a sensor with the one body it answers to. Two spots share each upper box, and the sensors
// not listed, the zones and the last spot, watch the boy.
const b2Body* S6Laser::WatchedBy(int sensor) const {
    switch (sensor) {
        case kLeftBoxSpot:
            return BodyOf(boxes_[kLeftBox - 1]);
        case kRightBoxSpot:
            return BodyOf(boxes_[kRightBox - 1]);
        case kUpperLeftSpot1:
        case kUpperLeftSpot2:
            return BodyOf(boxes_[kUpperLeftBox - 1]);
        case kUpperRightSpot1:
        case kUpperRightSpot2:
            return BodyOf(boxes_[kUpperRightBox - 1]);
        default:
            return boy_->getB2Body();
    }
}

// Gives the lowest sensor whose own body and watched body are the two in the contact, or 0 if
// there is none. A box on another box's spot therefore counts for nothing.
int S6Laser::Sense(b2Contact* contact) const {
    for (int sensor = 1; sensor <= kSensorCount; ++sensor) {
        const b2Body* body = triggers_[sensor - 1];
        const b2Body* watched = WatchedBy(sensor);
        if (body && watched && IsContainBody(contact, body, watched)) return sensor;
    }
    return 0;
}

// Covers the sensors that merely set or clear a flag. The side box spots and the top zones give
// null, as does the 0 from Sense, so the callbacks handle or ignore those themselves.
bool* S6Laser::FlagOf(int sensor) {
    switch (sensor) {
        case kLowerZone:
            return &boyIn4_;
        case kUpperLeftSpot1:
            return &placed_.upperLeft6;
        case kUpperLeftSpot2:
            return &placed_.upperLeft7;
        case kUpperRightSpot1:
            return &placed_.upperRight8;
        case kUpperRightSpot2:
            return &placed_.upperRight9;
        case kLastSpot:
            return &placed_.boyOn10;
        default:
            return nullptr;
    }
}

// Both plates must exist by the first contact. ProcessPedal acts on the upper boxes here, before
// the callback looks at which sensor was touched.
void S6Laser::FollowPlates(b2Contact* contact, bool begins) {
    for (TreadBoard* plate : {leftPlate_, rightPlate_}) {
        if (begins) {
            plate->BeginContact(contact, true);
        } else {
            plate->EndContact(contact, true);
        }
    }
    leftPressed_ = leftPlate_->IsPressed();
    rightPressed_ = rightPlate_->IsPressed();
    ProcessPedal();
}

void S6Laser::BeginContact(b2Contact* contact) {
    FollowPlates(contact, /*begins=*/true);
    const int sensor = Sense(contact);
    if (sensor == kLeftBoxSpot || sensor == kRightBoxSpot) {
        PlaceSideBox(sensor == kLeftBoxSpot);
    } else if (sensor == kTopLeftZone || sensor == kTopRightZone) {
        if (IsActive(lasers_[sensor == kTopLeftZone ? kTopLeft : kTopRight])) {
            boy_->Dead(RoleDeadReason::kBlast, /*force=*/false);
        }
    } else if (bool* flag = FlagOf(sensor)) {
        *flag = true;
    }

    // An upper box has to touch both of its spots before its pair of platform lamps turns green.
    if (placed_.upperLeft6 && placed_.upperLeft7) {
        s6lamp::ShowGreen(platformLamps_[0]);
        s6lamp::ShowGreen(platformLamps_[1]);
    }
    if (placed_.upperRight8 && placed_.upperRight9) {
        s6lamp::ShowGreen(platformLamps_[2]);
        s6lamp::ShowGreen(platformLamps_[3]);
    }
    solved_ = placed_.leftBox && placed_.rightBox;

    // lowered_ lets the platform sink once, however many contacts follow, until Resetting clears
    // it. While it is set, EndContact leaves the platform lamps alone.
    if (placed_.AllBoxes() && !lowered_) {
        lowered_ = true;
        if (platform_) platform_->runAction(sink_);
        Audio3D::play2d(kSinkSound);
        g_TrapVector[TrapFlag::kLaserPlatformLowered] = true;
    }
}

std::array<Sprite*, 4> S6Laser::SideLamps(bool left) const {
    return left ? std::array{greenLeft_, greenLeftMid_, greenLeftTop_, upperLeftLamp_}
                : std::array{greenRight_, greenRightMid_, greenRightTop_, upperRightLamp_};
}

// Besides freeing the upper box, this raises its block flag and starts the blinking. If the plate
// on that side is held, ProcessPedalSide sees the raised flag at the next contact, clears it and
// ends the blinking.
void S6Laser::PlaceSideBox(bool left) {
    (left ? placed_.leftBox : placed_.rightBox) = true;
    for (Sprite* lamp : SideLamps(left)) s6lamp::ShowGreen(lamp);
    Restart(left ? upperLeftLamp_ : upperRightLamp_, left ? blinkLeft_ : blinkRight_);
    SquareBox* upper = boxes_[(left ? kUpperLeftBox : kUpperRightBox) - 1];
    upper->SetPushable(true);
    upper->SetIsSetBlockCustom(true);
    Audio3D::play2d(kPlacedSound);

    const Laser top = left ? kTopLeft : kTopRight;
    const Laser lower = left ? kBottomLeft : kBottomRight;
    const Laser otherLower = left ? kBottomRight : kBottomLeft;
    // If the lower laser burns already, both lasers of this side are left alone. Otherwise it must
    // not join the opposite one: if the right one burns when the left box lands, the left stays
    // dark until ToggleLowerLasers swaps them.
    if (IsActive(lasers_[lower])) return;
    Restart(lasers_[top]);
    if (!IsActive(lasers_[otherLower])) Restart(lasers_[lower]);
}

void S6Laser::EndContact(b2Contact* contact) {
    FollowPlates(contact, /*begins=*/false);
    const int sensor = Sense(contact);
    if (sensor == kLeftBoxSpot || sensor == kRightBoxSpot) {
        LiftSideBox(sensor == kLeftBoxSpot);
    } else if (bool* flag = FlagOf(sensor)) {
        *flag = false;
    }
    solved_ = placed_.leftBox && placed_.rightBox;
    if (!lowered_) RefreshPlatformLamps();
}

// Locks the upper box again and, if the top laser burns, puts out both lasers of that side.
void S6Laser::LiftSideBox(bool left) {
    (left ? placed_.leftBox : placed_.rightBox) = false;
    for (Sprite* lamp : SideLamps(left)) s6lamp::ShowRed(lamp);
    boxes_[(left ? kUpperLeftBox : kUpperRightBox) - 1]->SetPushable(false);
    const Laser top = left ? kTopLeft : kTopRight;
    if (!IsActive(lasers_[top])) return;
    Stop(lasers_[left ? kBottomLeft : kBottomRight]);
    Stop(lasers_[top]);
}

void S6Laser::RefreshPlatformLamps() {
    if (!(placed_.upperLeft6 && placed_.upperLeft7)) {
        s6lamp::ShowRed(platformLamps_[0]);
        s6lamp::ShowRed(platformLamps_[1]);
    }
    if (!(placed_.upperRight8 && placed_.upperRight9)) {
        s6lamp::ShowRed(platformLamps_[2]);
        s6lamp::ShowRed(platformLamps_[3]);
    }
}

void S6Laser::ProcessPedal() {
    ProcessPedalSide(leftPressed_, boxes_[kUpperLeftBox - 1], upperLeftLamp_, blinkLeft_);
    ProcessPedalSide(rightPressed_, boxes_[kUpperRightBox - 1], upperRightLamp_, blinkRight_);
}

void S6Laser::ProcessPedalSide(bool pressed, SquareBox* upper, Sprite* lamp,
                               const Ref<Action>& blink) {
    // A box that counts what blocks it is one that the boy can move.
    if (pressed && upper->GetIsSetBlockCustom()) {
        // The flag also records which state was applied last, so a plate held through many
        // contacts is handled once. The blink can be stopped in the middle of a fade, hence the
        // return to full opacity.
        upper->SetIsSetBlockCustom(false);
        if (lamp) {
            lamp->stopAction(blink.get());
            lamp->setOpacity(kOpaque);
        }
    } else if (!pressed && !upper->GetIsSetBlockCustom()) {
        Restart(lamp, blink);
        upper->SetIsSetBlockCustom(true);
    }
}

void S6Laser::Listening(float dt) {
    leftPlate_->Listening(dt);
    rightPlate_->Listening(dt);
    // Tested each step and not on contact, because a lower laser can light up while the boy
    // already stands in the zone.
    if ((IsActive(lasers_[kBottomLeft]) || IsActive(lasers_[kBottomRight])) && boyIn4_) {
        boy_->Dead(RoleDeadReason::kBlast, /*force=*/false);
    }
    if (lowered_ && placed_.boyOn10 && boy_->IsControl()) {
        StartFallingScene();
        return;
    }
    if (boy_->IsControl()) {
        JudgeTrapBreak();
        // One clock serves two phases. While the boy has control it counts up to kLowerLaserCycle
        // and toggles the lasers. Without control it counts down from its present value, shakes
        // the camera, and does so again every kShakeEvery seconds.
        timer_ += dt;
        if (timer_ >= kLowerLaserCycle) {
            timer_ = 0.f;
            ToggleLowerLasers();
        }
        return;
    }
    timer_ -= dt;
    if (timer_ <= 0.f) {
        timer_ = kShakeEvery;
        scene_->GetMainCamera()->CameraShake();
    }
}

// With exactly one side box in place neither test holds, and solved_ keeps its value.
void S6Laser::JudgeTrapBreak() {
    if (placed_.leftBox && placed_.rightBox) solved_ = true;
    if (!placed_.leftBox && !placed_.rightBox) solved_ = false;
}

// A burning laser goes out whether or not its box is in place, but a dark one lights only with its
// box. With both boxes placed and one laser burning, each call swaps the two; with no box placed,
// a burning laser goes out and stays out.
void S6Laser::ToggleLowerLasers() {
    for (const auto& [laser, placed] :
         {std::pair{kBottomLeft, placed_.leftBox}, std::pair{kBottomRight, placed_.rightBox}}) {
        if (IsActive(lasers_[laser])) {
            Stop(lasers_[laser]);
        } else if (placed) {
            Restart(lasers_[laser]);
        }
    }
}

void S6Laser::Resetting(const ReviveArgs&) {
    boyIn4_ = false;
    g_TrapVector[TrapFlag::kLaserPlatformLowered] = false;
    if (dog_) dog_->SetLockFollow(true);
    Restart(lasers_[kTopLeft]);
    Stop(lasers_[kBottomLeft]);
    Restart(lasers_[kTopRight]);
    Restart(lasers_[kBottomRight]);
    Stop(fallEffect_);
    // There is no null check, so these four boxes must have been made before a reset.
    for (int kind : {kLeftBox, kRightBox, kUpperLeftBox, kUpperRightBox}) {
        boxes_[kind - 1]->Resetting();
    }
    boxes_[kUpperLeftBox - 1]->SetIsSetBlockCustom(true);
    boxes_[kUpperRightBox - 1]->SetIsSetBlockCustom(true);
    leftPressed_ = rightPressed_ = false;
    SetTrapEnable(true);
    placed_ = {};
    timer_ = 0.f;
    lowered_ = false;
    solved_ = true;
    if (platform_) {
        // Stopping comes before the move, because a sink still running would go on shifting the
        // platform away from its home.
        platform_->stopAction(sink_.get());
        platform_->setPosition(platformHome_);
    }
    // Stones return to their recorded places and become static, so gravity can't pull them down
    // from there.
    for (b2Body* stone : stones_) {
        stone->SetTransform(RecordOf(stone).resetPosition, RecordOf(stone).resetAngle);
        LetPass(stone, {Passer::kBoy, Passer::kDog, Passer::kBox});
        SetBodyType(stone, b2_staticBody);
    }
    if (fallFloor_) {
        BodyRecord& floor = RecordOf(fallFloor_);
        // The floor holds the boy and the dog again but lets boxes through.
        floor.boyPasses = floor.dogPasses = false;
        floor.boxPasses = true;
    }
}

}  // namespace umbrine
