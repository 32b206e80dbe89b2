/*
 * Runs a puzzle in which boxes are pushed onto three carrier columns and a fourth column opens the
 * way. Contacts record which box touches which of a seat's two sensors; a seat held by one box
 * locks it, sets its carrier off and counts the box if its index matches the seat's. Listening
 * steps columns and plates in each frame and opens the way once three matches are counted.
 * Pressing both plates with all carriers moved sends them back for another try.
 */
#include "stages/stage2/S2TrapTreeBox.h"

#include <algorithm>

#include "foundation/MessageDispatchManager.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/Hints.h"
#include "mechanisms/KinematicBody_ZBN.h"
#include "mechanisms/TreadBoard.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;

constexpr int kDogCalls[] = {0, 1};
constexpr float kCarrierFriction = 0.2f;
constexpr Vec2 kGateAnchor{0.05f, 0.98f};

}  // namespace

UniquenessIdentify S2TrapTreeBox::SensorKind(int seat, int sensor) {
    // Numbers the sensors seat by seat from 0 to 5, so that no two share a kind: seat 2 and sensor
    // 1 give 2 * 2 + 1 = 5.
    return NthIdentify(kThreeBoxSensor1, seat * kSensorsPerSeat + sensor);
}

void S2TrapTreeBox::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (const auto pedal = NumberOf(object, "step", std::ssize(pedals_))) {
            pedals_[*pedal] = AddMechanism<TreadBoard>(object, TreadBoard::Pressers::kBoyAndDog);
        } else if (const auto column = NumberOf(object, "column_", std::ssize(columns_))) {
            createColumn(object, *column);
        } else if (const auto box = NumberOf(object, "_box", kBoxCount)) {
            CreateBox(object, *box);
        } else {
            createTrigger(object);
        }
    }
}

void S2TrapTreeBox::createColumn(const MapObject& object, int index) {
    KinematicBody_ZBN* column = columns_[index] = AddColumn(object, Filter{});
    // Indexes 0 to 2 carry boxes and get their own friction; index 3 is the column that OpenTheWay
    // sets going.
    if (index < kBoxCount) {
        SetFriction(column->GetBody(), kCarrierFriction);
    } else {
        SetSpriteAnchor(column, kGateAnchor);
    }
}

void S2TrapTreeBox::CreateBox(const MapObject& object, int index) {
    boxes_[index] = AddPushableBox(object);
    boxes_[index]->getB2Body()->SetFixedRotation(true);
}

void S2TrapTreeBox::createTrigger(const MapObject& object) {
    for (int seat = 0; seat < kBoxCount; ++seat) {
        const std::string prefix = "trigger" + std::to_string(seat + 1) + "_";
        if (const auto sensor = NumberOf(object, prefix, kSensorsPerSeat)) {
            scene_->CreateTriggerBody(object.rect(), SensorKind(seat, *sensor));
        }
    }
}

void S2TrapTreeBox::Listening(float dt) {
    StepColumns(columns_, dt);
    for (TreadBoard* pedal : pedals_) pedal->Listening(dt);
    EnableDogCalls(MovedCount() > 0);
    // OpenTheWay puts the count back to 0, so it runs once for a solution and not in each frame
    // after it.
    if (rightBoxes_ >= kBoxCount) OpenTheWay();
}

void S2TrapTreeBox::BeginContact(b2Contact* contact) {
    for (TreadBoard* pedal : pedals_) pedal->BeginContact(contact, true);
    for (int seat = 0; seat < kBoxCount; ++seat) {
        for (int sensor = 0; sensor < kSensorsPerSeat; ++sensor) {
            b2Body*& box = seats_[seat].boxes[sensor];
            if (!box && IsContainBody(contact, kBox, SensorKind(seat, sensor))) {
                box = GetFixture(contact, kBox)->GetBody();
            }
        }
    }

    for (int seat = 0; seat < kBoxCount; ++seat) {
        // Every sensor is brought up to date before this, since a lock depends on both of a
        // seat's. A lock ends the call, so one contact cannot both lock and undo.
        if (IsReadyToLock(seat)) return Lock(seat, contact);
    }
    // With boxes 0, 1 and 2 on seats 1, 0 and 2, all three carriers move but only one box counts
    // as right, so the way stays shut and the plates are the way back.
    if (std::ranges::all_of(pedals_, &TreadBoard::IsPressed) && MovedCount() == kBoxCount) Undo();
}

