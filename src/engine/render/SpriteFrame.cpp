#include "engine/render/SpriteFrame.h"

#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"

namespace umbrine {

namespace {

Vec2 pairAt(const Value& list, size_t first) {
    return {list[first].asFloat(), list[first + 1].asFloat()};
}

Size sizeAt(const Value& list, size_t first) {
    const Vec2 pair = pairAt(list, first);
    return {pair.x, pair.y};
}

/// Null when the frame does not lie inside the texture.
Ref<SpriteFrame> readFrame(const Value& entry, Texture* texture, float scale) {
    const Rect texels{pairAt(entry["rect"], 0), sizeAt(entry["rect"], 2)};
    const Rect whole{{}, texture->getSize()};
    if (entry["rect"].asVector().size() != 4 || whole.intersection(texels) != texels)
        return nullptr;

    const Size size = entry["size"].isNull() ? texels.size : sizeAt(entry["size"], 0);
    const Vec2 offset = pairAt(entry["offset"], 0);
    const Vec2 corner{offset.x, size.height - offset.y - texels.size.height};
    return new SpriteFrame(texture, texels, size / scale, {corner / scale, texels.size / scale});
}

}  // namespace

SpriteFrame::SpriteFrame(Texture* texture)
    : SpriteFrame(texture, {{}, texture->getSize()}, texture->getSize(), {{}, texture->getSize()}) {
}

SpriteFrame* SpriteFrame::fromFile(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->add(file);
    if (!texture) return nullptr;
    auto* frame = new SpriteFrame(texture);
    autorelease(frame);
    return frame;
}

SpriteFrame* SpriteFrame::fromFrameOrFile(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->find(name);
    return frame ? frame : fromFile(name);
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static auto* instance = new SpriteFrameCache;
    return instance;
}

bool SpriteFrameCache::addAtlas(const std::string& plist) {
    const std::string path = FileUtils::require(plist);
    if (path.empty()) return false;
    if (isWhole(path)) return true;

    const Value atlas = readPlist(path);
    if (atlas.isNull()) return false;
    const float scale = atlas["scale"].asFloat(1);
    if (!atlas["texture"].isString() || !atlas["frames"].isMap() || !(scale > 0)) {
        FileUtils::reportBadResource(plist, "not an atlas");
        return false;
    }
    Texture* texture =
        TextureCache::getInstance()->add(FileUtils::beside(path, atlas["texture"].asString()));
    if (!texture) return false;

    std::vector<std::string>& names = atlasFrames_[path] = {};
    for (const auto& [name, entry] : atlas["frames"].asMap()) {
        const Ref<SpriteFrame> frame = readFrame(entry, texture, scale);
        if (!frame) {
            FileUtils::reportBadResource(plist, "frame " + name + " lies outside the texture");
            continue;
        }
        names.push_back(name);
        if (Entry& cached = frames_[name]; cached.atlas != path) cached = {frame, path};
    }
    return true;
}

bool SpriteFrameCache::isWhole(const std::string& atlas) const {
    const auto known = atlasFrames_.find(atlas);
    return known != atlasFrames_.end() && std::ranges::all_of(known->second, [&](const auto& name) {
               const auto found = frames_.find(name);
               return found != frames_.end() && found->second.atlas == atlas;
           });
}

void SpriteFrameCache::removeAtlas(const std::string& plist) {
    const std::string path = FileUtils::fullPath(plist);
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.atlas == path; });
    atlasFrames_.erase(path);
}

void SpriteFrameCache::removeUnused() {
    std::erase_if(frames_,
                  [](const auto& entry) { return entry.second.frame->referenceCount() == 1; });
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    atlasFrames_.clear();
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.frame.get();
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) FileUtils::reportBadResource(name, "no loaded atlas has this frame");
    return frame;
}

}  // namespace umbrine
