/*
 * Runs blowers and jets of wind that kill the boy, ruled by a plate that the boy, the dog or the
 * box can press. Contacts keep pressed_ and boyInTrigger_ up to date. Releasing the plate starts
 * all the wind; while it is held, Listening switches the blowers and the first jet off and on by a
 * timer, and the other two jets follow timers of their own. Configure has to build the plate, the
 * box and all three jets before the first step, contact or reset, since they are used without a
 * null test.
 */
#include "stages/stage6/S6Blow_Left.h"

#include "engine/particles/ParticleSystem.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"
#include "mechanisms/TreadBoard.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "stages/stage6/S6Blowers.h"

namespace umbrine {
namespace {

constexpr float kBlowerDegrees = 180.f;
constexpr float kBoxDensity = 1.f;
constexpr float kBoxPushOffset = -40.f;
constexpr float kBoxGripOffset = 8.f;
constexpr const char* kBoxLandingSound = "sound/1Ssjdl01";
// Places in blowers_, one less than the numbers given to CreateBlow: blow_mid is number 2 and
// lands in kMid.
enum { kLeft = 0, kMid = 1, kRight = 2 };

// Seconds on and off of the two lower jets.
constexpr float kSecondJetOn = 3.f;
constexpr float kSecondJetOff = 4.f;
constexpr float kThirdJetOn = 5.f;
constexpr float kThirdJetOff = 4.f;

}  // namespace

void S6Blow_Left::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "step") {
            CreatePedal(object);
        } else if (name == "blow_left") {
            CreateBlow(object, 1);
        } else if (name == "blow_mid") {
            CreateBlow(object, 2);
        } else if (name == "blow_right") {
            CreateBlow(object, 3);
        } else if (name == "trigger_left") {
            CreateTrigger(object, 1);
        } else if (name == "trigger_mid") {
            CreateTrigger(object, 2);
        } else if (name == "trigger_right") {
            CreateTrigger(object, 3);
        } else if (name == "box") {
            CreateBox(object);
        } else if (name == "blow_bottom_left") {
            CreateBlowWithRaycast2D(object, 1);
        } else if (name == "blow_bottom_right") {
            CreateBlowWithRaycast2D(object, 2);
        } else if (name == "blow_bottom_left_bottom") {
            CreateBlowWithRaycast2D(object, 3);
        }
    }
}

void S6Blow_Left::CreatePedal(const MapObject& object) {
    plate_ = MakeMechanism<TreadBoard>();
    plate_->Configure(object);
    plate_->AddingTrigger(boy_->getB2Body());
    if (dog_) plate_->AddingTrigger(dog_->getB2Body());
    addChild(plate_);
}

void S6Blow_Left::CreateBlow(const MapObject& object, int number) {
    if (number < 1 || number > 3) return;
    ParticleSystem* blower = ParticleSystem::create(object.GetString("particleFimeName"));
    // The slot stays null if the particles can't be made, which is why the later loops test each
    // blower.
    if (!blower) return;
    addChild(blower);
    blower->setName(object.name());
    blower->setAnchorPoint(kAnchorMiddle);
    blower->setPosition(object.center());
    blower->settings().angle.value = kBlowerDegrees;
    blower->settings().life.value = object.GetFloat("life");
    blowers_[number - 1] = blower;
}

void S6Blow_Left::CreateTrigger(const MapObject& object, int number) {
    if (number < 1 || number > 3) return;
    b2Body* trigger = OnlyCreateBodyFromTileMap(object, 0.f, /*sensor=*/true, /*boyPasses=*/true,
                                                /*boxPasses=*/true, /*dogPasses=*/true,
                                                /*roadPasses=*/false);
    // A sensor rests on nothing, so gravity is turned off to keep it in its place.
    trigger->SetGravityScale(0.f);
    trigger->SetFixedRotation(true);
    triggers_[number - 1] = trigger;
}

void S6Blow_Left::CreateBox(const MapObject& object) {
    b2Body* body =
        OnlyCreateBodyFromTileMap(object, kBoxDensity, false, false, false, false, false);
    SetBodyType(body, b2_dynamicBody);
    box_ = MakeBox(object, body, /*pushable=*/true);
    box_->ConfigurePushSound(object);
    addChild(box_, 0);
    box_->setName("box");
    // The layer has to list the step before the box: a box that is read first finds no plate to be
    // added to.
    if (plate_) plate_->AddingTrigger(body);
    box_->AddDropEffect(kBoxLandingSound);
    box_->SetPushBoxPowerOffset(kBoxPushOffset);
    box_->SetBreakBoxAngleOffset(kBoxGripOffset);
    box_->SetUseNewPowerApplyPlan(true);
    box_->SetRaycastBlock(false);
}

void S6Blow_Left::CreateBlowWithRaycast2D(const MapObject& object, int number) {
    if (number < 1 || number > 3) return;
    auto* jet = MakeMechanism<ParticleAndB2World_Interactive_ZBN>();
    jet->CreateParticle(object, /*twoRays=*/true);
    jet->setName(object.name());  // for walkthroughs
    addChild(jet);
    jets_[number - 1] = jet;
}

