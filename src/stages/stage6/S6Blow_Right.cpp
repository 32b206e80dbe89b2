/*
 * Runs a room where two boxes on five sensor plates govern six jets and three lamps. Configure
 * builds it from the map objects; the contact callbacks then turn contacts between boxes and
 * plates into the held_ flags, from which lamps, sounds and switches follow. Listening steps the
 * jets, kills the boy when a ray finds him and runs the clocks, reading held_ to learn whether the
 * first three may count. Lamp frames and visibility double as state, so a change to a lamp also
 * changes the logic.
 */
#include "stages/stage6/S6Blow_Right.h"

#include "engine/scene/Sprite.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/ParticleAndB2World_Interactive_ZBN.h"
#include "roles/BoyRole.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "stages/stage6/S6Blowers.h"
#include "stages/stage6/S6Lamps.h"

namespace umbrine {
namespace {

constexpr float kBoxDensity = 3.f;
constexpr float kBoxPushOffset = -40.f;
constexpr float kRightBoxGripOffset = 5.f;
constexpr float kTriggerDensity = 2.f;
constexpr const char* kLeftLandingSounds[] = {"sound/1Sjsdl01", "sound/Sdcld01", "sound/Sdcld02",
                                              "sound/Sstld01", "sound/Sstld02"};
constexpr const char* kRightLandingSound = "sound/1Ssjdl01";
constexpr const char* kDoneSound = "sound/Sdc02";
constexpr const char* kHalfSound = "sound/Sdc01";

// Seconds on and off.
constexpr float kSixthOn = 5.f;
constexpr float kSixthOff = 4.f;
// Indexed by jet number less one. With the shared rest of 4 seconds the periods are 8, 7 and 9
// seconds, so the three jets drift out of step.
constexpr float kFirstThreeOn[] = {4.f, 3.f, 5.f};
constexpr float kFirstThreeOff = 4.f;

}  // namespace

void S6Blow_Right::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        // The size check admits one character after the prefix, so "blow_4" gives '4' - '0' = 4. A
        // character that is no digit, as in "blow_x", gives 72, which CreateBlow drops as out of
        // range.
        if (name.starts_with("blow_") && name.size() == 6) {
            CreateBlow(object, name[5] - '0');
        } else if (name.starts_with("trigger_") && name.size() == 9) {
            CreateTrigger(object, name[8] - '0');
        } else if (name == "box_left") {
            CreateBox(object, kLeftBox);
        } else if (name == "box_right") {
            CreateBox(object, kRightBox);
        } else if (name == "green_left") {
            greenLeft_ = CreateLamp(object);
            greenLeft_->setVisible(false);
        } else if (name == "green_mid") {
            greenMid_ = CreateLamp(object);
            s6lamp::ShowRed(greenMid_);
        } else if (name == "green_right") {
            greenRight_ = CreateLamp(object);
            s6lamp::ShowRed(greenRight_);
        } else if (name == "special_pos") {
            specialPos_ = ToMetres(GetPositionFromTileMap(object));
        } else if (name == "special_pos_left") {
            specialPosLeft_ = ToMetres(GetPositionFromTileMap(object));
        }
    }
}

// Listening walks all six slots without a null check, so every jet must have been made before the
// first step.
void S6Blow_Right::CreateBlow(const MapObject& object, int number) {
    if (number < 1 || number > kJets) return;
    auto* jet = MakeMechanism<ParticleAndB2World_Interactive_ZBN>();
    jet->CreateParticle(object, /*twoRays=*/true);
    jet->setName(object.name());  // for walkthroughs
    addChild(jet);
    jets_[number - 1] = jet;
}

