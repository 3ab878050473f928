#include "engine/physics/ShapeCache.h"

#include "engine/storage/Files.h"
#include "engine/storage/PackNumbers.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

/// The physics library welds corners that are nearer than this, in points, and gives up on what is left of a sliver.
constexpr float kShortestSide = b2_linearSlop * kPointsPerMetre;
/// The screen's height, in points. No part of a box reaches farther from its centre than that: the pit, narrower
/// still, could never hold it.
constexpr float kFarthestReach = 480;
constexpr Bounds kCorner{-kFarthestReach, kFarthestReach};
constexpr Bounds kRadius{kShortestSide, kFarthestReach};
/// A thousand times the pack's boxes. A heavier box is no box that anyone meant, and no box is of negative mass.
constexpr Bounds kDensity{0, 1000};
/// Coefficients above 1 already grip like rubber; ten leaves room for any material and none for a damaged number.
constexpr Bounds kFriction{0, 10};
/// Above 1 every bounce would add energy, and the boxes would never come to rest.
constexpr Bounds kRestitution{0, 1};

std::vector<Vec2> toCorners(const std::vector<float>& numbers) {
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) corners.push_back({numbers[i], numbers[i + 1]});
    return corners;
}

bool isSolid(const std::vector<Vec2>& corners) {
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return false;
    float doubleArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        if (distance(from, to) < kShortestSide) return false;
        doubleArea += from.x * to.y - from.y * to.x;
    }
    return std::abs(doubleArea) >= 1;
}

b2CircleShape toCircle(float radius) {
    b2CircleShape circle;
    circle.m_radius = radius / kPointsPerMetre;
    return circle;
}

b2PolygonShape toPolygon(const std::vector<Vec2>& corners) {
    std::vector<b2Vec2> metres;
    for (const Vec2 corner : corners) metres.emplace_back(corner.x / kPointsPerMetre, corner.y / kPointsPerMetre);
    b2PolygonShape polygon;
    polygon.Set(metres.data(), metres.size());
    return polygon;
}

} // namespace

ShapeCache::ShapeCache(std::string_view file) {
    const PropertyList shapes = PropertyList::load(file);
    PackNumbers numbers(file);
    for (const PropertyList& shape : shapes.getItems()) {
        for (const PropertyList& entry : shape.getItems()) {
            if (auto fixture = readFixture(entry, shape.getKey(), numbers)) {
                _shapes[shape.getKey()].push_back(std::move(*fixture));
            }
        }
    }
}

// A circle has a radius; anything else is a polygon.
std::optional<ShapeCache::Fixture> ShapeCache::readFixture(const PropertyList& entry, const std::string& shape,
                                                           PackNumbers& numbers) {
    const auto read = [&](const char* key, Bounds bounds, auto& number) {
        return numbers.read(entry[key], shape + " " + key, bounds, number);
    };
    Fixture fixture;
    std::vector<float> corners;
    if (!read("radius", kRadius, fixture.radius) || !read("density", kDensity, fixture.density) ||
        !read("friction", kFriction, fixture.friction) || !read("restitution", kRestitution, fixture.restitution) ||
        !read("polygon", kCorner, corners)) {
        return std::nullopt;
    }
    fixture.polygon = toCorners(corners);
    const bool solid = fixture.radius > 0 || (corners.size() % 2 == 0 && isSolid(fixture.polygon));
    if (!numbers.check(solid, shape + " polygon", "it is no convex outline of three to eight corners")) return {};
    return fixture;
}

bool ShapeCache::addFixtures(b2Body& body, std::string_view shape) const {
    const auto entry = _shapes.find(shape);
    if (entry == _shapes.end()) {
        files().reportBroken(shape);
        return false;
    }
    for (const Fixture& fixture : entry->second) {
        const auto attach = [&](const b2Shape& outline) {
            b2FixtureDef definition;
            definition.shape = &outline;
            definition.density = fixture.density;
            definition.friction = fixture.friction;
            definition.restitution = fixture.restitution;
            body.CreateFixture(&definition);
        };
        fixture.radius > 0 ? attach(toCircle(fixture.radius)) : attach(toPolygon(fixture.polygon));
    }
    return true;
}

} // namespace engine
