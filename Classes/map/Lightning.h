#pragma once

#include "engine/base/Geometry.h"

#include <string_view>

namespace engine {
class Sprite;
}

/// The storm over the castle.
namespace lightning {

/// One flash and the darkness before it, in seconds.
struct Rhythm {
    constexpr float getSeconds() const { return dark + lit + fading; }

    float dark;
    float lit;
    float fading;
};

constexpr Rhythm kQuick{1.4f, 0.041f, 0.4f};
constexpr Rhythm kSlow{2, 0.081f, 0.8f};

/// A picture that is seen only when it flashes.
engine::Sprite* create(std::string_view frame, engine::Vec2 position, Rhythm rhythm);

} // namespace lightning
