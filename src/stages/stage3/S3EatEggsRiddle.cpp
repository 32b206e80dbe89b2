/*
 * Runs the egg riddle from frame ticks and contacts. A contact first updates the plates, then
 * ObeyPlates opens or shuts the door and starts the egg; Listening tips the tracks by the box's
 * place and keeps the egg moving; the cup that the egg touches picks an outcome. Returning the
 * egg, removing the stones and shutting the door go through the scene's CacheFunction when a
 * contact asks for them, because Box2D forbids moving or retyping a body while it is stepping. The
 * flags rolling_, doorMayClose_, statueDown_ and tracks45Open_ carry the state between these
 * calls.
 */
#include "stages/stage3/S3EatEggsRiddle.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/TrapFlags.h"
#include "foundation/ui/VisibleView.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicPingPong.h"
#include "mechanisms/TreadBoard.h"
#include "roles/BoyRole.h"
#include "roles/SquareBox.h"
#include "scene/BaseScene.h"
#include "scene/MainCamera.h"
#include "scene/triggers/StageTreasures.h"
#include "stages/stage3/S3ContinuousArrow.h"

namespace umbrine {
namespace {

constexpr int kDoorTreasure = 15;
constexpr int kDogCalls[] = {0, 1, 2};

constexpr float kLoudFallSpeed = 7.f;  // metres a second
constexpr const char* kRollingSound = "sound/3Sgq01";
constexpr const char* kTrackSound = "sound/3Sgdz01";

/// A picture that is nearer than this to its start has not moved yet.
constexpr float kUnmovedPixels = 2.f;
constexpr float kStatueDropSeconds = 1.f;
constexpr float kTreasureDrop = 0.35f;  // of the visible height
constexpr Vec2 kStonesOutOfTheWay{0.f, -2000.f};

constexpr float kThornsReachY = 200.f;
constexpr float kThornsRiseSeconds = 0.15f;

// Changes boxPasses at the moment the move is ordered, not when the piece arrives, so direction
// and passage stay in step.
void SetOpen(const std::vector<KinematicPingPong*>& tracks, bool open) {
    for (KinematicPingPong* track : tracks) {
        open ? track->ForceForward() : track->ForceBackward();
        RecordOf(track->GetBody()).boxPasses = open;
    }
}

}  // namespace

void S3EatEggsRiddle::Listening(float dt) {
    for (TreadBoard* plate : plates_) plate->Listening(dt);
    for (KinematicPingPong* leaf : doorLeaves_) leaf->Listening(dt);
    statueMover_->Listening(dt);
    for (KinematicPingPong* track : tracks123_) track->Listening(dt);
    for (KinematicPingPong* track : tracks45_) track->Listening(dt);

    // The box counts only while the egg plate is held. With thresholds of 100 and 500, a box at 80
    // opens pieces 4 and 5, one at 520 opens 1 to 3, and one at 300 leaves the track as it is.
    // Both calls return at once if their set is already open, so asking on each frame costs
    // little.
    if (plates_[kEggPlate]->IsPressed()) {
        if (pushBox_->getPositionX() <= leftThreshold_) {
            OpenTrack45Close123(/*silent=*/false);
        } else if (pushBox_->getPositionX() >= rightThreshold_) {
            OpenTrack123Close45();
        }
    }
    if (rolling_) KeepEggRolling();
}

void S3EatEggsRiddle::BeginContact(b2Contact* contact) {
    if (!stones_.empty() && IsContainBody(contact, stones_.front()->getB2Body())) {
        // The override stays with the contact, so it need not be set again on every step.
        contact->SetFriction(0.f);
    }
    PlayEggBallHitTrackEffect(contact);
    for (TreadBoard* plate : plates_) plate->BeginContact(contact, true);
    ObeyPlates();

    if (!rolling_) return;
    for (int i = 0; i < std::ssize(cups_); ++i) {
        // A cup's place in cups_ is its Outcome: index 2 drops the statue. An index past 3 matches
        // no case, yet the egg still goes back to its start.
        if (IsContainBody(contact, cups_[i], egg_->getB2Body())) EggLandsIn(Outcome{i});
    }
}

void S3EatEggsRiddle::EndContact(b2Contact* contact) {
    for (TreadBoard* plate : plates_) plate->EndContact(contact, true);
}

// The track and the egg.

void S3EatEggsRiddle::OpenTrack123Close45() {
    if (!tracks45Open_) return;
    SetTracks(/*open45=*/false);
    Audio3D::play2d(kTrackSound);
}

void S3EatEggsRiddle::OpenTrack45Close123(bool silent) {
    if (tracks45Open_) return;
    SetTracks(/*open45=*/true);
    if (!silent) Audio3D::play2d(kTrackSound);
}

void S3EatEggsRiddle::SetTracks(bool open45) {
    tracks45Open_ = open45;
    SetOpen(tracks123_, !open45);
    SetOpen(tracks45_, open45);
}

// Gives the egg a least speed along x and leaves y to gravity: for a rollSpeed_ of 3, an x speed
// of 1 becomes 3 and one of 5 stays. The spin has a lower bound too: for a spin_ of -5, a spin of
// -8 becomes -5, while -2 stays.
void S3EatEggsRiddle::KeepEggRolling() {
    b2Body* egg = egg_->getB2Body();
    const b2Vec2 velocity = egg->GetLinearVelocity();
    if (velocity.x < rollSpeed_) egg->SetLinearVelocity({rollSpeed_, velocity.y});
    if (egg->GetAngularVelocity() < spin_) egg->SetAngularVelocity(spin_);
}

void S3EatEggsRiddle::TriggerEggBallPosition() {
    egg_->setPosition(egg_->getStartPosition());
    // The plate is asked again here, because this runs later than the contact that requested it
    // and the plate may have been released since.
    if (!plates_[kEggPlate]->IsPressed()) return StopEgg();

    rolling_ = true;
    b2Body* egg = egg_->getB2Body();
    // Dynamic first: a static body takes no velocity. The spin also serves as its speed out of the
    // dragon's throat.
    SetBodyType(egg, b2_dynamicBody);
    egg->SetLinearVelocity({rollSpeed_, spin_});
    egg->SetAngularVelocity(spin_);
    Audio3D::play2d("sound/Sjxks01");
    Audio3D::PlayAudio(kRollingSound, /*loop=*/true);
}

void S3EatEggsRiddle::StopEgg() {
    rolling_ = false;
    StopBody(egg_->getB2Body());
    SetBodyType(egg_->getB2Body(), b2_staticBody);
    Audio3D::StopAudio(kRollingSound);
}

void S3EatEggsRiddle::PlayEggBallHitTrackEffect(const b2Contact* contact) const {
    const b2Body* egg = egg_->getB2Body();
    if (IsContainBody(contact, egg, spout_) && egg->GetLinearVelocity().y < -kLoudFallSpeed) {
        Audio3D::play2d("sound/3Sstzl02");
    }
}

// The plates and the door.

void S3EatEggsRiddle::ObeyPlates() {
    // IsDoorOpen turns true only when a leaf has arrived, so a contact while the leaves are under
    // way runs this branch again. Whatever is added here must bear repetition.
    if (plates_[kFirstDoorPlate]->IsPressed() && plates_[kSecondDoorPlate]->IsPressed() &&
        !IsDoorOpen()) {
        for (KinematicPingPong* leaf : doorLeaves_) leaf->ForceForward();
        EnableS3ContinuousArrowTrap();
    }
    if (!plates_[kEggPlate]->IsPressed()) return;
    if (doorMayClose_ && !IsDoorShut()) scene_->CacheFunction([this] { CloseFirstFoorDoor(); });
    if (!rolling_) scene_->CacheFunction([this] { TriggerEggBallPosition(); });
}

bool S3EatEggsRiddle::IsDoorOpen() const {
    return std::ranges::any_of(doorLeaves_, &KinematicPingPong::IsReachedDestination);
}

bool S3EatEggsRiddle::IsDoorShut() const {
    return std::ranges::any_of(doorLeaves_, &KinematicPingPong::IsReachedOriginal);
}

void S3EatEggsRiddle::OpenFirstFoorDoor() {
    if (IsDoorOpen()) return;
    for (KinematicPingPong* leaf : doorLeaves_) leaf->ForceForward();
    g_TrapVector[TrapFlag::kEggDoorClosed] = false;
    g_TrapVector[TrapFlag::kEggDoorOpened] = true;
}

void S3EatEggsRiddle::CloseFirstFoorDoor() {
    // Checked again because the request was queued, and an egg may have dropped the statue or
    // barred the closing since. Returning here leaves doorMayClose_ as it was, so a door that is
    // already shut does not use up the one closing.
    if (statueDown_ || !doorMayClose_ || IsDoorShut()) return;
    for (KinematicPingPong* leaf : doorLeaves_) leaf->ForceBackward();
    doorMayClose_ = false;
    g_TrapVector[TrapFlag::kEggDoorClosed] = true;
}

void S3EatEggsRiddle::EnableS3ContinuousArrowTrap() {
    if (continuousArrow_) continuousArrow_->EnableArrow();
    g_TrapVector[TrapFlag::kEggArrowsRunning] = true;
    g_TrapVector[TrapFlag::kEggDoorClosed] = false;
    g_TrapVector[TrapFlag::kEggDoorOpened] = true;
    RevealTreasure(kDoorTreasure);
    solved_ = true;
}

// The cups.

void S3EatEggsRiddle::EggLandsIn(Outcome cup) {
    scene_->CacheFunction([this] { TriggerEggBallPosition(); });
    switch (cup) {
        case Outcome::kNothing:
            break;
        case Outcome::kDoor:
            // Must be cleared, or the next contact with the egg plate held would shut the door
            // that this cup has just opened.
            doorMayClose_ = false;
            OpenFirstFoorDoor();
            EnableS3ContinuousArrowTrap();
            break;
        case Outcome::kStatue:
            StatuaryDownShowTreasure();
            break;
        case Outcome::kThorns:
            DeadFromThorns();
            break;
    }
}

void S3EatEggsRiddle::StatuaryDownShowTreasure() {
    // Tests and sets the flag in one go, so a second egg in this cup drops nothing more until
    // Resetting clears it.
    if (std::exchange(statueDown_, true)) return;
    RightStatuaryDown();
    statueMover_->ForceForward();
    scene_->CacheFunction([this] { RemoveLeftStones(); });
    if (statueTreasure_) {
        const Vec2 drop{0.f, kTreasureDrop * g_VisibleSize.height};
        // Reckoned from the rest position, not the present one, so drops never add up: at a
        // visible height of 1000 the treasure sits 350 lower.
        statueTreasure_->setPosition(statueTreasureRest_ - drop);
    } else {
        FindStatueTreasure();
    }
    scene_->GetMainCamera()->CameraShake();
    PlayDust();
    Audio3D::play2d("sound/3Sbmy01");
    solved_ = true;
}

void S3EatEggsRiddle::RightStatuaryDown() {
    // A statue already more than 2 pixels down is falling or has fallen, and a second moveBy would
    // add to the first.
    if (rightStatue_->initialPosition.y - rightStatue_->getPositionY() > kUnmovedPixels) return;
    rightStatue_->runAction(act::moveBy(kStatueDropSeconds, {0.f, -statueDropPixels_}));
}

void S3EatEggsRiddle::RemoveLeftStones() {
    for (NPhysicsSprite* stone : stones_) {
        stone->setPosition(stone->getStartPosition() + kStonesOutOfTheWay);
    }
}

void S3EatEggsRiddle::PlayDust() {
    for (Armature* dust : dusts_) {
        dust->setVisible(true);
        dust->animation().play(dust->getName());
    }
}

void S3EatEggsRiddle::DeadFromThorns() {
    const Vec2 boy = boy_->getPosition();
    ExtendSprite& strip = *thorns_.strip;
    const bool risen = strip.getPositionY() - strip.initialPosition.y >= kUnmovedPixels;
    // The thorns strike only from their lowered place, and only a boy below y 200 within the
    // strip, edges included. If he is elsewhere they stay down, so a later egg can still set them
    // off.
    if (risen || boy.y >= kThornsReachY || boy.x < thorns_.left || boy.x > thorns_.right) return;

    strip.runAction(act::moveBy(kThornsRiseSeconds, {0.f, thorns_.risePixels}));
    boy_->Dead(RoleDeadReason::kArrowOrThorn, /*force=*/true);
    Audio3D::play2d("sound/1Sdc01");
}

// Revives.

void S3EatEggsRiddle::Resetting(const ReviveArgs& args) {
    for (TreadBoard* plate : plates_) plate->Resetting(args);
    for (KinematicPingPong* leaf : doorLeaves_) leaf->Resetting(args);
    doorMayClose_ = false;  // the third plate plays its trick only in the boy's first life

    egg_->setPosition(egg_->getStartPosition());
    StopEgg();
    OpenTrack45Close123(/*silent=*/true);
    pushBox_->Resetting();
    thorns_.strip->Resetting();

    statueDown_ = false;
    rightStatue_->Resetting();
    statueMover_->Resetting(args);
    for (NPhysicsSprite* stone : stones_) stone->setPosition(stone->getStartPosition());
    if (statueTreasure_) statueTreasure_->setPosition(statueTreasureRest_);

    for (const int call : kDogCalls) boy_->SetCallEnable(call, true);
    g_TrapVector[TrapFlag::kEggArrowsRunning] = false;
    g_TrapVector[TrapFlag::kEggDoorClosed] = false;
    solved_ = false;
}

// Applies results of the riddle without an egg: stones away, arrow running, door treasure shown.
// The door leaves and the statue are not moved here.
void S3EatEggsRiddle::Breaking(const ReviveArgs&) {
    scene_->CacheFunction([this] { RemoveLeftStones(); });
    EnableS3ContinuousArrowTrap();
}

}  // namespace umbrine
