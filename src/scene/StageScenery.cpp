/*
 * Dresses a stage from the object groups of its map and keeps two parts of it up to date. The
 * constructor adds backgrounds, masks, screen effects, decorations and animated effects as
 * children of the scene; CreateParticles() is a separate, later step. A failed load leaves
 * overlay_ null, while masks_ holds only sprites that were created. During play FollowCamera()
 * fits the overlay to the camera, and UpdateBlackSpriteNewVersion() sets the opacity of the masks
 * in view.
 */
#include "scene/StageScenery.h"

#include <fmt/format.h>

#include "engine/armature/Armature.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileMap.h"
#include "foundation/ui/CameraView.h"
#include "foundation/ui/VisibleView.h"
#include "scene/BaseScene.h"
#include "scene/MainCamera.h"
#include "scene/StageLayers.h"

namespace umbrine {
namespace {

struct Background {
    const char* file;
    int z;
    float depth;
    ComponentIdentify component;
    const char* name;
};

constexpr Background kBackgrounds[] = {
    {"B03", stage_z::kFarBackground, -30.f, ComponentIdentify::kFarBackground,
     "component_background_1"},
    {"B02", stage_z::kMiddleBackground, -70.f, ComponentIdentify::kMiddleBackground,
     "component_background_2"},
    {"B01", stage_z::kNearBackground, -30.f, ComponentIdentify::kNearBackground,
     "component_background_3"},
};

/// A background with narrower tiles than this is drawn at half size, and shown doubled.
constexpr float kFullSizeTileWidth = 1000.f;

void PlaceAndScale(Node& node, const MapObject& object) {
    node.setPosition(object.center());
    node.setScale(object.GetFloat("scaleX"), object.GetFloat("scaleY"));
}

}  // namespace

StageScenery::StageScenery(BaseScene& scene) : scene_(scene) {
    AddBackgrounds();
    for (const MapObject& object : scene.ObjectsOf("mask")) AddMask(object);
    AddScreenEffects();
    for (const MapObject& object : scene.ObjectsOf("back_above")) {
        AddDecoration(object, stage_z::kBackDecoration, 0.f);
    }
    for (const MapObject& object : scene.ObjectsOf("front_below")) {
        AddDecoration(object, stage_z::kFrontDecoration, stage_z::kFrontDepth);
    }
    for (const MapObject& object : scene.ObjectsOf("effect")) AddEffect(object);
}

void StageScenery::AddBackgrounds() {
    for (const Background& background : kBackgrounds) {
        // For stage 3 the far background is scene/background/3B03.tmx. A stage need not have all
        // three, since a file that does not exist is passed over.
        const std::string file =
            fmt::format("scene/background/{}{}.tmx", scene_.GetStage(), background.file);
        TileMap* map = FileUtils::exists(file) ? TileMap::create(file) : nullptr;
        if (!map) continue;
        scene_.addChild(map, background.z, static_cast<int>(background.component));
        map->setPositionZ(background.depth);
        map->setName(background.name);
        if (map->getTileSize().width < kFullSizeTileWidth) map->setScale(2.f);
    }
}

void StageScenery::AddMask(const MapObject& object) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(object.GetString("res"));
    if (!sprite) return;
    PlaceAndScale(*sprite, object);
    sprite->setOpacity(object.GetInt("opacity"));
    if (object.Has("name_spc")) sprite->setName("mask" + object.GetString("name_spc"));
    scene_.addChild(sprite, stage_z::kMask);
    // The map's opacity is both what the mask starts with and what an ordinary mask returns to
    // when the boy is far away.
    masks_.push_back({.sprite = sprite,
                      .fadeDistance = object.GetFloat("fx_distance"),
                      .lowestOpacity = object.GetInt("min_opacity"),
                      .fullOpacity = object.GetInt("opacity"),
                      .oneWay = object.GetBool("is_disposable")});
}

