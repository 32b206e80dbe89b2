#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace umbrine {

/// An object layer of a tile map: its own properties, and its objects in the file's order.
/// docs/formats.md lists the keys of an object.
class ObjectLayer {
public:
    ObjectLayer() = default;
    ObjectLayer(std::string name, ValueMap properties, std::vector<ValueMap> objects)
        : name_(std::move(name)),
          properties_(std::move(properties)),
          objects_(std::move(objects)) {}

    const std::string& name() const { return name_; }
    const ValueMap& properties() const { return properties_; }
    const std::vector<ValueMap>& objects() const { return objects_; }

    /// Null if the group has no such property.
    const Value& property(std::string_view key) const { return valueAt(properties_, key); }

    /// The first object of that name, or null.
    const ValueMap* object(std::string_view name) const {
        for (const ValueMap& object : objects_) {
            if (valueAt(object, "name").asString() == name) return &object;
        }
        return nullptr;
    }

private:
    std::string name_;
    ValueMap properties_;
    std::vector<ValueMap> objects_;
};

}  // namespace umbrine
