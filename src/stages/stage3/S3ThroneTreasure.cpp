/*
 * Turns the contacts of a pushed throne into a reward or a shot. Configure builds the throne with
 * two bundles of arrows behind its picture, and the blocks that it can meet. BeginContact tells
 * the blocks apart: the middle one sets the flag and reveals the treasure, the left one fires the
 * arrows and kills the boy. Resetting puts the throne and arrows back, clears the flag and hides
 * the treasure.
 */
#include "stages/stage3/S3ThroneTreasure.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/save/TreasureButtons.h"
#include "mechanisms/ExtendSprite.h"
#include "roles/BoyRole.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/triggers/StageTreasures.h"

namespace umbrine {
namespace {

constexpr TrapFlag kFlag = TrapFlag::kThroneTreasureReachable;

constexpr Vec2 kPictureAnchor{0.53f, 0.5f};
constexpr int kPictureZ = 10;

// The bundles lie behind the picture, in pixels from the throne's middle.
constexpr Vec2 kLeftBundle{-10.f, -30.f};
constexpr Vec2 kRightBundle{0.f, 30.f};
constexpr float kBundleDegrees = 90.f;
constexpr float kBundleScale = 0.6f;
constexpr int kArrowsInBundle = 5;
constexpr float kArrowSpacing = 15.f;
constexpr float kShotSeconds = 0.1f;

/// Does something to the treasure that waits for the throne's flag, unless it is already got.
void WithThroneTreasure(auto change) {
    for (const PlacedTreasure& treasure : g_treasureDataFromTileMap) {
        // Treasures are matched by the flag's number, so a map in which none carries it makes this
        // do nothing.
        if (treasure.specificParameter == static_cast<int>(kFlag)) change(treasure.id);
    }
}

}  // namespace

void S3ThroneTreasure::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "throne") {
            CreateThrone(object);
        } else if (name == "left") {
            leftBlock_ = scene_->CreateBoxBlock(object);
        } else if (name == "trigger") {
            CreateMiddleCheckor(object);
        } else if (name == "right") {
            // Not kept in a field, since BeginContact asks nothing about this block.
            scene_->CreateBoxBlock(object);
        }
    }
}

void S3ThroneTreasure::CreateThrone(const MapObject& object) {
    throne_ = CreateShapeBox(object.With("sprite_filename", ""));
    // The throne may slide but not tip, which also keeps the picture and the bundles on it
    // upright.
    throne_->getB2Body()->SetFixedRotation(true);
    addChild(throne_, 0, "throne");

    const std::string arrow = object.GetString("arrow_filename");
    const float reach = object.GetFloat("move_space");
    // The two bundles fly apart by the same distance: with a move_space of 300, one goes 300
    // pixels to the left and the other 300 to the right.
    CreateBundle(arrow, kLeftBundle, kBundleDegrees, {-reach, 0.f});
    CreateBundle(arrow, kRightBundle, -kBundleDegrees, {reach, 0.f});

    if (Button* picture = Button::create(object.GetString("sprite_filename"))) {
        picture->setAnchorPoint(kPictureAnchor);
        // The bundles are added without a z of their own, so this one keeps the picture in front
        // of them.
        throne_->addChild(picture, kPictureZ);
    }
}

void S3ThroneTreasure::CreateBundle(const std::string& frameName, Vec2 position, float degrees,
                                    Vec2 shot) {
    auto* bundle = ExtendSprite::createAt(position, frameName);
    bundle->setRotation(degrees);
    bundle->setScale(kBundleScale);
    // Recorded once the bundle is turned and scaled, and before a shot can move it.
    bundle->RecordStart();
    for (int n = 0; n < kArrowsInBundle; ++n) {
        // The arrows sit at 0, -15, -30, -45 and -60 along the bundle's own x axis. The bundle is
        // turned by a quarter, so the row stands upright, and at a scale of 0.6 it spans 36 pixels
        // of the throne instead of 60.
        auto* arrow = ExtendSprite::createAt({-n * kArrowSpacing, 0.f}, frameName);
        arrow->setAnchorPoint({0.f, 0.f});
        bundle->addChild(arrow);
    }
    throne_->addChild(bundle);
    bundles_.push_back({bundle, shot});
}

void S3ThroneTreasure::CreateMiddleCheckor(const MapObject& object) {
    middleChecker_ = scene_->CreateBoxBlock(object);
    // The throne is itself a box, so it slides on through this block towards the left one, while
    // BeginContact still hears of the touch.
    LetPass(middleChecker_, {Passer::kBox});
}

void S3ThroneTreasure::BeginContact(b2Contact* contact) {
    const b2Body* throne = throne_->getB2Body();
    if (IsContainBody(contact, throne, leftBlock_)) {
        // The exchange returns the old value and leaves true behind, so the first touch fires and
        // later ones do nothing until Resetting clears the flag.
        if (!std::exchange(fired_, true)) Fire();
    } else if (IsContainBody(contact, throne, middleChecker_)) {
        ShowTreasure();
    }
}

void S3ThroneTreasure::Fire() {
    boy_->Dead(RoleDeadReason::kArrowOrThorn, /*force=*/false);
    // The shots are relative moves of the throne's children, so they start from wherever the
    // throne has been pushed.
    for (const auto& [arrows, shot] : bundles_) arrows->runAction(act::moveBy(kShotSeconds, shot));
    Audio3D::play2d("sound/1Sdc01");
}

void S3ThroneTreasure::ShowTreasure() {
    g_TrapVector[kFlag] = true;
    WithThroneTreasure(RevealTreasure);
}

void S3ThroneTreasure::Resetting(const ReviveArgs&) {
    throne_->setPosition(throne_->getStartPosition());
    for (const Bundle& bundle : bundles_) bundle.arrows->Resetting();
    fired_ = false;
    // The flag and the treasure are taken back together, as ShowTreasure gave them together.
    g_TrapVector[kFlag] = false;
    WithThroneTreasure(HideTreasure);
}

}  // namespace umbrine
