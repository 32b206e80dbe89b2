/*
 * Ties two plates, a box, a lift and a hanging weight into one puzzle through three flags.
 * BeginContact sets them: released_ when the first plate is pressed or the puzzle is solved,
 * carrying_ while the lift is at work, boxSeated_ at the end. Listening then drops the weight,
 * since Box2D forbids changing a body's type inside a contact callback. The weight's static type
 * doubles as the sign that it has not fallen yet, so Resetting must make it static again.
 */
#include "stages/stage1/S1ThirdTrap.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/KinematicBody_ZBN.h"
#include "mechanisms/TreadBoard.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/MainCamera.h"
#include "scene/triggers/StageTreasures.h"

namespace umbrine {
namespace {

constexpr int kGearTreasure = 10;
constexpr int kDogCallId = 1;

constexpr Vec2 kBoxAnchor{0.51f, 0.5f};
constexpr Vec2 kLiftAnchor{0.5f, 0.4f};
constexpr float kSolvedLiftRangeMetres = 1.85f;

constexpr float kWeightGravityScale = 10.f;
// The weight's two chains stand on these points, counted from the middle of its top.
constexpr Vec2 kThinChainFoot{5.f, -4.f};
constexpr Vec2 kThickChainFoot{0.f, -80.f};
constexpr float kThinChainScale = 0.8f;
constexpr Vec2 kLeftLandingDust{-60.f, -25.f};
constexpr Vec2 kRightLandingDust{60.f, -25.f};

constexpr float kJerkSeconds = 0.3f;
constexpr float kJerkPixels = 100.f;
constexpr float kGearTurnDegrees = -360.f;
constexpr float kSecondDustSeconds = 0.4f;

Sprite* AddChain(Node& weight, const std::string& frame, Vec2 foot) {
    auto* chain = make<Sprite>();
    chain->setSpriteFrame(frame);
    chain->setAnchorPoint(kAnchorMiddleBottom);
    const Size size = weight.getContentSize();
    // On a weight of 100 by 60, the thin chain stands at (55, 56) and the thick one at (50, -20),
    // below the weight's lower edge.
    chain->setPosition(Vec2(size.width / 2, size.height) + foot);
    weight.addChild(chain);
    return chain;
}

}  // namespace

void S1ThirdTrap::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) CreatePart(object);
    // The two chains jerk opposite ways, the first down and the second up.
    FindChain("chain1", {0.f, -kJerkPixels});
    FindChain("chain2", {0.f, kJerkPixels});
}

void S1ThirdTrap::CreatePart(const MapObject& object) {
    const std::string name = object.name();
    if (name == "pedal1") {
        weightPedal_ = AddMechanism<TreadBoard>(object, TreadBoard::Pressers::kBoy);
    } else if (name == "pedal2") {
        liftPedal_ = AddMechanism<TreadBoard>(object, TreadBoard::Pressers::kBoyAndDog);
    } else if (name == "box1") {
        CreateBox(object);
    } else if (name == "box2") {
        CreateWeight(object);
    } else if (name == "ladder") {
        AddLadder(object);
    } else if (name == "gear") {
        gear_ = CreateGreenLight(object);
        addChild(gear_);
    } else if (name == "base") {
        CreateLift(object);
    } else if (name == "boxBlock") {
        boxSeat_ = scene_->CreateBoxBlock(object);
    } else if (name == "dust1") {
        leftDust_ = CreateDust(object);
    } else if (name == "dust2") {
        rightDust_ = CreateDust(object);
    }
}

void S1ThirdTrap::CreateBox(const MapObject& object) {
    box_ = MakeBox(object, CreateShapeBody(object, b2_dynamicBody), /*pushable=*/true);
    box_->setAnchorPoint(kBoxAnchor);
    box_->SetEffectName(object.GetString("effect"));
    box_->SetEffectValume(object.GetFloat("volume"));
    addChild(box_, 0, "box1");
}

void S1ThirdTrap::CreateWeight(const MapObject& object) {
    b2Body* body = CreateShapeBody(object, b2_staticBody);
    body->SetFixedRotation(true);
    // Has no effect while the body is static; the fall itself then gathers speed ten times as fast
    // as usual.
    body->SetGravityScale(kWeightGravityScale);
    // This class makes no call to Dead: the record on the body is where it states how the weight
    // kills.
    RecordOf(body).deadType = RoleDeadType::kCrushed;

    weight_ = MakeBox(object, body, /*pushable=*/false);
    addChild(weight_, 0, "box2");
    weight_->CreateDust(this);
    const std::string chain = object.GetString("chain_png");
    AddChain(*weight_, chain, kThinChainFoot)->setScale(kThinChainScale);
    AddChain(*weight_, chain, kThickChainFoot);
}

void S1ThirdTrap::CreateLift(const MapObject& object) {
    lift_ = MakeMechanism<KinematicBody_ZBN>();
    b2Body* body = lift_->CreateKinematicBody(object, /*useEditorShape=*/true);
    SetFilter(body, Filter{});
    LetPass(body, {Passer::kDog});
    if (Sprite* sprite = lift_->GetSprite()) sprite->setAnchorPoint(kLiftAnchor);
    addChild(lift_);
}

