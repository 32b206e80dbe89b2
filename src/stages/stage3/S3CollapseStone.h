#pragma once

#include "scene/BaseTrap.h"

namespace umbrine {

class RupturePile;

/// A stretch of stone floor that gives way under the boy.
class S3CollapseStone : public BaseTrap {
public:
    static S3CollapseStone* create() { return make<S3CollapseStone>(); }
    void Configure(const ObjectGroup& group);

    void Listening(float dt) override;
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs& args) override;

private:
    RupturePile* pile_ = nullptr;
};

}  // namespace umbrine
