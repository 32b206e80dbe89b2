/*
 * Drives two walls of black fog that chase the boy. Touching the start sensor sends the left front
 * in from the right of the view; triggers along the way change its speed, and one without a speed
 * parks it and starts the down front, which sinks until another such trigger ends the chase. Each
 * frame first tests the boy against the visible fronts, then moves the driven one and sets the
 * rumble's volume by its distance, then checks the triggers. Both fronts share speed_, and at most
 * one is driven at a time.
 */
#include "stages/stage8/S8EatPeopleFogLaser.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/ui/VisibleView.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/MainCamera.h"
#include "scene/physics/Filters.h"

namespace umbrine {
namespace {

constexpr const char* kFrontPicture = "UIScene/MapLayer/back_Ground.png";
constexpr int kFrontZ = 203;
constexpr float kDownFrontTurn = -90.f;  // its masked edge faces down

// Where a front enters, and where it kills, in visible widths (W) and heights (H).
constexpr float kEntryWidths = 1.2f;
// Lower left corner of the kill box, relative to the front's centre. With the size below, the left
// front kills from -0.57 to 0.37 widths and from -0.47 to 0.47 heights.
constexpr Vec2 kLeftKillOrigin{-0.57f, -0.47f};
constexpr Vec2 kDownKillOrigin{-0.51f, -0.57f};
constexpr float kKillSize = 0.94f;
/// The parked left front slides on by this many widths, in this many seconds.
constexpr float kParkWidths = 0.6f;
constexpr float kParkSeconds = 2.f;

// The rumble, by squared distance in pixels²: full up to 100 px, silent from 1,000 px.
constexpr float kFullVolumeDistance2 = 10'000.f;
constexpr float kSilentDistance2 = 1'720'000.f;
constexpr float kStartVolume = 0.5f;

constexpr float kMaskSwingSeconds = 2.f;

/// One swirl along a front's edge, in the front's own units (one unit is the visible width).
struct Mask {
    const char* frame;
    // Scale on screen; AddMasks divides it by the front's own scale, which the child would
    // otherwise inherit.
    float factor;
    Vec2 position;
    Vec2 swing;     ///< moved by this, then back
    float degrees;  ///< turned by this every two swings
};

/// The ragged rim along each side of a front, pointing out from it, so that no side shows
/// ruler-straight where no swirl stands. It lies outside the front's box, which kills.
constexpr const char* kFringe = "fog_fringe.png";
constexpr float kFringeLength = 1.12f;  // front units: a little past each corner
constexpr float kFringeTuck = 4.f;      // pixels by which it reaches back under the side

struct Side {
    Vec2 middle;  ///< in front units
    float degrees;
};
constexpr Side kSides[] = {
    {{0.5f, 1.f}, 0.f}, {{1.f, 0.5f}, 90.f}, {{0.5f, 0.f}, 180.f}, {{0.f, 0.5f}, -90.f}};

constexpr const char* kMask = "balck_rotation_mask.png";
constexpr const char* kMask2 = "balck_rotation_mask2.png";

// All sit near x = 0, the left side, which leads as this front moves left.
constexpr Mask kLeftMasks[] = {
    {kMask, 1.1f, {-0.02f, 0.22f}, {-0.03f, 0.f}, 360.f},
    {kMask2, 0.6f, {-0.01f, 0.32f}, {0.02f, 0.f}, -200.f},
    {kMask, 1.5f, {-0.01f, 0.27f}, {0.02f, 0.f}, -150.f},
    {kMask, 0.7f, {-0.01f, 0.35f}, {-0.005f, 0.f}, 290.f},
    {kMask, 1.0f, {-0.01f, 0.40f}, {0.02f, 0.f}, -180.f},
    {kMask, 1.3f, {-0.01f, 0.48f}, {0.02f, 0.f}, 180.f},
    {kMask, 1.1f, {-0.01f, 0.57f}, {0.01f, 0.f}, -120.f},
    {kMask, 0.8f, {-0.005f, 0.68f}, {0.004f, 0.f}, 120.f},
    {kMask2, 0.35f, {-0.005f, 0.65f}, {0.02f, 0.f}, 100.f},
    {kMask, 1.3f, {-0.02f, 0.75f}, {0.02f, 0.f}, -480.f},
    {kMask2, 1.1f, {-0.03f, 0.85f}, {0.02f, 0.f}, -120.f},
    {kMask2, 0.35f, {-0.03f, 0.45f}, {0.02f, 0.f}, -170.f},
};

// Also laid out along x = 0: the front's turn of -90 degrees brings that side to the bottom. The
// swings along y then run sideways on screen.
constexpr Mask kDownMasks[] = {
    {kMask, 1.5f, {-0.02f, 0.05f}, {0.f, -0.03f}, 360.f},
    {kMask, 1.1f, {-0.01f, 0.18f}, {0.f, 0.01f}, -150.f},
    {kMask, 1.5f, {-0.01f, 0.27f}, {0.f, 0.02f}, -150.f},
    {kMask, 0.7f, {-0.01f, 0.35f}, {0.f, -0.005f}, 290.f},
    {kMask, 1.0f, {-0.01f, 0.40f}, {0.f, 0.02f}, -180.f},
    {kMask, 1.3f, {-0.01f, 0.48f}, {0.f, 0.02f}, 180.f},
    {kMask, 1.1f, {-0.01f, 0.57f}, {0.f, 0.01f}, -120.f},
    {kMask, 1.5f, {-0.005f, 0.68f}, {0.f, 0.004f}, 120.f},
    {kMask, 1.3f, {0.01f, 0.75f}, {0.f, 0.02f}, -480.f},
    {kMask, 1.5f, {-0.03f, 0.85f}, {0.f, 0.03f}, -180.f},
    {kMask, 1.1f, {-0.01f, 0.95f}, {0.f, 0.01f}, 80.f},
    {kMask2, 0.6f, {-0.015f, 1.0f}, {0.f, 0.02f}, -90.f},
    {kMask2, 0.7f, {-0.01f, 0.05f}, {0.f, -0.02f}, -120.f},
    {kMask2, 0.35f, {-0.02f, 0.67f}, {0.f, -0.02f}, 180.f},
};

void AddFringe(Sprite* front, float width) {
    for (const Side& side : kSides) {
        Sprite* rim = Sprite::createWithSpriteFrameName(kFringe);
        // All four sides use the same frame, so if one fails the others would too.
        if (!rim) return;
        front->addChild(rim, -1);
        rim->setAnchorPoint({0.5f, 0.f});
        // Lengthwise the rim is stretched to 1.12 front units. Across, 1 / width cancels the
        // front's scale, so the rim keeps its own height in pixels.
        rim->setScale(kFringeLength / rim->getContentSize().width, 1.f / width);
        rim->setRotation(side.degrees);
        // A vector of length 1 towards the centre: for the top side, ({0.5, 0.5} - {0.5, 1}) * 2 =
        // {0, -1}. At a width of 1,000 the tuck is 0.004 units, which puts the rim at y = 0.996.
        const Vec2 inwards = (Vec2{0.5f, 0.5f} - side.middle) * 2.f;
        rim->setPosition(side.middle + inwards * (kFringeTuck / width));
    }
}

// The front must have its scale before this runs, as the swirls divide by it. A missing frame
// skips only its own swirl.
void AddMasks(Sprite* front, std::span<const Mask> masks) {
    for (const Mask& mask : masks) {
        Sprite* swirl = Sprite::createWithSpriteFrameName(mask.frame);
        if (!swirl) continue;
        front->addChild(swirl);
        swirl->setScale(mask.factor / front->getScaleX(), mask.factor / front->getScaleY());
        swirl->setPosition(mask.position);
        // The two moves and the turn both take 4 seconds, so each round ends where it began while
        // the turn adds up from round to round.
        swirl->runAction(act::repeatForever(
            act::spawn(act::sequence(act::moveBy(kMaskSwingSeconds, mask.swing),
                                     act::moveBy(kMaskSwingSeconds, -mask.swing)),
                       act::rotateBy(2 * kMaskSwingSeconds, mask.degrees))));
    }
}

// Falls back to the origin when the scene has no main camera.
Vec2 CameraCentre(const BaseScene& scene) {
    const MainCamera* camera = scene.GetMainCamera();
    return camera ? camera->getPosition2D() : Vec2{};
}

}  // namespace

bool S8EatPeopleFogLaser::init() {
    speed_ = kStartSpeed;
    allPassed_ = false;
    return BaseTrap::init();
}

void S8EatPeopleFogLaser::Configure(const ObjectGroup& group) {
    // Builds both fronts whatever the layer holds; Listening and Resetting use them without a null
    // check, so Configure has to come first.
    initEatPeopleBlackFog();
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "left_fog_begain") {
            CreateFogBegainBlock(object);
        } else if (name == "fog_down_init_pos") {
            downStart_ = object.center();
        }
    }
}

