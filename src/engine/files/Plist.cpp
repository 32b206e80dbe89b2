/*
 * Converts between XML property lists and `Value` trees. Reading parses the text into a pugixml
 * document and descends from the first child of `<plist>`, with `readElement` choosing by element
 * name and the array and dictionary readers calling it back one level deeper. Malformed content is
 * thrown as `FormatError` and becomes a report and a null in `parsePlist`. Writing builds a
 * document with `appendElement` and saves it as text.
 */
#include "engine/files/Plist.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/files/FormatError.h"
#include "engine/files/Xml.h"

namespace umbrine {
namespace {

Value readElement(pugi::xml_node element, int depth);

ValueVector readArray(pugi::xml_node array, int depth) {
    ValueVector list;
    for (const pugi::xml_node child : array.children()) {
        // Loose text between the items is not a value and is skipped.
        if (child.type() == pugi::node_element) list.push_back(readElement(child, depth + 1));
    }
    return list;
}

ValueMap readDictionary(pugi::xml_node dictionary, int depth) {
    ValueMap map;
    for (const pugi::xml_node key : dictionary.children("key")) {
        // The value must be the very next node. A key at the end, or one followed by another key,
        // makes `readElement` throw, so the whole file is rejected. A repeated key keeps its last
        // value.
        map[key.text().get()] = readElement(key.next_sibling(), depth + 1);
    }
    return map;
}

Value readElement(pugi::xml_node element, int depth) {
    if (depth > kMaxNesting) throw FormatError("nested too deeply");
    const std::string_view kind = element.name();
    if (kind == "dict") return readDictionary(element, depth);
    if (kind == "array") return readArray(element, depth);
    if (kind == "true" || kind == "false") return kind == "true";
    Value text = element.text().get();
    if (kind == "integer") return text.asInt();
    if (kind == "real") return text.asDouble();
    // Dates and data stay as their text, undecoded, and so would be written back as `<string>`.
    if (kind == "string" || kind == "date" || kind == "data") return text;
    throw FormatError(fmt::format("<{}> where a value should be", kind));
}

void appendText(pugi::xml_node parent, const char* kind, const std::string& text) {
    parent.append_child(kind).text().set(text.c_str());
}

void appendElement(pugi::xml_node parent, const Value& value) {
    switch (value.type()) {
        case Value::Type::kBool:
            // The element's name is the value, so `asString` has to give exactly `true` or `false`
            // for `readElement` to recognise it.
            parent.append_child(value.asString().c_str());
            break;
        case Value::Type::kInt:
            appendText(parent, "integer", value.asString());
            break;
        case Value::Type::kReal:
            appendText(parent, "real", value.asString());
            break;
        case Value::Type::kNull:  // the format has no null, and a list must keep its positions
        case Value::Type::kString:
            appendText(parent, "string", value.asString());
            break;
        case Value::Type::kVector: {
            const pugi::xml_node array = parent.append_child("array");
            for (const Value& item : value.asVector()) appendElement(array, item);
            break;
        }
        case Value::Type::kMap: {
            const pugi::xml_node dictionary = parent.append_child("dict");
            for (const auto& [key, item] : value.asMap()) {
                // Key and value go in as neighbours, the order that `readDictionary` relies on.
                appendText(dictionary, "key", key);
                appendElement(dictionary, item);
            }
            break;
        }
    }
}

}  // namespace

Value readPlist(const std::string& name) {
    const std::optional<std::string> text = FileUtils::read(name);
    if (!text) return {};
    return parsePlist(*text, name);
}

Value parsePlist(const std::string& text, const std::string& name) {
    return parseOrReport(name, [&] {
        pugi::xml_document document;
        // An empty `<plist>` has no first child; the null node's empty name matches no kind, so
        // the file is reported as malformed. The result is a `Value` of its own and does not
        // depend on the document, which ends with this lambda.
        return readElement(parseXml(document, text, "plist").first_child(), 0);
    });
}

std::string toPlist(const Value& root) {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    appendElement(plist, root);
    std::ostringstream text;
    document.save(text);
    return std::move(text).str();
}

bool writePlist(const std::string& path, const Value& root) {
    return FileUtils::write(path, toPlist(root));
}

}  // namespace umbrine
