/*
 * Plays bursts of falling dust, set off by a call to PlayingDust or by the boy touching a trigger
 * body. Configure sorts the objects of a map group by name into dusts, shake settings and
 * triggers. All triggers share one count of plays left and one percentage, and a burst runs
 * through all the dusts.
 */
#include "mechanisms/DustPlayer.h"

#include "engine/actions/Actions.h"
#include "foundation/Maths.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "mechanisms/AVArmature.h"
#include "scene/BaseScene.h"
#include "scene/MainCamera.h"

namespace umbrine {
namespace {

constexpr float kEvenChancePercent = 50.f;

}  // namespace

void DustPlayer::Configure(const ObjectGroup& group, std::string_view dustName,
                           std::string_view shakerName, std::string_view triggerName) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        // Nameless objects must be skipped first, or they would match a role whose name was passed
        // as empty.
        if (name.empty()) continue;
        if (name == dustName) {
            CreateDust(object);
        } else if (name == shakerName) {
            CreateShaker(object);
        } else if (name == triggerName) {
            CreateTrigger(object);
        }
    }
}

void DustPlayer::CreateDust(const MapObject& object) {
    AVArmature* dust = AVArmature::create("effect1");
    if (!dust) return;
    dust->setPosition(object.center());
    dust->setOpacity(object.GetInt("d_opacity", dust->getOpacity()));
    dust->setRotation(object.GetFloat("d_rotate"));
    dust->setScale(object.GetFloat("d_scale", 1.f));
    // The object's "type" is kept as the dust's delay in seconds, which PlayingDust reads back.
    dust->SetCustomFloat(object.GetFloat("type"));
    dust->animation().setSpeedScale(object.GetFloat("d_speed", 1.f));
    if (object.Has("d_prob")) dust->SetPlayProbability(object.GetInt("d_prob"));
    addChild(dust);
    dusts_.push_back(dust);
}

void DustPlayer::CreateShaker(const MapObject& object) {
    // The present value is the fallback, so with several shakers the later one wins only for the
    // keys it has.
    shakeDelay_ = object.GetFloat("s_delay", shakeDelay_);
    shakeSeconds_ = object.GetFloat("s_time", shakeSeconds_);
    shakeHz_ = object.GetFloat("s_hz", shakeHz_);
}

void DustPlayer::CreateTrigger(const MapObject& object) {
    b2Body* body = scene_->CreateRoad(object);
    SetBodyType(body, b2_staticBody);
    // A sensor reports contacts without pushing anything, so the trigger can be walked through.
    body->GetFixtureList()->SetSensor(true);
    LetPass(body, {Passer::kBoy, Passer::kDog, Passer::kBox, Passer::kRoad, Passer::kTreadPlate});
    BodyRecord& record = RecordOf(body);
    record.identify = UniquenessIdentify::kDustTrigger;
    record.dogAligns = record.mayCrush = record.climbAllowed = false;
    SaveResetTransform(body);
    triggers_.push_back(body);

    playsLeft_ = object.GetInt("t_times", playsLeft_);
    triggerPercent_ = object.GetInt("t_prob", triggerPercent_);
}

void DustPlayer::PlayingDust(bool withShake) {
    if (withShake && shakeSeconds_ > 0.f) {
        scene_->GetMainCamera()->CameraShake();
        Audio3D::play2d(Happens(kEvenChancePercent) ? "sound/7Shdzd02" : "sound/7Shdzd01");
    }
    for (AVArmature* dust : dusts_) {
        // Each dust is rolled for when the burst begins, even if its fall comes later. One with a
        // delay of 0.5 that wins its roll falls half a second after the others.
        if (!Happens(dust->GetPlayProbability())) continue;
        const auto fall = [dust] { dust->animation().play("hc"); };
        if (dust->GetCustomFloat() > 0.f) {
            runAction(act::after(dust->GetCustomFloat(), fall));
        } else {
            fall();
        }
    }
}

bool DustPlayer::IsThisTrggered(b2Contact* contact) const {
    return !triggers_.empty() && IsContainBody(contact, triggers_.front());
}

void DustPlayer::BeginContact(b2Contact* contact) {
    // The dog or a box touching a trigger uses up no play.
    if (!IsContainBody(contact, UniquenessIdentify::kBoy, UniquenessIdentify::kDustTrigger)) return;
    // The roll comes before the count goes down, so a lost roll costs nothing: with 2 plays at 50
    // percent, a miss still leaves 2.
    if (playsLeft_ <= 0 || !Happens(triggerPercent_)) return;
    --playsLeft_;
    PlayingDust(true);
}

}  // namespace umbrine
