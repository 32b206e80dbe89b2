/*
 * Draws glyph frames at random without repeats by erasing each drawn entry from its pool. The
 * draws depend on each other: GetForthNumbers() fills the pool for GetCorrectNumbers(), and
 * GetFirstWords() fills the one that GetLastWords() empties of unused words.
 */
#include "stages/stage7/S7NumberBuffer.h"

#include <fmt/format.h>

#include "foundation/Maths.h"

namespace umbrine {
namespace {

constexpr int kFirstDigit = 1;
constexpr int kLastDigit = 8;
constexpr int kFirstWord = 9;
constexpr int kLastWord = 22;
constexpr std::size_t kPanelDigits = 4;
constexpr std::size_t kCodeDigits = 2;
constexpr std::size_t kHalfOfTheWords = 7;

std::string GlyphFrame(int number) { return fmt::format("WZ{}.png", number); }

// The size must not be 0, which would give the range 0 to -1; the callers test for an empty pool
// first.
int RandomIndex(std::size_t size) { return GetRandomNumber(0, static_cast<int>(size) - 1); }

}  // namespace

void S7NumberBuffer::ResettingWords() {
    words_.clear();
    for (int word = kFirstWord; word <= kLastWord; ++word) words_.push_back({GlyphFrame(word)});
}

void S7NumberBuffer::ResettingNumbers() {
    for (int digit = kFirstDigit; digit <= kLastDigit; ++digit) {
        numbers_.push_back({GlyphFrame(digit)});
    }
    chosen_.clear();
}

std::vector<std::string> S7NumberBuffer::GetForthNumbers() {
    ResettingNumbers();
    std::vector<std::string> drawn;
    while (drawn.size() < kPanelDigits && !numbers_.empty()) {
        const int index = RandomIndex(numbers_.size());
        _Number& number = numbers_[index];
        if (number.chosen) continue;
        // Marked before the copy into chosen_: GetCorrectNumbers() skips entries without this mark
        // and would loop without end on them.
        number.chosen = true;
        drawn.push_back(number.frame);
        chosen_.push_back(number);
        // Erased last, because `number` refers into this vector and is no longer valid for the
        // drawn digit afterwards.
        numbers_.erase(numbers_.begin() + index);
    }
    return drawn;
}

std::vector<std::string> S7NumberBuffer::GetCorrectNumbers() {
    std::vector<std::string> drawn;
    while (drawn.size() < kCodeDigits && !chosen_.empty()) {
        const int index = RandomIndex(chosen_.size());
        _Number& number = chosen_[index];
        if (!number.chosen || number.taken) continue;
        number.taken = true;
        drawn.push_back(number.frame);
        chosen_.erase(chosen_.begin() + index);
    }
    return drawn;
}

std::vector<std::string> S7NumberBuffer::GetFirstWords() {
    ResettingWords();
    std::vector<std::string> drawn;
    while (drawn.size() < kHalfOfTheWords && !words_.empty()) {
        const int index = RandomIndex(words_.size());
        _Word& word = words_[index];
        if (word.used) continue;
        word.used = true;
        drawn.push_back(word.frame);
        words_.erase(words_.begin() + index);
    }
    return drawn;
}

// Of the words 9 to 22, fourteen in all, the first draw erases seven; the other seven come out in
// rising order. A second call finds them used and returns nothing.
std::vector<std::string> S7NumberBuffer::GetLastWords() {
    std::vector<std::string> drawn;
    for (_Word& word : words_) {
        if (word.used) continue;
        word.used = true;
        drawn.push_back(word.frame);
    }
    return drawn;
}

}  // namespace umbrine
