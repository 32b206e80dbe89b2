#pragma once

#include <vector>

#include "stages/stage7/S7BaseTrap.h"

namespace umbrine {

class DustPlayer;

/// Places where the vault shakes and dust falls as the boy walks in: "shake0", "shake1" and so on,
/// each with its dust ("shake0D") and its trigger ("shake0T").
class S7ShakingPlayer : public S7BaseTrap {
public:
    static S7ShakingPlayer* create() { return make<S7ShakingPlayer>(); }

    /// Only the spots numbered from 0 without a gap, in the layer's order.
    void Configure(const ObjectGroup& group);
    const std::vector<DustPlayer*>& GetSpots() const { return spots_; }

    void Listening(float dt) override;
    /// Only the first spot whose trigger takes part hears it.
    void BeginContact(b2Contact* contact) override;
    void Resetting(const ReviveArgs&) override {}

private:
    std::vector<DustPlayer*> spots_;
};

}  // namespace umbrine
