#pragma once

#include "foundation/audio/SoundSet.h"

namespace umbrine {

/// A sound that fades in to a ceiling and, when told to, fades out and stops.
struct FadingSound {
    enum class State { kFadingIn, kHolding, kFadingOut };

    int id = 0;
    std::string name;
    float stepIn = 0.f;
    float stepOut = 0.f;
    float ceiling = 0.f;
    float volume = 0.f;
    State state = State::kFadingIn;
};

/// The fading sounds.
class FadeinoutAudio : public SoundSet<FadingSound> {
public:
    FadeinoutAudio() : SoundSet("FadeinoutAudio") {}

    /// Moves every fade on by one step.
    void Listening();
};

}  // namespace umbrine
