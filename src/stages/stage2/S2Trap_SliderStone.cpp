/*
 * Keeps a stone static until the boy touches the start zone, then makes it dynamic with one push,
 * and static again at the stop zone. BeginContact only sets flags and handles the sound; Listening
 * changes the body in the next frame, since Box2D does not allow that during its step. started_
 * and stopped_ let each contact count once until Resetting clears them.
 */
#include "stages/stage2/S2Trap_SliderStone.h"

#include "engine/actions/Actions.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/save/Hints.h"
#include "foundation/save/TrapFlags.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;

const b2Vec2 kLaunchImpulse{60.f, -30.f};  // newton seconds
constexpr float kTurtleFadeSeconds = 6.f;
constexpr const char* kGrindSound = "sound/1Sstmc02";

}  // namespace

bool S2Trap_SliderStone::init() {
    messages_.Listen(message::kTreasureShouldAddTouch, [this](Message) { WhiteShouldDisapear(); });
    return S2Trap::init();
}

void S2Trap_SliderStone::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "trigger_1") {
            CreateZone(object, kSlidingStoneStart);
        } else if (name == "trigger_2") {
            // Kept as a body because the stop is tested for this very zone and the stone, while
            // the start goes by kind.
            stopZone_ = CreateZone(object, kSlidingStoneStop);
        } else if (name == "sliderStone") {
            CreateStone(object);
        } else if (name == "white_turtle") {
            CreateTurtle(object);
        }
    }
}

void S2Trap_SliderStone::CreateStone(const MapObject& object) {
    stone_ = CreateShapeBody(object, b2_staticBody);
    stone_->SetTransform(stone_->GetPosition(), AngleOf(object));
    AddBox(object, stone_, /*pushable=*/false, /*keepFilter=*/true)->setName("sliderStone");
}

void S2Trap_SliderStone::CreateTurtle(const MapObject& object) {
    const BubbleRecord* hint = FindBubble(HintId::kWhiteTurtle);
    turtle_ = CreateGreenLight(object);
    // Hidden if the hint has no record or has been shown already.
    turtle_->setVisible(hint && !hint->shown);
    scene_->addChild(turtle_, stage_z::kFrontDecoration);
}

void S2Trap_SliderStone::WhiteShouldDisapear() {
    if (turtle_) turtle_->runAction(act::fadeOut(kTurtleFadeSeconds));
}

void S2Trap_SliderStone::BeginContact(b2Contact* contact) {
    if (!started_ && IsContainBody(contact, kBoy, kSlidingStoneStart)) {
        startPending_ = started_ = true;
        g_TrapVector[TrapFlag::kSlidingStoneStarted] = true;
        Audio3D::PlayAudio(kGrindSound, /*loop=*/true);
    } else if (!stopped_ && IsContainBody(contact, stone_, stopZone_)) {
        stopPending_ = stopped_ = true;
        Audio3D::StopAudio(kGrindSound);
    }
}

void S2Trap_SliderStone::Listening(float) {
    if (startPending_) Launch();
    // Comes after Launch, so if both are pending in one frame the stone ends up static.
    if (std::exchange(stopPending_, false)) {
        SetBodyType(stone_, b2_staticBody);
        boy_->StopMoving();
    }
}

void S2Trap_SliderStone::Launch() {
    // Must come before the push, as Box2D ignores an impulse on a body that is not dynamic. The
    // change in velocity is the impulse over the mass: a 30 kg stone would gain (2, -1) m/s.
    SetBodyType(stone_, b2_dynamicBody);
    stone_->ApplyLinearImpulseToCenter(kLaunchImpulse, /*wake=*/true);
    startPending_ = false;
}

void S2Trap_SliderStone::Resetting(const ReviveArgs&) {
    FixInPlace(stone_);
    startPending_ = started_ = stopped_ = stopPending_ = false;
    SetTrapEnable(true);
    // The sound loops, so a reset before the stone reaches its stop has to end it here.
    Audio3D::StopAudio(kGrindSound);
}

}  // namespace umbrine
