/*
 * Makes frames of whole pictures and indexes atlas frames by name. Loading an atlas fills two
 * maps: a name leads to its frame and the atlas that gave it, and an atlas path to the names it
 * listed. Dropping unused frames leaves the second map as it was, so comparing the two shows which
 * atlases have lost frames and need reading again.
 */
#include "engine/render/SpriteFrame.h"

#include <algorithm>

#include "engine/files/FileUtils.h"
#include "engine/render/Atlas.h"

namespace umbrine {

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
    // Reads the file again only if some name has been dropped or taken over by another atlas
    // since.
    if (isWhole(path)) return true;

    const std::optional<Atlas> atlas = readAtlas(path);
    if (!atlas) return false;
    std::vector<std::string>& names = atlasFrames_[path] = {};
    for (const auto& [name, frame] : atlas->frames) {
        names.push_back(name);
        // An entry that still comes from this atlas stays, so nodes and cache go on sharing one
        // frame. Loading A, then B with the same name, then A again gives the name back to A.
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
    // Names that a later atlas took over carry its path and stay.
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.atlas == path; });
    atlasFrames_.erase(path);
}

void SpriteFrameCache::removeUnused() {
    // A count of one is the cache's own reference.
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

std::string SpriteFrameCache::nameOf(const SpriteFrame* frame) const {
    // Walks the map by value, as it is keyed by name; null matches nothing.
    const auto found = std::ranges::find_if(
        frames_, [frame](const auto& entry) { return frame && entry.second.frame.get() == frame; });
    return found == frames_.end() ? std::string() : found->first;
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) FileUtils::reportBadResource(name, "no loaded atlas has this frame");
    return frame;
}

}  // namespace umbrine
