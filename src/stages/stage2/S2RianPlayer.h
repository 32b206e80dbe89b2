#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

/// The chapter's rain and lightning. Nothing that the boy does changes them.
class S2RianPlayer : public BaseTrap {
public:
    static S2RianPlayer* create() { return make<S2RianPlayer>(); }

    void Configure(const ObjectGroup& group);
    void Resetting(const ReviveArgs&) override {}

private:
    void CreateRainParticle(const MapObject& object);
    void CreateTianHit(const ObjectGroup& group);
};

}  // namespace umbrine
