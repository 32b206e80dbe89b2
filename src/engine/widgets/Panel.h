#pragma once

#include "engine/widgets/Widget.h"

namespace umbrine {

/// A box of other nodes, with a background colour if wanted. It takes no touches unless asked.
class Panel : public Widget {
public:
    static Panel* create(Size size) { return make<Panel>(size); }

    explicit Panel(Size size) { setContentSize(size); }

    void setBackground(Color color) { background_ = color; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Color background_ = kTransparent;
};

}  // namespace umbrine
