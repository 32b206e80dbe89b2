/*
 * Gathers named layers of objects in memory and writes them out as a TMX map. Positions keep y
 * upwards until ToXml flips them, because TMX measures downwards from the top. The adding methods
 * create a layer at its first mention and return the map, so calls can be chained.
 */
#include "support/TestMap.h"

#include <fmt/format.h>

namespace umbrine {
namespace {

constexpr int kCells = 100;
constexpr int kCellPixels = 64;
// 100 cells of 64 pixels make 6400, the height from which y is flipped.
constexpr float kMapHeight = kCells * kCellPixels;

// Their centres are half their height, and a little more, above the ground.
constexpr Vec2 kBoyAboveFeet{0.f, 52.f};
// The negative x sets the dog 40 pixels to the left of the boy.
constexpr Vec2 kDogAboveFeet{-40.f, 20.f};

std::string PropertiesXml(const ValueMap& keys) {
    std::string xml = "<properties>";
    for (const auto& [name, value] : keys) {
        xml += fmt::format(R"(<property name="{}" value="{}"/>)", name, value.asString());
    }
    return xml + "</properties>";
}

}  // namespace

// The reference holds only until the next layer is added or removed, since the vector may move its
// elements. New layers go to the end, so the file keeps the order of first mention.
TestMap::Layer& TestMap::LayerNamed(const std::string& name) {
    const auto found = std::ranges::find(layers_, name, &Layer::name);
    return found != layers_.end() ? *found : layers_.emplace_back(Layer{name});
}

TestMap& TestMap::Add(const std::string& layer, const std::string& name, Rect rect, ValueMap keys) {
    LayerNamed(layer).objects.push_back({name, rect, std::move(keys)});
    return *this;
}

TestMap& TestMap::AddPolygon(const std::string& layer, const std::string& name,
                             const std::vector<Vec2>& corners, ValueMap keys) {
    // The first corner serves as the object's position, with an empty size, so at least one corner
    // is required.
    LayerNamed(layer).objects.push_back({name, {corners.front(), {}}, std::move(keys), corners});
    return *this;
}

TestMap& TestMap::AddCheckpoint(int number, Rect area, Vec2 feet, ValueMap areaKeys,
                                ValueMap boyKeys) {
    // The number ties the three objects together, and it replaces any "type" that the caller put
    // in the keys.
    areaKeys["type"] = boyKeys["type"] = number;
    Add("revive", "area", area, std::move(areaKeys));
    Add("revive", "boy", {feet + kBoyAboveFeet, {}}, std::move(boyKeys));
    return Add("revive", "dog", {feet + kDogAboveFeet, {}}, {{"type", number}});
}

TestMap& TestMap::SetLayerKeys(const std::string& layer, ValueMap keys) {
    LayerNamed(layer).keys = std::move(keys);
    return *this;
}

TestMap& TestMap::RemoveLayer(const std::string& layer) {
    std::erase_if(layers_, [&](const Layer& other) { return other.name == layer; });
    return *this;
}

std::string TestMap::ToXml(const Object& object) {
    const Rect& rect = object.rect;
    // TMX wants the upper edge: a rectangle at y 320 with height 80 ends at 400 and is written
    // with y = 6400 - 400 = 6000.
    std::string xml =
        fmt::format(R"(<object name="{}" x="{}" y="{}" width="{}" height="{}">)", object.name,
                    rect.minX(), kMapHeight - rect.maxY(), rect.size.width, rect.size.height);
    xml += PropertiesXml(object.keys);
    std::string points;
    for (Vec2 corner : object.corners) {
        // Points are relative to the first corner, with y downwards: after a first corner of (600,
        // 320), the corner (650, 420) becomes "50,-100".
        points += fmt::format(" {},{}", corner.x - rect.minX(), rect.minY() - corner.y);
    }
    // Each point brings a leading space, and the first one is dropped. Objects without corners get
    // no polygon element and stay rectangles.
    if (!points.empty()) xml += fmt::format(R"(<polygon points="{}"/>)", points.substr(1));
    return xml + "</object>\n";
}

std::string TestMap::ToTmx() const {
    std::string xml = fmt::format(
        R"(<map orientation="orthogonal" width="{0}" height="{0}" tilewidth="{1}" tileheight="{1}">)",
        kCells, kCellPixels);
    for (const Layer& layer : layers_) {
        xml += fmt::format(R"(<objectgroup name="{}">)", layer.name) + PropertiesXml(layer.keys);
        for (const Object& object : layer.objects) xml += ToXml(object);
        xml += "</objectgroup>\n";
    }
    return xml + "</map>\n";
}

}  // namespace umbrine
