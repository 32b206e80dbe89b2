/*
 * Runs a lift through two rides. Each turn of a dial sends a message, and when the four dials are
 * open together runesOpen_ allows the first ride; a matching box pattern allows the second. Both
 * are first marked as pending, and Listening starts them once both riders stand near the middle.
 * Rise and Arrive bracket a ride: stop_ names the new stop from the start, and the ride counts as
 * over when the platform is no longer active.
 */
#include "stages/stage3/S3RisablePlatform.h"

#include "engine/actions/Actions.h"
#include "foundation/Messages.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/Hints.h"
#include "foundation/save/TrapFlags.h"
#include "mechanisms/ExtendSprite.h"
#include "mechanisms/KinematicStepIn.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "roles/SquareBox.h"
#include "stages/stage3/S3TurntableTrap.h"

namespace umbrine {
namespace {

constexpr float kNearMiddleMetres = 2.5f;

constexpr const char* kFirstRiseSound = "sound/3Ssjt01";
constexpr const char* kSecondRiseSound = "sound/3Ssjt02";
constexpr const char* kLockSound = "sound/3Ssjtdw01";
constexpr const char* kKnockSound = "sound/3Sjsdw01";

}  // namespace

S3RisablePlatform::S3RisablePlatform() {
    messages_.Listen(message::kStage3DialTurned,
                     [this](Message) { TurntableTrapInformThisRisablePlatform(); });
}

bool S3RisablePlatform::init() {
    InitTurntable();
    return true;
}

void S3RisablePlatform::TurntableTrapInformThisRisablePlatform() {
    // This runs after every turn of a dial, so it gives up early until all four are open at the
    // same moment.
    if (!std::ranges::all_of(dials_, &S3TurntableTrap::GetTrapOpen)) return;
    runesOpen_ = true;
    for (S3TurntableTrap* dial : dials_) dial->NotifyBoxDown();
    Audio3D::play2d("sound/1Sstmc02");
}

void S3RisablePlatform::Listening(float dt) {
    for (S3TurntableTrap* dial : dials_) dial->Listening(dt);
    platform_->Listening(dt);

    if (stop_ == Stop::kGround && runesOpen_ && CarriesBoyAndDog()) firstRisePending_ = true;
    // The ground's solidity doubles as the mark that this arrival has been dealt with: it becomes
    // solid here, so the next frame skips the branch and Arrive runs once.
    if (RestsAt(Stop::kGallery) && !IsGroundSolid()) {
        SetGroundSolid(true);
        Arrive(kFirstRiseSound);
    }
    // No floor closes at the top, so ridingToTop_ serves as the mark for this arrival.
    if (ridingToTop_ && RestsAt(Stop::kTop)) {
        ridingToTop_ = false;
        Arrive(kSecondRiseSound);
    }

    // The first ride stays pending until it starts, however long the riders take to reach the
    // middle.
    if (firstRisePending_) {
        if (AreBoyAndDogNearMiddle()) FirstRise();
    } else if (secondRisePending_ && stop_ != Stop::kTop && AreBoyAndDogNearMiddle()) {
        SecondRise();
    }

    // Both heights are in metres. The platform stays above the mark for many frames, and
    // creaturesRisen_ keeps the creatures from being sent up again in each of them.
    if (!creaturesRisen_ && platform_->GetBody()->GetPosition().y > creaturesHeight_) {
        RaiseCreatures();
    }
}

void S3RisablePlatform::BeginContact(b2Contact* contact) {
    for (S3TurntableTrap* dial : dials_) dial->BeginContact(contact);
    // Worked out afresh at each contact, so a box moved out of the pattern or a rider who has
    // stepped off can withdraw a second ride that is still waiting.
    if (stop_ != Stop::kGround) secondRisePending_ = IsPatternSet() && CarriesBoyAndDog();
    if (runesOpen_) {
        SendMessage(message::kShowHint, HintId::kRunesOpen);
        g_TrapVector[TrapFlag::kRunesOpen] = true;
    }
    if (IsContainBody(contact, UniquenessIdentify::kBox)) PlayOuterBlockSound(contact);
}

bool S3RisablePlatform::CarriesBoyAndDog() const {
    std::vector<b2Body*> riders{dog_->getB2Body(), boy_->getB2Body()};
    return IsAllBodyTouched(platform_->GetBody(), riders);
}

bool S3RisablePlatform::AreBoyAndDogNearMiddle() const {
    // Only the sideways distance counts. With the middle at x = 20, riders at 18 and 22.4 are
    // near, while one at 22.5 is not, as the limit itself is left out.
    const auto isNear = [middle = platform_->GetBody()->GetPosition().x](const b2Body* rider) {
        return std::abs(rider->GetPosition().x - middle) < kNearMiddleMetres;
    };
    return isNear(boy_->getB2Body()) && isNear(dog_->getB2Body());
}

bool S3RisablePlatform::IsPatternSet() const {
    // A box is right when being on its marker equals what the pattern wants, so one that belongs
    // off its marker is right only while the two do not touch.
    return std::ranges::all_of(pattern_, [](const PatternBox& place) {
        const bool onMarker = IsAnyBodyTouched(place.box->getB2Body(), std::vector{place.marker});
        return onMarker == place.belongsOnMarker;
    });
}

bool S3RisablePlatform::RestsAt(Stop stop) const {
    return stop_ == stop && !platform_->IsActivity();
}

void S3RisablePlatform::FirstRise() {
    firstRisePending_ = false;
    tail_->setVisible(true);
    stop_ = Stop::kGallery;
    Rise(kFirstRiseSound);
    g_TrapVector[TrapFlag::kRunePlatformRisen] = true;
    SendMessage(message::kShowHint, HintId::kRunesOpen);
}

void S3RisablePlatform::SecondRise() {
    secondRisePending_ = false;
    ridingToTop_ = true;
    stop_ = Stop::kTop;
    Rise(kSecondRiseSound);
}

void S3RisablePlatform::Rise(const char* sound) {
    platform_->ForceForwarkToNext();
    // The boy gets his control back in Arrive, so each ride needs an arrival that Listening can
    // notice.
    boy_->SetControl(false);
    for (const Gear& gear : gears_) {
        gear.sprite->runAction(act::rotateBy(gear.seconds, gear.degrees));
    }
    Audio3D::PlayAudio(sound);
}

void S3RisablePlatform::Arrive(const char* riseSound) {
    boy_->SetControl(true);
    Audio3D::play2d(kLockSound);
    Audio3D::StopAudio(riseSound);
}

bool S3RisablePlatform::IsGroundSolid() const { return !RecordOf(ground_).boyPasses; }

void S3RisablePlatform::SetGroundSolid(bool solid) {
    // IsGroundSolid reads the boy's flag alone, so both flags must change together.
    RecordOf(ground_).boyPasses = RecordOf(ground_).dogPasses = !solid;
}

void S3RisablePlatform::RaiseCreatures() {
    creaturesRisen_ = true;
    for (const auto& [sprite, risePixels, seconds] : creatures_) {
        sprite->setVisible(true);
        sprite->runAction(act::sequence(act::moveBy(seconds, {0.f, risePixels}),
                                        act::call([] { Audio3D::play2d(kLockSound); })));
    }
}

void S3RisablePlatform::PlayOuterBlockSound(const b2Contact* contact) const {
    const auto block = std::ranges::find_if(
        outerBlocks_, [contact](const b2Body* body) { return IsContainBody(contact, body); });
    if (block == outerBlocks_.end()) return;
    // The map lists the blocks that the pattern wants a box against first and last.
    const auto place = block - outerBlocks_.begin();
    // With four places, indexes 0 and 3 give the lock sound, and 1 and 2 give the knock.
    const bool wanted = place == 0 || place == std::ssize(pattern_) - 1;
    Audio3D::play2d(wanted ? kLockSound : kKnockSound);
}

void S3RisablePlatform::Resetting(const ReviveArgs&) {
    stop_ = Stop::kGallery;
    secondRisePending_ = false;
    ridingToTop_ = false;
    // The enum's value is passed as the platform's point number, here 1, so the values of Stop
    // must keep in step with the path.
    platform_->ForceToPoint(static_cast<int>(Stop::kGallery));
    for (const PatternBox& place : pattern_) place.box->setPosition(place.box->getStartPosition());
    for (const Gear& gear : gears_) gear.sprite->setRotation(0.f);
    for (const Creature& creature : creatures_) {
        creature.sprite->Resetting();
        creature.sprite->setVisible(false);
    }
    creaturesRisen_ = false;
    g_TrapVector[TrapFlag::kRunesOpen] = false;
    g_TrapVector[TrapFlag::kRunePlatformRisen] = false;
}

// Builds the state that a finished first ride leaves behind. With the ground already solid,
// Listening takes the arrival as dealt with and plays no sound for it.
void S3RisablePlatform::Breaking(const ReviveArgs& args) {
    Resetting(args);
    tail_->setVisible(true);
    SetGroundSolid(true);
}

}  // namespace umbrine