void S8EatPeopleFogLaser::initEatPeopleBlackFog() {
    leftFront_ = CreateFront();
    leftFront_->setName("fog_left_front");
    CreateFogRotationMaskLeft(leftFront_);
    downFront_ = CreateFront();
    downFront_->setName("fog_down_front");
    CreateFogRotationMaskDown(downFront_);
    downFront_->setRotation(kDownFrontTurn);
    started_ = leftDriven_ = downDriven_ = false;
}

Sprite* S8EatPeopleFogLaser::CreateFront() {
    Sprite* front = Sprite::create(kFrontPicture);
    if (!front) front = make<Sprite>();  // logged; the wall still kills
    scene_->addChild(front, kFrontZ);
    front->setPosition({0.f, 0.f});
    // Hidden also means harmless, since DetectedBoyRect skips invisible fronts. That is why the
    // placeholder position at the origin does no damage.
    front->setVisible(false);
    // The width is used for both axes, so a front unit is as long in x as in y and the quarter
    // turn does not distort the front.
    front->setScale(g_VisibleSize.width, g_VisibleSize.width);
    front->setAnchorPoint({0.5f, 0.5f});
    AddFringe(front, g_VisibleSize.width);
    return front;
}

void S8EatPeopleFogLaser::CreateFogRotationMaskLeft(Sprite* front) { AddMasks(front, kLeftMasks); }

