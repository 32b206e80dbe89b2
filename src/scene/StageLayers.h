#pragma once

/// The z orders of a stage scene's children, from back to front. Boxes and ladders lie at 0.
namespace umbrine::stage_z {

inline constexpr int kFarBackground = -11;
inline constexpr int kMiddleBackground = -6;
inline constexpr int kNearBackground = -1;
inline constexpr int kScreenGrain = -1;
inline constexpr int kOverlay = 38;
inline constexpr int kBackDecoration = 42;
inline constexpr int kTreasure = 43;
inline constexpr int kCoffin = 44;
inline constexpr int kDog = 44;
inline constexpr int kBoy = 45;
inline constexpr int kTrap = 58;
inline constexpr int kFade = 65;
inline constexpr int kMiddleMap = 70;
inline constexpr int kFrontDecoration = 80;
inline constexpr int kMask = 91;
inline constexpr int kLightingMask = 202;
inline constexpr int kHintWindow = 202;
inline constexpr int kChapterIntro = 203;
inline constexpr int kTouchInput = 203;
inline constexpr int kKeyPad = 211;
inline constexpr int kHud = 212;
inline constexpr int kEndFilm = 302;

/// The vertex depth of what stands in front of the middle map.
inline constexpr float kFrontDepth = 20.f;

}  // namespace umbrine::stage_z
