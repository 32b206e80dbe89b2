/*
 * Turns the third room over and links its plates crosswise to its pillars: the left plate moves
 * the right pillar, and the right plate the left one. BeginContact toggles a pillar if its plate
 * is pressed and armed, EndContact arms the plate again after its release, and Listening moves the
 * pillars. Tapping the treasure cover also sets kThirdRoomSolved in g_TrapVector, which Resetting
 * clears. Plates and pillars must be in the layer, since the contact callbacks and Listening use
 * them without a null test.
 */
#include "stages/stage5/S5ThirdRoom.h"

#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/TreadBoard.h"
#include "roles/BoyRole.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage5/S5OpenBotton.h"
#include "stages/stage5/S5UDBotton.h"

namespace umbrine {
namespace {

// The gate is the second room's treasure cover, which has the id 2 there.
enum GroupButtonId { kGateId = 2, kSwitchId = 2, kCoverId = 3 };
constexpr const char* kPillarSound = "sound/5Sszyd01";

}  // namespace

void S5ThirdRoom::Configure(const ObjectGroup& group) {
    ConfigureMiddleFlip(group);
    CreateOnoffSwitch();
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (BuildLeverAndCovers(object)) continue;
        if (name == "padel1") {
            padelDown_ = CreatePadel(object);
        } else if (name == "padel2") {
            // It starts the other way up, turned about its own middle.
            padelUp_ = CreatePadel(object);
            b2Body* body = padelUp_->GetBody();
            const b2Vec2 offset = RecordOf(body).flipOffset;
            // A zero offset makes Mirror turn the pedal in place. The saved offset has to go back,
            // or later turns of the room would not carry the pedal across the mirror line.
            RecordOf(body).flipOffset.SetZero();
            Mirror(padelUp_->GetKinematic());
            RecordOf(body).flipOffset = offset;
        } else if (name == "leftPst") {
            leftPillar_ = CreatePeristele(object);
        } else if (name == "rightPst") {
            rightPillar_ = CreatePeristele(object);
        } else if (name == "tread1") {
            leftPlate_ = CreatePedal(object);
        } else if (name == "tread2") {
            CreateRightPedal(object);
        } else if (name == "treasure") {
            PlaceTreasure(object);
        }
    }
    NameLeverAndCovers(group);
    CreateDustPlay(group);
}

void S5ThirdRoom::CreateOnoffSwitch() {
    CreateRoomLever(kSwitchId);
    CreateRoomCover(kCoverId);
}

KinematicPingPong* S5ThirdRoom::CreatePeristele(const MapObject& object) {
    auto* pillar = AddMechanism<KinematicPingPong>(object, /*useEditorShape=*/true);
    pillar->SetComponentKind(KinematicPingPong::Kind::kStaticWhileIdle);
    pillar->SetType(KinematicPingPong::Type{object.GetInt("type")});
    pillar->SetSkewing(object.GetFloat("distance"));
    pillar->SetSpeed(object.GetFloat("speed"));
    pillar->SetEffectName(kPillarSound);
    BodyRecord& record = RecordOf(pillar->GetBody());
    record.boxPasses = false;
    record.roadPasses = true;
    record.dogPasses = true;
    return pillar;
}

TreadBoard* S5ThirdRoom::CreatePedal(const MapObject& object) {
    auto* plate = MakeMechanism<TreadBoard>();
    plate->Configure(object);
    plate->AddingTrigger(boy_->getB2Body());
    addChild(plate);
    // Tread and checker are separate bodies, so each needs its own offset before MirrorPlate can
    // turn them.
    CalculateFlipMagnanimity(plate->GetTreadBody(), 0.f);
    CalculateFlipMagnanimity(plate->GetCheckerBody(), 0.f);
    return plate;
}

void S5ThirdRoom::CreateRightPedal(const MapObject& object) {
    rightPlate_ = CreatePedal(object);
    rightPlate_->RefreshInitValue();
    // This plate starts out mirrored. FlipRooms turns both plates, so the two stay opposite ways
    // up.
    MirrorPlate(rightPlate_);
}

