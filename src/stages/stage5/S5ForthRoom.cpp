/*
 * Steps four turning platforms to their next angle at each turn of the room and mirrors its tiles,
 * pads and doors. Configure makes the lever and the cover before it reads the objects that fill
 * them, then hangs the cover on the third platform. Between turns, two triggers let the boy move
 * the first two platforms on. Resetting turns the room back if needed and then returns each part
 * to its start.
 */
#include "stages/stage5/S5ForthRoom.h"

#include "engine/core/Geometry.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicStepIn.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage5/S5OpenBotton.h"
#include "stages/stage5/S5UDBotton.h"

namespace umbrine {
namespace {

enum GroupButtonId { kGateId = 3, kSwitchId = 3, kCoverId = 4 };
constexpr const char* kPlatformSound = "sound/5Ssbxz01";
constexpr const char* kAngleKeys[] = {"angle1", "angle2", "angle3"};
// Shared by the third platform and its decoration, so that both turn about a point a tenth of the
// way along their width.
const Vec2 kPlatformAnchor{0.1f, 0.5f};
constexpr int kPlatformZ = 42;
// Matches the three angles of kAngleKeys, pushed after the start at index 0; another angle needs a
// higher value here.
constexpr int kLastIndex = 3;
constexpr float kQuarterTurn = 90.f;    // degrees
constexpr float kFullTurnFrom = 300.f;  // degrees: the decoration is back at 0 from here

// Wraps round: from 2 to 3, then from 3 to 0.
int NextIndex(const KinematicStepIn* platform) {
    const int next = platform->GetPathindex() + 1;
    return next > kLastIndex ? 0 : next;
}

}  // namespace

void S5ForthRoom::Configure(const ObjectGroup& group) {
    ConfigureMiddleFlip(group);
    CreateOnoffSwitch();
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (BuildLeverAndCovers(object)) continue;
        if (name == "plat1" || name == "plat2") {
            // The digit becomes the slot: "plat1" gives 0 and "plat2" gives 1. The third and
            // fourth have their own branches, as they are made differently.
            platforms_[name.back() - '1'] = CreatePlat(object, /*withSound=*/true);
        } else if (name == "plat4") {
            platforms_[3] = CreatePlat(object, /*withSound=*/false);
        } else if (name == "plat3") {
            CreatePlat3(object);
        } else if (name == "padel1") {
            padelDown_ = CreatePadel(object);
        } else if (name == "padel2") {
            padelUp_ = CreatePadel(object);
        } else if (name == "leftdoor") {
            // The map's "flipY" is added to the door's flip offset, in metres, so it may land
            // beside its exact mirror image.
            leftDoor_ = CreatePadel(object, object.GetFloat("flipY"));
        } else if (name == "rightdoor") {
            rightDoor_ = CreatePadel(object, object.GetFloat("flipY"));
        } else if (name == "trigger1") {
            trigger1_ = CreateTrigger(object);
        } else if (name == "trigger2") {
            trigger2_ = CreateTrigger(object);
        } else if (name == "treasure") {
            PlaceTreasure(object);
        }
    }
    // Waits for the end of the loop because it needs both the third platform and the cover's
    // parts, in whichever order the map lists them.
    MountCover();
    NameLeverAndCovers(group);
    CreateDustPlay(group);
}

void S5ForthRoom::CreateOnoffSwitch() {
    CreateRoomLever(kSwitchId);
    CreateRoomCover(kCoverId);
}

KinematicStepIn* S5ForthRoom::CreatePlat(const MapObject& object, bool withSound, Node* parent,
                                         int z) {
    auto* platform = MakeMechanism<KinematicStepIn>();
    platform->Configure(object, /*useEditorShape=*/true);
    (parent ? parent : this)->addChild(platform, z);
    platform->SetType(KinematicStepIn::Type{object.GetInt("type")});
    platform->SetSpeed(object.GetFloat("speed"));  // radians a second
    // The order of the keys is the order of the path, so "angle1" is the first stop after the
    // start. The map gives degrees and the path takes radians: 90 becomes about 1.57.
    for (const char* key : kAngleKeys) platform->PushBackPath(toRadians(object.GetFloat(key)));
    LetPass(platform->GetBody(), {Passer::kRoad, Passer::kDog});
    if (withSound) platform->SetEffectName(kPlatformSound);
    return platform;
}

