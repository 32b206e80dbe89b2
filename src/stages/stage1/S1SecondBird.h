#pragma once

#include "stages/stage1/S1Flock.h"

namespace umbrine {

/// The flock over the valley: each bird fades in, flies, fades out and starts again, for ever.
class S1SecondBird : public S1Flock {
public:
    static S1SecondBird* create() { return make<S1SecondBird>(); }

private:
    void AddBird(const Bird& bird) override;
    void BirdFly() override;
    void PlayFly(const Bird& bird);
    void PlayFlyDown(const Bird& bird);
};

}  // namespace umbrine
