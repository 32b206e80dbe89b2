#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace umbrine {

/// A picture stretched to the node's content size, anchored at its middle.
class ImageView : public Node {
public:
    /// From a sprite frame, or else a file. Null, with a log line, if it is missing.
    static ImageView* create(const std::string& picture) { return make<ImageView>(picture); }

    using Node::init;
    bool init(const std::string& picture);

    /// Keeps the corners unstretched: a third of the picture each way, or of the size given.
    void enableNineSlice() { corner_ = picture_->getSize() / 3.f; }
    void enableNineSlice(Size corner) { corner_ = corner; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<SpriteFrame> picture_;
    Size corner_;
};

}  // namespace umbrine
