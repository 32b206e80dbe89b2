#pragma once

#include <string>

#include "engine/core/Value.h"

namespace umbrine {

/// Reads an XML property list from the search paths; its root may be a dictionary or a list.
/// A missing or malformed file is reported and gives null.
Value readPlist(const std::string& name);
/// The same for a text, which is reported under `name` when it is malformed.
Value parsePlist(const std::string& text, const std::string& name);

/// The text of a property list.
std::string toPlist(const Value& root);
/// Replaces the file at an absolute path, as `FileUtils::write` does.
bool writePlist(const std::string& path, const Value& root);

}  // namespace umbrine
