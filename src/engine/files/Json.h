#pragma once

#include <string>

#include "engine/core/Value.h"

namespace umbrine {

/// Reads a JSON file from the search paths. A missing or malformed one is reported and gives null.
Value readJson(const std::string& name);
/// The same for a text, which is reported under `name` when it is malformed.
Value parseJson(const std::string& text, const std::string& name);

/// Compact JSON. An object's members come in the order of `keyOrder`, then the rest by name.
std::string toJson(const Value& root, const std::vector<std::string>& keyOrder = {});

}  // namespace umbrine
