#pragma once

#include "engine/scene/Layer.h"

namespace umbrine {

/// The contact panel: two lines, until it is tapped.
class TeamsInfos : public ColorLayer {
public:
    static TeamsInfos* create() { return make<TeamsInfos>(); }

    TeamsInfos() : ColorLayer(kBlack) {}

    bool init() override;
};

}  // namespace umbrine
