/*
 * Draws a jointed figure from data found by name. init with a name builds the animation that
 * update moves on; draw asks it for a pose, lets the skeleton place the pictures and hands them to
 * the renderer. Both need that init to have succeeded, as animation_ is null before.
 */
#include "engine/armature/Armature.h"

#include <algorithm>

#include "engine/armature/ArmatureData.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"

namespace umbrine {
namespace {

/// The opaque colour that looks the same over black.
Color overBlack(Color color) {
    return Color{color.r, color.g, color.b} * Color{color.a, color.a, color.a};
}

}  // namespace

bool Armature::init(const std::string& name) {
    std::shared_ptr<const ArmatureData> data = ArmatureDataManager::find(name);
    if (!data) {
        FileUtils::reportBadResource(name, "no such armature");
        return false;
    }
    setContentSize(data->size);
    animation_ = std::make_unique<ArmatureAnimation>(*this, std::move(data));
    return true;
}

void Armature::draw(Renderer& renderer, const Transform& toWorld) {
    Color tint = getDisplayedColor();
    const Transform origin = toWorld * Transform::translation(getAnchorPointInPoints());
    // Tested against the movement's bounds first, so an unseen figure costs no posing.
    if (tint.a == 0 || !renderer.visibleRect(origin).intersects(animation_->bounds())) return;
    if (animation_->data_->solid) tint = overBlack(tint);

    std::vector<BonePose> pose;
    animation_->pose(pose);
    std::vector<PlacedPicture> pictures = animation_->skeleton().place(pose);
    // Stable, so pictures of equal z keep the skeleton's order and do not flicker over each other.
    std::ranges::stable_sort(pictures, {}, &PlacedPicture::z);
    for (const PlacedPicture& picture : pictures) {
        renderer.drawFrame(*picture.frame, origin * picture.transform, picture.color * tint,
                           picture.blend);
    }
}

}  // namespace umbrine
