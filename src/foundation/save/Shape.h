#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/core/Value.h"

namespace umbrine {

/// The version that a saved table without one is taken to have.
inline constexpr int kUnversioned = 35575;

/// A stored count, kept low enough that counting on and adding two cannot overflow.
inline int CountOf(const Value& value) { return std::clamp(value.asInt(), 0, 999'999'999); }

/// Whether a stored value is of the type. A whole number will do for a real one.
inline bool IsOfType(const Value& value, Value::Type type) {
    return value.type() == type ||
           (type == Value::Type::kReal && value.type() == Value::Type::kInt);
}

/// Whether a stored record is a list that has values of these types from index `first` on.
inline bool HasFields(const Value& record, std::size_t first,
                      std::initializer_list<Value::Type> types) {
    return std::ranges::all_of(types,
                               [&](Value::Type type) { return IsOfType(record[first++], type); });
}

}  // namespace umbrine
