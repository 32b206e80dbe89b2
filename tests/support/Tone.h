#pragma once

#include <string>

namespace umbrine {

/// The bytes of a mono Ogg Vorbis file that holds a steady tone at half of full scale.
std::string ToneOgg(double seconds, int sampleRate = 44100);

}  // namespace umbrine