void S2TrapTreeBox::EndContact(b2Contact* contact) {
    for (TreadBoard* pedal : pedals_) pedal->EndContact(contact, true);
    for (int seat = 0; seat < kBoxCount; ++seat) {
        for (int sensor = 0; sensor < kSensorsPerSeat; ++sensor) {
            if (!IsContainBody(contact, kBox, SensorKind(seat, sensor))) continue;
            seats_[seat].boxes[sensor] = nullptr;
            seats_[seat].armed = true;
        }
    }
}

int S2TrapTreeBox::MovedCount() const {
    return std::ranges::count_if(Carriers(), &KinematicBody_ZBN::isMoved);
}

bool S2TrapTreeBox::IsReadyToLock(int seat) const {
    const auto& [one, other] = seats_[seat].boxes;
    // Two boxes that touch one sensor each do not lock, for a single box must hold both. Lock
    // disarms the seat until a box leaves one of its sensors, so a box that merely stays put is
    // not locked and counted again.
    return one && one == other && seats_[seat].armed && !columns_[seat]->isMoved();
}

void S2TrapTreeBox::Lock(int seat, b2Contact* contact) {
    // Seats are checked on every contact, so this one may involve no box of the puzzle; then none
    // is fixed or counted.
    const auto locked = std::ranges::find_if(
        boxes_, [contact](SquareBox* box) { return IsContainBody(contact, box->getB2Body()); });
    if (locked != boxes_.end()) {
        (*locked)->SetPushable(false);
        if (*locked == boxes_[seat]) ++rightBoxes_;
    }
    SendMessage(message::kShowHint, HintId::kBoxLockedOnColumn);
    columns_[seat]->setIsBeConver(false);
    seats_[seat].armed = false;
    boy_->ReleaseCurrentBox();
}

void S2TrapTreeBox::Undo() {
    SendColumns(Carriers(), /*back=*/true);
    for (SquareBox* box : boxes_) box->SetPushable(true);
    // Matches left over from this try would otherwise be added to those of the next.
    rightBoxes_ = 0;
    DismissDog();
}

void S2TrapTreeBox::OpenTheWay() {
    columns_.back()->setActive(true);
    rightBoxes_ = 0;
    DismissDog();
}

void S2TrapTreeBox::EnableDogCalls(bool enabled) {
    for (int call : kDogCalls) boy_->SetCallEnable(call, enabled);
}

void S2TrapTreeBox::DismissDog() {
    dog_->SetLockFollow(false);
    EnableDogCalls(false);
}

void S2TrapTreeBox::Resetting(const ReviveArgs& args) {
    for (TreadBoard* pedal : pedals_) pedal->Resetting(args);
    ResetColumns(columns_, args);
    SetTrapEnable(true);
    for (SquareBox* box : boxes_) {
        PutBack(box->getB2Body());
        RecordOf(box->getB2Body()).boyPasses = false;
        box->SetPushable(true);
    }
    // A fresh seat is empty and armed, so one that had locked before the reset can lock again.
    seats_ = {};
    rightBoxes_ = 0;
    EnableDogCalls(true);
}

// Sets the solved state directly, without sensors or count: the boxes are hidden and fixed, and
// the fourth column is active.
void S2TrapTreeBox::Breaking(const ReviveArgs&) {
    for (SquareBox* box : boxes_) {
        RecordOf(box->getB2Body()).boyPasses = false;
        box->SetPushable(false);
        box->setVisible(false);
    }
    columns_.back()->setActive(true);
}

}  // namespace umbrine