void S5ForthRoom::CreatePlat3(const MapObject& object) {
    // Among the levers, as it carries the cover.
    KinematicStepIn* platform = CreatePlat(object, /*withSound=*/false, scene_, kPlatformZ);
    platform->SetAnchorPoint(kPlatformAnchor);
    platforms_[2] = platform;

    decoration_ = ExtendSprite::createAt(object.center(), object.GetString("sprite_filename"));
    decoration_->setAnchorPoint(kPlatformAnchor);
    // Resetting returns the decoration to this state, so it is recorded once the anchor is set.
    decoration_->RecordStart();
    addChild(decoration_);
}

void S5ForthRoom::MountCover() {
    NPhysicsSprite* carrier = platforms_[2] ? platforms_[2]->GetKinematic() : nullptr;
    if (!carrier || !cover_->GetSwitchBack()) return;
    // Leaving the parent may drop the last reference and destroy the cover; this one holds it
    // until the carrier has taken it.
    const Ref<S5OpenBotton> keep(cover_);
    cover_->removeFromParent();
    ExtendSprite* pedestal = cover_->GetSwitchBack();
    // The position becomes an offset from the carrier: a pedestal at (500, 300) on a carrier at
    // (450, 280) gets (50, 20).
    pedestal->setPosition(pedestal->getPosition() - carrier->getPosition());
    carrier->addChild(cover_);
}

void S5ForthRoom::StepOn(KinematicStepIn* platform) {
    if (platform) platform->ForceToPoint(NextIndex(platform));
}

void S5ForthRoom::FlipRooms(bool) {
    if (!IsGrooveOpened(kGateId)) return;
    flipped_ = !flipped_;
    FlipYTmxSprite();
    for (KinematicPingPong* mover : {padelUp_, padelDown_, leftDoor_, rightDoor_}) {
        // Uses the offset stored by CreatePadel. MirrorFromHere would work it out again with no
        // extra and lose the doors' "flipY".
        if (mover) Mirror(mover->GetKinematic());
    }
    for (int n = 0; n < 3; ++n) StepOn(platforms_[n]);
    if (decoration_) {
        const float turned = decoration_->getRotation() + kQuarterTurn;
        // Goes 0, 90, 180, 270 and back to 0, as 360 is past the limit. The limit lies well
        // between 270 and 360, so rounding in the sum cannot upset it.
        decoration_->setRotation(turned >= kFullTurnFrom ? 0.f : turned);
    }
    StepOn(platforms_[3]);
    EndFlip();
}

bool S5ForthRoom::IsTrodBy(b2Contact* contact, const b2Body* trigger) const {
    if (!trigger || !IsContainBody(contact, boy_->getB2Body(), trigger)) return false;
    const b2Fixture* boy = GetOtherFixture(contact, trigger);
    // Contacts come per fixture, so one step of the boy may report several; counting his circle
    // alone ignores his polygon parts.
    return boy->GetType() == b2Shape::e_circle;
}

void S5ForthRoom::BeginContact(b2Contact* contact) {
    const auto isEven = [](const KinematicStepIn* platform) {
        return platform->GetPathindex() % 2 == 0;
    };
    // At index 0 or 2 a tread moves the platform on; at 1 or 3 it does nothing, and the platform
    // waits for the lever.
    if (isEven(platforms_[0]) && IsTrodBy(contact, trigger1_)) {
        platforms_[0]->ForceForwarkToNext();
    }
    if (isEven(platforms_[1]) && IsTrodBy(contact, trigger2_)) {
        platforms_[1]->ForceForwarkToNext();
    }
}

void S5ForthRoom::Listening(float dt) {
    // Every slot is used unchecked, so Configure must have filled all four.
    for (KinematicStepIn* platform : platforms_) platform->Listening(dt);
}

void S5ForthRoom::Resetting(const ReviveArgs& args) {
    solved_ = false;
    // Tells whether the number of turns is odd. After three turns, one more puts the tiles and
    // mirrored bodies upright; after two they already are. The platforms take an extra step in
    // that turn, which their own Resetting below undoes.
    if (flipped_) {
        FlipRooms(false);
        flipped_ = false;
    }
    switch_->Resetting(args);
    cover_->Resetting(args);
    for (int n = 0; n < 3; ++n) platforms_[n]->Resetting(args);
    if (decoration_) decoration_->Resetting();
    platforms_[3]->Resetting(args);
    for (KinematicPingPong* mover : {padelDown_, padelUp_, leftDoor_, rightDoor_}) {
        if (mover) mover->Resetting(args);
    }
}

// Finishes the lever and the cover; platforms, tiles and doors stay as they are.
void S5ForthRoom::Breaking(const ReviveArgs& args) {
    solved_ = true;
    switch_->Breaking(args);
    cover_->Breaking(args);
}

}  // namespace umbrine
