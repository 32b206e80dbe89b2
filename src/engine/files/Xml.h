#pragma once

#include <pugixml.hpp>
#include <string>

namespace umbrine {

/// Parses a text into `document` and gives its root element, which must have the given name.
/// Throws `FormatError`.
pugi::xml_node parseXml(pugi::xml_document& document, const std::string& text, const char* root);

}  // namespace umbrine