void S6Blow_Right::CreateBox(const MapObject& object, int number) {
    if (number < 1 || number > kBoxes) return;
    b2Body* body =
        OnlyCreateBodyFromTileMap(object, kBoxDensity, false, false, false, false, false);
    SetBodyType(body, b2_dynamicBody);
    SquareBox* box = MakeBox(object, body, /*pushable=*/true);
    box->ConfigurePushSound(object);
    addChild(box, 0);
    box->setName("box");
    box->SetPushBoxPowerOffset(kBoxPushOffset);
    box->SetUseNewPowerApplyPlan(true);
    box->SetRaycastBlock(false);
    if (number == kLeftBox) {
        for (const char* sound : kLeftLandingSounds) box->AddDropEffect(sound);
    } else {
        box->SetBreakBoxAngleOffset(kRightBoxGripOffset);
        box->AddDropEffect(kRightLandingSound);
    }
    s6lamp::AddSideLamps(*box);
    boxes_[number - 1] = box;
}

void S6Blow_Right::CreateTrigger(const MapObject& object, int number) {
    if (number < 1 || number > kPlates) return;
    b2Body* trigger = OnlyCreateBodyFromTileMap(object, kTriggerDensity, /*sensor=*/true,
                                                /*boyPasses=*/true, /*boxPasses=*/true,
                                                /*dogPasses=*/true, /*roadPasses=*/false);
    RecordOf(trigger).identify = UniquenessIdentify::kBlowerTrigger;
    triggers_[number - 1] = trigger;
}

Sprite* S6Blow_Right::CreateLamp(const MapObject& object) {
    Sprite* lamp = CreateGreenLight(object);
    scene_->addChild(lamp, s6lamp::kLampZ);
    return lamp;
}

// The left box counts for nothing on plates 4 and 5. A missing trigger or box is taken as no
// contact.
bool S6Blow_Right::Joins(b2Contact* contact, Plate plate) const {
    b2Body* trigger = triggers_[plate];
    if (!trigger) return false;
    const SquareBox* right = GetBox(kRightBox);
    const SquareBox* left = GetBox(kLeftBox);
    const bool rightBox = right && IsContainBody(contact, trigger, right->getB2Body());
    if (plate == kPlate4 || plate == kPlate5) return rightBox;
    return rightBox || (left && IsContainBody(contact, trigger, left->getB2Body()));
}

void S6Blow_Right::BeginContact(b2Contact* contact) {
    // The lamp's visibility is the latch: once it shows, another box touching plate 3 doesn't
    // replay the sound. It appears red, and if plates 1 and 2 are already held, the check further
    // down turns it green within the same contact.
    if (!greenLeft_->isVisible() && Joins(contact, kPlate3)) {
        greenLeft_->setVisible(true);
        s6lamp::ShowRed(greenLeft_);
        s6lamp::ShowGreen(greenMid_);
        held_[kPlate3] = true;
        Audio3D::play2d(kDoneSound);
    }
    bool setSecond = false;
    if (Joins(contact, kPlate1)) held_[kPlate1] = true;
    if (Joins(contact, kPlate2)) held_[kPlate2] = setSecond = true;
    if (Joins(contact, kPlate4)) held_[kPlate4] = true;
    if (Joins(contact, kPlate5)) held_[kPlate5] = true;

    // The green frame keeps later contacts from replaying the sound. The half sound needs plate 2
    // to be the one touched now, with plate 1 held and plate 3 free.
    if (!s6lamp::IsGreen(greenLeft_) && FirstThreeHeld()) {
        s6lamp::ShowGreen(greenLeft_);
        greenLeft_->setVisible(true);
        Audio3D::play2d(kDoneSound);
    } else if (setSecond && !held_[kPlate3] && held_[kPlate1] && held_[kPlate2]) {
        Audio3D::play2d(kHalfSound);
    }

    // The fourth jet's state stands for both jets of the pair, so the two must be switched
    // together.
    if (held_[kPlate4] && held_[kPlate5] && GetJet(kFourthJet)->GetIsActive()) {
        GetJet(kFourthJet)->SetActive(false);
        GetJet(kFifthJet)->SetActive(false);
        s6lamp::ShowGreen(greenRight_);
        Audio3D::play2d(kDoneSound);
    }
}

