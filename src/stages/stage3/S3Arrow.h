#pragma once

#include "mechanisms/KinematicPingPong.h"

namespace umbrine {

/// An arrow that flies along a line, through everything. Its owner says when it is deadly.
class S3Arrow : public KinematicPingPong {
public:
    static constexpr const char* kShotSound = "sound/3Snj01";

    void Configure(const MapObject& object);
    /// Kills the boy if the contact is between him and this arrow.
    void StrikeBoy(const b2Contact* contact);
};

}  // namespace umbrine
