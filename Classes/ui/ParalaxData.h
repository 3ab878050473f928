#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// A band that scrolls for ever about its parent's origin: two copies of a picture, each following the other.
class ParalaxData {
public:
    /// The sprites belong to the band's owner. `velocity` is in points a step.
    ParalaxData(engine::Node* first, engine::Node* second, engine::Vec2 velocity);

    /// Moves the band one step, however long that took.
    void update(float seconds);

protected:
    /// The first sprite starts at `startX`. Moving right, a sprite goes back once its middle is past `rightLimit`.
    ParalaxData(engine::Node* first, engine::Node* second, engine::Vec2 velocity, float startX, float rightLimit);

private:
    bool hasLeft(const engine::Node& sprite) const;
    void queueBehind(engine::Node& sprite, const engine::Node& leader) const;

    engine::Node* _first;
    engine::Node* _second;
    engine::Vec2 _velocity;
    float _rightLimit;
};
