/*
 * Turns the second room over and runs its lift from contacts between the box and two triggers. The
 * contact callbacks and FlipRooms share flipped_ and boxWaiting_ to decide when StartPlatform
 * runs. If the box touched the upper trigger before the turn, FlipRooms starts the lift; otherwise
 * EndContact does so when the box leaves the lower trigger of the turned room. Both starts need
 * the lift at its origin. Box, lift and triggers are used without a null test, so their objects
 * must be in the layer, while plates and pedals may be absent.
 */
#include "stages/stage5/S5SecondRoom.h"

#include "engine/core/Log.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/ExtendSprite.h"
#include "scene/BaseScene.h"
#include "scene/physics/Box2dWorld.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage5/S5OpenBotton.h"
#include "stages/stage5/S5UDBotton.h"

namespace umbrine {
namespace {

// kGateId is the id of the first room's treasure cover, and kCoverId is what the third room takes
// as its gate.
enum GroupButtonId { kGateId = 1, kSwitchId = 1, kCoverId = 2 };
constexpr const char* kPlatformSound = "sound/5Sjgqd01";
constexpr const char* kEverything = "group0";
constexpr const char* kPlatformOnly = "group1";

}  // namespace

void S5SecondRoom::Configure(const ObjectGroup& group) {
    ConfigureMiddleFlip(group);
    CreateOnoffSwitch();
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (BuildLeverAndCovers(object)) continue;
        if (name == "box1") {
            box_ = CreateBox1(object, SquareBox::Box_Push_Able::kPushable);
        } else if (name == "plat1") {
            plat1_ = CreatePlat(object);
        } else if (name == "plat3") {
            plat3_ = CreatePlat(object);
        } else if (name == "plat4") {
            plat4_ = CreatePlat(object);
        } else if (name == "plat2") {
            CreatePlat2(object);
        } else if (name == "plat2Tri") {
            lowerTrigger_ = CreateTrigger(object);
        } else if (name == "plat2TriUp") {
            upperTrigger_ = CreateTrigger(object);
        } else if (name.size() == 6 && name.starts_with("padel") && name[5] >= '1' &&
                   name[5] <= '6') {
            // The tests above let through "padel1" to "padel6", so the index stays in 0 to 5.
            padels_[name[5] - '1'] = CreatePadel(object);
        } else if (name == "sprite") {
            CreateFrontSprite(object);
        } else if (name == "treasure") {
            PlaceTreasure(object);
        }
    }
    NameLeverAndCovers(group);
    CreateDustPlay(group);
}

void S5SecondRoom::CreateOnoffSwitch() {
    CreateRoomLever(kSwitchId);
    CreateRoomCover(kCoverId);
}

void S5SecondRoom::CreatePlat2(const MapObject& object) {
    platform_ = AddMechanism<KinematicPingPong>(object, /*useEditorShape=*/true);
    platform_->SetComponentKind(KinematicPingPong::Kind::kStaticWhileIdle);
    platform_->SetType(KinematicPingPong::Type{object.GetInt("type")});
    platform_->SetSkewing(object.GetFloat("distance"));
    platform_->SetSpeed(object.GetFloat("speed"));
    platform_->SetEffectName(kPlatformSound);
    LetPass(platform_->GetBody(), {Passer::kDog});
    RecordOf(platform_->GetBody()).boxPasses = false;
}

void S5SecondRoom::CreateFrontSprite(const MapObject& object) {
    ExtendSprite* sprite = ExtendSprite::createAt(object.center(), object.GetString("type"));
    addChild(sprite);
    scene_->ApplyFrontGround(sprite);
    CalculateFlipMagnanimity(sprite, 0.f);
    frontSprites_.push_back(sprite);
}

void S5SecondRoom::FlipRooms(bool) {
    // With the gate closed nothing turns, and flipped_ keeps its value.
    if (!IsGrooveOpened(kGateId)) return;
    flipped_ = !flipped_;
    FlipYTmxSprite();
    MirrorFromHere(box_);
    if (plat1_) Mirror(plat1_);
    MirrorDrivenMover(platform_);
    for (SquareBox* plate : {plat3_, plat4_}) {
        if (plate) Mirror(plate);
    }
    for (KinematicPingPong* padel : padels_) {
        if (padel) Mirror(padel->GetKinematic());
    }
    for (ExtendSprite* sprite : frontSprites_) Box2dWorld::FlipSpriteY(sprite);
    cover_->FlipyButtonY();
    EndFlip();
    // Tested last, when flipped_ has its new value and the lift has been mirrored; a turn back to
    // upright does not start it.
    if (flipped_ && boxWaiting_ && platform_->IsReachedOriginal()) StartPlatform();
}

void S5SecondRoom::StartPlatform() {
    platform_->ForceForward();
    boxWaiting_ = false;
}

void S5SecondRoom::BeginContact(b2Contact* contact) {
    const b2Body* box = box_->getB2Body();
    if (!boxWaiting_ && IsContainBody(contact, upperTrigger_, box) &&
        platform_->IsReachedOriginal()) {
        // Leaving the upper trigger does not clear the flag; touching the lower one, a start of
        // the lift or a reset of the turned room does.
        boxWaiting_ = true;
    }
    if (IsContainBody(contact, lowerTrigger_, box) && platform_->IsReachedOriginal()) {
        boxWaiting_ = false;
    }
}

void S5SecondRoom::EndContact(b2Contact* contact) {
    if (!flipped_ || !IsContainBody(contact, lowerTrigger_, box_->getB2Body()) ||
        !platform_->IsReachedOriginal()) {
        return;
    }
    std::vector<b2Body*> box{box_->getB2Body()};
    // An ended contact concerns one pair of fixtures, so the lift waits until no part of the box
    // touches the trigger.
    if (!IsAllBodyTouched(lowerTrigger_, box)) StartPlatform();
}

void S5SecondRoom::Listening(float dt) { platform_->Listening(dt); }

void S5SecondRoom::Resetting(const ReviveArgs& args) {
    // A solved room stays as it is, which also keeps its cover, the third room's gate, open.
    if (!flipped_ || solved_) return;
    log::info("S5SecondRoom::Resetting ************ resetting {}",
              args.words().empty() ? std::string("empty") : args.GetString(0));
    if (args.Has(kEverything)) {
        solved_ = false;
        // The turn comes before the resets: run after them, it would mirror bodies that were
        // already back at their saved places.
        FlipRooms(false);
        flipped_ = false;
        box_->Resetting();
        switch_->Resetting(args);
        cover_->Resetting(args);
        if (plat1_) plat1_->Resetting();
        platform_->Resetting(args);
        for (SquareBox* plate : {plat3_, plat4_}) {
            if (plate) plate->Resetting();
        }
        for (KinematicPingPong* padel : padels_) {
            if (padel) padel->Resetting(args);
        }
    } else if (args.Has(kPlatformOnly)) {
        platform_->ForceBackward();
        b2Body* box = box_->getB2Body();
        const BodyRecord& saved = RecordOf(box);
        // The height is kept: a box at (9, 7.5) that was saved at (5, 2) goes to (5, 7.5).
        // SetTransform does not wake a sleeping body, hence the SetAwake after it.
        box->SetTransform({saved.resetPosition.x, box->GetPosition().y}, saved.resetAngle);
        box->SetAwake(true);
    }
    boxWaiting_ = false;
}

void S5SecondRoom::Breaking(const ReviveArgs& args) {
    solved_ = true;
    switch_->Breaking(args);
    cover_->Breaking(args);
}

}  // namespace umbrine
