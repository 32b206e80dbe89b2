/*
 * Converts, searches and cuts short texts such as file names and separated lists. The three suffix
 * functions share AfterLast, which looks from the end of the text and gives an empty view when the
 * mark is missing.
 */
#include "foundation/Strings.h"

#include <algorithm>
#include <cstdlib>

namespace umbrine {
namespace {

constexpr std::size_t kLongestExtension = 19;
constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string_view AfterLast(std::string_view text, char mark) {
    const std::size_t at = text.rfind(mark);
    return at == text.npos ? std::string_view() : text.substr(at + 1);
}

}  // namespace

int StringToInt(std::string_view text) {
    // strtol needs a terminating null, which a view does not promise, hence the copy. "12px" gives
    // 12.
    return static_cast<int>(std::strtol(std::string(text).c_str(), nullptr, 10));
}

std::string IntToString(int number) { return std::to_string(number); }

void UpperToLower(std::string& text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
}

void to16Str_toLong(std::string_view text, long& value) {
    // Unsigned, so that too many digits wrap round instead of overflowing a signed number. "1f"
    // added to 10 gives 16 + 15 + 10 = 41, while "1F" adds only 16.
    unsigned long number = 0;
    for (char letter : text) {
        const std::size_t digit = kHexDigits.find(letter);
        number = number * kHexDigits.size() + (digit == kHexDigits.npos ? 0 : digit);
    }
    value = static_cast<long>(value + number);
}

bool IsContianString(const std::vector<std::string>& list, std::string_view text) {
    return std::ranges::find(list, text) != list.end();
}

std::string getPostFix(std::string_view name) {
    // A longer extension is cut to its first 19 characters.
    return std::string(AfterLast(name, '.').substr(0, kLongestExtension));
}

std::string getStrFromFrontPostFix(std::string_view name) {
    const std::string_view tail = AfterLast(name, '_');
    // "hero_run_03.png" has the tail "03.png" and gives "03". Without a "." the whole tail is
    // kept.
    return std::string(tail.substr(0, tail.find('.')));
}

std::string getStrFromStrToLastStr(std::string_view name) {
    return std::string(AfterLast(name, '_'));
}

std::string GetSubString(std::string& text, char separator, bool consume) {
    std::string head = text.substr(0, text.find(separator));
    // The extra 1 takes the separator too: "a,b,c" becomes "b,c". Without a separator, erase stops
    // at the end and leaves the text empty.
    if (consume) text.erase(0, head.size() + 1);
    return head;
}

std::vector<std::string> CutStringIntoVessol(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    // The rest after the last separator is a piece even when empty, so there is one piece more
    // than there are separators, and an empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace umbrine