// The three blowers are started and stopped together, so the left one answers for all of them; if
// it is missing, the answer is no.
bool S6Blow_Left::IsBlowing() const { return blowers_[kLeft] && blowers_[kLeft]->isEmitting(); }

bool S6Blow_Left::IsTriggerContact(b2Contact* contact) const {
    for (b2Body* trigger : triggers_) {
        if (trigger && IsContainBody(contact, boy_->getB2Body(), trigger)) return true;
    }
    return false;
}

void S6Blow_Left::BeginContact(b2Contact* contact) {
    plate_->BeginContact(contact, true);
    // Read after the plate has taken in the contact, and kept so that EndContact can tell a
    // release from a plate that was already up.
    pressed_ = plate_->GetState() != TreadBoard::State::kUp;
    if (!IsTriggerContact(contact)) return;
    if (IsBlowing()) boy_->Dead(RoleDeadReason::kBlast, /*force=*/true);
    boyInTrigger_ = true;
}

void S6Blow_Left::EndContact(b2Contact* contact) {
    plate_->EndContact(contact, true);
    // The wind starts only on the change from pressed to up. A contact that ends elsewhere while
    // the plate is up finds pressed_ false and restarts nothing.
    if (pressed_) {
        pressed_ = plate_->GetState() != TreadBoard::State::kUp;
        if (!pressed_) StartBlowing();
    }
    if (IsTriggerContact(contact)) boyInTrigger_ = false;
}

void S6Blow_Left::StartBlowing() {
    RestartBlowers();
    for (auto* jet : jets_) jet->SetActive(true);
    PlayBlowSound();
    timers_ = {};
}

void S6Blow_Left::RestartBlowers() {
    for (ParticleSystem* blower : blowers_) {
        if (blower) blower->restart();
    }
}

void S6Blow_Left::StopBlowers() {
    for (ParticleSystem* blower : blowers_) {
        if (blower) blower->stop();
    }
}

void S6Blow_Left::PlayBlowSound() const {
    if (blowers_[kMid]) s6blower::PlayBlow(boy_->getPosition(), blowers_[kMid]->getPosition());
}

void S6Blow_Left::Listening(float dt) {
    plate_->Listening(dt);
    for (auto* jet : jets_) jet->Listening(dt);

    // The lower jets are fed by the great blower.
    if (jets_[0]->GetIsActive() &&
        (jets_[0]->IsRayCastBoy() || jets_[1]->IsRayCastBoy() || jets_[2]->IsRayCastBoy())) {
        boy_->Dead(RoleDeadReason::kBlast, /*force=*/true);
    }
    for (float& timer : timers_) timer += dt;

    // timers_[0] also runs while the plate is up. If it has passed kPauseCycle by the time the
    // plate is pressed, blowers that are running stop at the next step; from then on they change
    // once per kPauseCycle while the plate is held.
    if (pressed_ && timers_[0] >= kPauseCycle) {
        timers_[0] = 0.f;
        if (jets_[0]->GetIsActive()) {
            StopBlowers();
            jets_[0]->SetActive(false);
        } else {
            RestartBlowers();
            PlayBlowSound();
            jets_[0]->SetActive(true);
        }
    }
    Cycle(2, kSecondJetOn, kSecondJetOff);
    Cycle(3, kThirdJetOn, kThirdJetOff);

    // Catches a boy who already stands in the trigger when the blowers start, as that begins no
    // new contact. Clearing the flag keeps this from calling Dead again at every step.
    if (IsBlowing() && boyInTrigger_) {
        boy_->Dead(RoleDeadReason::kBlast, /*force=*/true);
        boyInTrigger_ = false;
    }
}

// The limit depends on what the jet is doing now: jet 2 runs for 3 seconds and rests for 4, so it
// repeats every 7. The timer restarts from 0, so time past the limit is not carried over, and one
// step switches a jet at most once.
void S6Blow_Left::Cycle(int number, float onSeconds, float offSeconds) {
    ParticleAndB2World_Interactive_ZBN* jet = jets_[number - 1];
    float& timer = timers_[number - 1];
    if (timer < (jet->GetIsActive() ? onSeconds : offSeconds)) return;
    timer = 0.f;
    jet->SetActive(!jet->GetIsActive());
}

void S6Blow_Left::Resetting(const ReviveArgs& args) {
    plate_->Resetting(args);
    // With pressed_ false, contacts that end because the box is put back are not taken for a
    // release.
    pressed_ = false;
    RestartBlowers();
    PlayBlowSound();
    box_->Resetting();
    for (auto* jet : jets_) jet->SetActive(true);
    // All jets have just been turned on, so their times count from this moment.
    timers_ = {};
    SetTrapEnable(true);
    boyInTrigger_ = false;
}

}  // namespace umbrine
