/*
 * Moves two bridge leaves in answer to a switch. Configure hands the map's box and blocks to the
 * switch and makes the leaves from their own objects. BeginContact passes contacts to the switch,
 * reads its state and turns a change into one order for both leaves. Listening drives the leaves,
 * and leavesOut_ remembers which way they were last sent.
 */
#include "stages/stage3/S3PushableBridge.h"

#include "mechanisms/OnOffSwitch.h"
#include "scene/physics/NPhysicsSprite.h"
#include "stages/stage3/Leaves.h"

namespace umbrine {
namespace {

constexpr Vec2 kLeafAnchor{0.f, 0.91f};
constexpr float kRightLeafScaleX = 0.85f;

}  // namespace

void S3PushableBridge::Configure(const ObjectGroup& group) {
    // Made before the loop, since the box and its blocks are given to switch_ in whatever order
    // the map lists them.
    CreateOnOffSwitch();
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "onOffSwitchBox") {
            switch_->CreatePushableBox(object);
        } else if (name == "onOffSwitchBoxLeftBlock") {
            switch_->CreateLeftBoxBlock(object);
        } else if (name == "onOffSwitchBoxRightBlock") {
            switch_->CreateRightBoxBlock(object);
        } else if (name == "leftBridge") {
            leftLeaf_ = CreateLeaf(object);
        } else if (name == "rightBridge") {
            CreateRightBridge(object);
        }
    }
}

void S3PushableBridge::CreateOnOffSwitch() {
    switch_ = MakeMechanism<OnOffSwitch>();
    switch_->SetOnState(OnOffSwitch::State::kRight);
    addChild(switch_);
}

KinematicPingPong* S3PushableBridge::CreateLeaf(const MapObject& object) {
    auto* leaf = MakeMechanism<KinematicPingPong>();
    leaves::Configure(*leaf, object, "type", kLeafAnchor);
    addChild(leaf);
    return leaf;
}

void S3PushableBridge::CreateRightBridge(const MapObject& object) {
    rightLeaf_ = CreateLeaf(object);
    rightLeaf_->GetKinematic()->setScaleX(kRightLeafScaleX);
    leaves::GiveGrindingSound(*rightLeaf_);
}

void S3PushableBridge::Listening(float dt) {
    leftLeaf_->Listening(dt);
    rightLeaf_->Listening(dt);
}

void S3PushableBridge::BeginContact(b2Contact* contact) {
    switch_->BeginContact(contact);
    const OnOffSwitch::State state = switch_->GetOnState();
    // The state holds through many contacts, so leavesOut_ lets only a change through: the first
    // contact that reads kLeft sends the leaves forward, and later ones do nothing until kRight
    // has been read.
    if (state == OnOffSwitch::State::kLeft && !leavesOut_) {
        leavesOut_ = true;
        leftLeaf_->ForceForward();
        rightLeaf_->ForceForward();
    } else if (state == OnOffSwitch::State::kRight && leavesOut_) {
        leavesOut_ = false;
        leftLeaf_->ForceBackward();
        rightLeaf_->ForceBackward();
    }
}

void S3PushableBridge::Resetting(const ReviveArgs& args) {
    switch_->Resetting(args);
    leftLeaf_->Resetting(args);
    rightLeaf_->Resetting(args);
    // Were this left true, the next push to the left would be taken as already done and the leaves
    // would not move.
    leavesOut_ = false;
}

}  // namespace umbrine
