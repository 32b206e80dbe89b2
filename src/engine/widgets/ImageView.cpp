/*
 * Paints a picture as three by three slices, of which the corners keep their size while the rest
 * stretches to fill the node. draw cuts picture and node alike, trims each slice to the part that
 * has texels, and carries it over. init must have found a picture first, since draw uses it
 * unchecked.
 */
#include "engine/widgets/ImageView.h"

#include <array>

#include "engine/render/Renderer.h"

namespace umbrine {
namespace {

using Cuts = std::array<float, 4>;

// Corners shrink to half the length when there is no room: a corner of 10 cuts 100 at 0, 10, 90,
// 100, but 16 at 0, 8, 8, 16.
Cuts cut(float length, float corner) {
    corner = std::min(corner, length / 2.f);
    return {0.f, corner, length - corner, length};
}

Rect slice(const Cuts& across, const Cuts& up, size_t column, size_t row) {
    return Rect::between({across[column], up[row]}, {across[column + 1], up[row + 1]});
}

/// Where `part` goes when `from` is stretched onto `to`.
Rect carry(const Rect& part, const Rect& from, const Rect& to) {
    const Vec2 scale(to.size.width / from.size.width, to.size.height / from.size.height);
    return Transform::place(to.origin, 0.f, scale, from.origin).apply(part);
}

/// The texels of a part of the picture; they count downwards.
Rect texelsOf(const SpriteFrame& picture, const Rect& part) {
    const Rect& all = picture.getTexels();
    Rect texels = carry(part, picture.getTrimmedRect(), all);
    // Mirrors the part within the frame: in texels 10 to 50, a bottom quarter carried to 10 to 20
    // ends up at 40 to 50.
    texels.origin.y = all.minY() + all.maxY() - texels.maxY();
    return texels;
}

}  // namespace

bool ImageView::init(const std::string& picture) {
    picture_ = SpriteFrame::fromFrameOrFile(picture);
    if (!picture_) return false;
    setAnchorPoint(kAnchorMiddle);
    setContentSize(picture_->getSize());
    return true;
}

void ImageView::draw(Renderer& renderer, const Transform& toWorld) {
    const Cuts sourceAcross = cut(picture_->getSize().width, corner_.width);
    const Cuts sourceUp = cut(picture_->getSize().height, corner_.height);
    const Cuts across = cut(getContentSize().width, corner_.width);
    const Cuts up = cut(getContentSize().height, corner_.height);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect source = slice(sourceAcross, sourceUp, column, row);
            const Rect painted = source.intersection(picture_->getTrimmedRect());
            // With a corner of 0 the outer slices are empty and the middle one stretches the whole
            // picture. Skipping empty ones also keeps carry from dividing by zero.
            if (painted.size.width <= 0.f || painted.size.height <= 0.f) continue;
            const Rect area = carry(painted, source, slice(across, up, column, row));
            renderer.drawQuad(picture_->getTexture(), Quad::of(area, texelsOf(*picture_, painted)),
                              toWorld, getDisplayedColor());
        }
    }
}

}  // namespace umbrine
