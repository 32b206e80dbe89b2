/*
 * Reads a map file, with the tilesets and templates it names, into plain data that keeps no link
 * to the XML. load() reads the text and hands the parsed root to a Reader, which checks sizes
 * first, then reads the tilesets and then walks the layers. That order matters: objects look up
 * what the tilesets left in the Reader's tables. Anything unsupported or malformed throws
 * FormatError, which ends the whole read. The file's y runs downwards, and offsets and object
 * positions are turned to run upwards here.
 */
#include "engine/tilemap/TmxFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "engine/files/FormatError.h"
#include "engine/files/Xml.h"
#include "engine/tilemap/TileData.h"

namespace umbrine {
namespace {

// Also keeps a map's size in pixels within int: 8192 * 8192 is 67,108,864.
constexpr int kMaxExtent = 8192;  // of a map in cells, and of a tile in pixels
// A map's cells, and the cells of all its tile layers, at 4 bytes each: 16 and 64 MiB.
constexpr size_t kMaxCells = size_t{1} << 22;
constexpr size_t kMaxLayerCells = size_t{1} << 24;

/// The kinds of object that are told apart by a child element alone.
constexpr const char* kShapes[] = {"ellipse", "point"};
/// The children of an object that give its shape; an instance's replace its template's.
constexpr const char* kOutlines[] = {"polygon", "polyline", "ellipse", "point", "text"};

// Empty if the attribute or the element itself is missing, so callers may pass a null node.
std::string text(pugi::xml_node element, const char* name) {
    return element.attribute(name).value();
}

/// Goes through `Value` because the XML library reads decimals by the process's locale.
double number(pugi::xml_node element, const char* name, double fallback = 0.0) {
    // The fallback stands in for a missing attribute only, not for one that is present but empty.
    return element.attribute(name) ? Value(text(element, name)).asDouble() : fallback;
}

// A missing attribute reads as 0 and is refused, so whatever passes is at least 1 and can be
// divided by.
int extent(pugi::xml_node element, const char* name) {
    const int value = element.attribute(name).as_int();
    if (value < 1 || value > kMaxExtent) throw FormatError(std::string("bad ") + name);
    return value;
}

Value readProperty(pugi::xml_node property) {
    if (text(property, "type") == "class") {
        throw FormatError(fmt::format("the property \"{}\" is of a class, which is not supported",
                                      text(property, "name")));
    }
    // A string may stand in the element's text instead of a "value" attribute, as the editor does
    // for text of several lines.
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
        // Of two properties with the same name, the later one wins. An owner without properties
        // gives an empty map.
        properties[text(property, "name")] = readProperty(property);
    }
    return properties;
}

ValueVector readPoints(pugi::xml_node outline) {
    ValueVector points;
    // Pairs are split at white space, so "0,0 16,-8" is two points. Their numbers stay as in the
    // file; y is not turned round as an object's own y is.
    std::istringstream pairs(text(outline, "points"));
    for (std::string pair; pairs >> pair;) {
        const size_t comma = pair.find(',');
        if (comma == pair.npos) throw FormatError("not a point: " + pair);
        points.push_back(ValueMap{{"x", Value(pair.substr(0, comma)).asDouble()},
                                  {"y", Value(pair.substr(comma + 1)).asDouble()}});
    }
    return points;
}

/// The editor writes a colour key as six hexadecimal digits, with or without a "#" before them.
std::optional<Color> colourKey(pugi::xml_node image) {
    if (!image.attribute("trans")) return std::nullopt;
    std::string_view digits = image.attribute("trans").value();
    if (digits.starts_with('#')) digits.remove_prefix(1);
    uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), rgb, 16);
    // Reading stops quietly at the first character that is no digit, so the end is checked as well
    // as the length: "ff00zz" has six characters but ends after four. "#ff8000" gives 255, 128, 0.
    if (digits.size() != 6 || error != std::errc() || end != digits.end()) {
        throw FormatError("a tileset's colour key is no colour");
    }
    return Color{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                 static_cast<uint8_t>(rgb)};
}

