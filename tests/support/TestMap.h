#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace umbrine {

/// A middle map that a test writes in a few lines. Places are pixels with y upwards.
class TestMap {
public:
    /// An object with any further keys, "type" and "id" among them.
    TestMap& Add(const std::string& layer, const std::string& name, Rect rect, ValueMap keys = {});
    /// A polygon by its corners on the map.
    TestMap& AddPolygon(const std::string& layer, const std::string& name,
                        const std::vector<Vec2>& corners, ValueMap keys = {});
    TestMap& AddRoad(Rect rect, ValueMap keys = {}) {
        return Add("road", "", rect, std::move(keys));
    }
    /// The area, boy and dog objects of a checkpoint. Both are revived just above `feet`.
    TestMap& AddCheckpoint(int number, Rect area, Vec2 feet, ValueMap areaKeys = {{"file", 1}},
                           ValueMap boyKeys = {});

    TestMap& SetLayerKeys(const std::string& layer, ValueMap keys);
    TestMap& RemoveLayer(const std::string& layer);

    std::string ToTmx() const;

private:
    struct Object {
        std::string name;
        Rect rect;
        ValueMap keys;
        std::vector<Vec2> corners;
    };

    struct Layer {
        std::string name;
        ValueMap keys;
        std::vector<Object> objects;
    };

    Layer& LayerNamed(const std::string& name);
    static std::string ToXml(const Object& object);

    std::vector<Layer> layers_;
};

}  // namespace umbrine
