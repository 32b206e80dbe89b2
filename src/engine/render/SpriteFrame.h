#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace umbrine {

/// A picture that is a part of a texture.
class SpriteFrame : public RefCounted {
public:
    /// The whole of a texture, one texel to a design pixel.
    explicit SpriteFrame(Texture* texture);
    SpriteFrame(Texture* texture, Rect texels, Size size, Rect trimmed)
        : texture_(texture), texels_(texels), size_(size), trimmed_(trimmed) {}

    /// The whole of a picture file, alive until the end of the frame; null, logged, when missing.
    static SpriteFrame* fromFile(const std::string& file);
    /// The cached frame of that name, else the file of that name.
    static SpriteFrame* fromFrameOrFile(const std::string& name);

    Texture* getTexture() const { return texture_; }
    /// Where it lies in the texture, from the top left.
    const Rect& getTexels() const { return texels_; }
    /// In design pixels, with the empty margin that the atlas left out.
    Size getSize() const { return size_; }
    /// The part of `getSize` that the texels cover, from the bottom left.
    const Rect& getTrimmedRect() const { return trimmed_; }

private:
    Ref<Texture> texture_;
    Rect texels_;
    Size size_;
    Rect trimmed_;
};

/// The frames of the loaded atlases, by name. Of two frames with one name the later one holds.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// Adding an atlas again is harmless, and restores frames that were dropped. False, with a
    /// log line, when it is missing or malformed.
    bool addAtlas(const std::string& plist);
    void removeAtlas(const std::string& plist);
    /// Drops the frames that no node shows.
    void removeUnused();
    void removeAll();

    /// Null when there is no such frame.
    SpriteFrame* find(const std::string& name) const;
    /// Like `find`, for a frame that ought to be there: a miss is logged.
    SpriteFrame* get(const std::string& name) const;
    /// The name that a cached frame goes by; empty for a frame that the cache does not hold.
    std::string nameOf(const SpriteFrame* frame) const;

private:
    struct Entry {
        Ref<SpriteFrame> frame;
        std::string atlas;  // full path
    };

    bool isWhole(const std::string& atlas) const;

    std::map<std::string, Entry> frames_;
    std::map<std::string, std::vector<std::string>> atlasFrames_;
};

}  // namespace umbrine
