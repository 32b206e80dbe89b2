/*
 * Holds one datum in a variant and converts it when it is read. Numeric reads go through
 * `asDouble`, which alone applies the number rules; `asInt` then clamps and `asFloat` narrows.
 * Lookups that miss return a reference to one shared null, so chained lookups through absent keys
 * end in a null value.
 */
#include "engine/core/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace umbrine {
namespace {

const Value& nullValue() {
    static const Value null;
    return null;
}

/// The number that a text starts with, whatever the locale; 0 if there is none.
double leadingNumber(std::string_view text) {
    // from_chars accepts neither leading blanks nor a plus sign. If the text has nothing else, the
    // search gives npos, which the minimum turns into the full length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = 0.0;
    // Parsing stops at the first character that does not fit, so "12.5px" gives 12.5; on failure
    // `number` keeps its 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    // The texts "inf" and "nan" parse as numbers too, and become 0 here.
    return std::isfinite(number) ? number : 0.0;
}

}  // namespace

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

/// Takes a copy, so that a value can be assigned one of its own parts.
Value& Value::operator=(Value other) noexcept {
    data_ = std::move(other.data_);
    return *this;
}

bool Value::asBool(bool fallback) const {
    if (const auto* text = std::get_if<std::string>(&data_)) {
        // Only these exact spellings are false: the text "0.0" is true, although the real 0.0 is
        // false.
        return !text->empty() && *text != "0" && *text != "false";
    }
    // The fallback travels as 1.0 or 0.0 and comes back for null; lists and maps give 0.0, hence
    // false.
    return asDouble(fallback) != 0.0;
}

int Value::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    const double number = asDouble(fallback);
    // A stored real may be NaN, which clamping would let through to a cast that is undefined for
    // it.
    if (std::isnan(number)) return 0;
    // Clamps first, because casting a double beyond the int range is undefined: 3e9 gives
    // 2147483647. The cast then drops the fraction, so -2.7 gives -2.
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

float Value::asFloat(float fallback) const { return static_cast<float>(asDouble(fallback)); }

double Value::asDouble(double fallback) const {
    // The type is the variant's index, so the enumerators must keep the order of its alternatives,
    // or the gets below would throw.
    switch (type()) {
        case Type::kNull:
            return fallback;
        case Type::kBool:
            return std::get<bool>(data_);
        case Type::kInt:
            return std::get<int>(data_);
        case Type::kReal:
            return std::get<double>(data_);
        case Type::kString:
            return leadingNumber(std::get<std::string>(data_));
        default:
            return 0.0;
    }
}

std::string Value::asString(std::string_view fallback) const {
    switch (type()) {
        case Type::kNull:
            return std::string(fallback);
        case Type::kBool:
            return asBool() ? "true" : "false";
        case Type::kInt:
            return std::to_string(asInt());
        case Type::kReal:
            return fmt::to_string(asDouble());
        case Type::kString:
            return std::get<std::string>(data_);
        default:
            return {};
    }
}

const ValueVector& Value::asVector() const {
    static const ValueVector empty;
    return isVector() ? std::get<ValueVector>(data_) : empty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap empty;
    return isMap() ? std::get<ValueMap>(data_) : empty;
}

ValueVector& Value::editVector() {
    // Replacing destroys the old datum, so references into it taken earlier become invalid.
    return isVector() ? std::get<ValueVector>(data_) : data_.emplace<ValueVector>();
}

ValueMap& Value::editMap() {
    return isMap() ? std::get<ValueMap>(data_) : data_.emplace<ValueMap>();
}

const Value& Value::operator[](std::string_view key) const { return valueAt(asMap(), key); }

const Value& Value::operator[](size_t index) const { return valueAt(asVector(), index); }

// Compares type as well as content, without conversion: the int 1 differs from the real 1.0.
bool Value::operator==(const Value& other) const { return data_ == other.data_; }

const Value& valueAt(const ValueMap& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullValue() : found->second;
}

const Value& valueAt(const ValueVector& list, size_t index) {
    // Refers to the element itself, so the result is valid only while the list keeps it in place.
    return index < list.size() ? list[index] : nullValue();
}

}  // namespace umbrine
