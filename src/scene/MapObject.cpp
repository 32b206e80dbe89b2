/*
 * Reads typed values out of a map object's properties and bounds the numbers, so that callers need
 * not check what the map holds. Objects share one unchanging property map between copies, and
 * groups keep their objects in order and search them one by one.
 */
#include "scene/MapObject.h"

#include <algorithm>

#include "engine/tilemap/ObjectLayer.h"

namespace umbrine {
namespace {

/// Beyond anything that a map can mean, and small enough not to overflow in sums or in Box2D.
constexpr int kLargestNumber = 1'000'000;
constexpr int kLargestCount = 1000;

float BoundedFloat(const Value& value, float fallback = 0.f) {
    if (value.isNull()) return fallback;
    // The limits are applied while the value is still a double, because one too large for a float
    // could not be converted properly.
    return std::clamp<double>(value.asDouble(), -kLargestNumber, kLargestNumber);
}

}  // namespace

MapObject::MapObject(ValueMap properties)
    : properties_(std::make_shared<const ValueMap>(std::move(properties))) {}

int MapObject::GetInt(std::string_view key, int fallback) const {
    return std::clamp(valueAt(*properties_, key).asInt(fallback), -kLargestNumber, kLargestNumber);
}

int MapObject::GetCount(std::string_view key) const {
    // A count of -5 becomes 0 and 5000 becomes 1000, so a loop over it stays short.
    return std::clamp(GetInt(key), 0, kLargestCount);
}

float MapObject::GetFloat(std::string_view key, float fallback) const {
    return BoundedFloat(valueAt(*properties_, key), fallback);
}

bool MapObject::GetBool(std::string_view key, bool fallback) const {
    return valueAt(*properties_, key).asBool(fallback);
}

std::string MapObject::GetString(std::string_view key, std::string_view fallback) const {
    return valueAt(*properties_, key).asString(fallback);
}

std::vector<Vec2> MapObject::points(std::string_view key) const {
    std::vector<Vec2> points;
    for (const Value& point : valueAt(*properties_, key).asVector()) {
        points.push_back({BoundedFloat(point["x"]), BoundedFloat(point["y"])});
    }
    return points;
}

MapObject MapObject::With(const std::string& key, Value value) const {
    // Works on a copy of the map, since other objects may share this one and would see the change.
    ValueMap changed = *properties_;
    changed[key] = std::move(value);
    return changed;
}

ObjectGroup::ObjectGroup(const ObjectLayer& layer)
    : ObjectGroup(layer.name(), {layer.objects().begin(), layer.objects().end()},
                  layer.properties()) {}

ObjectGroup::ObjectGroup(std::string name, std::vector<MapObject> objects, MapObject properties)
    : name_(std::move(name)), objects_(std::move(objects)), properties_(std::move(properties)) {}

const MapObject* ObjectGroup::Find(std::string_view name) const {
    const auto found = std::ranges::find(objects_, name, &MapObject::name);
    // The pointer leads into the group's own list, so it is valid only while the group lives and
    // is not assigned anew.
    return found == objects_.end() ? nullptr : &*found;
}

std::vector<MapObject> ObjectGroup::Where(std::string_view key, std::string_view value) const {
    std::vector<MapObject> matches;
    for (const MapObject& object : objects_) {
        // The matches share their properties with the originals and stay usable after the group is
        // gone.
        if (object.GetString(key) == value) matches.push_back(object);
    }
    return matches;
}

}  // namespace umbrine
