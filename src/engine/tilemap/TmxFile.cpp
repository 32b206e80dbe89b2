#include "engine/tilemap/TmxFile.h"

#include <algorithm>
#include <sstream>

#include "engine/files/FormatError.h"
#include "engine/files/Xml.h"
#include "engine/tilemap/TileData.h"

namespace umbrine {
namespace {

constexpr int kMaxExtent = 8192;  // of a map in cells, and of a tile in pixels

std::string text(pugi::xml_node element, const char* name) {
    return element.attribute(name).value();
}

/// Goes through `Value` because the XML library reads decimals by the process's locale.
double number(pugi::xml_node element, const char* name, double fallback = 0.0) {
    return element.attribute(name) ? Value(text(element, name)).asDouble() : fallback;
}

int extent(pugi::xml_node element, const char* name) {
    const int value = element.attribute(name).as_int();
    if (value < 1 || value > kMaxExtent) throw FormatError(std::string("bad ") + name);
    return value;
}

Value readProperty(pugi::xml_node property) {
    Value value = property.attribute("value").as_string(property.text().get());
    const std::string type = text(property, "type");
    if (type == "int") return value.asInt();
    if (type == "float") return value.asDouble();
    if (type == "bool") return value.asBool();
    return value;
}

ValueMap readProperties(pugi::xml_node owner) {
    ValueMap properties;
    for (const pugi::xml_node property : owner.child("properties").children("property")) {
        properties[text(property, "name")] = readProperty(property);
    }
    return properties;
}

ValueVector readPoints(pugi::xml_node outline) {
    ValueVector points;
    std::istringstream pairs(text(outline, "points"));
    for (std::string pair; pairs >> pair;) {
        const size_t comma = pair.find(',');
        if (comma == pair.npos) throw FormatError("not a point: " + pair);
        points.push_back(ValueMap{{"x", Value(pair.substr(0, comma)).asDouble()},
                                  {"y", Value(pair.substr(comma + 1)).asDouble()}});
    }
    return points;
}

ValueMap readObject(pugi::xml_node element, double mapHeight) {
    const pugi::xml_node group = element.parent();
    const pugi::xml_attribute gid = element.attribute("gid");
    const double height = number(element, "height");
    // The editor places a tile object by its bottom edge, and any other by its top edge.
    const double bottom = number(group, "offsety") + number(element, "y") + (gid ? 0.0 : height);

    ValueMap object = readProperties(element);
    object.insert({{"id", element.attribute("id").as_int()},
                   {"name", text(element, "name")},
                   {"type", text(element, element.attribute("type") ? "type" : "class")},
                   {"x", number(group, "offsetx") + number(element, "x")},
                   {"y", mapHeight - bottom},
                   {"width", number(element, "width")},
                   {"height", height}});
    if (element.attribute("rotation")) object.emplace("rotation", number(element, "rotation"));
    if (gid) object.emplace("gid", static_cast<int>(Tile{gid.as_uint()}.gid()));
    if (const pugi::xml_node line = element.child("polygon")) object["points"] = readPoints(line);
    if (const pugi::xml_node line = element.child("polyline")) {
        object["polylinePoints"] = readPoints(line);
    }
    return object;
}

ObjectLayer readObjectLayer(pugi::xml_node element, double mapHeight) {
    std::vector<ValueMap> objects;
    for (const pugi::xml_node object : element.children("object")) {
        objects.push_back(readObject(object, mapHeight));
    }
    return {text(element, "name"), readProperties(element), std::move(objects)};
}

TmxFile::Tileset readTileset(pugi::xml_node element, std::string file) {
    const uint32_t firstGid = element.attribute("firstgid").as_uint(1);
    pugi::xml_document external;
    if (element.attribute("source")) {
        file = FileUtils::beside(file, text(element, "source"));
        const std::optional<std::string> content = FileUtils::read(file);
        if (!content) throw FormatError("a tileset is missing");
        element = parseXml(external, *content, "tileset");
    }
    if (!element.child("image")) throw FormatError("a tileset has no single image");
    return {.firstGid = firstGid,
            .image = FileUtils::beside(file, text(element.child("image"), "source")),
            .tileWidth = extent(element, "tilewidth"),
            .tileHeight = extent(element, "tileheight"),
            .margin = std::clamp(element.attribute("margin").as_int(), 0, kMaxExtent),
            .spacing = std::clamp(element.attribute("spacing").as_int(), 0, kMaxExtent),
            .fitsGrid = text(element, "tilerendersize") == "grid"};
}

TmxFile::Layer readLayer(pugi::xml_node element, size_t cells) {
    const pugi::xml_node data = element.child("data");
    const auto decimal = [&](const char* name, double fallback) {
        return static_cast<float>(number(element, name, fallback));
    };
    return {.name = text(element, "name"),
            .visible = element.attribute("visible").as_bool(true),
            .opacity = std::clamp(decimal("opacity", 1.0), 0.f, 1.f),
            .offsetX = decimal("offsetx", 0.0),
            .offsetY = -decimal("offsety", 0.0),
            .parallaxX = decimal("parallaxx", 1.0),
            .parallaxY = decimal("parallaxy", 1.0),
            .tiles = decodeTiles(data.text().get(), text(data, "encoding"),
                                 text(data, "compression"), cells)};
}

TmxFile readMap(pugi::xml_node root, const std::string& file) {
    if (text(root, "orientation") != "orthogonal" || root.attribute("infinite").as_bool()) {
        throw FormatError("not a finite orthogonal map");
    }
    TmxFile map = {.columns = extent(root, "width"),
                   .rows = extent(root, "height"),
                   .tileWidth = extent(root, "tilewidth"),
                   .tileHeight = extent(root, "tileheight")};
    for (const pugi::xml_node tileset : root.children("tileset")) {
        map.tilesets.push_back(readTileset(tileset, file));
    }
    std::ranges::sort(map.tilesets, {}, &TmxFile::Tileset::firstGid);
    for (const pugi::xml_node layer : root.children("layer")) {
        map.layers.push_back(readLayer(layer, map.columns * map.rows));
    }
    for (const pugi::xml_node group : root.children("objectgroup")) {
        map.objectLayers.push_back(readObjectLayer(group, map.rows * map.tileHeight));
    }
    return map;
}

}  // namespace

std::optional<TmxFile> TmxFile::load(const std::string& name) {
    const std::optional<std::string> content = FileUtils::read(name);
    if (!content) return std::nullopt;
    return parseOrReport(name, [&] {
        pugi::xml_document document;
        return std::optional(readMap(parseXml(document, *content, "map"), name));
    });
}

}  // namespace umbrine
