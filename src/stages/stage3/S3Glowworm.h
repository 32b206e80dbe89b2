#pragma once

#include <string>
#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

/// The glowworms of a dark passage, and a row of braziers that catch fire as the boy passes.
class S3Glowworm : public BaseTrap {
public:
    static S3Glowworm* create() { return make<S3Glowworm>(); }
    /// A trigger finds its brazier only if that comes earlier in the group.
    void Configure(const ObjectGroup& group);

    void BeginContact(b2Contact* contact) override;
    /// The fires burn on.
    void Resetting(const ReviveArgs&) override {}

private:
    /// A fire, and the trigger that lights it.
    struct _Config {
        std::string particleFile;
        Vec2 position;
        int z = 0;
        float scale = 1.f;
        b2Body* trigger = nullptr;
        bool lit = false;
    };

    void CreateGlowworm(const MapObject& object);
    void CreateBrazier(const MapObject& object);
    void CreateConfig(const MapObject& object);
    Vec2 GetBrazierPosition(Vec2 fallback, int number) const;
    void CreateFire(const _Config& fire);

    std::vector<_Config> fires_;
    std::vector<Node*> braziers_;
};

}  // namespace umbrine
