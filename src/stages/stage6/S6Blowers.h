#pragma once

#include "engine/core/Geometry.h"

namespace umbrine {

/// What the chapter's two blower rooms share.
namespace s6blower {

inline constexpr const char* kBlowSound = "sound/Spqk01";

/// The blower's roar fades with the square of the distance, to silence at 1000 pixels.
float BlowerVolume(Vec2 listener, Vec2 emitter);
/// Plays the roar as the boy hears it from an emitter.
void PlayBlow(Vec2 boy, Vec2 emitter);

}  // namespace s6blower
}  // namespace umbrine
