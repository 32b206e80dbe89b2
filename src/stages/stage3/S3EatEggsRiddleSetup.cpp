/*
 * Builds the riddle from its map group: CreatePart picks a builder by object name and passes over
 * names it does not know. The map's order counts, since it numbers the cups and decides which
 * stone comes first. The field "type" is read differently from object to object, as a margin, a
 * drop, a thorn count, a rotation or a track type. The start places, thresholds and track sets
 * stored here are what Listening and Resetting later work from.
 */
#include "engine/armature/Armature.h"
#include "engine/widgets/Button.h"
#include "foundation/Maths.h"
#include "foundation/save/TreasureButtons.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/TreadBoard.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"
#include "scene/triggers/StageTreasures.h"
#include "stages/stage3/Leaves.h"
#include "stages/stage3/S3EatEggsRiddle.h"

namespace umbrine {
namespace {

constexpr int kStatueTreasure = 17;
constexpr float kSparkleGlobalZ = 10000.f;

// Within the trap: the egg rolls in front of the dragon's head and behind its jaw.
constexpr int kDragonZ = 10;
constexpr int kEggZ = 15;
constexpr int kSpoutZ = 20;
constexpr int kStatueZ = 20;
constexpr int kTracks123Z = 21;
constexpr int kTracks45Z = 30;
// Within the scene.
constexpr int kThornsZ = stage_z::kTrap + 1;
constexpr int kStonesZ = stage_z::kMiddleMap + 1;

constexpr Vec2 kDragonOffset{-36.f, -56.f};
constexpr Vec2 kSlabAnchor{0.f, 0.9f};
constexpr Vec2 kTrackAnchor{0.2f, 0.7f};

// Pixels from the object "eggDoor".
constexpr Vec2 kTracks123[] = {{0.f, 0.f}, {460.f, 0.f}, {110.f, -55.f}};
constexpr Vec2 kTracks45[] = {{310.f, -55.f}, {440.f, -110.f}};

// The thorns' heights over the foot of their strip, in pixels.
constexpr int kLowestThorn = 81;
constexpr int kHighestThorn = 91;

}  // namespace

// Succeeds even when the treasure button does not exist yet, since StatuaryDownShowTreasure looks
// for it again.
bool S3EatEggsRiddle::init() {
    FindStatueTreasure();
    return true;
}

// Takes the treasure's present place as its rest, so it must run before the treasure is lowered.
// Without a button, both fields keep their values.
void S3EatEggsRiddle::FindStatueTreasure() {
    Node* treasure = GetTreasureButtonByIDFromTreasureButtonMap(kStatueTreasure);
    if (!treasure) return;
    statueTreasure_ = treasure;
    statueTreasureRest_ = treasure->getPosition();
    if (Node* sparkle = treasure->getChildByName(kTreasureSparkleName)) {
        sparkle->setGlobalZOrder(kSparkleGlobalZ);
    }
}

void S3EatEggsRiddle::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) CreatePart(object);
}

void S3EatEggsRiddle::CreatePart(const MapObject& object) {
    const std::string name = object.name();
    if (name == "pedal1") {
        plates_[kFirstDoorPlate] = CreatePlate(object);
    } else if (name == "pedal2") {
        plates_[kSecondDoorPlate] = CreatePlate(object);
    } else if (name == "pedal3") {
        plates_[kEggPlate] = CreatePlate(object);
    } else if (name == "bridge1") {
        doorLeaves_[0] = CreateSlab(object);
        // The leaves are ordered to move together, so one sound serves both.
        leaves::GiveGrindingSound(*doorLeaves_[0]);
    } else if (name == "bridge2") {
        doorLeaves_[1] = CreateSlab(object);
    } else if (name == "backSpout") {
        CreateSpout(object);
    } else if (name == "rightStatuary") {
        CreateRightStatue(object);
    } else if (name == "statuary") {
        CreateStatueMover(object);
    } else if (name == "eggBall") {
        CreateEggBall(object);
    } else if (name == "eggDoor") {
        CreateTracks(object);
    } else if (name == "pushBox") {
        pushBox_ = CreateShapeBox(object);
        scene_->addChild(pushBox_, stage_z::kTrap, "box2");
    } else if (name == "leftBlock") {
        scene_->CreateBoxBlock(object);
        // Measured from the inner edge of the block: at x 100, 40 wide and with a margin of 10,
        // the box is at the left end up to 150. A right block at 600 with the same margin gives
        // 590.
        leftThreshold_ = object.origin().x + object.width() + object.GetFloat("type");
    } else if (name == "rightBlock") {
        scene_->CreateBoxBlock(object);
        rightThreshold_ = object.origin().x - object.GetFloat("type");
    } else if (name.starts_with("ballTrigger")) {
        // Appended in map order, and that index is later cast to Outcome, so a cup inserted ahead
        // of others shifts what they do.
        cups_.push_back(scene_->CreateBoxBlock(object));
    } else if (name == "thorns") {
        CreateThorns(object);
    } else if (name == "stone") {
        CreateStone(object);
    } else if (name == "dust") {
        CreateDust(object);
    }
}

TreadBoard* S3EatEggsRiddle::CreatePlate(const MapObject& object) {
    return AddMechanism<TreadBoard>(object, TreadBoard::Pressers::kBoyAndDog);
}

KinematicPingPong* S3EatEggsRiddle::CreateSlab(const MapObject& object) {
    auto* slab = MakeMechanism<KinematicPingPong>();
    leaves::Configure(*slab, object, "trap_type", kSlabAnchor);
    scene_->addChild(slab, stage_z::kTrap);
    return slab;
}