void StageScenery::AddScreenEffects() {
    overlay_ =
        Sprite::createWithSpriteFrameName(fmt::format("mask_after_mid{}.png", scene_.GetStage()));
    if (overlay_) {
        // The x scale is the visible width itself, so a picture one unit wide fills the screen
        // from side to side; the y scale is only a ratio to the design height.
        overlay_->setScale(g_VisibleSize.width, g_VisibleSize.height / kDesignSize.height);
        overlay_->setPosition(g_VisibleSize.center());
        scene_.addChild(overlay_, stage_z::kOverlay);
    }
    if (Armature* grain = Armature::create("zaobo")) {
        grain->setAnchorPoint(kAnchorMiddle);
        grain->setPosition(g_VisibleSize.center());
        grain->setScale(2.f);
        grain->animation().play("zb");
        // The grain is given to the UI camera, and FollowCamera() moves only the overlay.
        grain->setCameraMask(CameraFlag::kUI);
        scene_.addChild(grain, stage_z::kScreenGrain);
    }
}

void StageScenery::AddDecoration(const MapObject& object, int z, float depth) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(object.name());
    if (!sprite) return;
    PlaceAndScale(*sprite, object);
    sprite->setPositionZ(depth);
    sprite->setRotation(object.GetFloat("rotate"));
    sprite->setFlippedX(object.GetBool("flipX"));
    sprite->setFlippedY(object.GetBool("flipY"));
    // One property serves twice: its text becomes the name and its number the tag.
    sprite->setName(object.GetString("tag_name"));
    // Without a number it gets no tag, for 0 is the far background's.
    const int tag = object.GetInt("tag_name");
    scene_.addChild(sprite, z, tag == 0 ? Node::kNoTag : tag);
}

void StageScenery::AddEffect(const MapObject& object) {
    Armature* effect = Armature::create(object.name());
    if (!effect) return;
    PlaceAndScale(*effect, object);
    effect->setOpacity(object.GetInt("opacity"));
    effect->setRotation(object.GetFloat("rotate"));
    effect->animation().play(object.GetString("type"));
    scene_.addChild(effect, object.GetInt("layerindex"));
}

void StageScenery::CreateParticles() {
    for (const MapObject& object : scene_.ObjectsOf("particle")) {
        ParticleSystem* particles = ParticleSystem::create(object.name());
        if (!particles) continue;
        particles->setPosition3D({object.center(), object.GetFloat("vertex")});
        particles->setRotation(object.GetFloat("rotation"));
        particles->setScale(object.GetFloat("scaleX", 1.f), object.GetFloat("scaleY", 1.f));
        particles->setOpacity(object.GetInt("opacity", kOpaque));
        scene_.addChild(particles, object.GetInt("layer"));
    }
}

void StageScenery::FollowCamera(const MainCamera& camera) {
    if (!overlay_) return;
    // The overlay grows with the camera's factor: a visible width of 1280 at a factor of 1.5 gives
    // an x scale of 1920.
    overlay_->setScale(g_VisibleSize.width * camera.getScaleFactor(), camera.getScaleFactor());
    overlay_->setPosition(camera.getPosition2D());
}

void StageScenery::UpdateBlackSpriteNewVersion(Vec2 boyPosition) {
    const Rect view = GetCameraVisibleView();
    for (const Mask& mask : masks_) {
        // A mask outside the view keeps the opacity it last had, and is brought up to date once it
        // comes into view.
        if (!mask.sprite->getBoundingBox().intersects(view)) continue;
        mask.sprite->setOpacity(mask.OpacityAt(boyPosition.distance(mask.sprite->getPosition())));
    }
}

int StageScenery::Mask::OpacityAt(float distance) const {
    // A one-way mask takes its present opacity as its ceiling. Once faded to 60 it stays at 60
    // when the boy walks off, where another mask goes back to fullOpacity.
    const int resting = oneWay ? sprite->getOpacity() : fullOpacity;
    // This test comes before the division, so a fadeDistance of 0 never divides. Nearer than that,
    // opacity falls with the distance: with a fadeDistance of 200, a distance of 50 asks for a
    // quarter of kOpaque, which the limits below may raise or lower.
    if (distance >= fadeDistance) return resting;
    const float wanted = distance / fadeDistance * kOpaque;
    if (wanted < lowestOpacity) return lowestOpacity;
    if (wanted > resting) return resting;
    return std::min(static_cast<int>(wanted), fullOpacity);
}

}  // namespace umbrine
