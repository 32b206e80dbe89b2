/*
 * Builds the trap's parts from the map, choosing the kind of each object by its name, and fills
 * the members that the trap's logic works on. Stones, plates and dusts go into arrays whose
 * indexes the logic relies on. Everything starts closed: the ladder is locked, the stones are
 * static and the dog's path over the stamp box is off.
 */
#include <algorithm>

#include "engine/widgets/Button.h"
#include "mechanisms/TreadBoard.h"
#include "roles/PlanconLadder.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"
#include "stages/stage1/S1FinalTrap.h"

namespace umbrine {
namespace {

// One above the layer of the plates, so the stones are drawn over them.
constexpr int kStoneZ = stage_z::kTrap + 1;
constexpr Vec2 kSignAnchor{0.25f, 0.295f};
constexpr Vec2 kSignOffset{13.f, 6.f};
constexpr float kFirstTriggerDensity = 2.f;

/// In the order of `DustIndex`.
constexpr std::array kDustNames{"_dust_1",      "_dust_2",      "_dust_1_mid", "_dust_2_mid",
                                "_dust_1_left", "_dust_2_left", "_dust_first"};

}  // namespace

void S1FinalTrap::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) CreatePart(object);
}

void S1FinalTrap::CreatePart(const MapObject& object) {
    const std::string name = object.name();
    if (name == "_step1") {
        CreatePedal(object, kFirstStone);
    } else if (name == "_step2") {
        CreatePedal(object, kSecondStone);
    } else if (name == "_stone1") {
        CreateStone(object, kFirstStone);
    } else if (name == "_stone2") {
        CreateStone(object, kSecondStone);
    } else if (name == "_stone3") {
        CreateStone(object, kButtonStone);
    } else if (name == "_treasures") {
        CreateTreasure(object);
    } else if (name == "_ladder") {
        CreateLadder(object);
    } else if (name == "trigger_first") {
        // A sensor reports contacts without blocking anyone; BeginContact recognises it by this
        // pointer.
        firstTrigger_ = OnlyCreateBodyFromTileMap(object, kFirstTriggerDensity, /*sensor=*/true,
                                                  /*boyPasses=*/true, /*boxPasses=*/true,
                                                  /*dogPasses=*/true, /*roadPasses=*/false);
    } else if (name == "stampBox") {
        CreateDogStampBox(object);
    } else {
        // Names not listed above end here, and CreateDust drops those it does not know without a
        // message.
        CreateDust(object);
    }
}

void S1FinalTrap::CreatePedal(const MapObject& object, StoneIndex index) {
    auto* pedal = MakeMechanism<TreadBoard>();
    pedal->Configure(object, TreadBoard::Pressers::kBoy);
    scene_->addChild(pedal);
    pedal->GetTreadSprite()->setLocalZOrder(stage_z::kTrap);
    // The logic uses both entries without a null test, which is why kRequiredObjects names the two
    // plates.
    pedals_[index] = pedal;
}

void S1FinalTrap::CreateStone(const MapObject& object, StoneIndex index) {
    b2Body* body = CreateShapeBody(object, b2_staticBody);
    // Keeps the stone upright when LetFall makes it dynamic.
    body->SetFixedRotation(true);
    SquareBox* stone = MakeBox(object, body, /*pushable=*/false);
    // Must follow the index: BeginContact tells the landing stones apart by kFinalStone1 and
    // kFinalStone2.
    RecordOf(body).identify = NthIdentify(UniquenessIdentify::kFinalStone1, index);
    scene_->addChild(stone, kStoneZ, "stone");
    stones_[index].box = stone;

    // Only the two stones dropped by plates are marked as crushing and get landing dust.
    if (index == kButtonStone) return;
    RecordOf(body).deadType = RoleDeadType::kCrushed;
    stone->CreateDust(scene_);
}

// Whatever the object is called, this is the button that sets off the trap; it is not entered
// among the stage's treasures here.
void S1FinalTrap::CreateTreasure(const MapObject& object) {
    button_ = Button::create();
    button_->setPictures(SpriteFrame::fromFrameOrFile(object.GetString("sprite_filename")));
    // Kept because the reach test and Resetting both use it.
    buttonPosition_ = object.center();
    button_->setPosition(buttonPosition_);
    button_->setClickCallback([this](Widget* sender) { StoneBegainRollingFromButton(sender); });
    scene_->addChild(button_);
}

void S1FinalTrap::CreateLadder(const MapObject& object) {
    ladder_ = AddLadder(object);
    ladder_->SetClimbAble(PlanconLadder::Ladder_Climb_Able::kLocked);

    // The sign has no map object of its own: it is placed from the ladder's centre, 13 pixels
    // right and 6 up.
    countdownSign_ = CreateGreenLight(object);
    countdownSign_->setAnchorPoint(kSignAnchor);
    countdownSign_->setPosition(object.center() + kSignOffset);
    scene_->addChild(countdownSign_, stage_z::kFrontDecoration);
}

void S1FinalTrap::CreateDust(const MapObject& object) {
    const auto found = std::ranges::find(kDustNames, object.name());
    // The place in the list is the slot: "_dust_1_mid" is at 2, which is kSecondStoneDust.
    if (found != kDustNames.end()) dusts_[found - kDustNames.begin()] = CreateAnimation(object);
}

void S1FinalTrap::CreateDogStampBox(const MapObject& object) {
    b2Body* body = CreateShapeBody(object, b2_staticBody);
    // The map gives degrees and turns the opposite way to Box2D, so 10 becomes about -0.175
    // radians.
    body->SetTransform(body->GetPosition(), -toRadians(object.GetFloat("rotation")));
    stampBox_ = MakeBox(object, body, /*pushable=*/false, /*keepFilter=*/true);
    BaseScene::SetRoadTypeForBody(body);
    // The box has to hold the dog up, as it becomes its step.
    RecordOf(body).dogPasses = false;
    addChild(stampBox_, 0, "stampBox");
    // The path stays off until OpenTheWay, since the box is not yet where the dog can use it.
    DisableDogStampBox();
}

}  // namespace umbrine
