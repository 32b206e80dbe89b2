#pragma once

#include <cstdint>

namespace umbrine {

/// The bits of Box2D's collision filters.
namespace category {
inline constexpr uint16_t kDefault = 1;
inline constexpr uint16_t kRole = 2;  ///< the boy and the dog
inline constexpr uint16_t kLadder = 4;
inline constexpr uint16_t kBox = 8;
inline constexpr uint16_t kBoxBlock = 16;
inline constexpr uint16_t kBasket = 32;
inline constexpr uint16_t kDogBlock = 256;
inline constexpr uint16_t kAll = 0xFFFF;
}  // namespace category

/// What a fixture is and what it meets. The default meets everything.
struct Filter {
    uint16_t category = category::kDefault;
    uint16_t mask = category::kAll;
    int16_t group = 0;
};

}  // namespace umbrine
