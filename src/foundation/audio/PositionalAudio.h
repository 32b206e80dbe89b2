#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "foundation/audio/SoundSet.h"

namespace umbrine {

class Node;

/// A loop that is heard inside a zone, the louder the nearer its centre. Lengths are pixels.
struct PositionalSound {
    int id = 0;
    std::string name;
    Weak<Node> listener;
    Vec2 centre;
    Rect zone;
    /// Half the side of the square in which the sound is at its loudest; 0 for an anchored sound.
    float innerHalfSize = 0.f;
    bool enabled = true;
    float maxVolume = 1.f;
    float volume = 0.f;

    float VolumeAt(Vec2 place) const;
};

/// A set of positional sounds: the anchored ones, or those with a radius.
class PositionalAudio : public SoundSet<PositionalSound> {
public:
    using SoundSet::SoundSet;

    /// Sets every volume from where the listener is, and stops the sounds whose zone he has left.
    void Listening();
};

}  // namespace umbrine
