/*
 * Reads physics shapes from a property list into named lists of fixtures, and later creates them
 * on bodies. The readers nest from root to body to fixture to point, and throw FormatError on the
 * first value that cannot be used, which gives up the whole file. Lengths are divided by the
 * file's ptm_ratio as they are read, so everything stored is in metres. The cache keeps its
 * shapes, and one entry can serve many bodies.
 */
#include "engine/physics/ShapeCache.h"

#include <box2d/box2d.h>

#include <cmath>
#include <memory>

#include "engine/files/FormatError.h"
#include "engine/files/Plist.h"
#include "engine/physics/Polygons.h"

namespace umbrine {

// The definition's own shape pointer stays unset in the cache; addFixturesToBody fills it in on a
// copy. Sharing the shape keeps a fixture copyable, which building the vectors from braces needs.
struct ShapeCache::Fixture {
    b2FixtureDef definition;
    std::shared_ptr<b2Shape> shape;
};

namespace {

using Fixtures = std::vector<ShapeCache::Fixture>;

// Beyond these Box2D's time of impact can search for minutes; no real prop comes near them.
constexpr float kFarthestMetres = 1000.f;      // from the body's origin, a kilometre
constexpr float kDensest = 100'000.f;          // kilograms a square metre
constexpr float kLargestCoefficient = 1000.f;  // of friction or restitution

/// A number that Box2D can work with.
float readBounded(const Value& value, float fallback, float largest, const char* what) {
    const float number = value.asFloat(fallback);
    // Negated so that NaN, which fails every comparison, is refused too. Both signs pass, so
    // callers that cannot take a negative number check for it themselves.
    if (!(std::abs(number) <= largest)) throw FormatError(std::string(what) + " is out of range");
    return number;
}

/// From "{x, y}" in pixels to metres.
b2Vec2 readPoint(const Value& value, float pixelsPerMetre) {
    const std::string text = value.asString("{0, 0}");
    const size_t open = text.find('{');
    const size_t comma = text.find(',');
    if (open == text.npos || comma == text.npos) throw FormatError("not a point: " + text);
    const auto metres = [&](size_t from) {
        // The limit is scaled to pixels because the number is still in pixels here: at 32 pixels a
        // metre it is 32'000.
        const float largest = kFarthestMetres * pixelsPerMetre;
        // The text is cut only at the front, so "{32, 64}" yields "32, 64}" and " 64}". This
        // relies on the conversion reading the leading number and ignoring the rest. At 32 pixels
        // a metre the point becomes (1, 2).
        return readBounded(Value(text.substr(from + 1)), 0.f, largest, "a point") / pixelsPerMetre;
    };
    return {metres(open), metres(comma)};
}

std::shared_ptr<b2Shape> readPolygon(const Value& corners, float pixelsPerMetre) {
    std::vector<b2Vec2> points;
    for (const Value& corner : corners.asVector()) {
        points.push_back(readPoint(corner, pixelsPerMetre));
    }
    // Must come before Set, which would end the program where this throws an error that can be
    // reported.
    if (!isSolidPolygon(points)) throw FormatError("a polygon needs 3 to 8 points and an area");
    auto polygon = std::make_shared<b2PolygonShape>();
    polygon->Set(points.data(), static_cast<int>(points.size()));
    return polygon;
}

std::shared_ptr<b2Shape> readCircle(const Value& data, float pixelsPerMetre) {
    auto circle = std::make_shared<b2CircleShape>();
    circle->m_radius =
        readBounded(data["radius"], 0.f, kFarthestMetres * pixelsPerMetre, "a radius") /
        pixelsPerMetre;
    circle->m_p = readPoint(data["position"], pixelsPerMetre);
    // Catches zero and negative radii, which the range check lets through, and an absent one,
    // which falls back on 0.
    if (!(circle->m_radius > 0.f)) throw FormatError("a circle needs a radius");
    return circle;
}

// Box2D's own defaults, already in the fresh definition, serve as fallbacks for the physical
// numbers and the filter. The shape is left for the caller to pair with it.
b2FixtureDef readDefinition(const Value& data) {
    b2FixtureDef definition;
    definition.density = readBounded(data["density"], definition.density, kDensest, "a density");
    if (definition.density < 0.f) throw FormatError("a density is negative");
    definition.friction =
        readBounded(data["friction"], definition.friction, kLargestCoefficient, "a friction");
    // Contacts mix frictions by a square root: a negative one would fill the world with NaN.
    if (definition.friction < 0.f) throw FormatError("a friction is negative");
    definition.restitution = readBounded(data["restitution"], definition.restitution,
                                         kLargestCoefficient, "a restitution");
    definition.isSensor = data["isSensor"].asBool();
    b2Filter& filter = definition.filter;
    // Box2D keeps categories and masks in 16 bits, so only the low 16 of the number survive: a
    // mask of -1 becomes 65535, which collides with every category.
    filter.categoryBits = data["filter_categoryBits"].asInt(filter.categoryBits);
    filter.maskBits = data["filter_maskBits"].asInt(filter.maskBits);
    filter.groupIndex = data["filter_groupIndex"].asInt(filter.groupIndex);
    return definition;
}

Fixtures readFixtures(const Value& body, float pixelsPerMetre) {
    Fixtures fixtures;
    for (const Value& data : body["fixtures"].asVector()) {
        const b2FixtureDef definition = readDefinition(data);
        const std::string type = data["fixture_type"].asString();
        if (type == "CIRCLE") {
            fixtures.push_back({definition, readCircle(data["circle"], pixelsPerMetre)});
        } else if (type == "POLYGON") {
            // One entry of the file may hold several polygons. Each becomes a fixture of its own
            // with the same definition, so three polygons give three fixtures.
            for (const Value& corners : data["polygons"].asVector()) {
                fixtures.push_back({definition, readPolygon(corners, pixelsPerMetre)});
            }
        } else {
            throw FormatError("unknown fixture type \"" + type + "\"");
        }
    }
    return fixtures;
}

std::map<std::string, Fixtures> readShapes(const Value& root) {
    const float pixelsPerMetre = root["metadata"]["ptm_ratio"].asFloat();
    // Every length is divided by this ratio, so zero, negative and NaN are refused before any body
    // is read.
    if (!(pixelsPerMetre > 0.f)) throw FormatError("no ptm_ratio");
    std::map<std::string, Fixtures> shapes;
    for (const auto& [name, body] : root["bodies"].asMap()) {
        try {
            shapes[name] = readFixtures(body, pixelsPerMetre);
        } catch (const FormatError& error) {
            // Adds the shape's name for whoever reads the report, and throws on, so one bad shape
            // stops the reading of all.
            throw FormatError("shape \"" + name + "\": " + error.what());
        }
    }
    return shapes;
}

}  // namespace

// Defined here, as is the destructor, because the map's vectors need the complete Fixture, which
// the header only declares.
ShapeCache::ShapeCache() = default;

ShapeCache::~ShapeCache() = default;

bool ShapeCache::addShapesWithFile(const std::string& file) {
    const Value root = readPlist(file);
    return !root.isNull() && parseOrReport(file, [&] {
        // readShapes finishes before the first assignment, so an error in the last body leaves the
        // cache as it was.
        for (auto& [name, fixtures] : readShapes(root)) shapes_[name] = std::move(fixtures);
        return true;
    });
}

void ShapeCache::clear() { shapes_.clear(); }

// Not to be called from a contact callback or otherwise during a world step, when Box2D refuses
// new fixtures. An unknown name leaves the body untouched.
bool ShapeCache::addFixturesToBody(b2Body* body, const std::string& name) const {
    const auto found = shapes_.find(name);
    if (found == shapes_.end()) {
        FileUtils::reportBadResource(name, "no such physics shape");
        return false;
    }
    for (const Fixture& fixture : found->second) {
        // Works on a copy so that the cached definition never holds a pointer. CreateFixture
        // clones the shape, so the body's fixtures do not depend on the cache afterwards, even
        // once it is cleared.
        b2FixtureDef definition = fixture.definition;
        definition.shape = fixture.shape.get();
        body->CreateFixture(&definition);
    }
    return true;
}

}  // namespace umbrine
