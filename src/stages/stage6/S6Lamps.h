#pragma once

namespace umbrine {

class Sprite;

/// The green and red lamps with which the chapter's puzzles show their state. The lamp's state
/// is the frame it shows.
namespace s6lamp {

inline constexpr const char* kGreen = "Glight.png";
inline constexpr const char* kRed = "Rlight.png";
/// The layer of the lamps that stand in the scene.
inline constexpr int kLampZ = 80;

void ShowGreen(Sprite* lamp);
void ShowRed(Sprite* lamp);
/// False for a missing lamp.
bool IsGreen(const Sprite* lamp);
bool IsRed(const Sprite* lamp);

/// A place on a node, in fractions of its content size from its bottom left corner.
struct LampPlace {
    float across;
    float up;
};
/// The places of the lamps on the sides of a box.
inline constexpr LampPlace kTopLamp{0.5f, 0.87f};
inline constexpr LampPlace kBottomLamp{0.5f, 0.13f};
inline constexpr LampPlace kLeftLamp{0.17f, 0.5f};
inline constexpr LampPlace kRightLamp{0.83f, 0.5f};

/// A lamp of the given frame as a child of a node, at fractions of its content size.
Sprite* AddLampTo(Sprite& parent, const char* frame, float across, float up);
inline Sprite* AddLampTo(Sprite& parent, const char* frame, LampPlace place) {
    return AddLampTo(parent, frame, place.across, place.up);
}
/// Green lamps on the four sides of a box: top, bottom, left and right.
void AddSideLamps(Sprite& box);

}  // namespace s6lamp
}  // namespace umbrine
