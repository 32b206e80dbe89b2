#pragma once

#include <array>

#include "stages/stage7/S7BaseTrap.h"

namespace umbrine {

class ParticleAndB2World_Interactive_ZBN;

/// A row of up to five jets of hot air. Each stays as its object starts it, and kills the boy who
/// walks into it.
class S7HotAirSpray : public S7BaseTrap {
public:
    static S7HotAirSpray* create() { return make<S7HotAirSpray>(); }

    void Configure(const ObjectGroup& group);
    /// Null where the map has no such jet; counted from 1.
    ParticleAndB2World_Interactive_ZBN* GetJet(int number) const;

    void Listening(float dt) override;
    void Resetting(const ReviveArgs&) override {}

private:
    std::array<ParticleAndB2World_Interactive_ZBN*, 5> jets_{};
};

}  // namespace umbrine
