/*
 * Fires one arrow over and over once EnableArrow has been called. Listening sees the arrow arrive
 * and waits the map's delay through a tagged action; DelayToShooting then puts the arrow back and
 * sends it off, with a sound whose volume depends on the boy's distance from a fixed point.
 */
#include "stages/stage3/S3ContinuousArrow.h"

#include "engine/actions/Actions.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/audio/Falloff.h"
#include "roles/BoyRole.h"
#include "stages/stage3/S3Arrow.h"

namespace umbrine {
namespace {

constexpr float kArrowRadians = 1.56f;
constexpr int kReloadActionTag = 121;

// Where the shot is heard, in pixels.
constexpr Vec2 kSoundSource{9690.f, 1288.f};
constexpr Falloff kShotFalloff;

}  // namespace

void S3ContinuousArrow::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.name() == "arrow") CreateArrow(object);
    }
    delaySeconds_ = group.properties().GetFloat("delay_time");
}

void S3ContinuousArrow::CreateArrow(const MapObject& object) {
    arrow_ = AddMechanism<S3Arrow>(object);
    arrow_->GetKinematic()->setName("arrow");
    b2Body* body = arrow_->GetBody();
    body->SetTransform(body->GetPosition(), kArrowRadians);
    arrow_->RefreshInitValue();
}

void S3ContinuousArrow::EnableArrow() {
    arrow_->ForceForward();
    shooting_ = true;
}

void S3ContinuousArrow::Listening(float dt) {
    arrow_->Listening(dt);
    // This holds on each frame in which the arrow rests at its end, so the tag check keeps a
    // second reload from being queued while one is waiting.
    if (shooting_ && arrow_->IsReachedDestination() && !getActionByTag(kReloadActionTag)) {
        runAction(act::after(delaySeconds_, [this] { DelayToShooting(); }), kReloadActionTag);
    }
}

void S3ContinuousArrow::DelayToShooting() {
    arrow_->Resetting({});
    arrow_->ForceForward();
    PlayMusic();
}

void S3ContinuousArrow::PlayMusic() const {
    const float volume = kShotFalloff.VolumeAt(boy_->getPosition().distance(kSoundSource));
    Audio3D::play2d(S3Arrow::kShotSound, /*loop=*/false, volume);
}

void S3ContinuousArrow::BeginContact(b2Contact* contact) {
    if (shooting_ && arrow_->IsActivity()) arrow_->StrikeBoy(contact);
}

void S3ContinuousArrow::Resetting(const ReviveArgs& args) {
    // BeginContact and Listening both test shooting_, so a reload still pending after this can
    // neither strike the boy nor queue a successor.
    shooting_ = false;
    arrow_->Resetting(args);
}

}  // namespace umbrine