/// What a group hands down to the layers in it.
struct Inherited {
    double offsetX = 0.0;
    double offsetY = 0.0;  ///< downwards, as in the file
    double opacity = 1.0;
    double parallaxX = 1.0;
    double parallaxY = 1.0;
    bool visible = true;

    /// What the layer `element` has, and hands down if it is a group.
    Inherited within(pugi::xml_node element) const {
        // Offsets add up, while opacity and parallax multiply. A group at offset 10 and opacity
        // 0.5 with a layer at 5 and 0.5 in it gives 15 and 0.25. A hidden group hides whatever is
        // in it, even a layer marked visible.
        return {.offsetX = offsetX + number(element, "offsetx"),
                .offsetY = offsetY + number(element, "offsety"),
                .opacity = opacity * std::clamp(number(element, "opacity", 1.0), 0.0, 1.0),
                .parallaxX = parallaxX * number(element, "parallaxx", 1.0),
                .parallaxY = parallaxY * number(element, "parallaxy", 1.0),
                .visible = visible && element.attribute("visible").as_bool(true)};
    }
};

/// Reads one map, with the files that it names.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    TmxFile read(pugi::xml_node root) {
        if (text(root, "orientation") != "orthogonal" || root.attribute("infinite").as_bool()) {
            throw FormatError("not a finite orthogonal map");
        }
        // Set before anything else, because cells() and height() depend on these numbers.
        map_ = {.columns = extent(root, "width"),
                .rows = extent(root, "height"),
                .tileWidth = extent(root, "tilewidth"),
                .tileHeight = extent(root, "tileheight")};
        if (cells() > kMaxCells) {
            throw FormatError(
                fmt::format("a map of {} by {} cells is too large", map_.columns, map_.rows));
        }
        // Counts the layers at every depth before any is decoded, so an oversized map is refused
        // without allocating its tiles. A map of 2048 by 2048 cells may have four tile layers; a
        // fifth is refused.
        if (root.select_nodes("//layer").size() * cells() > kMaxLayerCells) {
            throw FormatError("the tile layers hold too many cells");
        }
        for (const pugi::xml_node tileset : root.children("tileset")) readTileset(tileset);
        // The searches by tile number, here and in TileCatalog, are binary and need this order.
        // Layers are read afterwards because objects search the list.
        std::ranges::sort(map_.tilesets, {}, &TmxFile::Tileset::firstGid);
        readLayers(root, {}, 0);
        // Moves the result out, so a Reader serves for one read.
        return std::move(map_);
    }

