#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

// Points, sizes and colours, which resource files write as short lists of numbers.
namespace umbrine {

inline Vec2 toVec2(const Value& list, Vec2 fallback = {}) {
    return {list[0].asFloat(fallback.x), list[1].asFloat(fallback.y)};
}

inline Size toSize(const Value& list, Size fallback = {}) {
    return {list[0].asFloat(fallback.width), list[1].asFloat(fallback.height)};
}

/// The opacity may be left out.
inline Color toColor(const Value& list, Color fallback = kWhite) {
    if (!list.isVector()) return fallback;
    const auto level = [&](size_t index) {
        return static_cast<uint8_t>(std::clamp(list[index].asInt(kOpaque), 0, kOpaque));
    };
    return {level(0), level(1), level(2), level(3)};
}

}  // namespace umbrine
