/*
 * Alternates five seconds of quiet with three of spray, and raises a row of arrows when the boy is
 * under the spray. Listening drives the cycle with seconds_, which starts again at each change,
 * while the contact methods note which zones the boy is in and can raise the arrows at once.
 * Raised arrows stay up until the spray stops, even if he leaves, and meanwhile either zone can
 * kill him. The volume of the spray follows his distance from a point by the left dragon.
 */
#include "stages/stage2/S2WaterDragon.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/physics/Contacts.h"
#include "foundation/ui/VisibleView.h"
#include "roles/BoyRole.h"
#include "scene/BaseScene.h"
#include "scene/StageLayers.h"

namespace umbrine {
namespace {

using enum UniquenessIdentify;

constexpr UniquenessIdentify kArrowZone = kDragonZone1;
constexpr UniquenessIdentify kSprayZone = kDragonZone2;

constexpr float kQuietSeconds = 5.f;
constexpr float kSpraySeconds = 3.f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFirstFadeSeconds = 0.01f;

constexpr float kArrowSeconds = 0.1f;
constexpr float kArrowRiseOfView = 0.12f;
// The third and the fourth arrow stand taller, and the row has a gap before them.
constexpr int kFirstTallArrow = 2;
constexpr int kLastTallArrow = 3;
constexpr float kArrowGapOfView = 0.015f;
constexpr float kTallArrowY = -50.f;
constexpr float kShortArrowY = -90.f;

constexpr const char* kSpraySound = "sound/2Slts01";
constexpr const char* kArrowSound = "sound/1Sdc01";

// The spray is heard from a point beside the left dragon, and less far up and down than across.
constexpr float kSourceOffsetOfView = 0.18f;
constexpr float kVerticalWeight = 1.5f;
constexpr float kLoudSquarePixels = 10'000.f;
constexpr float kSilentSquarePixels = 1'720'000.f;
constexpr float kOpeningFade = 0.0001f * 0.018f;  // for each square pixel
constexpr float kLastingFade = 0.0001f * 0.01f;

}  // namespace

void S2WaterDragon::Configure(const ObjectGroup& group) {
    for (const MapObject& object : group.objects()) {
        const std::string name = object.name();
        if (name == "senser_1") {
            CreateZone(object, kArrowZone);
            CreateArrows(object);
        } else if (name == "senser_2") {
            CreateZone(object, kSprayZone);
        } else if (name == "waterdragon_left") {
            leftSpray_ = CreateWaterSpray(object);
        } else if (name == "waterdragon_right") {
            rightSpray_ = CreateWaterSpray(object);
        }
    }
}

void S2WaterDragon::CreateArrows(const MapObject& object) {
    // MoveArrows measures from this point, and both it and Resetting rely on arrows_ having been
    // made here.
    arrowsRest_ = object.origin();
    arrows_ = make<Node>();
    arrows_->setPosition(arrowsRest_);
    scene_->addChild(arrows_);

    const int count = object.GetCount("type");
    for (int i = 0; i < count; ++i) {
        // Every arrow from the third on is shifted by the same gap: four arrows over a width of
        // 400, in a view 1000 wide, stand at 0, 100, 215 and 315.
        const float gap = i >= kFirstTallArrow ? kArrowGapOfView * g_VisibleSize.width : 0.f;
        const bool tall = i >= kFirstTallArrow && i <= kLastTallArrow;
        auto* arrow = make<Sprite>();
        arrow->setSpriteFrame(object.GetString("sprite_filename"));
        arrow->setAnchorPoint(kAnchorMiddleBottom);
        arrow->setPosition(object.width() / count * i + gap, tall ? kTallArrowY : kShortArrowY);
        arrows_->addChild(arrow);
    }
}

Armature* S2WaterDragon::CreateWaterSpray(const MapObject& object) {
    Armature* spray = CreateArmature(object.With("localIndex", stage_z::kFrontDecoration));
    if (!spray) return nullptr;
    spray->setName(object.name());
    // Leaves the spray transparent but visible, so that a later fade in has only its opacity to
    // change.
    spray->runAction(act::sequence(act::fadeOut(kFirstFadeSeconds), act::show()));
    spray->animation().play("water007");
    return spray;
}

void S2WaterDragon::Listening(float dt) {
    seconds_ += dt;
    if (spraying_) {
        // Set anew in each frame, because the boy can move while the sound plays.
        Audio3D::SetAudioVolume(kSpraySound, SprayVolume(kLastingFade));
        if (seconds_ >= kSpraySeconds) StopSpraying();
    } else if (seconds_ >= kQuietSeconds) {
        StartSpraying();
    }

    // A boy who stood in the zone before the spray began causes no new contact, so he is caught
    // here. The test follows the switch above, so the frame that stops the spray does not raise
    // the arrows again.
    if (boyUnderSpray_ && spraying_) ShootArrow();
    if ((boyOverArrows_ || boyUnderSpray_) && arrowsUp_ && boy_->IsActive()) {
        boy_->Dead(RoleDeadReason::kPierced, /*force=*/false);
    }
}

void S2WaterDragon::StartSpraying() {
    spraying_ = true;
    seconds_ = 0.f;
    for (Armature* spray : {leftSpray_, rightSpray_}) {
        if (spray) spray->setVisible(true);
    }
    if (leftSpray_) leftSpray_->setOpacity(0);
    FadeSprays(/*in=*/true);
    Audio3D::PlayAudio(kSpraySound, /*loop=*/false, SprayVolume(kOpeningFade));
}

void S2WaterDragon::StopSpraying() {
    spraying_ = false;
    seconds_ = 0.f;
    recoverArrow();
    if (leftSpray_) leftSpray_->setOpacity(kOpaque);
    FadeSprays(/*in=*/false);
}

void S2WaterDragon::FadeSprays(bool in) {
    for (Armature* spray : {leftSpray_, rightSpray_}) {
        if (!spray) continue;
        // A fade that is still running would otherwise work against the new one.
        spray->stopAllActions();
        spray->runAction(in ? act::fadeIn(kFadeSeconds) : act::fadeOut(kFadeSeconds));
    }
}

float S2WaterDragon::SprayVolume(float fade) const {
    if (!leftSpray_) return 0.f;
    const Vec2 source =
        leftSpray_->getPosition() + Vec2(kSourceOffsetOfView * g_VisibleSize.width, 0.f);
    const Vec2 away = boy_->getPosition() - source;
    // Height weighs half as much again as width: 300 across and 200 up give 90'000 + 1.5 * 40'000
    // = 150'000.
    const float squarePixels = away.x * away.x + kVerticalWeight * away.y * away.y;
    if (squarePixels >= kSilentSquarePixels) return 0.f;
    return squarePixels <= kLoudSquarePixels ? 1.f : 1.f - squarePixels * fade;
}

void S2WaterDragon::ShootArrow() {
    // Listening calls this in every frame while the boy is under the spray; only the first call
    // moves the row and sounds.
    if (std::exchange(arrowsUp_, true)) return;
    MoveArrows(kArrowRiseOfView);
    Audio3D::PlayAudio(kArrowSound);
}

void S2WaterDragon::recoverArrow() {
    if (std::exchange(arrowsUp_, false)) MoveArrows(-kArrowRiseOfView);
}

void S2WaterDragon::MoveArrows(float shareOfView) {
    const Vec2 rise(0.f, shareOfView * g_VisibleSize.height);
    // The target is reckoned from the rest and not from where the row is, so repeated calls do not
    // add up. In a view 1000 high, a share of 0.12 puts the row 120 above its rest.
    arrows_->runAction(act::moveTo(kArrowSeconds, arrowsRest_ + rise));
}

void S2WaterDragon::BeginContact(b2Contact* contact) {
    if (IsContainBody(contact, kBoy, kArrowZone)) boyOverArrows_ = true;
    if (IsContainBody(contact, kBoy, kSprayZone)) {
        boyUnderSpray_ = true;
        if (spraying_) ShootArrow();
    }
}

void S2WaterDragon::EndContact(b2Contact* contact) {
    if (IsContainBody(contact, kBoy, kArrowZone)) boyOverArrows_ = false;
    if (IsContainBody(contact, kBoy, kSprayZone)) boyUnderSpray_ = false;
}

void S2WaterDragon::Resetting(const ReviveArgs&) {
    FadeSprays(/*in=*/false);
    // With spraying_ cleared as well, the cycle begins again with a full quiet spell.
    seconds_ = 0.f;
    arrows_->setPosition(arrowsRest_);
    spraying_ = arrowsUp_ = boyOverArrows_ = boyUnderSpray_ = false;
}

}  // namespace umbrine
