/*
 * Builds and runs the parts that pump rooms have in common. CreateMachinery must come first, as
 * the contact, reset and seesaw queries use both seesaws without a null test. Contacts go to both
 * seesaws, frame time goes only to the platforms, and a derived class can ask whether each seesaw
 * has been thrown.
 */
#include "mechanisms/WaterPump.h"

#include "mechanisms/KinematicRepeat.h"
#include "mechanisms/OnOffSeesaw.h"
#include "scene/physics/NPhysicsSprite.h"

namespace umbrine {
namespace {

/// Builds the object into the seesaw if it is one of the parts whose names begin so.
void BuildSeesawPart(OnOffSeesaw& seesaw, const std::string& prefix, const MapObject& object) {
    const std::string name = object.name();
    if (name == prefix) {
        seesaw.CreateBaseSeesaw(object);
    } else if (name == prefix + "Box") {
        seesaw.CreatePushableBox(object);
    } else if (name == prefix + "BLBlock") {
        seesaw.CreateLeftBoxBlock(object);
    } else if (name == prefix + "BRBlock") {
        seesaw.CreateRightBoxBlock(object);
    }
}

}  // namespace

void WaterPump::CreateMachinery(const ObjectGroup& group, int platformCount) {
    leftSeesaw_ = MakeMechanism<OnOffSeesaw>();
    leftSeesaw_->SetOnState(OnOffSeesaw::State::kLeft);
    addChild(leftSeesaw_);
    rightSeesaw_ = MakeMechanism<OnOffSeesaw>();
    rightSeesaw_->SetOnState(OnOffSeesaw::State::kRight);
    addChild(rightSeesaw_);

    for (const MapObject& object : group.objects()) {
        // Each object is offered to both seesaws; the prefixes differ, so at most one takes it.
        // "rightSeesawBLBlock", for one, becomes the left block of the right seesaw.
        BuildSeesawPart(*leftSeesaw_, "leftSeesaw", object);
        BuildSeesawPart(*rightSeesaw_, "rightSeesaw", object);
    }
    for (int number = 1; number <= platformCount; ++number) {
        const MapObject* object = group.Find("platform" + std::to_string(number));
        // Pushed in number order, because GetPlatform(1) reads index 0.
        if (object) platforms_.push_back(CreateLiftingPlatform(*object));
    }
}

KinematicRepeat* WaterPump::CreateLiftingPlatform(const MapObject& object) {
    auto* platform = AddMechanism<KinematicRepeat>(object, /*useEditorShape=*/true);
    platform->GetKinematic()->setName(object.name());
    platform->ConfigureMotion(object);
    // Whatever type is in force after ConfigureMotion becomes the default, so this call has to
    // follow it.
    platform->SetDefaultType(platform->GetType());
    platform->SetDefaultState(KinematicRepeat::State::kDestination);
    RecordOf(platform->GetBody()).dogPasses = true;
    return platform;
}

bool WaterPump::IsLeftSeesawThrown() const {
    // This seesaw is set up with kLeft, so the opposite side means that it has been thrown.
    return leftSeesaw_->GetOnState() == OnOffSeesaw::State::kRight;
}

bool WaterPump::IsRightSeesawThrown() const {
    return rightSeesaw_->GetOnState() == OnOffSeesaw::State::kLeft;
}

void WaterPump::Listening(float dt) {
    for (KinematicRepeat* platform : platforms_) platform->Listening(dt);
}

void WaterPump::BeginContact(b2Contact* contact) {
    leftSeesaw_->BeginContact(contact);
    rightSeesaw_->BeginContact(contact);
}

void WaterPump::Resetting(const ReviveArgs& args) {
    solved_ = false;
    leftSeesaw_->Resetting(args);
    rightSeesaw_->Resetting(args);
    ResetPlatforms(args);
}

// Leaves the seesaws and solved_ as they are, so the platforms can be put back on their own.
void WaterPump::ResetPlatforms(const ReviveArgs& args) {
    for (KinematicRepeat* platform : platforms_) platform->Resetting(args);
}

}  // namespace umbrine
