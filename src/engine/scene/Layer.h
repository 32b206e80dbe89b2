#pragma once

#include "engine/scene/Node.h"

namespace umbrine {

/// A node the size of the screen, placed by its bottom left corner.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour, transparent unless given: `make<ColorLayer>(kBlack)`.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kTransparent);

    void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace umbrine
