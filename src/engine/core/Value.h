#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace umbrine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// A datum of a plist, a JSON file or a map object. It keeps its type but reads as any other:
/// the text "12.5" gives 12 or 12.5, and whatever cannot be converted gives 0, false or nothing.
class Value {
public:
    enum class Type { kNull, kBool, kInt, kReal, kString, kVector, kMap };

    Value() = default;
    Value(bool value) : data_(value) {}
    Value(int value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(ValueVector value) : data_(std::move(value)) {}
    Value(ValueMap value) : data_(std::move(value)) {}
    Value(const void*) = delete;  // would quietly become a bool

    // Out of line, which keeps the code of a recursive variant out of every caller.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::kNull; }
    bool isString() const { return type() == Type::kString; }
    bool isVector() const { return type() == Type::kVector; }
    bool isMap() const { return type() == Type::kMap; }

    /// A text is true unless it is empty, "0" or "false". Each fallback stands in for null only.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0.f) const;
    double asDouble(double fallback = 0.0) const;
    std::string asString(std::string_view fallback = {}) const;

    /// The list or map held; an empty one if this is something else.
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// The list or map held, for changing; anything else is first replaced by an empty one.
    ValueVector& editVector();
    ValueMap& editMap();

    /// A member of the map, or an element of the list; null if there is none.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](size_t index) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueVector, ValueMap> data_;
};

/// The value under a key, or null; unlike `map[key]` it adds nothing.
const Value& valueAt(const ValueMap& map, std::string_view key);

/// The value at an index, or null.
const Value& valueAt(const ValueVector& list, size_t index);

}  // namespace umbrine