void S5ThirdRoom::MirrorPlate(TreadBoard* plate) {
    Mirror(plate->GetTreadSprite());
    Mirror(plate->GetCheckerBody());
}

void S5ThirdRoom::OnoffTreasureCallback(Node*) {
    // The base version is not called, so solved_ is set here as well.
    solved_ = true;
    g_TrapVector[TrapFlag::kThirdRoomSolved] = true;
}

void S5ThirdRoom::FlipRooms(bool) {
    if (!IsGrooveOpened(kGateId)) return;
    flipped_ = !flipped_;
    for (KinematicPingPong* padel : {padelUp_, padelDown_}) {
        if (padel) Mirror(padel->GetKinematic());
    }
    MirrorPlate(leftPlate_);
    MirrorPlate(rightPlate_);
    MirrorDrivenMover(leftPillar_);
    MirrorDrivenMover(rightPillar_);
    cover_->FlipyButtonY();
    EndFlip();
}

void S5ThirdRoom::Toggle(KinematicPingPong* pillar) {
    // A pillar between its ends is left to finish its slide. The press is spent all the same, as
    // the caller has already cleared the armed flag.
    if (pillar->IsReachedOriginal()) {
        pillar->ForceForward();
    } else if (pillar->IsReachedDestination()) {
        pillar->ForceBackward();
    }
}

bool S5ThirdRoom::IsPressedBy(const TreadBoard* plate, const b2Contact* contact) {
    return plate->IsPressed() && IsContainBody(contact, plate->GetTreadBody());
}

void S5ThirdRoom::BeginContact(b2Contact* contact) {
    // The plates must take the contact first, because IsPressedBy asks for the state that it
    // brings about.
    leftPlate_->BeginContact(contact, true);
    rightPlate_->BeginContact(contact, true);
    // One tread can bring contacts for more than one pair of fixtures; the flag lets the first
    // through, so a press gives a single toggle.
    if (leftArmed_ && IsPressedBy(leftPlate_, contact)) {
        leftArmed_ = false;
        Toggle(rightPillar_);
    }
    if (rightArmed_ && IsPressedBy(rightPlate_, contact)) {
        rightArmed_ = false;
        Toggle(leftPillar_);
    }
}

void S5ThirdRoom::EndContact(b2Contact* contact) {
    leftPlate_->EndContact(contact, true);
    rightPlate_->EndContact(contact, true);
    for (auto [plate, armed] : {std::pair{leftPlate_, &leftArmed_}, {rightPlate_, &rightArmed_}}) {
        const bool touched = IsContainBody(contact, plate->GetCheckerBody()) ||
                             IsContainBody(contact, plate->GetTreadBody());
        // Arming waits until the plate is no longer pressed, so a foot that loses one contact and
        // keeps another does not count as a new press.
        if (touched && !plate->IsPressed()) *armed = true;
    }
}

void S5ThirdRoom::Listening(float dt) {
    leftPillar_->Listening(dt);
    rightPillar_->Listening(dt);
    leftPlate_->Listening(dt);
    rightPlate_->Listening(dt);
}

void S5ThirdRoom::Resetting(const ReviveArgs& args) {
    solved_ = false;
    if (flipped_) {
        // The room is turned back first, so that the cover and the movers are put at their saved
        // places afterwards and not mirrored away from them.
        FlipRooms(false);
        flipped_ = false;
    }
    switch_->Resetting(args);
    cover_->Resetting(args);
    for (KinematicPingPong* mover : {padelDown_, padelUp_, leftPillar_, rightPillar_}) {
        if (mover) mover->Resetting(args);
    }
    leftArmed_ = rightArmed_ = true;
    g_TrapVector[TrapFlag::kThirdRoomSolved] = false;
}

void S5ThirdRoom::Breaking(const ReviveArgs& args) {
    solved_ = true;
    switch_->Breaking(args);
    cover_->Breaking(args);
}

}  // namespace umbrine
