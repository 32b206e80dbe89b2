/*
 * Loads a text into the caller's document and throws on bad syntax or a missing root; the node
 * returned belongs to that document, which must outlive it.
 */
#include "engine/files/Xml.h"

#include <fmt/format.h>

#include "engine/files/FormatError.h"

namespace umbrine {

pugi::xml_node parseXml(pugi::xml_document& document, const std::string& text, const char* root) {
    // Text made only of spaces is kept when it is an element's sole content, so `<string>
    // </string>` keeps its space while indentation between elements is dropped.
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        throw FormatError(fmt::format("{} at byte {}", result.description(), result.offset));
    }
    const pugi::xml_node element = document.child(root);
    if (!element) throw FormatError(fmt::format("no <{}> element", root));
    return element;
}

}  // namespace umbrine