private:
    size_t cells() const {
        return static_cast<size_t>(map_.columns) * static_cast<size_t>(map_.rows);
    }
    double height() const { return map_.rows * map_.tileHeight; }

    void readTileset(pugi::xml_node element) {
        // Taken from the map's own element, before `element` is pointed at the root of an external
        // tileset; the first number belongs to the map and not to the tileset's file.
        const uint32_t firstGid = element.attribute("firstgid").as_uint(1);
        std::string file = file_;
        // Owns the nodes that `element` refers to once an external tileset is read, so it must
        // last to the end of the method.
        pugi::xml_document external;
        if (element.attribute("source")) {
            file = FileUtils::beside(file_, text(element, "source"));
            const std::optional<std::string> content = FileUtils::read(file);
            if (!content) throw FormatError("a tileset is missing");
            element = parseXml(external, *content, "tileset");
            // Keyed by full path, because a template names the same tileset relative to its own
            // place.
            tilesetFiles_[FileUtils::fullPath(file)] = firstGid;
        }
        const pugi::xml_node image = element.child("image");
        if (!image) throw FormatError("a tileset has no single image");
        const std::string alignment = text(element, "objectalignment");
        // Only noted here. The alignment matters to tile objects alone, so a map that uses the
        // tileset just in tile layers still loads.
        if (!alignment.empty() && alignment != "unspecified" && alignment != "bottomleft") {
            alignments_[firstGid] = alignment;
        }
        const pugi::xml_node offset = element.child("tileoffset");
        // The image is found relative to the file that names it, which is the tileset's own if it
        // is external. Margin and spacing are clamped so that the later grid arithmetic cannot go
        // negative through them, and a missing offset element reads as 0.
        map_.tilesets.push_back(
            {.firstGid = firstGid,
             .image = FileUtils::beside(file, text(image, "source")),
             .tileWidth = extent(element, "tilewidth"),
             .tileHeight = extent(element, "tileheight"),
             .margin = std::clamp(element.attribute("margin").as_int(), 0, kMaxExtent),
             .spacing = std::clamp(element.attribute("spacing").as_int(), 0, kMaxExtent),
             .offsetX = static_cast<float>(number(offset, "x")),
             .offsetY = -static_cast<float>(number(offset, "y")),
             .colourKey = colourKey(image),
             .fitsGrid = text(element, "tilerendersize") == "grid"});
    }

    /// The layers within `parent`, in the file's order, groups opened.
    void readLayers(pugi::xml_node parent, const Inherited& inherited, int depth) {
        // Each nested group is one more recursive call, so the limit bounds the use of the stack.
        if (depth > kMaxNesting) throw FormatError("groups nest too deeply");
        // Elements of other kinds, such as tilesets and properties, are passed over. Since groups
        // are opened in place, their layers land in the flat lists between those before and after
        // the group.
        for (const pugi::xml_node element : parent.children()) {
            const std::string_view kind = element.name();
            if (kind == "layer") {
                readLayer(element, inherited.within(element));
            } else if (kind == "objectgroup") {
                readObjectLayer(element, inherited.within(element));
            } else if (kind == "group") {
                readLayers(element, inherited.within(element), depth + 1);
            } else if (kind == "imagelayer") {
                throw FormatError("image layers are not supported");
            }
        }
    }

    void readLayer(pugi::xml_node element, const Inherited& layer) {
        const pugi::xml_node data = element.child("data");
        // The offset was summed downwards, as the file has it, and is negated once here.
        map_.layers.push_back({.name = text(element, "name"),
                               .visible = layer.visible,
                               .opacity = static_cast<float>(layer.opacity),
                               .offsetX = static_cast<float>(layer.offsetX),
                               .offsetY = -static_cast<float>(layer.offsetY),
                               .parallaxX = static_cast<float>(layer.parallaxX),
                               .parallaxY = static_cast<float>(layer.parallaxY),
                               .tiles = readCells(data)});
    }

    std::vector<Tile> readCells(pugi::xml_node data) const {
        if (data.attribute("encoding")) {
            return decodeTiles(data.text().get(), text(data, "encoding"), text(data, "compression"),
                               cells());
        }
        // One <tile> element to a cell.
        std::vector<Tile> tiles;
        // Counts on past the limit but stores no more, so memory stays bounded and the message
        // still gives the true number. A layer without a data element ends here too, with a count
        // of 0.
        size_t count = 0;
        for (const pugi::xml_node tile : data.children("tile")) {
            if (++count <= cells()) tiles.push_back({tile.attribute("gid").as_uint()});
        }
        if (count != cells()) {
            throw FormatError(fmt::format("a layer has {} <tile> cells, not {}", count, cells()));
        }
        return tiles;
    }

    void readObjectLayer(pugi::xml_node element, const Inherited& layer) {
        std::vector<ValueMap> objects;
        for (const pugi::xml_node object : element.children("object")) {
            // Of what the groups hand down, an object takes only the offsets.
            objects.push_back(readObject(object, layer));
        }
        map_.objectLayers.emplace_back(text(element, "name"), readProperties(element),
                                       std::move(objects));
    }

    ValueMap readObject(pugi::xml_node instance, const Inherited& layer) {
        // Declared out here because `element` may point into it until the object is complete.
        pugi::xml_document merged;
        const pugi::xml_node element =
            instance.attribute("template") ? applyTemplate(instance, merged) : instance;
        const pugi::xml_attribute gid = element.attribute("gid");
        const double objectHeight = number(element, "height");
        // The editor places a tile object by its bottom edge, and any other by its top edge.
        const double bottom = layer.offsetY + number(element, "y") + (gid ? 0.0 : objectHeight);

        // The custom properties go in first, and insert and emplace leave existing keys alone, so
        // a property named "type" or "x" keeps its own value over the attribute.
        ValueMap object = readProperties(element);
        object.insert({{"id", element.attribute("id").as_int()},
                       {"name", text(element, "name")},
                       {"type", text(element, element.attribute("type") ? "type" : "class")},
                       {"x", layer.offsetX + number(element, "x")},
                       {"y", height() - bottom},
                       {"width", number(element, "width")},
                       {"height", objectHeight}});
        if (element.attribute("rotation")) object.emplace("rotation", number(element, "rotation"));
        if (gid) {
            // The number carries the flips in its upper bits; gid() leaves them out, and they are
            // given as separate keys.
            const Tile tile{gid.as_uint()};
            refuseAlignedOtherwise(tile);
            object.emplace("gid", static_cast<int>(tile.gid()));
            if (tile.isFlippedX()) object.emplace("flippedX", true);
            if (tile.isFlippedY()) object.emplace("flippedY", true);
        }
        for (const char* shape : kShapes) {
            if (element.child(shape)) object.emplace("shape", shape);
        }
        if (const pugi::xml_node line = element.child("polygon")) {
            // Closed and open outlines go under different keys, which is how a user tells them
            // apart.
            object["points"] = readPoints(line);
        }
        if (const pugi::xml_node line = element.child("polyline")) {
            object["polylinePoints"] = readPoints(line);
        }
        return object;
    }

    /// The editor places a tile object by the point of its tile that the tileset names; the game
    /// takes every one by its bottom left corner.
    void refuseAlignedOtherwise(Tile tile) const {
        // Finds the tileset that starts last at or before the tile, the same way as
        // TileCatalog::place. A tile below the first tileset belongs to none and is let through.
        const auto next =
            std::ranges::upper_bound(map_.tilesets, tile.gid(), {}, &TmxFile::Tileset::firstGid);
        if (next == map_.tilesets.begin()) return;
        const auto aligned = alignments_.find(std::prev(next)->firstGid);
        if (aligned == alignments_.end()) return;
        throw FormatError(
            fmt::format("a tile object is placed by the {} of its tile, which is not supported",
                        aligned->second));
    }

    /// The object that a template makes, with what the instance says in place of what it says.
    pugi::xml_node applyTemplate(pugi::xml_node instance, pugi::xml_document& merged) {
        const Template& from = templateOf(text(instance, "template"));
        // Works on a copy, because the template is kept and serves other instances. The copy
        // belongs to `merged`, so the returned node is valid only as long as that document.
        pugi::xml_node object = merged.append_copy(from.object);
        for (const pugi::xml_attribute attribute : instance.attributes()) {
            if (std::string_view(attribute.name()) == "template") continue;
            // An attribute that the template lacks is added first, so that setting its value works
            // for both cases.
            if (!object.attribute(attribute.name())) object.append_attribute(attribute.name());
            object.attribute(attribute.name()).set_value(attribute.value());
        }
        // A tile number from the template counts in the template's tileset and must be translated.
        // One given by the instance already counts in the map's and has to stay as it is.
        if (!instance.attribute("gid") && object.attribute("gid")) {
            object.attribute("gid").set_value(from.mapGid(object.attribute("gid").as_uint()));
        }

        if (const pugi::xml_node own = instance.child("properties")) {
            pugi::xml_node properties = object.child("properties");
            if (!properties) properties = object.append_child("properties");
            for (const pugi::xml_node property : own.children("property")) {
                const char* name = property.attribute("name").value();
                // Removing before appending makes the instance's property replace the template's
                // of the same name; if there is none, nothing is removed. The template's other
                // properties stay.
                properties.remove_child(properties.find_child_by_attribute("name", name));
                properties.append_copy(property);
            }
        }
        const auto isOutline = [](pugi::xml_node node) {
            return std::ranges::find(kOutlines, std::string_view(node.name())) !=
                   std::end(kOutlines);
        };
        // One outline in the instance drops all of the template's, so an ellipse made from a
        // polygon does not end up with both. An instance without an outline keeps the template's.
        if (std::ranges::any_of(instance.children(), isOutline)) {
            while (const pugi::xml_node old = object.find_child(isOutline)) {
                object.remove_child(old);
            }
            for (const pugi::xml_node child : instance.children()) {
                if (isOutline(child)) object.append_copy(child);
            }
        }
        return object;
    }

    struct Template {
        // Owns the node in `object`, so the two must stay together. A document cannot be copied,
        // so templates are built in place in their map.
        pugi::xml_document document;
        pugi::xml_node object;
        /// Tile numbers of the template's tileset start here among the map's, and there in it.
        uint32_t mapFirstGid = 0;
        // Both numbers are set together in templateOf. A mapFirstGid of 0 means that the template
        // names no external tileset that the map uses.
        uint32_t ownFirstGid = 0;

        uint32_t mapGid(uint32_t bits) const {
            const Tile tile{bits};
            if (mapFirstGid == 0 || tile.gid() < ownFirstGid) {
                throw FormatError("a template's tile has no tileset in the map");
            }
            // The flips are put back after the move. With the tileset starting at 1 in the
            // template and at 101 in the map, tile 5 becomes 105, flipped as before.
            const uint32_t flips = bits & ~Tile::kGidMask;
            return (tile.gid() - ownFirstGid + mapFirstGid) | flips;
        }
    };

    const Template& templateOf(const std::string& name) {
        const std::string file = FileUtils::beside(file_, name);
        // Each file is read once, for the first instance that names it, and found again by full
        // path. References to entries stay valid while others are added, since a std::map does not
        // move its elements. An entry left half filled by a throw is not used, as the throw ends
        // the read.
        auto [found, isNew] = templates_.try_emplace(FileUtils::fullPath(file));
        Template& made = found->second;
        if (!isNew) return made;

        const std::optional<std::string> content = FileUtils::read(file);
        if (!content) throw FormatError("the template " + name + " is missing");
        const pugi::xml_node root = parseXml(made.document, *content, "template");
        made.object = root.child("object");
        if (!made.object) throw FormatError("the template " + name + " has no object");
        // Templates are one level deep, so applyTemplate need not follow a chain or guard against
        // a loop.
        if (made.object.attribute("template")) {
            throw FormatError("the template " + name + " is made from another");
        }
        if (const pugi::xml_node tileset = root.child("tileset")) {
            const std::string source = FileUtils::beside(file, text(tileset, "source"));
            const auto inMap = tilesetFiles_.find(FileUtils::fullPath(source));
            // A template whose tileset is not in the map is accepted here. mapGid throws later,
            // and only if an instance takes its tile from the template.
            if (tileset.attribute("source") && inMap != tilesetFiles_.end()) {
                made.mapFirstGid = inMap->second;
                made.ownFirstGid = tileset.attribute("firstgid").as_uint(1);
            }
        }
        return made;
    }

    // Tilesets and templates named by the map are found relative to this path.
    std::string file_;
    TmxFile map_;
    /// The external tilesets of the map, by full path, with their first tile numbers.
    std::map<std::string, uint32_t> tilesetFiles_;
    // Filled on demand by templateOf.
    std::map<std::string, Template> templates_;
    /// The tilesets, by first tile number, whose tile objects are placed by another point than
    /// their bottom left corner, with that point's name.
    std::map<uint32_t, std::string> alignments_;
};

}  // namespace

std::optional<TmxFile> TmxFile::load(const std::string& name) {
    const std::optional<std::string> content = FileUtils::read(name);
    if (!content) return std::nullopt;
    return parseOrReport(name, [&] {
        // Needed only while the Reader runs, as the result holds copies of the strings and
        // numbers.
        pugi::xml_document document;
        return std::optional(Reader(name).read(parseXml(document, *content, "map")));
    });
}

}  // namespace umbrine
