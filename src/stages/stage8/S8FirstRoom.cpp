/*
 * Builds a puzzle room from map objects and runs it from contacts. Boxes entering and leaving
 * their pads keep two flags and two lamps up to date; the first time both flags are set, the
 * platforms are sent on and the whole treasure may be awarded. With both flags set, the boy's
 * touch of the third pad starts a timed chain of actions on the front particles, which hides him,
 * blacks out the screen, moves him and gives back control. Listening() drives the platforms and
 * swells the hole while that chain lets it grow. A reset takes the boxes, lamps, platforms and
 * hole back to their waiting state.
 */
#include "stages/stage8/S8FirstRoom.h"

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/Messages.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/Hints.h"
#include "foundation/save/Treasures.h"
#include "foundation/ui/CameraView.h"
#include "foundation/ui/VisibleView.h"
#include "mechanisms/KinematicStepIn.h"
#include "roles/BoyRole.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/MainCamera.h"
#include "scene/physics/NPhysicsSprite.h"
#include "ui/hud/GameLayer.h"

namespace umbrine {
namespace {

constexpr const char* kCoverPicture = "UIScene/MapLayer/back_Ground.png";
constexpr int kCoverZ = 201;
constexpr int kLampZ = 80;
constexpr int kPlatformZ = 10;
constexpr const char* kPlatformNodeName = "m_pRotationL";
constexpr const char* kGreen = "Glight.png";
constexpr const char* kRed = "Rlight.png";

constexpr const char* kHolePicture = "particles/blakHole.plist";
constexpr const char* kHoleFrontPicture = "particles/blackHole_front.plist";
constexpr float kBoxDensity = 1.5f;
constexpr float kPadDensity = 2.f;

constexpr const char* kPadSound = "sound/Sdc02";
constexpr const char* kPlatformsSound = "sound/8Skqtr01";
constexpr const char* kBlackHoleSound = "sound/8Shdkq01";

// The black hole opens at a thirtieth of its size and a third of its spin, and swells towards one
// and a half times both.
constexpr float kHoleStartScale = 0.033333f;
constexpr float kHoleSpinScale = 0.33333f;
constexpr float kHoleFullScale = 1.5f;
// The share of the remaining gap closed in a second's worth of frames, so growth is fast at first
// and then slows.
constexpr float kHoleGrowthPerSecond = 0.7f;

// The sequence, in seconds from the touch.
constexpr float kFrontStartsAt = 1.f;
constexpr float kHoleClosesAt = 6.f;
constexpr float kCoverDelay = 2.f;
constexpr float kCoverFadeIn = 2.f;
constexpr float kClearDelay = 1.f;
constexpr float kClearFadeOut = 3.f;
// Counted from the end of kClearDelay: 11.3 - 10 - 1 = 0.3 seconds. The boy obeys again early in
// the three-second fade, not after it.
constexpr float kControlDelay =
    S8FirstRoom::kControlBackAt - S8FirstRoom::kBoyArrivesAt - kClearDelay;

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

bool S8FirstRoom::init() {
    platformsReady_ = true;
    return BaseTrap::init();
}

// Lays a transparent cover over the view, then builds the room from the group in any object order.
// The objects in kRequiredObjects are used later without a null check; platforms aren't among
// them, so a platform slot may stay empty.
void S8FirstRoom::Configure(const ObjectGroup& group) {
    cover_ = Sprite::create(kCoverPicture);
    // An empty sprite stands in for a missing picture, so the fades always have a node to run on.
    if (!cover_) cover_ = make<Sprite>();
    scene_->addChild(cover_, kCoverZ);
    setCurNodeToUICamera(cover_);
    // The scale is a factor, not a size: a picture one pixel square fills the view exactly, and a
    // larger one reaches past its edges.
    cover_->setScale(g_VisibleSize.width, g_VisibleSize.height);
    cover_->setAnchorPoint({0.5f, 0.5f});
    cover_->setPosition({g_VisibleSize.width / 2, g_VisibleSize.height / 2});
    cover_->setOpacity(0);

    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        for (int number = 1; number <= kPlatformCount; ++number) {
            if (name == "m_pKinematic_" + std::to_string(number)) CreateKinematic(object, number);
        }
        for (int number = 1; number <= 3; ++number) {
            if (name == "trigger_" + std::to_string(number)) CreateTrigger(object, number);
        }
        if (name == "left_box") {
            leftBox_ = CreateBox(object);
        } else if (name == "right_box") {
            rightBox_ = CreateBox(object);
        } else if (name == "player_pos") {
            InitPlayerPos(object);
        } else if (name == "black_hole_pos") {
            CreateBlackHole(object);
        } else if (name == "green_left") {
            leftLamp_ = CreateLamp(object);
        } else if (name == "green_right") {
            rightLamp_ = CreateLamp(object);
        }
    }
}

// The number in the object's name runs from 1, so "m_pKinematic_5" fills slot 4.
void S8FirstRoom::CreateKinematic(const MapObject& object, int number) {
    auto* platform = MakeMechanism<KinematicStepIn>();
    addChild(platform, kPlatformZ);
    platform->setName(kPlatformNodeName);
    platform->Configure(object, /*useEditorShape=*/true);
    platform->SetSenserRoleControl(true);
    if (NPhysicsSprite* sprite = platform->GetKinematic()) sprite->setAnchorPoint({0.5f, 0.5f});
    LetPass(platform->GetBody(), {Passer::kBox, Passer::kRoad});
    platform->SetType(static_cast<KinematicBase::Type>(object.GetInt("type")));
    platform->SetSpeed(object.GetFloat("speed"));
    platform->PushBackPath(object.GetFloat("skewOne"));
    platforms_[number - 1] = platform;
}

void S8FirstRoom::CreateTrigger(const MapObject& object, int number) {
    // Slot 0 is the left box's pad, slot 1 the right box's and slot 2 the boy's. As sensors they
    // report contacts without stopping anyone.
    pads_[number - 1] = OnlyCreateBodyFromTileMap(object, kPadDensity, /*sensor=*/true,
                                                  /*boyPasses=*/true, /*boxPasses=*/true,
                                                  /*dogPasses=*/true, /*roadPasses=*/false);
}

SquareBox* S8FirstRoom::CreateBox(const MapObject& object) {
    b2Body* body = OnlyCreateBodyFromTileMap(object, kBoxDensity, /*sensor=*/false, false, false,
                                             false, false);
    // Box2D moves only dynamic bodies by forces and collisions, so the box needs this type to fall
    // and be pushed.
    SetBodyType(body, b2_dynamicBody);
    SquareBox* box = MakeBox(object, body, /*pushable=*/true);
    box->SetEffectName(object.GetString("effect_name"));
    box->SetEffectValume(object.GetFloat("effect_volum"));
    addChild(box, 0, "box");
    return box;
}

void S8FirstRoom::InitPlayerPos(const MapObject& object) {
    // Kept in metres for the physics body; PutBoyAtDestination() turns it back into pixels for the
    // camera.
    boyDestination_ = ToMetres(object.center());
}

void S8FirstRoom::CreateBlackHole(const MapObject& object) {
    blackHolePoint_ = object.center();
    blackHole_ = ParticleSystem::create(kHolePicture);
    if (!blackHole_) blackHole_ = make<ParticleSystem>();
    addChild(blackHole_);
    ParticleSettings& hole = blackHole_->settings();
    // The file's own values must be saved before ShrinkBlackHole() overwrites the live ones.
    // Shrinking and growing are both worked out from this copy, so repeated resets don't shrink
    // the hole further.
    file_ = {.startSize = hole.startSize.value,
             .radialVariance = hole.radialAcceleration.variance,
             .tangential = hole.tangentialAcceleration.value,
             .tangentialVariance = hole.tangentialAcceleration.variance};
    ShrinkBlackHole();
    blackHole_->stop();
    blackHole_->setPosition(blackHolePoint_);

    blackHoleFront_ = ParticleSystem::create(kHoleFrontPicture);
    if (!blackHoleFront_) blackHoleFront_ = make<ParticleSystem>();
    addChild(blackHoleFront_, 1);
    blackHoleFront_->stop();
    blackHoleFront_->setPosition(blackHolePoint_);
}

// With a start size of 90 and a radial variance of 30 in the file, the hole is left at about 3 and
// 10. The tangential values aren't touched here; Listening() derives them again while the hole
// grows.
void S8FirstRoom::ShrinkBlackHole() {
    ParticleSettings& hole = blackHole_->settings();
    hole.startSize.value = file_.startSize * kHoleStartScale;
    hole.radialAcceleration.variance = file_.radialVariance * kHoleSpinScale;
}

Sprite* S8FirstRoom::CreateLamp(const MapObject& object) {
    Sprite* lamp = CreateGreenLight(object);
    scene_->addChild(lamp, kLampZ);
    // No box is on its pad yet, so the lamp starts red whatever frame it was made with.
    lamp->setSpriteFrame(kRed);
    return lamp;
}

// The box checks come first, so the boy's check and the platforms see flags that already include
// this contact. Each flag also stops the sound and lamp change from repeating while its box stays
// on the pad.
void S8FirstRoom::BeginContact(b2Contact* contact) {
    if (!leftPlaced_ && IsContainBody(contact, leftBox_->getB2Body(), pads_[0])) {
        leftPlaced_ = true;
        leftLamp_->setSpriteFrame(kGreen);
        Audio3D::play2d(kPadSound);
    }
    if (!rightPlaced_ && IsContainBody(contact, rightBox_->getB2Body(), pads_[1])) {
        rightPlaced_ = true;
        rightLamp_->setSpriteFrame(kGreen);
        Audio3D::play2d(kPadSound);
    }
    const bool bothPlaced = leftPlaced_ && rightPlaced_;
    // Each of the boy's fixtures brings its own contact; the first one has set the hole going.
    if (bothPlaced && !blackHolePending_ && boy_->IsControl() &&
        IsContainBody(contact, boy_->getB2Body(), pads_[2])) {
        // Without the whole treasure a touch gives just a hint and leaves the pending flag clear,
        // so the boy can try again.
        if (GetTreasureDataByID_Is_Got(kWholeTreasureId)) {
            BlackHoldAppear();
            SendMessage(message::kShowHint, HintId::kBlackHoleOpens);
        } else {
            SendMessage(message::kShowHint, HintId::kFragmentsMissing);
        }
    }
    if (platformsReady_ && bothPlaced) SendPlatformsOn();
}

void S8FirstRoom::SendPlatformsOn() {
    // Stays false until a reset: lifting a box off and putting it back lights its lamp again but
    // doesn't send the platforms a second time.
    platformsReady_ = false;
    for (KinematicStepIn* platform : platforms_) {
        if (platform) platform->ForceForwarkToNext();
    }
    Audio3D::play2d(kPlatformsSound);
    // The fragments are checked just here, once for each time the platforms are sent.
    if (!GetTreasureDataByID_Is_Got(kWholeTreasureId) && IsGotAllDebris()) AwardWholeTreasure();
}

// The award is marked, saved and sorted before the record is read for display. If the record or
// the HUD is absent, nothing is shown but the award still stands.
void S8FirstRoom::AwardWholeTreasure() {
    WriterTreasureIsGetTureByID(kWholeTreasureId);
    WriteNewTreasureDatatoFile();
    ReSortTreasureList();
    const std::optional<TreasureRecord> record = GetTreasureDataByID(kWholeTreasureId);
    GameLayer* hud = scene_->GetHud();
    if (record && hud) hud->showTreasure(record->picture, record->level);
}

void S8FirstRoom::EndContact(b2Contact* contact) {
    if (leftPlaced_ && IsContainBody(contact, leftBox_->getB2Body(), pads_[0])) {
        leftPlaced_ = false;
        leftLamp_->setSpriteFrame(kRed);
    }
    if (rightPlaced_ && IsContainBody(contact, rightBox_->getB2Body(), pads_[1])) {
        rightPlaced_ = false;
        rightLamp_->setSpriteFrame(kRed);
    }
}

void S8FirstRoom::BlackHoldAppear() {
    // Set at once, while the rest waits for the scene's next action update. Another contact in the
    // same physics step therefore can't start a second sequence.
    blackHolePending_ = true;
    if (!GetAdditionalData(Additional::kBlackHoleAppeared).asBool()) {
        AlterAdditionalData(Additional::kBlackHoleAppeared, true);
    }
    scene_->runAction(act::sequence(act::call([this] { SwallowBoy(); })));
}

// The delays are differences between times counted from the touch: 1, 4, 1 and 4 seconds give
// events at 1, 5, 6 and 10. The front starts, the boy vanishes, the hole closes, and the boy is
// moved. Changing one constant shifts its own event and leaves the others in place, as long as
// their order is kept.
void S8FirstRoom::SwallowBoy() {
    boy_->SetControl(false);
    blackHole_->restart();
    growing_ = true;
    Audio3D::play2d(kBlackHoleSound);
    blackHoleFront_->runAction(act::sequence(
        act::delay(kFrontStartsAt), act::call([this] { blackHoleFront_->restart(); }),
        act::delay(kBoyHiddenAt - kFrontStartsAt), act::call([this] {
            boy_->setVisible(false);
            blackHoleFront_->stop();
        }),
        act::delay(kHoleClosesAt - kBoyHiddenAt), act::call([this] {
            blackHole_->stop();
            growing_ = false;
            // Starts at 6 seconds, waits 2 and fades for 2, so the screen is fully covered at 10,
            // just when the boy is moved.
            cover_->runAction(act::sequence(act::delay(kCoverDelay), act::fadeIn(kCoverFadeIn)));
        }),
        act::delay(kBoyArrivesAt - kHoleClosesAt), act::call([this] { PutBoyAtDestination(); })));
}

// The body, then the camera, go to the new place while the cover hides the jump, and the boy is
// shown after that.
void S8FirstRoom::PutBoyAtDestination() {
    b2Body* body = boy_->getB2Body();
    body->SetTransform(boyDestination_, RecordOf(body).resetAngle);
    if (MainCamera* camera = scene_->GetMainCamera()) {
        camera->RealSetCameraPosition(ToPixels(boyDestination_));
    }
    boy_->setVisible(true);
    boy_->setScaleX(-1.f);
    cover_->runAction(
        act::sequence(act::delay(kClearDelay),
                      act::spawn(act::fadeOut(kClearFadeOut),
                                 act::sequence(act::delay(kControlDelay), act::call([this] {
                                                   boy_->SetControl(true);
                                                   blackHolePending_ = false;
                                               })))));
}

// Platforms need their call in each frame, so they come before the early return for a hole that
// isn't growing.
void S8FirstRoom::Listening(float dt) {
    for (KinematicStepIn* platform : platforms_) {
        if (platform) platform->Listening(dt);
    }
    if (!growing_) return;
    const float t = dt * kHoleGrowthPerSecond;
    ParticleSettings& hole = blackHole_->settings();
    // With a file size of 90, a current size of 3 and dt = 0.1, t is 0.07 and the size becomes 3 +
    // (135 - 3) * 0.07 = 12.24. The next step is smaller, as the gap has shrunk.
    hole.startSize.value = Lerp(hole.startSize.value, file_.startSize * kHoleFullScale, t);
    hole.radialAcceleration.variance =
        Lerp(hole.radialAcceleration.variance, file_.radialVariance * kHoleFullScale, t);
    // The spin is the new radial variance as a share of the file's, which must not be zero. A
    // variance of 10 against 30 gives a third, so a tangential value of 60 becomes 20, and the
    // whole motion speeds up together.
    const float spin = hole.radialAcceleration.variance / file_.radialVariance;
    hole.tangentialAcceleration.value = spin * file_.tangential;
    hole.tangentialAcceleration.variance = spin * file_.tangentialVariance;
}

void S8FirstRoom::Resetting(const ReviveArgs& args) {
    // Cleared by hand before the boxes move, so the contacts that end later find the flags already
    // down and change nothing.
    leftPlaced_ = rightPlaced_ = false;
    platformsReady_ = true;
    growing_ = false;
    ShrinkBlackHole();
    blackHole_->stop();
    for (KinematicStepIn* platform : platforms_) {
        if (platform) platform->Resetting(args);
    }
    leftBox_->Resetting();
    rightBox_->Resetting();
    // The boxes have left their pads: the lamps say so.
    leftLamp_->setSpriteFrame(kRed);
    rightLamp_->setSpriteFrame(kRed);
}

}  // namespace umbrine
