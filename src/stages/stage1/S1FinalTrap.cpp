/*
 * Runs the trap from the button's press to the open ladder. The button and the plates only clear a
 * stone's waiting flag; Listening later makes that stone's body dynamic, because Box2D does not
 * allow a body's type to change while contacts are being reported. The plates count only once the
 * button's stone has been let go, and progress_ follows the steps. Breaking puts the trap in its
 * solved state, and Resetting takes it back to the start.
 */
#include "stages/stage1/S1FinalTrap.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/widgets/Button.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/TreadBoard.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "roles/PlanconLadder.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/MainCamera.h"

namespace umbrine {
namespace {

using Climbing = PlanconLadder::Ladder_Climb_Able;

constexpr int kStampBoxDogNode = 34;
constexpr float kButtonReachPixels = 100.f;
constexpr float kFallGravityScale = 4.f;
constexpr Vec2 kLeftLandingDust{-40.f, -5.f};
constexpr Vec2 kRightLandingDust{40.f, -5.f};
constexpr const char* kThud = "sound/1Sjsdl01";
constexpr float kSlideVolume = 0.5f;

/// One for each step of the progress.
constexpr std::array kSignFrames{"EXTW001.png", "EXTW002.png", "EXTW003.png", "EXTW004.png"};

// Where each blow leaves the stamp box, in metres from its start.
const b2Vec2 kButtonJolt{-1.f, -0.85f};
// Half of the jolt: the box springs half of the way back, as the shifts are not added up.
const b2Vec2 kButtonShift{-0.5f, -0.425f};
const b2Vec2 kFirstStoneShift{-0.3f, -0.21f};
const b2Vec2 kSecondStoneShift{0.f, 0.f};
const b2Vec2 kFallenShift{-5.8f, -5.95f};
// Multiplies the angle the box starts with, so a box at -10 degrees ends at -45.
constexpr float kFallenAngleFactor = 4.5f;

// Must stay below the 1.1 seconds (0.1 + 1) after which the stamp box falls. A stone's shift that
// came later would pull the fallen box back up.
constexpr float kSettleSeconds = 0.5f;
constexpr float kPedalEchoSeconds = 0.1f;
constexpr float kStampBoxFallSeconds = 1.f;

}  // namespace

void S1FinalTrap::StoneBegainRollingFromButton(const Node* sender) {
    if (progress_ != Progress::kIdle) return;
    const bool inReach = boy_->getPosition().distance(buttonPosition_) < kButtonReachPixels;
    // The distance counts only for a tap on the button itself; any other sender sets off the trap
    // from anywhere.
    if (sender == button_ && !inReach) return;

    button_->setEnabled(false);
    g_TrapVector[TrapFlag::kFinalButtonPressed] = true;
    SendMessage(message::kStage1FinalTrapBegins);
    PlayFallingDust(dusts_[kButtonDust]);
    runAction(act::after(kSettleSeconds, [this] { MoveStampBox(kButtonShift); }));
    Audio3D::play2d("sound/1Szd01");
    progress_ = Progress::kButtonPressed;
    // Only a request: the next Listening lets the stone fall.
    stones_[kButtonStone].waiting = false;
    ShowProgress(progress_);
    MoveStampBox(kButtonJolt);
}

void S1FinalTrap::BeginContact(b2Contact* contact) {
    using enum UniquenessIdentify;
    // The button's stone has no case here, and CreateStone makes no dust for it.
    if (IsContainBody(contact, kFinalStone1, kRoad)) LandStone(kFirstStone);
    if (IsContainBody(contact, kFinalStone2, kRoad)) LandStone(kSecondStone);

    if (firstTouchArmed_ && IsContainBody(contact, boy_->getB2Body(), firstTrigger_)) {
        // Resetting does not arm this again, so the welcome is played once in the trap's life.
        firstTouchArmed_ = false;
        PlayFallingDust(dusts_[kWelcomeDust]);
        Audio3D::play2d("sound/1Shcdl01");
    }

    if (TreadsPedal(contact, kFirstStone)) {
        StoneBegainRolling(kFirstStone);
    } else if (TreadsPedal(contact, kSecondStone)) {
        StoneBegainRolling(kSecondStone);
    }
}

void S1FinalTrap::EndContact(b2Contact* contact) {
    for (TreadBoard* pedal : pedals_) pedal->EndContact(contact, true);
}

void S1FinalTrap::LandStone(StoneIndex index) {
    stones_[index].box->PlayDropDust(kLeftLandingDust, kRightLandingDust);
    Audio3D::play2d(kThud);
    // Before kDone the trap stays enabled, since a plate still has to be pressed.
    if (progress_ == Progress::kDone) SetTrapEnable(false);
}

bool S1FinalTrap::TreadsPedal(b2Contact* contact, StoneIndex index) {
    // The plate hears of the contact before the tests, even when it cannot drop its stone yet.
    // Standing on it early does not count later: a new contact must begin after the button's stone
    // has been let go.
    pedals_[index]->BeginContact(contact, true);
    return pedals_[index]->IsSatisfy(contact) && buttonStoneFallen_ && stones_[index].waiting;
}

void S1FinalTrap::StoneBegainRolling(StoneIndex index) {
    // Stays false until Resetting, so treading on the same plate again does nothing.
    stones_[index].waiting = false;
    // The plates may be trodden in either order. With one stone still waiting this was the first
    // plate; with none, the second.
    if (stones_[kFirstStone].waiting || stones_[kSecondStone].waiting) {
        progress_ = Progress::kOnePedalPressed;
        ShowProgress(progress_);
        stampBox_->runAction(act::after(kPedalEchoSeconds, [this] {
            PlayFallingDust(dusts_[kPedalDust]);
            Audio3D::play2d(kThud);
        }));
        return;
    }
    progress_ = Progress::kDone;
    stampBox_->runAction(
        act::sequence(act::after(kPedalEchoSeconds,
                                 [] { Audio3D::play2d("sound/Sstld02", false, kSlideVolume); }),
                      act::after(kStampBoxFallSeconds,
                                 [this] { MoveStampBox(kFallenShift, kFallenAngleFactor); })));
}

void S1FinalTrap::Listening(float dt) {
    for (TreadBoard* pedal : pedals_) pedal->Listening(dt);
    // Repeated on each call while the progress is kDone, so both steps inside must bear
    // repetition. The ladder opens without waiting for the last stone to land.
    if (progress_ == Progress::kDone) OpenTheWay();

    DropStoneIfAsked(kFirstStone, kFirstStoneDust, kFirstStoneShift);
    DropStoneIfAsked(kSecondStone, kSecondStoneDust, kSecondStoneShift);
    // Setting the flag back to true makes this happen once for each press; the plates' stones use
    // their body type for that instead.
    if (!std::exchange(stones_[kButtonStone].waiting, true)) {
        LetFall(kButtonStone);
        buttonStoneFallen_ = true;
        scene_->GetMainCamera()->CameraShake();
    }
}

void S1FinalTrap::DropStoneIfAsked(StoneIndex index, DustIndex dust, b2Vec2 stampBoxShift) {
    const Stone& stone = stones_[index];
    // A body that is no longer static has been dropped already. Without this test the shake and
    // the dust would start again on each call, as waiting stays false.
    if (stone.waiting || stone.box->getB2Body()->GetType() != b2_staticBody) return;
    LetFall(index);
    scene_->GetMainCamera()->CameraShake();
    PlayFallingDust(dusts_[dust]);
    runAction(act::after(kSettleSeconds, [this, stampBoxShift] { MoveStampBox(stampBoxShift); }));
}

void S1FinalTrap::LetFall(StoneIndex index) {
    b2Body* body = stones_[index].box->getB2Body();
    SetBodyType(body, b2_dynamicBody);
    body->SetGravityScale(kFallGravityScale);
}

// The sign is left as it is: only a revive into a solved checkpoint shows it finished.
void S1FinalTrap::OpenTheWay() {
    ladder_->SetClimbAble(Climbing::kClimbable);
    EnableDogStampBox();
}

void S1FinalTrap::ShowProgress(Progress progress) {
    // The progress is the index: kOnePedalPressed is 2 and shows "EXTW003.png".
    countdownSign_->setSpriteFrame(kSignFrames[static_cast<size_t>(progress)]);
}

void S1FinalTrap::MoveStampBox(b2Vec2 shift, float angleFactor) {
    b2Body* body = stampBox_->getB2Body();
    const BodyRecord& start = RecordOf(body);
    // Counted from the reset transform, so each move replaces the one before it.
    body->SetTransform(start.resetPosition + shift, start.resetAngle * angleFactor);
}

void S1FinalTrap::EnableDogStampBox() {
    if (dog_) dog_->EnablePath(kStampBoxDogNode);
}

void S1FinalTrap::DisableDogStampBox() {
    if (dog_) dog_->DisablePath(kStampBoxDogNode);
}

void S1FinalTrap::Breaking(const ReviveArgs&) {
    for (const StoneIndex index : {kFirstStone, kSecondStone, kButtonStone}) {
        LetFall(index);
        // The stones are already falling; true keeps Listening from treating them as newly asked,
        // with shake and dust.
        stones_[index].waiting = true;
    }
    SetTrapEnable(false);
    OpenTheWay();
    ShowProgress(Progress::kDone);
}

void S1FinalTrap::Resetting(const ReviveArgs& args) {
    for (TreadBoard* pedal : pedals_) pedal->Resetting(args);
    for (Stone& stone : stones_) {
        RestAtResetTransform(stone.box->getB2Body());
        // Static is also what allows DropStoneIfAsked to drop the stone again.
        SetBodyType(stone.box->getB2Body(), b2_staticBody);
        stone.waiting = true;
    }
    // A boy who dies under the last stone must not find the ladder open.
    if (progress_ == Progress::kDone) ladder_->SetClimbAble(Climbing::kLocked);
    buttonStoneFallen_ = false;
    // Cleared only after the ladder's test above, which needs the old value.
    progress_ = Progress::kIdle;
    ShowProgress(progress_);
    RestoreResetTransform(stampBox_->getB2Body());
    button_->setPosition(buttonPosition_);
    button_->setEnabled(true);
    SetTrapEnable(true);
    DisableDogStampBox();
    for (Armature* dust : dusts_) {
        // A slot is null when the map has no object of that name.
        if (dust) dust->setVisible(false);
    }
    g_TrapVector[TrapFlag::kFinalButtonPressed] = false;
}

}  // namespace umbrine
