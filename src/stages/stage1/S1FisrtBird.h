#pragma once

#include "stages/stage1/S1Flock.h"

namespace umbrine {

/// The flock that the boy startles: each bird flies off once.
class S1FisrtBird : public S1Flock {
public:
    static S1FisrtBird* create() { return make<S1FisrtBird>(); }

private:
    void AddBird(const Bird& bird) override;
    void BirdFly() override;
};

}  // namespace umbrine
