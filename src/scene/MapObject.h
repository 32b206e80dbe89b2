#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace umbrine {

class ObjectLayer;

/// One object of a tile map, read by type. Copies are cheap. A key that the object lacks reads as
/// the fallback, and no number goes beyond a million either way.
class MapObject {
public:
    MapObject(ValueMap properties = {});

    bool Has(std::string_view key) const { return properties_->contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    /// How many of something to make: from none to a thousand.
    int GetCount(std::string_view key) const;
    float GetFloat(std::string_view key, float fallback = 0.f) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// Stricter than `GetBool`: the text is exactly "true".
    bool IsTrue(std::string_view key) const { return GetString(key) == "true"; }

    std::string name() const { return GetString("name"); }

    // In pixels, with y upwards. The origin is the bottom left corner.
    Vec2 origin() const { return {GetFloat("x"), GetFloat("y")}; }
    float width() const { return GetFloat("width"); }
    float height() const { return GetFloat("height"); }
    Size size() const { return {width(), height()}; }
    Rect rect() const { return {GetFloat("x"), GetFloat("y"), width(), height()}; }
    Vec2 center() const { return origin() + Vec2(width() / 2, height() / 2); }

    /// A polygon's points from its origin, with y downwards as in the editor.
    std::vector<Vec2> points(std::string_view key = "points") const;

    /// A copy with one key set.
    MapObject With(const std::string& key, Value value) const;

    const ValueMap& properties() const { return *properties_; }

private:
    std::shared_ptr<const ValueMap> properties_;
};

/// One object layer of a tile map.
class ObjectGroup {
public:
    ObjectGroup() = default;
    explicit ObjectGroup(const ObjectLayer& layer);
    ObjectGroup(std::string name, std::vector<MapObject> objects, MapObject properties = {});

    const std::string& name() const { return name_; }
    /// In map order.
    const std::vector<MapObject>& objects() const { return objects_; }
    /// The layer's own properties.
    const MapObject& properties() const { return properties_; }

    /// The first object of that name, or null.
    const MapObject* Find(std::string_view name) const;
    /// The objects whose property, read as text, has that value.
    std::vector<MapObject> Where(std::string_view key, std::string_view value) const;

private:
    std::string name_;
    std::vector<MapObject> objects_;
    MapObject properties_;
};

}  // namespace umbrine
