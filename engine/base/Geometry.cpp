/*
 * Cuts rectangles to their overlap, undoes affine maps and finds the upright box around a mapped
 * rectangle.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-12f) return {{}, {}, {kFarAway, kFarAway}};

    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The axes must be set by now: direction() uses them to send the old origin back to zero.
    result.origin = -result.direction(origin);
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 centre = (*this)(rect.centre());
    // Absolute values add up the reach of both axes: a 4 by 2 rectangle turned a quarter gives 2
    // by 4.
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

} // namespace engine
