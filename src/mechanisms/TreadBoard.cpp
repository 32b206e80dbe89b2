/*
 * Joins a fixed sensor, which finds out who is on the plate, to a moving top that sinks and rises.
 * Contacts and press messages both go through PresserOf, which drops pairs that aren't sensor plus
 * trigger, and new presses then reach Press, which counts them. The first press sinks the top;
 * when the last contact ends, a plate of the rising type is sent back up unless it is held down.
 * Listening passes the frame time on to the top.
 */
#include "mechanisms/TreadBoard.h"

#include <algorithm>

#include "foundation/MessageDispatchManager.h"
#include "foundation/audio/Audio3D.h"
#include "mechanisms/KinematicPingPong.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "scene/BaseScene.h"

namespace umbrine {

void TreadBoard::Configure(const MapObject& object) {
    type_ = Type{object.GetInt("type")};
    CreateChecker(object);
    CreatePlate(object);

    // The present name and volume are the fallbacks, so a map object without these keys keeps
    // them.
    SetEffectName(object.GetString("tread_musicD", GetEffectName()));
    SetEffectValume(object.GetFloat("tread_volumeD", GetEffectValume()));
    if (type_ == Type::kRises) {
        upSound_ = object.GetString("tread_musicU");
        upVolume_ = object.GetFloat("tread_volumeU", upVolume_);
    }
}

void TreadBoard::Configure(const MapObject& object, Pressers pressers) {
    Configure(object);
    AddingTrigger(boy_->getB2Body());
    if (pressers == Pressers::kBoyAndDog && dog_) AddingTrigger(dog_->getB2Body());
}

void TreadBoard::CreateChecker(const MapObject& object) {
    checker_ = scene_->CreateSBodyWithTMXBoxShape(object, true);
    SetBodyType(checker_, b2_staticBody);
    LetPass(checker_, {Passer::kBoy, Passer::kDog, Passer::kBox, Passer::kRoad});
    RecordOf(checker_).climbAllowed = false;
    SaveResetTransform(checker_);
}

void TreadBoard::CreatePlate(const MapObject& object) {
    plate_ = AddMechanism<KinematicPingPong>(object, true);
    plate_->SetType(KinematicPingPong::Type::kDown);
    plate_->SetSkewing(object.GetFloat("tread_move"));
    plate_->SetSpeed(object.GetFloat("tread_speed"));

    b2Body* body = plate_->GetBody();
    RecordOf(body).identify = UniquenessIdentify::kTreadPlate;
    RecordOf(body).climbAllowed = false;
    LetPass(body, {Passer::kBoy, Passer::kDog, Passer::kRoad});
    SetFilter(body, Filter{});
}

// The plate lets the boy and the dog through until this clears their flags, so the plate has to
// exist already. For a trigger of another kind only its own record changes.
void TreadBoard::AddingTrigger(b2Body* body) {
    triggers_.push_back(body);
    BodyRecord& trigger = RecordOf(body);
    BodyRecord& plate = RecordOf(GetTreadBody());
    if (trigger.identify == UniquenessIdentify::kDog) plate.dogPasses = false;
    if (trigger.identify == UniquenessIdentify::kBoy) plate.boyPasses = false;
    trigger.treadPlatePasses = false;
}

void TreadBoard::RefreshInitValue() {
    SaveResetTransform(checker_);
    plate_->RefreshInitValue();
}

b2Body* TreadBoard::GetTreadBody() const { return plate_->GetBody(); }

NPhysicsSprite* TreadBoard::GetTreadSprite() const { return plate_->GetKinematic(); }

b2Body* TreadBoard::PresserOf(b2Body* one, b2Body* other) const {
    // Box2D promises no order for the two bodies, so the sensor is moved to the second place
    // first.
    if (one == checker_) std::swap(one, other);
    return other == checker_ && std::ranges::count(triggers_, one) > 0 ? one : nullptr;
}

b2Body* TreadBoard::PresserOf(b2Contact* contact) const {
    return PresserOf(contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody());
}

bool TreadBoard::IsSatisfy(b2Contact* contact) const { return PresserOf(contact) != nullptr; }

void TreadBoard::BeginContact(b2Contact* contact, bool enabled) {
    const b2Body* presser = PresserOf(contact);
    if (enabled && presser) Press(presser);
}

void TreadBoard::EndContact(b2Contact* contact, bool enabled) {
    const b2Body* presser = PresserOf(contact);
    // A reset zeroes the count while bodies may still be on the sensor, so their later end must
    // not take it below zero.
    if (!enabled || !presser || triggerCount_ == 0) return;
    // With boy and dog on the plate, one contact each, the count is 2; the boy leaving makes it 1
    // and the top stays down, and only the dog leaving lets it rise.
    if (--triggerCount_ > 0 || type_ != Type::kRises || heldDown_) return;
    PlaySound(upSound_, upVolume_, presser);
    plate_->ForceBackward();
    state_ = State::kUp;
}

void TreadBoard::Press(const b2Body* presser) {
    // The state test keeps a plate that stays down, or is held down, from sinking and sounding
    // again.
    if (++triggerCount_ > 1 || state_ != State::kUp) return;
    PlaySound(GetEffectName(), GetEffectValume(), presser);
    Sink();
}

void TreadBoard::Sink() {
    plate_->ForceForward();
    state_ = State::kPressed;
}

void TreadBoard::PlaySound(const std::string& name, float volume, const b2Body* presser) const {
    // The dog pointer is read only if the presser is the dog, so a stage without one doesn't reach
    // it.
    const bool byUnseenDog =
        RecordOf(presser).identify == UniquenessIdentify::kDog && !dog_->IsInVisibleView();
    if (!name.empty() && !byUnseenDog) Audio3D::PlayAudio(name, false, volume);
}

void TreadBoard::Listening(float dt) { plate_->Listening(dt); }

void TreadBoard::Breaking(const ReviveArgs&) {
    if (type_ != Type::kStaysDown && type_ != Type::kRises) return;
    // A plate that stays down needs no hold, because EndContact never raises that type.
    heldDown_ = type_ == Type::kRises;
    Sink();
}

void TreadBoard::Resetting(const ReviveArgs& args) {
    triggerCount_ = 0;
    heldDown_ = false;
    plate_->Resetting(args);
    RestoreResetTransform(checker_);
    state_ = State::kUp;
    Audio3D::StopAudio(upSound_, false);
    Audio3D::StopAudio(GetEffectName(), false);
}

void TreadBoard::onEnter() {
    BaseTrap::onEnter();
    MessageDispatchManager::getInstance()->registEventDispatch(
        message::kTreadBoard, [this](Message payload) { OnPressMessage(payload); });
}

void TreadBoard::onExit() {
    MessageDispatchManager::getInstance()->removeEventDispatch(message::kTreadBoard);
    BaseTrap::onExit();
}

void TreadBoard::OnPressMessage(Message payload) {
    const auto* bodies = static_cast<const std::vector<b2Body*>*>(payload.pointer());
    // A pair is needed, so a null payload or a shorter list is ignored.
    if (!bodies || bodies->size() < 2) return;
    if (const b2Body* presser = PresserOf((*bodies)[0], (*bodies)[1])) Press(presser);
}

}  // namespace umbrine
