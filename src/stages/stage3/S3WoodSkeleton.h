#pragma once

#include <vector>

#include "scene/BaseTrap.h"

namespace umbrine {

class RupturePile;

/// A rotten timber frame that falls apart at the boy's touch. Its pieces named "dead" kill him
/// until they have come down in the basket.
class S3WoodSkeleton : public BaseTrap {
public:
    static constexpr const char* kRequiredObjects[] = {"road"};

    static S3WoodSkeleton* create() { return make<S3WoodSkeleton>(); }
    void Configure(const ObjectGroup& group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;
    void Breaking(const ReviveArgs& args) override;

private:
    void CreatePile(const ObjectGroup& group);
    void ArmPieces();

    RupturePile* pile_ = nullptr;
    b2Body* basket_ = nullptr;
    /// The pieces that would still kill, in the pile's order.
    std::vector<const b2Body*> dangerous_;
};

}  // namespace umbrine
