#pragma once

#include <map>
#include <string>
#include <vector>

class b2Body;

namespace umbrine {

/// Named bodies' fixtures, as drawn in a physics editor.
class ShapeCache {
public:
    ShapeCache();
    ~ShapeCache();

    /// Adds the file's shapes, replacing those of the same names. A bad file is reported and adds
    /// nothing.
    bool addShapesWithFile(const std::string& file);

    void clear();

    /// Creates the shape's fixtures on the body, in the file's order. An unknown name is reported.
    bool addFixturesToBody(b2Body* body, const std::string& name) const;

    struct Fixture;

private:
    std::map<std::string, std::vector<Fixture>> shapes_;
};

}  // namespace umbrine
