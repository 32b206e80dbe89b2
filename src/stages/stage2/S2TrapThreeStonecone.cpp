/*
 * Hangs numbered cones as static bodies, each with an optional trigger and dust animation, and
 * lets them fall on the boy. BeginContact sorts a contact into a warning, a hit or a landing; the
 * first two lead to pending_, which Listening uses up in the next frame. The wait is needed
 * because Box2D refuses to change a body's type while it is stepping, which is when contacts are
 * reported. boyPasses on the body's record marks a cone that can no longer kill.
 */
#include "stages/stage2/S2TrapThreeStonecone.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "foundation/Maths.h"
#include "foundation/Strings.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;

constexpr float kWarningSeconds = 1.f;
constexpr float kFallGravityScale = 1.2f;
constexpr const char* kCrashSounds[] = {"sound/2Sxszdl01", "sound/2Sxszdl02", "sound/2Sxszdl03"};
constexpr int kCrashCount = std::size(kCrashSounds);

}  // namespace

void S2TrapThreeStonecone::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        if (object.GetInt("type") < 0) continue;  // a trigger
        // Cone and trigger are paired by number: cone 2 looks for trigger_2, and without one its
        // trigger stays null.
        const int number = StringToInt(getStrFromStrToLastStr(object.name()));
        Cone& cone = cones_[number];
        cone.body = createStoneConeSetmeal(object);
        cone.warning = CreateAnimation(object);
        if (const MapObject* trigger = group.Find("trigger_" + IntToString(number))) {
            cone.trigger = scene_->CreateTriggerBody(trigger->rect(), kConeTrigger);
        }
    }
}

b2Body* S2TrapThreeStonecone::createStoneConeSetmeal(const MapObject& object) {
    b2Body* body = CreateShapeBody(object, b2_staticBody);
    BodyRecord& record = RecordOf(body);
    record.identify = kCone;
    record.climbAllowed = false;
    record.blocksSideRays = false;
    LetPass(body, {Passer::kDog, Passer::kBox});
    SaveResetTransform(body);

    NPhysicsSprite* sprite = AddBodySprite(body, object.GetString("sprite_filename"));
    sprite->setScale(object.GetFloat("scale"));
    sprite->setStartPosition(object.center());
    SetOwner(body, sprite);
    return body;
}

void S2TrapThreeStonecone::BeginContact(b2Contact* contact) {
    // One slot serves all the cones, so contacts that arrive while it is taken are dropped.
    if (pending_) return;
    const b2Body* boy = boy_->getB2Body();
    for (auto& [number, cone] : cones_) {
        if (IsContainBody(contact, boy, cone.trigger)) return Warn(cone);
        if (IsContainBody(contact, boy, cone.body)) return Hit(cone);
        // The first test finds a cone on a road, the second tells whether it is this one.
        if (IsContainBody(contact, kRoad, kCone) && IsContainBody(contact, cone.body)) {
            return Land(cone);
        }
    }
}

void S2TrapThreeStonecone::Warn(Cone& cone) {
    const auto shedDust = [&cone] {
        if (cone.warning && !cone.warning->animation().isPlaying()) PlayFallingDust(cone.warning);
    };
    // Holds a reference to the cone for a second. A std::map does not move its elements, so the
    // reference stays good as long as the entry is kept.
    const auto drop = [this, &cone] {
        pending_ = &cone;
        if (cone.warning) cone.warning->setOpacity(0);
    };
    runAction(act::sequence(act::call(shedDust), act::delay(kWarningSeconds), act::call(drop)));
}

void S2TrapThreeStonecone::Hit(Cone& cone) {
    hit_ = true;
    pending_ = &cone;
    if (!RecordOf(cone.body).boyPasses) boy_->Dead(RoleDeadReason::kCrushed, /*force=*/true);
}

void S2TrapThreeStonecone::Land(Cone& cone) {
    // Only the first landing sounds until Resetting clears the flag. A cone that has struck the
    // boy lands in silence, as Listening has already set it.
    if (std::exchange(RecordOf(cone.body).boyPasses, true)) return;
    int crash = GetRandomNumber(1, kCrashCount) - 1;
    // Avoids the same crash twice running: with 2 last and 2 drawn, (2 + 1) % 3 gives 0. Before
    // the first fall lastCrash_ is empty and equals no index.
    if (crash == lastCrash_) crash = (crash + 1) % kCrashCount;
    lastCrash_ = crash;
    Audio3D::PlayAudio(kCrashSounds[crash]);
}

void S2TrapThreeStonecone::Listening(float) {
    if (!pending_) return;
    b2Body* body = std::exchange(pending_, nullptr)->body;
    if (std::exchange(hit_, false)) {
        RecordOf(body).boyPasses = true;
    } else {
        SetBodyType(body, b2_dynamicBody);
        body->SetGravityScale(kFallGravityScale);
    }
}

void S2TrapThreeStonecone::Resetting(const ReviveArgs&) {
    hit_ = false;
    pending_ = nullptr;
    for (auto& [number, cone] : cones_) {
        FixInPlace(cone.body);
        RecordOf(cone.body).boyPasses = false;
        if (!cone.warning) continue;
        cone.warning->setOpacity(kOpaque);
        cone.warning->setVisible(false);
    }
}

}  // namespace umbrine
