/*
 * Builds the lift's parts from the map and fills the fields that the ride logic reads.
 * InitTurntable makes the four dials; Configure then gives them their scene and roles and sends
 * each map object, by its name, to the method that builds its part. A name that fits no other
 * branch is tried as part of the box pattern. The order of the path's points, and the order in
 * which outer blocks are met, carry meaning for the rides.
 */
#include <fmt/format.h>

#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicStepIn.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"
#include "stages/stage3/S3RisablePlatform.h"
#include "stages/stage3/S3TurntableTrap.h"

namespace umbrine {
namespace {

constexpr int kPlatformZ = 10;
constexpr int kCreatureZ = 11;
constexpr Vec2 kPlatformAnchor{0.5f, 0.32f};
// Just under 1, so that a sliver of the tail overlaps the platform: a tail 500 pixels high reaches
// 1 pixel above the lower edge.
constexpr Vec2 kTailAnchor{0.5f, 0.998f};
constexpr Vec2 kPillarAnchor{0.5f, 1.f};

/// The names of a pattern box's objects; those of its blocks begin with the box's.
struct PatternPlace {
    std::string_view box;
    std::string_view marker;
    std::string_view outerBlock;
    bool belongsOnMarker;
};

// Row i fills pattern_[i], so there must be a row for each of its places. The pattern is set when
// the down-left and up-right boxes touch their markers and the other two do not.
constexpr PatternPlace kPatternPlaces[] = {
    {"downLeftBox", "newLeftDown", "LeftBlock", true},
    {"upLeftBox", "newLeftUp", "LeftBlock", false},
    {"downRightBox", "newRightDown", "RightBlock", false},
    {"upRightBox", "newRightUp", "RightBlock", true},
};

/// Hangs a picture from the middle of a sprite's lower edge.
Node* HangBelow(Node& sprite, const std::string& frameName, Vec2 anchor) {
    // The point is in the sprite's own coordinates: a sprite 200 pixels wide holds its picture at
    // (100, 0).
    Node* picture = ExtendSprite::createAt({sprite.getContentSize().width / 2, 0.f}, frameName);
    picture->setAnchorPoint(anchor);
    sprite.addChild(picture);
    return picture;
}

}  // namespace

void S3RisablePlatform::InitTurntable() {
    using enum S3TurntableTrap::DefaultState;
    // The first two dials want their first push to the right, the last two to the left. After a
    // counted push a dial swaps its side by itself.
    constexpr S3TurntableTrap::DefaultState kFirstPush[] = {kRight, kRight, kLeft, kLeft};
    for (size_t i = 0; i < dials_.size(); ++i) {
        dials_[i] = S3TurntableTrap::create();
        // The names run from Turntable1 to Turntable4, while the indexes run from 0 to 3.
        dials_[i]->Register(fmt::format("Turntable{}", i + 1));
        addChild(dials_[i]);
        dials_[i]->SetOnState(kFirstPush[i]);
    }
}

void S3RisablePlatform::SetRefrenceDown() {
    for (S3TurntableTrap* dial : dials_) dial->SetOwners(scene_, boy_, dog_);
}

void S3RisablePlatform::Configure(const ObjectGroup& group) {
    // Must come before the loop, because the dials create their blocks and runes through the scene
    // they are given here.
    SetRefrenceDown();
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "platform") {
            CreatePlatform(object);
        } else if (name == "platformGround") {
            CreateGround(object);
        } else if (name == "creaturesUp") {
            // This name has to be tested before the prefix below, which it also fits; otherwise
            // the height mark would be built as a creature.
            creaturesHeight_ = ToMetres(object.center().y);
        } else if (name.starts_with("creatures")) {
            CreateCreature(object);
        } else if (name.starts_with("circle")) {
            CreateGear(object);
        } else if (name.starts_with("dial")) {
            CreateDialPart(object);
        } else {
            CreatePatternPart(object);
        }
    }
}

void S3RisablePlatform::CreateDialPart(const MapObject& object) {
    const std::string name = object.name();
    for (size_t i = 0; i < dials_.size(); ++i) {
        const std::string dial = fmt::format("dial{}", i + 1);
        // Whole names are compared, so dial2BoxLeftBlock goes to dials_[1] as a left block and is
        // not taken for the box as well.
        if (name == dial + "Box") dials_[i]->CreatePushableBox(object);
        if (name == dial + "BoxLeftBlock") dials_[i]->CreateLeftBoxBlock(object);
        if (name == dial + "BoxRightBlock") dials_[i]->CreateRightBoxBlock(object);
        if (name == dial + "Rune") dials_[i]->CreateRune(object);
    }
}

void S3RisablePlatform::CreatePatternPart(const MapObject& object) {
    const std::string name = object.name();
    for (size_t i = 0; i < pattern_.size(); ++i) {
        const PatternPlace& place = kPatternPlaces[i];
        if (name == place.box) {
            pattern_[i].box = CreateShapeBox(object);
            addChild(pattern_[i].box, kPlatformZ, "UpLeftBox");
        } else if (name == place.marker) {
            pattern_[i].marker = CreateMarker(object);
            pattern_[i].belongsOnMarker = place.belongsOnMarker;
        } else if (name.starts_with(place.box) && name.ends_with("Block")) {
            b2Body* block = scene_->CreateBoxBlock(object);
            // For the down-left box, downLeftBoxLeftBlock is kept and downLeftBoxRightBlock is
            // only built. The list keeps the map's order, by which PlayOuterBlockSound picks its
            // sound.
            if (name.ends_with(place.outerBlock)) outerBlocks_.push_back(block);
        }
    }
}

void S3RisablePlatform::CreatePlatform(const MapObject& object) {
    platform_ = MakeMechanism<KinematicStepIn>();
    addChild(platform_, kPlatformZ);
    platform_->Register("RiseUpPlatForm");
    platform_->Configure(object, /*useEditorShape=*/true);
    platform_->ConfigureMotion(object);
    platform_->SetAnchorPoint(kPlatformAnchor);
    LetPass(platform_->GetBody(), {Passer::kBox, Passer::kRoad});
    // Pushed in the order of Stop: first the way to the gallery, then the way to the top.
    platform_->PushBackPath(object.GetFloat("skewOne"));
    platform_->PushBackPath(object.GetFloat("skewTwo"));

    tail_ = HangBelow(*platform_->GetKinematic(), object.GetString("tail_filename"), kTailAnchor);
    tail_->setVisible(false);
}

void S3RisablePlatform::CreateGround(const MapObject& object) {
    ground_ = scene_->CreateRoad(object);
    // Open ground also tells Listening that the first arrival is still to come.
    SetGroundSolid(false);
}

void S3RisablePlatform::CreateGear(const MapObject& object) {
    Node* gear = ExtendSprite::createAt(object.center(), object.GetString("sprite_filename"));
    scene_->addChild(gear, stage_z::kBackDecoration);
    // The turn is relative and runs on both rides: with a type of 90 the gear stands at 90 degrees
    // after the first and at 180 after the second.
    gears_.push_back({gear, object.GetFloat("type"), object.GetFloat("time")});
}

void S3RisablePlatform::CreateCreature(const MapObject& object) {
    auto* creature = ExtendSprite::createAt(object.center(), object.GetString("sprite_filename"));
    // The pillar is the creature's child, so it is hidden and climbs together with it.
    HangBelow(*creature, object.GetString("pillar_filename"), kPillarAnchor);
    creature->setVisible(false);
    addChild(creature, kCreatureZ);
    creatures_.push_back({creature, object.GetFloat("move_y1"), object.GetFloat("move_t1")});
}

}  // namespace umbrine