void S6Blow_Right::EndContact(b2Contact* contact) {
    if (Joins(contact, kPlate3)) {
        if (greenLeft_->isVisible()) greenLeft_->setVisible(false);
        s6lamp::ShowRed(greenMid_);
        held_[kPlate3] = false;
    }
    for (Plate plate : {kPlate1, kPlate2, kPlate4, kPlate5}) {
        if (Joins(contact, plate)) held_[plate] = false;
    }

    // The red frame set here makes the next ending contact pass by, so losing plate 1 or 2
    // switches the jets on once.
    if ((!held_[kPlate1] || !held_[kPlate2]) && !s6lamp::IsRed(greenLeft_)) {
        s6lamp::ShowRed(greenLeft_);
        SwitchOnFirstThree();
    }
    // Resetting can clear plate 3 while its lamp still shows; the next ending contact then hides
    // the lamp here and starts the jets.
    if (greenLeft_->isVisible() && !held_[kPlate3]) {
        greenLeft_->setVisible(false);
        SwitchOnFirstThree();
        s6lamp::ShowRed(greenMid_);
    }
    if (!(held_[kPlate4] && held_[kPlate5]) && !GetJet(kFourthJet)->GetIsActive()) {
        s6lamp::ShowRed(greenRight_);
        GetJet(kFourthJet)->SetActive(true);
        GetJet(kFifthJet)->SetActive(true);
    }
}

void S6Blow_Right::SwitchOnFirstThree() {
    for (int number = 1; number <= kTimedJets; ++number) GetJet(number)->SetActive(true);
    PlayBlowFrom(kTimedJets);
}

void S6Blow_Right::PlayBlowFrom(int number) const {
    s6blower::PlayBlow(boy_->getPosition(), GetJet(number)->GetLauchPos());
}

void S6Blow_Right::Listening(float dt) {
    // Each jet gets its step before any ray is judged, and the break keeps Dead to one call a step
    // even when two jets reach the boy.
    for (auto* jet : jets_) jet->Listening(dt);
    for (auto* jet : jets_) {
        if (!jet->IsRayCastBoy()) continue;
        boy_->Dead(RoleDeadReason::kBlast, /*force=*/false);
        break;
    }
    sixthTimer_ += dt;
    Cycle(kSixthJet, sixthTimer_, kSixthOn, kSixthOff);
    // While any of the three plates is free, these clocks stand still and keep their values.
    if (!FirstThreeHeld()) return;
    for (int number = 1; number <= kTimedJets; ++number) {
        float& timer = timers_[number - 1];
        timer += dt;
        Cycle(number, timer, kFirstThreeOn[number - 1], kFirstThreeOff);
    }
}

// Jet 2, when on, goes off after 3 seconds and comes on again with a roar 4 seconds later. The
// clock returns to 0 and drops any excess, so a long step lengthens the period a little. The sixth
// jet switches without a sound.
void S6Blow_Right::Cycle(int number, float& timer, float onSeconds, float offSeconds) {
    ParticleAndB2World_Interactive_ZBN* jet = GetJet(number);
    if (timer < (jet->GetIsActive() ? onSeconds : offSeconds)) return;
    timer = 0.f;
    jet->SetActive(!jet->GetIsActive());
    if (jet->GetIsActive() && number != kSixthJet) PlayBlowFrom(number);
}

// The right box goes home in every case, and "group1" and "group3" then move it to their own
// marked places. Only the last branch sends the left box home, and only that one frees plate 3.
// Jets keep their present state, with a full interval ahead of each timed one.
void S6Blow_Right::Resetting(const ReviveArgs& args) {
    SquareBox* right = GetBox(kRightBox);
    right->Resetting();
    b2Body* rightBody = right->getB2Body();
    const std::string where = args.GetString(0);
    if (where == "group1") {
        rightBody->SetTransform(specialPos_, RecordOf(rightBody).resetAngle);
    } else if (where == "group2") {
        right->Resetting();
    } else if (where == "group3") {
        rightBody->SetTransform(specialPosLeft_, RecordOf(rightBody).resetAngle);
    } else {
        GetBox(kLeftBox)->Resetting();
        held_[kPlate3] = false;
    }
    held_[kPlate1] = held_[kPlate2] = false;
    sixthTimer_ = 0.f;
    timers_ = {};
}

}  // namespace umbrine
