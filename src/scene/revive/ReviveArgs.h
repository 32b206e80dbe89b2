#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace umbrine {

/// The words that follow a trap's name in a checkpoint's list: "x" and "y" in "Trap*x/y".
/// A name without any has one empty word.
class ReviveArgs {
public:
    ReviveArgs() = default;
    ReviveArgs(std::vector<std::string> words) : words_(std::move(words)) {}
    ReviveArgs(std::initializer_list<std::string> words) : words_(words) {}

    const std::vector<std::string>& words() const { return words_; }
    bool Has(std::string_view word) const { return std::ranges::count(words_, word) > 0; }

    /// Past the end these give "" and 0.
    std::string GetString(size_t index) const { return index < words_.size() ? words_[index] : ""; }
    int GetInt(size_t index) const { return Value(GetString(index)).asInt(); }

private:
    std::vector<std::string> words_;
};

}  // namespace umbrine
