#pragma once

#include "mechanisms/Duckweed.h"

namespace umbrine {

/// A pool crossed on one floating bridge, two of whose planks are rotten.
class S8Duckweed : public Duckweed {
public:
    static constexpr const char* kRequiredObjects[] = {"third", "water3"};

    static S8Duckweed* create() { return make<S8Duckweed>(); }

    void Configure(const ObjectGroup& group);
};

}  // namespace umbrine
