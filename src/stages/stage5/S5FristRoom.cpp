/*
 * Builds the first room from its map layer and turns it over when its lever is thrown. Configure
 * makes the lever and the covers before it passes any object to BuildLeverAndCovers. FlipRooms
 * tests no groove, unlike the second and third rooms, which ask for an opened one. The treasure
 * cover made here has the id that the second room checks.
 */
#include "stages/stage5/S5FristRoom.h"

#include "mechanisms/ExtendSprite.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage5/S5OpenBotton.h"
#include "stages/stage5/S5UDBotton.h"

namespace umbrine {
namespace {

// Levers and covers are counted apart, so a lever and a cover may both be 0. Cover 1 is the second
// room's gate.
enum GroupButtonId { kFirstCoverId = 0, kSwitchId = 0, kTreasureCoverId = 1 };

}  // namespace

void S5FristRoom::Configure(const ObjectGroup& group) {
    ConfigureMiddleFlip(group);
    CreateOnoffSwitch();
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (BuildLeverAndCovers(object)) continue;
        if (name == "box1") {
            CreateBox1(object);
        } else if (name == "plat1" || name == "plat2" || name == "plat3") {
            // The last character gives the slot: "plat3" has '3' - '1' = 2. A slot left null is
            // skipped in FlipRooms.
            plates_[name.back() - '1'] = CreatePlat(object);
        } else if (name == "padel1") {
            padelDown_ = CreatePadel(object);
        } else if (name == "padel2") {
            padelUp_ = CreatePadel(object);
        } else if (name == "treasure") {
            PlaceTreasure(object);
        }
    }
    // The mirror line, not "flip_axisY", turns the treasure cover over.
    if (cover_->GetSwitchBack()) CalculateFlipMagnanimity(cover_->GetSwitchBack(), 0.f);
    // Breaking parts the halves without calling the owner, so this cover begins open and does not
    // mark the room solved.
    firstCover_->Breaking({});
    firstCover_->SetEnable(false);
    NameLeverAndCovers(group);
    CreateDustPlay(group);
}

void S5FristRoom::CreateOnoffSwitch() {
    CreateRoomLever(kSwitchId);
    CreateFirstCover(kFirstCoverId);
    CreateRoomCover(kTreasureCoverId);
}

void S5FristRoom::CreateBox1(const MapObject& object) {
    box_ = S5BaseTrap::CreateBox1(object, SquareBox::Box_Push_Able{object.GetInt("type")});
    box_->AddDropEffects(object);
}

void S5FristRoom::FlipRooms(bool) {
    flipped_ = !flipped_;
    FlipYTmxSprite();
    for (SquareBox* plate : plates_) {
        if (plate) Mirror(plate);
    }
    for (KinematicPingPong* padel : {padelUp_, padelDown_}) {
        if (padel) Mirror(padel->GetKinematic());
    }
    cover_->FlipyButtonY();
    EndFlip();
}

void S5FristRoom::Resetting(const ReviveArgs&) {
    solved_ = false;
    if (box_) box_->Resetting();
}

void S5FristRoom::Breaking(const ReviveArgs& args) {
    solved_ = true;
    switch_->Breaking(args);
    firstCover_->Breaking(args);
    cover_->Breaking(args);
}

}  // namespace umbrine
