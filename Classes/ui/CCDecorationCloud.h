#pragma once

#include "engine/base/Handle.h"
#include "engine/graphics/Sprite.h"

/// A cloud that crosses an area with its shadow, again and again, always in the same direction.
class CCDecorationCloud final : public engine::Sprite {
public:
    /// `angle` is in degrees anticlockwise from the right. Drifting the area's height takes `speedFactor` seconds and
    /// up to 49 more.
    static CCDecorationCloud* create(float angle, float speedFactor, engine::Size area) {
        return engine::make<CCDecorationCloud>(angle, speedFactor, area);
    }
    CCDecorationCloud(float angle, float speedFactor, engine::Size area);

    float getAngle() const { return _angle; }
    /// Starts the next crossing, at a new size and along a new line.
    void calcNewRepos();

    /// The point with that x, or that y, on the line through `point`.
    static engine::Vec2 calculaPuntoDadoUnX(float x, engine::Vec2 point, float slope);
    static engine::Vec2 calculaPuntoDadoUnY(float y, engine::Vec2 point, float slope);

private:
    /// Where a line meets the bounds that the cloud is out of sight on.
    std::pair<engine::Vec2, engine::Vec2> findEnds(engine::Vec2 point, float slope) const;
    bool runsAgainstWind(engine::Vec2 start, engine::Vec2 end) const;

    engine::Handle _sheet;
    engine::Size _area; ///< Enlarged by the cloud's own size.
    float _angle;
    float _speedFactor;
};
