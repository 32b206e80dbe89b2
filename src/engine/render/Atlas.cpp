/*
 * Reads an atlas's property list, loads its texture and builds a sprite frame for each entry. A
 * malformed root or a picture that cannot be loaded gives no atlas at all, whereas a bad frame is
 * reported and left out while the others are kept.
 */
#include "engine/render/Atlas.h"

#include "engine/files/FormatError.h"
#include "engine/files/Plist.h"
#include "engine/files/ValueGeometry.h"

namespace umbrine {
namespace {

/// Null when the frame does not lie inside the texture.
Ref<SpriteFrame> readFrame(const Value& data, Texture* texture, float scale) {
    const Value& rect = data["rect"];
    const Rect texels(toVec2(rect), Size(rect[2].asFloat(), rect[3].asFloat()));
    const Rect whole({}, texture->getSize());
    // Clipping to the texture changes any rectangle that sticks out of it, so equality means it
    // lies wholly inside.
    if (rect.asVector().size() != 4 || whole.intersection(texels) != texels) return nullptr;

    const Size size = toSize(data["size"], texels.size);
    const Vec2 offset = toVec2(data["offset"]);
    // Turns an offset from the top into one from the bottom: in a size 100 high, a 60 high
    // rectangle with offset 10 starts at 30.
    const Vec2 bottomLeft(offset.x, size.height - offset.y - texels.size.height);
    // Sizes and places are divided by the scale, so 100 texels at scale 2 measure 50. The texel
    // rectangle is not, as it addresses the texture itself.
    return new SpriteFrame(texture, texels, size / scale,
                           {bottomLeft / scale, texels.size / scale});
}

}  // namespace

std::optional<Atlas> readAtlas(const std::string& plist) {
    const Value root = readPlist(plist);
    if (root.isNull()) return std::nullopt;
    return parseOrReport(plist, [&]() -> std::optional<Atlas> {
        const float scale = root["scale"].asFloat(1.f);
        if (!root["texture"].isString() || !root["frames"].isMap() || !(scale > 0.f)) {
            throw FormatError("not an atlas");
        }
        Atlas atlas = {.textureFile = FileUtils::beside(plist, root["texture"].asString())};
        atlas.texture = TextureCache::getInstance()->add(atlas.textureFile);
        if (!atlas.texture) return std::nullopt;
        for (const auto& [name, data] : root["frames"].asMap()) {
            if (const Ref<SpriteFrame> frame = readFrame(data, atlas.texture, scale)) {
                atlas.frames[name] = frame;
            } else {
                FileUtils::reportBadResource(plist, "frame " + name + " lies outside the texture");
            }
        }
        return atlas;
    });
}

}  // namespace umbrine
