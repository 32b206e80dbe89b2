/*
 * Packs rows of bits into 64-bit words. Setting and testing share one walk, which clips a span and
 * hands out a word index and mask for each piece.
 */
#include "engine/render/BitPlane.h"

#include <algorithm>

namespace umbrine {

namespace {
constexpr int kWordBits = 64;
}

BitPlane::BitPlane(int width, int height)
    : width_(width), height_(height), stride_(width / kWordBits + 1), words_(stride_ * height) {}

template <class Visit>
bool BitPlane::forWords(int row, int first, int end, Visit visit) const {
    // A span wholly outside visits no word and answers true, so isSet counts it as set.
    if (row < 0 || row >= height_) return true;
    end = std::min(end, width_);
    for (int x = std::max(first, 0); x < end;) {
        const int bit = x % kWordBits;
        const int count = std::min(kWordBits - bit, end - x);
        // The count is 1 to 64, which keeps both shifts below 64. A span from 60 to 70 gives bits
        // 60 to 63, then bits 0 to 5 of the next word.
        const uint64_t mask = ~uint64_t{0} >> (kWordBits - count) << bit;
        if (!visit(row * stride_ + x / kWordBits, mask)) return false;
        x += count;
    }
    return true;
}

void BitPlane::set(int row, int first, int end) {
    forWords(row, first, end, [this](int index, uint64_t mask) {
        words_[index] |= mask;
        blank_ = false;
        return true;
    });
}

bool BitPlane::isSet(int row, int first, int end) const {
    return forWords(row, first, end,
                    [this](int index, uint64_t mask) { return (words_[index] & mask) == mask; });
}

}  // namespace umbrine
