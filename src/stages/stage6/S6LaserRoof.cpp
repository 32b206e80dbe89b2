/*
 * Builds the loose stones, the floor that gives way and the falling-stones effect from map
 * objects, then plays the closing scene with them. StartFallingScene takes control from the boy,
 * starts the noise and the shaking, and puts Drop on a timer. While the saved progress is low it
 * also calls TellStory, whose own timeline runs beside that timer and has to end before it. Drop
 * marks the room solved, takes the floor away and lets the stones go.
 */
#include "stages/stage6/S6Laser.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/MessageDispatchManager.h"
#include "foundation/Messages.h"
#include "foundation/audio/Audio3D.h"
#include "foundation/save/AdditionalData.h"
#include "foundation/save/Hints.h"
#include "foundation/ui/CameraView.h"
#include "foundation/ui/VisibleView.h"
#include "roles/BoyRole.h"
#include "roles/DogHuang.h"
#include "scene/BaseScene.h"
#include "scene/MainCamera.h"
#include "scene/StageLayers.h"
#include "scene/physics/NPhysicsSprite.h"

// The end of the laser room: the roof comes down, the story is told and the floor gives way.

namespace umbrine {
namespace {

constexpr float kStoneDensity = 2.f;
constexpr float kFloorDensity = 1.f;
constexpr float kFloorDrop = 20.f;  // metres: out of the room
constexpr int kStonesZ = stage_z::kTrap;
constexpr int kEffectZ = 80;
constexpr int kStoryEffectZ = 81;
constexpr int kOverlayZ = 83;
constexpr int kCaptionZ = 84;
constexpr float kCaptionSize = 32.f;
constexpr Vec2 kEffectPlace{0.4f, 1.2f};  // of the visible size
constexpr Vec2 kCaptionPlace{0.5f, 0.6f};
constexpr const char* kFallingStonesFile = "particles/6Fxls01.plist";
constexpr const char* kOverlayFile = "UIScene/MapLayer/back_Ground.png";
constexpr const char* kRoofSound = "sound/6Sdmbt01";
constexpr const char* kDogSound = "sound/Sgj02";

// Random velocities of the loose stones as the floor gives way, whole metres a second.
constexpr int kStoneMinVx = -2;
constexpr int kStoneMaxVx = 2;
constexpr int kStoneMinVy = -12;
constexpr int kStoneMaxVy = 2;

// The story, in seconds from the start of the scene.
constexpr float kDarkenAt = 4.f;
// Times must rise down this list, because TellStory subtracts neighbours to get its delays. The
// caption comes 5.5 - 4 = 1.5 s after the darkening starts, which is exactly kDarkenSeconds, so
// the text appears on a fully dark screen.
constexpr float kCaptionAt = 5.5f;
constexpr float kBrightenAt = 7.5f;
constexpr float kDogRunsAt = 9.f;
constexpr float kDarkenAgainAt = 11.f;
constexpr float kSecondCaptionAt = 12.5f;
// The last fade ends at 14.5 + 1 = 15.5 s, leaving 2.5 s of play before Drop at kStorySeconds.
constexpr float kBrightenAgainAt = 14.5f;
constexpr float kDarkenSeconds = 1.5f;
constexpr float kCaptionSeconds = 1.f;
constexpr float kBrightenSeconds = 1.f;

}  // namespace

void S6Laser::CreateFallStone(const MapObject& object, int index) {
    b2Body* stone = OnlyCreateBodyFromTileMap(object, kStoneDensity, /*sensor=*/false,
                                              /*boyPasses=*/true, /*boxPasses=*/true,
                                              /*dogPasses=*/true, /*roadPasses=*/false);
    LetPass(stone, {Passer::kBox, Passer::kRoad});
    RecordOf(stone).identify = UniquenessIdentify::kBox;
    // The key is taken as radians as it stands.
    const float angle = object.GetFloat("rotation");
    stone->SetTransform(stone->GetPosition(), angle);
    RecordOf(stone).resetAngle = angle;
    scene_->addChild(MakeBodySprite(stone, object.GetString("sprite_filename")), kStonesZ);
    // Indices have to arrive as 0, 1, 2 and so on. With one stone stored only index 1 is appended;
    // a stone with another index still has its body and sprite but is not in the list that Drop
    // walks.
    if (index == static_cast<int>(stones_.size())) stones_.push_back(stone);
}

// The particle effect is made along with the floor, so fallEffect_ stays null until a floor object
// has been read, and StartFallingScene checks for that.
void S6Laser::CreateFallFloor(const MapObject& object) {
    fallFloor_ =
        OnlyCreateBodyFromTileMap(object, kFloorDensity, false, false, false, false, false);
    RecordOf(fallFloor_).identify = UniquenessIdentify::kRoad;
    LetPass(fallFloor_, {Passer::kBox});
    CreateFallStonePartical();
}

// Returns null if the effect cannot be created, so callers test the result. The emitter is left
// stopped until someone calls restart(), and its place, 1.2 of the visible height, lies above the
// top edge of the view.
ParticleSystem* S6Laser::MakeFallingStones(int z) const {
    ParticleSystem* stones = ParticleSystem::create(kFallingStonesFile);
    if (!stones) return nullptr;
    scene_->addChild(stones, z);
    stones->setAnchorPoint(kAnchorMiddle);
    stones->setPosition(VisibleView::At(kEffectPlace.x, kEffectPlace.y));
    stones->stop();
    setCurNodeToUICamera(stones);
    return stones;
}

void S6Laser::CreateFallStonePartical() { fallEffect_ = MakeFallingStones(kEffectZ); }

void S6Laser::StartFallingScene() {
    Audio3D::play2d(kRoofSound);
    if (dog_) dog_->Dead();
    boy_->SetControl(false);
    timer_ = kShakeEvery;
    scene_->GetMainCamera()->CameraShake();
    if (fallEffect_) fallEffect_->restart();

    // A saved stage of 6 tells the story and waits 18 s for the drop; a saved 7 skips it and waits
    // 6 s.
    const bool firstTime = GetAdditionalData(Additional::kHighestStage).asInt() < kStoryBeforeStage;
    if (firstTime) TellStory();
    // The action runs on the scene but captures this, so the trap has to be alive when the wait is
    // over.
    scene_->runAction(act::after(firstTime ? kStorySeconds : kShortSeconds, [this] { Drop(); }));
}

void S6Laser::TellStory() {
    const Size view = g_VisibleSize;
    overlay_ = Sprite::create(kOverlayFile);
    if (overlay_) {
        overlay_->setAnchorPoint({0.f, 0.f});
        overlay_->setPosition(0.f, 0.f);
        // The scale is the view's size in itself, not a ratio to the picture, so even a picture of
        // one pixel covers the view.
        overlay_->setScale(view.width, view.height);
        scene_->addChild(overlay_, kOverlayZ);
        setCurNodeToUICamera(overlay_);
        overlay_->setOpacity(0);
    }

    dogPoint_ = make<Node>();
    scene_->addChild(dogPoint_);
    const float scale = scene_->GetMainCamera()->getScaleFactor();
    // One whole view to the left of the boy and one below him, widened by the camera's scale
    // factor: a 1000 by 600 view at factor 1.5 gives 1500 and 900. The point is set once and does
    // not follow him.
    dogPoint_->setPosition(boy_->getPosition() - Vec2(view.width, view.height) * scale);

    caption_ =
        Label::create(GetStringFromBubbleDataByID(HintId::kRoofFallingCaption), kCaptionSize);
    caption_->setAnchorPoint(kAnchorMiddle);
    caption_->setPosition(VisibleView::At(kCaptionPlace.x, kCaptionPlace.y));
    scene_->addChild(caption_, kCaptionZ);
    setCurNodeToUICamera(caption_);
    caption_->setOpacity(0);

    storyStones_ = MakeFallingStones(kStoryEffectZ);
    SendMessage(message::kShowHint, HintId::kRoofFalling);

    // Copies of the members let the callbacks below capture plain pointers instead of this.
    Sprite* overlay = overlay_;
    Label* caption = caption_;
    ParticleSystem* stones = storyStones_;
    Node* dogPoint = dogPoint_;
    DogHuang* dog = dog_;
    BaseScene* scene = scene_;
    // The overlay is null if its picture failed to load; the rest of the timeline then goes on
    // without it.
    const auto fade = [](Node* node, Ref<Action> action) {
        if (node) node->runAction(action);
    };
    // The sequence only waits and calls, while the fades run on their own nodes. A fade therefore
    // does not lengthen the timeline, and each delay is the gap between two start times.
    dogPoint_->runAction(act::sequence(
        act::delay(kDarkenAt), act::call([=] { fade(overlay, act::fadeIn(kDarkenSeconds)); }),
        act::delay(kCaptionAt - kDarkenAt),
        act::call([=] { fade(caption, act::fadeIn(kCaptionSeconds)); }),
        act::delay(kBrightenAt - kCaptionAt), act::call([=] {
            fade(overlay, act::fadeOut(kBrightenSeconds));
            fade(caption, act::fadeOut(kBrightenSeconds));
            if (stones) stones->restart();
        }),
        act::delay(kDogRunsAt - kBrightenAt), act::call([=] {
            SendMessage(message::kShowHint, HintId::kDogRunsOff);
            Audio3D::play2d(kDogSound);
            if (dog) {
                // StartFallingScene called Dead() on the dog. It gets the far point as its master
                // before it is revived, so it comes back bound to the point.
                dog->RefreshMaster(dogPoint, true);
                dog->Reviving();
            }
        }),
        act::delay(kDarkenAgainAt - kDogRunsAt),
        act::call([=] { fade(overlay, act::fadeIn(kDarkenSeconds)); }),
        act::delay(kSecondCaptionAt - kDarkenAgainAt), act::call([=] {
            scene->hideBubbleWindow();
            // The same label serves both captions; its text can change unseen because it faded out
            // between 7.5 and 8.5 s.
            caption->setString(GetStringFromBubbleDataByID(HintId::kDogLostCaption));
            fade(caption, act::fadeIn(kCaptionSeconds));
        }),
        act::delay(kBrightenAgainAt - kSecondCaptionAt), act::call([=] {
            fade(overlay, act::fadeOut(kBrightenSeconds));
            fade(caption, act::fadeOut(kBrightenSeconds));
        })));
}

void S6Laser::Drop() {
    solved_ = true;
    dropped_ = true;
    if (fallFloor_) {
        // The floor is moved and not destroyed, so the pointer that GetFallFloor hands out stays
        // valid.
        fallFloor_->SetTransform(fallFloor_->GetPosition() - b2Vec2(0.f, kFloorDrop), 0.f);
    }
    // Box2D does not wake a sleeping body when the ground under it is moved by SetTransform, so a
    // boy at rest would hang in the air.
    boy_->getB2Body()->SetAwake(true);
    for (b2Body* stone : stones_) {
        LetPass(stone, {Passer::kBoy, Passer::kDog, Passer::kBox, Passer::kRoad});
        SetBodyType(stone, b2_dynamicBody);
        AddImpulseForBody(stone);
    }
}

// Sets the velocity outright, so the stone's mass and earlier motion do not matter. The vertical
// range reaches much further down than up.
void S6Laser::AddImpulseForBody(b2Body* body) {
    const b2Vec2 velocity(static_cast<float>(random::between(kStoneMinVx, kStoneMaxVx)),
                          static_cast<float>(random::between(kStoneMinVy, kStoneMaxVy)));
    body->SetLinearVelocity(velocity);
    if (velocity.LengthSquared() > 0.f) body->SetAwake(true);
}

}  // namespace umbrine
