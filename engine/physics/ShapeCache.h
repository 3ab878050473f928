#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class b2Body;

namespace engine {

class PackNumbers;
class PropertyList;

constexpr float kPointsPerMetre = 32;

/// Named sets of fixtures, read from a property list.
///
/// The file is a dictionary from a shape's name to an array of fixtures. A fixture is a dictionary with the numbers
/// `density`, `friction` and `restitution`, and either `polygon`, a string "x y x y ..." of three to eight corners
/// of a convex outline, or `radius`. Lengths are in points from the body's origin. A fixture with a number that the
/// physics cannot take is reported and left out.
class ShapeCache {
public:
    explicit ShapeCache(std::string_view file);

    /// False, and reported, when the file has no such shape.
    bool addFixtures(b2Body& body, std::string_view shape) const;

private:
    struct Fixture {
        std::vector<Vec2> polygon;
        float radius = 0;
        float density = 0;
        float friction = 0;
        float restitution = 0;
    };

    static std::optional<Fixture> readFixture(const PropertyList& entry, const std::string& shape,
                                              PackNumbers& numbers);

    std::map<std::string, std::vector<Fixture>, std::less<>> _shapes;
};

} // namespace engine
