/*
 * Turns JSON text into `Value` trees and back. When reading, rapidjson builds a document that
 * `convert` copies recursively; syntax errors and excessive depth are both thrown as
 * `FormatError`, which `parseOrReport` turns into a report and a null. When writing, `write` and
 * `writeObject` call each other down the tree, carrying the same key order to every level.
 */
#include "engine/files/Json.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>

#include "engine/files/FormatError.h"

namespace umbrine {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
using KeyOrder = std::vector<std::string>;

// Passing the length keeps a string whole when it contains a zero character.
std::string textOf(const rapidjson::Value& json) {
    return {json.GetString(), json.GetStringLength()};
}

// The root has depth 0, so a value at depth 64 still passes and one at 65 throws. A JSON null
// falls through to the empty `Value` at the end.
Value convert(const rapidjson::Value& json, int depth) {
    if (depth > kMaxNesting) throw FormatError("nested too deeply");
    if (json.IsBool()) return json.GetBool();
    // Tested before the general number case so that whole numbers stay integers. 7 becomes an int,
    // while 7.5 and 3000000000, which exceeds 32 signed bits, become doubles.
    if (json.IsInt()) return json.GetInt();
    if (json.IsNumber()) return json.GetDouble();
    if (json.IsString()) return textOf(json);
    if (json.IsArray()) {
        ValueVector list;
        list.reserve(json.Size());
        for (const auto& item : json.GetArray()) list.push_back(convert(item, depth + 1));
        return list;
    }
    if (json.IsObject()) {
        ValueMap map;
        for (const auto& member : json.GetObject()) {
            // If an object repeats a name, the last member wins.
            map[textOf(member.name)] = convert(member.value, depth + 1);
        }
        return map;
    }
    return {};
}

void write(Writer& writer, const Value& value, const KeyOrder& keyOrder);

void writeObject(Writer& writer, const ValueMap& map, const KeyOrder& keyOrder) {
    std::vector<std::string> keys;
    for (const auto& [key, item] : map) keys.push_back(key);
    // Keys sort by their position in `keyOrder`. Unlisted keys all get its end and tie, and the
    // stable sort leaves them in the map's order: a, b, c with the order {c} comes out as c, a, b.
    std::ranges::stable_sort(
        keys, {}, [&](const std::string& key) { return std::ranges::find(keyOrder, key); });
    writer.StartObject();
    for (const std::string& key : keys) {
        writer.Key(key.data(), key.size());
        write(writer, valueAt(map, key), keyOrder);
    }
    writer.EndObject();
}

void write(Writer& writer, const Value& value, const KeyOrder& keyOrder) {
    switch (value.type()) {
        case Value::Type::kNull:
            writer.Null();
            break;
        case Value::Type::kBool:
            writer.Bool(value.asBool());
            break;
        case Value::Type::kInt:
            writer.Int(value.asInt());
            break;
        case Value::Type::kReal:
            // JSON has no way to write infinity or NaN, so either is written as 0.0.
            writer.Double(std::isfinite(value.asDouble()) ? value.asDouble() : 0.0);
            break;
        case Value::Type::kString: {
            const std::string text = value.asString();
            writer.String(text.data(), text.size());
            break;
        }
        case Value::Type::kVector:
            writer.StartArray();
            for (const Value& item : value.asVector()) write(writer, item, keyOrder);
            writer.EndArray();
            break;
        case Value::Type::kMap:
            writeObject(writer, value.asMap(), keyOrder);
            break;
    }
}

}  // namespace

Value readJson(const std::string& name) {
    const std::optional<std::string> text = FileUtils::read(name);
    // `read` has already reported the failure, so it is not reported twice.
    if (!text) return {};
    return parseJson(*text, name);
}

Value parseJson(const std::string& text, const std::string& name) {
    return parseOrReport(name, [&] {
        rapidjson::Document document;
        // The iterative parser does not recurse on the call stack, so a very deep text gets as far
        // as `convert`, whose depth limit then rejects it.
        if (document.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) {
            throw FormatError(fmt::format("{} (byte {})",
                                          rapidjson::GetParseError_En(document.GetParseError()),
                                          document.GetErrorOffset()));
        }
        return convert(document, 0);
    });
}

std::string toJson(const Value& root, const KeyOrder& keyOrder) {
    rapidjson::StringBuffer text;
    Writer writer(text);
    write(writer, root, keyOrder);
    return {text.GetString(), text.GetSize()};
}

}  // namespace umbrine
