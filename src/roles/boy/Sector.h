#pragma once

namespace umbrine {

/// The directions strictly between two angles, in degrees anticlockwise from +x.
struct Sector {
    float from;
    float to;  ///< Less than `from` in a sector that holds +x.

    static constexpr Sector Around(float centre, float tolerance) {
        return {centre - tolerance, centre + tolerance};
    }

    constexpr bool Contains(float degrees) const {
        return from < to ? degrees > from && degrees < to : degrees > from || degrees < to;
    }
};

inline constexpr float kUpDegrees = 90.f;
inline constexpr float kDownDegrees = 270.f;
inline constexpr Sector kUpwards = Sector::Around(kUpDegrees, 45.f);
inline constexpr Sector kDownwards = Sector::Around(kDownDegrees, 45.f);

}  // namespace umbrine