void S8EatPeopleFogLaser::CreateFogRotationMaskDown(Sprite* front) { AddMasks(front, kDownMasks); }

void S8EatPeopleFogLaser::CreateFogBegainBlock(const MapObject& object) {
    startSensor_ =
        scene_->CreateBoxBody(object.rect(), {.friction = 1.f, .density = 1.f, .sensor = true});
    SetFilter(startSensor_, Filter{});  // the default: it meets everything
    SaveResetTransform(startSensor_);
    RecordOf(startSensor_).identify = UniquenessIdentify::kTrapSensor;
    LetPass(startSensor_, {Passer::kBoy, Passer::kDog, Passer::kBox, Passer::kRoad});
}

// Replaces the earlier triggers, while a null group keeps them. The list order counts, because
// PassTriggers goes through it from front to back.
void S8EatPeopleFogLaser::LinkRectForFogTriggerFromTilemap(const ObjectGroup* group) {
    if (!group) return;
    triggers_.clear();
    for (const MapObject& object : group->objects()) {
        triggers_.push_back({object.rect(), object.GetBool("isActive"), object.GetFloat("speed")});
    }
}

void S8EatPeopleFogLaser::BeginContact(b2Contact* contact) {
    // started_ stays set after the fog has turned or ended, so walking back over the sensor cannot
    // start it again before Resetting.
    if (started_ || !IsContainBody(contact, boy_->getB2Body(), startSensor_)) return;
    started_ = leftDriven_ = true;
    const Vec2 camera = CameraCentre(*scene_);
    // With a view 1,000 wide and the camera at x = 500, the centre goes to 1,700. The front's left
    // side is then at 1,200, out of sight beyond the right edge at 1,000.
    leftFront_->setPosition({camera.x + kEntryWidths * g_VisibleSize.width, camera.y});
    leftFront_->setVisible(true);
    speed_ = kStartSpeed;
    Audio3D::play2d(kRumble, /*loop=*/true, kStartVolume);
}

void S8EatPeopleFogLaser::Listening(float dt) {
    // Tested before the move, so the boy is judged against where the fronts stood at the end of
    // the last frame.
    if (DetectedBoyRect()) boy_->Dead(RoleDeadReason::kFogLaser, /*force=*/false);

    if (leftDriven_) {
        position_ = leftFront_->getPosition();
        position_.x -= speed_ * dt;
        // The left front follows the camera's height, so the boy cannot get above or below it by
        // climbing. The down front keeps the x of its start point.
        position_.y = CameraCentre(*scene_).y;
        PlaceFront(leftFront_, position_);
    }
    if (downDriven_) {
        position_ = downFront_->getPosition();
        position_.y -= speed_ * dt;
        PlaceFront(downFront_, position_);
    }
    if (!allPassed_) PassTriggers();
}