Armature* S1ThirdTrap::CreateDust(const MapObject& object) {
    Armature* dust = Armature::create("effect1");
    if (!dust) return nullptr;
    dust->setPosition(object.center());
    dust->setScale(object.GetFloat("spriteScale"));
    dust->setVisible(false);
    addChild(dust);
    return dust;
}

void S1ThirdTrap::FindChain(std::string_view name, Vec2 jerk) {
    // The chains belong to the scene and may be absent. Their start is kept because Resetting has
    // to undo the jerk.
    if (Node* node = scene_->getChildByName(name))
        chains_.push_back({node, node->getPosition(), jerk});
}

void S1ThirdTrap::BeginContact(b2Contact* contact) {
    // After the release the first plate gets no more new contacts, while the second goes on
    // receiving them.
    if (!released_) {
        weightPedal_->BeginContact(contact, true);
        released_ = weightPedal_->IsSatisfy(contact);
    }
    liftPedal_->BeginContact(contact, true);

    if (!boxSeated_) {
        // The lift has to be steered before the seat is checked, because carrying_ may be set by
        // this very contact.
        SteerLift();
        if (carrying_ && IsAnyBodyTouched(boxSeat_, {box_->getB2Body()})) Solve();
    }
    if (IsContainBody(contact, weight_->getB2Body(), weightPedal_->GetTreadBody())) {
        weight_->PlayDropDust(kLeftLandingDust, kRightLandingDust);
    }
}

void S1ThirdTrap::EndContact(b2Contact* contact) {
    weightPedal_->EndContact(contact, true);
    liftPedal_->EndContact(contact, true);
}

// A plate let go while the box is still on the lift changes nothing, so the ride goes on. With the
// box off the lift, carrying_ is cleared and the next press starts it anew.
void S1ThirdTrap::SteerLift() {
    if (liftPedal_->IsPressed()) {
        if (carrying_) return;
        carrying_ = true;
        lift_->setIsBeConver(false);
        lift_->setActive(true);
    } else if (carrying_ && !IsAnyBodyTouched(lift_->GetBody(), {box_->getB2Body()})) {
        carrying_ = false;
        lift_->setIsBeConver(true);
    }
}

void S1ThirdTrap::Solve() {
    boxSeated_ = true;
    // Makes the next update drop the weight even though nobody stepped on the first plate.
    released_ = true;
    lift_->setMoveRange(kSolvedLiftRangeMetres);
    lift_->setActive(true);
    box_->SetPushable(false);
    boy_->ReleaseCurrentBox();
    // The flag is set when RevealTreasure reports success, and Resetting does not clear it.
    if (RevealTreasure(kGearTreasure)) g_TrapVector[TrapFlag::kGearTreasureRevealed] = true;
}

void S1ThirdTrap::Listening(float dt) {
    // released_ stays true after the drop; the type check is what makes it happen once.
    if (released_ && weight_->getB2Body()->GetType() == b2_staticBody) DropWeight();
    lift_->Listening(dt);
    weightPedal_->Listening(dt);
    liftPedal_->Listening(dt);
}

void S1ThirdTrap::DropWeight() {
    SetBodyType(weight_->getB2Body(), b2_dynamicBody);
    // A whole turn brings the gear back to its first angle, so Resetting has nothing to undo. Maps
    // may leave the gear out.
    if (gear_) gear_->runAction(act::rotateBy(kJerkSeconds, kGearTurnDegrees));
    Audio3D::play2d("sound/1Stljs01");
    scene_->GetMainCamera()->CameraShake();
    for (const Chain& chain : chains_) chain.node->runAction(act::moveBy(kJerkSeconds, chain.jerk));
    if (dog_) dog_->SetLockFollow(false);
    boy_->SetCallEnable(kDogCallId, false);
    PlayDust();
    liftPedal_->Breaking({});
}

void S1ThirdTrap::PlayDust() {
    runAction(act::after(kSecondDustSeconds, [this] { PlayOtherDust(); }));
    PlayFallingDust(leftDust_);
}

void S1ThirdTrap::PlayOtherDust() { PlayFallingDust(rightDust_); }

void S1ThirdTrap::Resetting(const ReviveArgs& args) {
    weightPedal_->Resetting(args);
    liftPedal_->Resetting(args);

    RestoreResetTransform(box_->getB2Body());
    box_->SetPushable(true);
    // Box2D does not simulate sleeping bodies, so a box moved in its sleep would hang where it was
    // put.
    box_->getB2Body()->SetAwake(true);
    RestoreResetTransform(weight_->getB2Body());
    SetBodyType(weight_->getB2Body(), b2_staticBody);
    for (const Chain& chain : chains_) {
        // A jerk still running would pull the chain away from its start again.
        chain.node->stopAllActions();
        chain.node->setPosition(chain.start);
    }
    lift_->Resetting(args);

    SetTrapEnable(true);
    released_ = false;
    carrying_ = false;
    boxSeated_ = false;
    boy_->SetCallEnable(kDogCallId, true);
}

}  // namespace umbrine
