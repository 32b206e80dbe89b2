#pragma once

#include "foundation/audio/Audio3D.h"

/// What the menus outside a stage sound like.
namespace umbrine::menu_sound {

inline constexpr const char* kHomeMusic = "sound/Mbjyy01";

/// The tap of every panel and dialog.
inline void PlayTap() { Audio3D::PlayAudio("sound/Sdsxx01"); }

/// The tap of the title's own buttons.
inline void PlayTitleTap() { Audio3D::PlayAudio("sound/Sjxks01"); }

inline void FadeHomeMusicIn() {
    Audio3D::PlayAudioStepIn(kHomeMusic, /*loop=*/true, /*stepIn=*/0.6f, /*stepOut=*/0.009f,
                             /*ceiling=*/1.f);
}

inline void FadeHomeMusicOut() { Audio3D::StopAudio(kHomeMusic, /*fade=*/true); }

}  // namespace umbrine::menu_sound
