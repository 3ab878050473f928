#include "engine/physics/ShapeCache.h"

#include "engine/base/Numbers.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

/// The physics library welds corners that are nearer than this, in points, and gives up on what is left of a sliver.
constexpr float kShortestSide = b2_linearSlop * kPointsPerMetre;

std::vector<Vec2> readCorners(std::string_view text) {
    const std::vector<float> numbers = parseNumbers(text);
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
    for (const PropertyList& shape : shapes.getItems()) {
        for (const PropertyList& entry : shape.getItems()) {
            Fixture fixture{readCorners(entry["polygon"].asString()), entry["radius"].asFloat(),
                            entry["density"].asFloat(), entry["friction"].asFloat(), entry["restitution"].asFloat()};
            if (fixture.radius > 0 || isSolid(fixture.polygon)) {
                _shapes[shape.getKey()].push_back(std::move(fixture));
            } else {
                files().reportBroken(file);
            }
        }
    }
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