void S8EatPeopleFogLaser::PlaceFront(Sprite* front, Vec2 position) {
    front->setPosition(position);
    const Vec2 offset = boy_->getPosition() - position;
    lastVolume_ = RumbleVolume(offset.x * offset.x + offset.y * offset.y);
    Audio3D::SetAudioVolume(kRumble, lastVolume_);
}

// Works on the squared distance and so needs no root. At 500 px, 250,000 gives 1 - 0.25 = 0.75;
// the fall is slow near the front and steep far from it.
float S8EatPeopleFogLaser::RumbleVolume(float squaredDistance) {
    if (squaredDistance >= kSilentDistance2) return 0.f;
    if (squaredDistance <= kFullVolumeDistance2) return 1.f;
    // Falls to 0 at a million and stays there: the engine clamps what is below.
    return std::max(1.f - (squaredDistance * 0.0001f) * 0.01f, 0.f);
}

// A front kills for as long as it is visible, driven or not, so the parked left front and a
// stopped down front still count. killRect_ keeps the last box tested.
bool S8EatPeopleFogLaser::DetectedBoyRect() {
    const Rect boy = boy_->getBoundingBox();
    const Size visible = g_VisibleSize;
    const Size killSize{kKillSize * visible.width, kKillSize * visible.height};
    const auto kills = [&](const Sprite* front, Vec2 origin) {
        if (!front->isVisible()) return false;
        const Vec2 at = front->getPosition();
        killRect_ = {{at.x + origin.x * visible.width, at.y + origin.y * visible.height}, killSize};
        return killRect_.intersects(boy);
    };
    return kills(leftFront_, kLeftKillOrigin) || kills(downFront_, kDownKillOrigin);
}

void S8EatPeopleFogLaser::PassTriggers() {
    bool allPassed = true;
    for (Trigger& trigger : triggers_) {
        if (trigger.reached) continue;
        // Chosen anew for each trigger, because TurnDown or Escape may change the driven front in
        // mid-loop. Triggers later in the list are then tested against the new front, or left
        // unreached when there is none.
        Sprite* front = leftDriven_ ? leftFront_ : downDriven_ ? downFront_ : nullptr;
        if (!front || !front->getBoundingBox().intersects(trigger.rect)) {
            allPassed = false;
            continue;
        }
        trigger.reached = true;
        // A positive speed only changes the pace. A speed of 0 is a turning point whose meaning
        // depends on the front that reaches it: the left one hands over to the down front, the
        // down one ends the chase.
        if (trigger.speed > 0.f) {
            speed_ = trigger.speed;
        } else if (front == leftFront_) {
            TurnDown();
        } else {
            Escape();
        }
    }
    // Once every trigger is reached, Listening stops scanning until Resetting.
    allPassed_ = allPassed;
}

void S8EatPeopleFogLaser::TurnDown() {
    // Listening must let go of the left front first, or it would overwrite the position that the
    // parking action sets.
    leftDriven_ = false;
    downDriven_ = true;
    const Vec2 at = leftFront_->getPosition();
    // At a view width of 1,000 this is 600 px in 2 seconds, or 300 px a second, whatever speed the
    // chase had reached.
    leftFront_->runAction(
        act::moveTo(kParkSeconds, {at.x - kParkWidths * g_VisibleSize.width, at.y}));
    speed_ = kStartSpeed;
    downFront_->setPosition(downStart_);
    downFront_->setVisible(true);
}

// Only stops the down front and the rumble; the front stays visible where it is.
void S8EatPeopleFogLaser::Escape() {
    downDriven_ = false;
    g_TrapVector[TrapFlag::kFogEscaped] = true;
    Audio3D::StopAudio(kRumble, /*fade=*/false);
}

// Hiding the fronts also ends their power to kill. Clearing started_ arms the sensor again, and
// clearing the triggers lets the same run of speeds and turns play from the beginning. The escape
// flag is withdrawn too, so it has to be earned again after a revival.
void S8EatPeopleFogLaser::Resetting(const ReviveArgs&) {
    started_ = leftDriven_ = downDriven_ = allPassed_ = false;
    speed_ = kStartSpeed;
    downFront_->setPosition(downStart_);
    downFront_->setVisible(false);
    leftFront_->setVisible(false);
    for (Trigger& trigger : triggers_) trigger.reached = false;
    g_TrapVector[TrapFlag::kFogEscaped] = false;
    Audio3D::StopAudio(kRumble, /*fade=*/false);
}

}  // namespace umbrine
