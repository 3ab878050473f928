#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// The sideways shake with which a widget says "not enough". Shaking again midway never moves its resting place.
class Shake {
public:
    static constexpr float kSeconds = 0.5f;

    void start(engine::Node& node);

private:
    engine::Vec2 _rest;
};