void S3EatEggsRiddle::CreateSpout(const MapObject& object) {
    const std::string dragon = object.GetString("dragon_filename");
    addChild(ExtendSprite::createAt(object.center() + kDragonOffset, dragon), kDragonZ);

    spout_ = CreateShapeBody(object, b2_staticBody);
    BaseScene::SetRoadTypeForBody(spout_);
    LetPass(spout_, {Passer::kBoy});
    AddBodySprite(spout_, object.GetString("sprite_filename"), kSpoutZ);
}

void S3EatEggsRiddle::CreateRightStatue(const MapObject& object) {
    rightStatue_ = ExtendSprite::createAt(object.center(), object.GetString("sprite_filename"));
    rightStatue_->setScaleX(-1.f);
    addChild(rightStatue_, kStatueZ);
    statueDropPixels_ = object.GetFloat("type");
}

void S3EatEggsRiddle::CreateStatueMover(const MapObject& object) {
    statueMover_ = CreateSlab(object);
    LetPass(statueMover_->GetBody(), {Passer::kDog});
    RecordOf(statueMover_->GetBody()).climbAllowed = false;
}

void S3EatEggsRiddle::CreateEggBall(const MapObject& object) {
    // Static from the start, so gravity leaves the egg in the dragon's mouth until
    // TriggerEggBallPosition makes it dynamic.
    egg_ = CreateShapeBox(object, b2_staticBody);
    egg_->SetPushable(false);
    LetPass(egg_->getB2Body(), {Passer::kBoy});
    addChild(egg_, kEggZ, "egg");
    rollSpeed_ = object.GetFloat("speed");
    // Box2D counts counter-clockwise as positive, so a map value of 5 becomes -5, a clockwise spin
    // that suits rolling towards positive x. The same value is the egg's downward launch speed.
    spin_ = -object.GetFloat("rotate_angle");
}

void S3EatEggsRiddle::CreateTracks(const MapObject& object) {
    for (const Vec2 offset : kTracks123) {
        tracks123_.push_back(CreateTrack(object, offset, kTracks123Z));
    }
    for (const Vec2 offset : kTracks45) {
        tracks45_.push_back(CreateTrack(object, offset, kTracks45Z));
        // Matches tracks45Open_, which starts true. Were the two to differ, OpenTrack45Close123
        // would return early and leave these pieces as they are.
        tracks45_.back()->ForceForward();
    }
}

KinematicPingPong* S3EatEggsRiddle::CreateTrack(const MapObject& object, Vec2 offset, int z) {
    auto* track = MakeMechanism<KinematicPingPong>();
    track->Configure(object, /*useEditorShape=*/true);
    track->SetAnchorPoint(kTrackAnchor);
    track->SetType(KinematicPingPong::Type{object.GetInt("type")});
    track->SetSkewing(object.GetFloat("rotate_angle"));
    track->SetSpeed(object.GetFloat("rotate_speed"));
    BaseScene::SetRoadTypeForBody(track->GetBody());
    LetPass(track->GetBody(), {Passer::kBoy});
    // All five pieces are configured from one object, so each is shifted to its own place here:
    // with the centre at (1000, 500), the offset (110, -55) gives (1110, 445).
    track->GetKinematic()->setPosition(object.center() + offset);
    track->RefreshInitValue();
    addChild(track, z);
    return track;
}

void S3EatEggsRiddle::CreateThorns(const MapObject& object) {
    const std::string frame = object.GetString("sprite_filename");
    // Further thorns objects add to the first one's strip, whose rise and left and right bounds
    // stay those of the first.
    const bool startsStrip = thorns_.strip == nullptr;
    if (startsStrip) {
        thorns_ = {.strip = ExtendSprite::createAt(object.origin(), frame),
                   .risePixels = object.GetFloat("move_distance"),
                   .left = object.origin().x,
                   .right = object.origin().x + object.width()};
        thorns_.strip->setFlippedY(true);
        thorns_.strip->setOpacity(0);
        scene_->addChild(thorns_.strip, kThornsZ);
    }
    // The strip's own picture, which does not show, counts as the first thorn.
    const int count = object.GetCount("type");
    for (int i = startsStrip ? 1 : 0; i < count; ++i) {
        // For a width of 300 and a count of 3 the places are x 0, 100 and 200, with 0 left out for
        // the object that starts the strip. A count of 0 never reaches the division.
        const Vec2 place(object.width() / count * i, GetRandomNumber(kLowestThorn, kHighestThorn));
        thorns_.strip->addChild(ExtendSprite::createAt(place, frame));
    }
}

void S3EatEggsRiddle::CreateStone(const MapObject& object) {
    b2Body* body = CreateShapeBody(object, b2_staticBody);
    BaseScene::SetRoadTypeForBody(body);
    NPhysicsSprite* stone = MakeBodySprite(body, object.GetString("sprite_filename"));
    stone->setRotation(object.GetFloat("type"));
    stone->setStartPosition(stone->getPosition());
    SaveResetTransform(body);
    scene_->addChild(stone, kStonesZ);
    // BeginContact takes the friction from the first stone added, so the order of the stones in
    // the map matters.
    stones_.push_back(stone);
}

void S3EatEggsRiddle::CreateDust(const MapObject& object) {
    Armature* dust = Armature::create(object.GetString("jsonName"));
    if (!dust) return;
    dust->setPosition(object.center());
    // PlayDust reads this name back as the animation to play.
    dust->setName(object.GetString("playName"));
    dust->setVisible(false);
    addChild(dust);
    dusts_.push_back(dust);
}

}  // namespace umbrine
