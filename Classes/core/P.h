#pragma once

#include "engine/Engine.h"

/// Scales lengths from the 320 x 480 design grid to the window. The game always runs at that size, where a length
/// comes back unchanged.
class P {
public:
    enum class Orientation { Horizontal = 0, Vertical = 1 };

    static constexpr engine::Size kDesignSize{320, 480};

    P() = delete;

    static float p(Orientation orientation, float length) {
        return orientation == Orientation::Horizontal ? engine::screenWidth() * length / kDesignSize.width
                                                      : engine::screenHeight() * length / kDesignSize.height;
    }
    static float x(float length) { return p(Orientation::Horizontal, length); }
    static float y(float length) { return p(Orientation::Vertical, length); }
};
