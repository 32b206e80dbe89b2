#pragma once

#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class ExtendSprite;
class SquareBox;

/// A throne that uncovers a treasure when it is pushed half way. Pushed all the way to the left, it
/// shoots the boy with the arrows that it hides.
class S3ThroneTreasure : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"throne"};

    static S3ThroneTreasure* create() { return make<S3ThroneTreasure>(); }
    void Configure(const ObjectGroup& group);

    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    struct Bundle {
        ExtendSprite* arrows;
        Vec2 shot;
    };

    void CreateThrone(const MapObject& object);
    void CreateBundle(const std::string& frameName, Vec2 position, float degrees, Vec2 shot);
    void CreateMiddleCheckor(const MapObject& object);
    void Fire();
    void ShowTreasure();

    SquareBox* throne_ = nullptr;
    b2Body* leftBlock_ = nullptr;
    b2Body* middleChecker_ = nullptr;
    std::vector<Bundle> bundles_;
    bool fired_ = false;
};

}  // namespace umbrine
