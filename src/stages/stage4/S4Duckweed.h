#pragma once

#include "mechanisms/Duckweed.h"

namespace umbrine {

/// Four pools of floating pads. The first is safe; each of the others has two rotten pads.
class S4Duckweed : public Duckweed {
public:
    static S4Duckweed* create() { return make<S4Duckweed>(); }

    void Configure(const ObjectGroup& group);
};

}  // namespace umbrine
